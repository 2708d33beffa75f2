#include "engine/picking/MousePicker.h"

#include <utility>

#include "engine/base/Guard.h"
#include "engine/input/Input.h"
#include "engine/objects/Node.h"
#include "engine/picking/BoxCollider.h"
#include "engine/rendering/Camera.h"

namespace lodestep {
namespace {

Handle<Node> NodeUnderMouse() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const auto collider =
        BoxCollider::NearestAt(camera->ScreenToWorldPoint({Input::MousePosition(), 0.0f}));
    return collider ? &collider->GetNode() : nullptr;
}

void Tell(Handle<Node> node, void (MouseTarget::*callback)()) {
    if (!node) {
        return;
    }
    node->ForEachComponent<Component>([&](Component& component) {
        auto* target = dynamic_cast<MouseTarget*>(&component);
        if (target && component.IsRunning()) {
            Guarded(typeid(component), [&] { (target->*callback)(); });
        }
    });
}

}  // namespace

void MousePicker::Update() {
    const Handle<Node> before = std::exchange(m_Hovered, NodeUnderMouse());
    if (before != m_Hovered) {
        Tell(before, &MouseTarget::OnMouseExit);
        Tell(m_Hovered, &MouseTarget::OnMouseEnter);
    }
    if (Input::MousePressed()) {
        Tell(m_Hovered, &MouseTarget::OnMouseDown);
    }
    Tell(m_Hovered, &MouseTarget::OnMouseOver);
}

}  // namespace lodestep
