/*
 * Holds three independent ways to fit a node to the screen. UIRenderQueue sets the draw order on
 * enabling and in LateUpdate, and stretches its node on enabling; UIScaleUtils rescales its node
 * in each Update; NotchFit moves its elements when the landscape side changes. NotchFit reads the
 * orientation and offset from static fields that all instances share, but each instance remembers
 * for itself which turn it has answered.
 */
#include "ui/widgets/ScreenFitters.h"

#include "engine/graphics/Screen.h"
#include "engine/rendering/Renderer.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

constexpr float kWideAspect = 1.7777778f;

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

void Shift(const std::vector<Handle<Node>>& elements, Vector2 offset) {
    for (const Handle<Node>& element : elements) {
        if (element) {
            element->SetAnchoredPosition(element->AnchoredPosition() + offset);
        }
    }
}

}  // namespace

void UIRenderQueue::DescribeFields(Fields& fields) {
    fields("runOnlyOnce", runOnlyOnce);
    fields("isInstanceMat", isInstanceMat);
    fields("renderQueue", renderQueue);
    fields("sortOrder", sortOrder);
    fields("fixUISizeAnchor", fixUISizeAnchor);
}

void UIRenderQueue::OnEnable() {
    ApplyQueue();
    if (fixUISizeAnchor) {
        // A 2:1 screen gives 2 / 1.7777778 = 1.125, on x and z. A later change of screen size does
        // not alter it until the component is enabled again.
        const float stretch = ScreenAspect() / kWideAspect;
        GetNode().SetLocalScale({stretch, 1.0f, stretch});
    }
}

void UIRenderQueue::ApplyQueue() {
    auto* renderer = GetNode().FindComponent<Renderer>();
    if (renderer != nullptr) {
        Material* material =
            isInstanceMat ? &renderer->GetMaterial() : renderer->SharedMaterial().get();
        if (material != nullptr) {
            material->SetRenderQueue(renderQueue);
            renderer->SetSortingOrder(sortOrder);
        }
    }
    // Disabling ends the LateUpdate calls. Without runOnlyOnce, a renderer that has no material
    // yet leaves the component enabled, to try again next frame.
    if (renderer == nullptr || runOnlyOnce) {
        SetEnabled(false);
    }
}

void UIRenderQueue::OnDestroy() {
    const auto* renderer = GetNode().FindComponent<Renderer>();
    if (renderer != nullptr && renderer->SharedMaterial()) {
        // The shared material can outlive this node. It gets the default queue, not the value it
        // had before.
        renderer->SharedMaterial()->SetRenderQueue(Material::kDefaultRenderQueue);
    }
}

void UIScaleUtils::Update() {
    GetNode().SetLocalScale(Vector3(ScreenAspect() / (BASE_SCREEN_WIDTH / BASE_SCREEN_HEIGHT)));
}

void NotchFit::DescribeFields(Fields& fields) {
    fields("left", leftElements);
    fields("right", rightElements);
}

void NotchFit::SetNotchFit() {
    isInitialized = true;
    // Portrait is neither acted on nor recorded, so left, portrait, left shifts once. A zero
    // offset returns before the turn is recorded, so an offset that arrives later still takes
    // effect.
    const bool hasTurned = screenOrientation != curScreenOrientation &&
                           screenOrientation != ScreenOrientation::Portrait;
    if (!hasTurned || notchFitOffset == Vector2(0.0f)) {
        return;
    }
    // A half turn also undoes the shift of the other side, which is a move the same way.
    const bool isHalfTurn = curScreenOrientation != ScreenOrientation::Portrait;
    const bool isNotchLeft = screenOrientation == ScreenOrientation::LandscapeLeft;
    // With an offset of (40, 0), a first turn to the left moves the left elements by 40. Turning
    // to the right then moves both lists by -40: the left ones are back in place, the right ones
    // shifted.
    const Vector2 offset = isNotchLeft ? notchFitOffset : -notchFitOffset;
    if (isNotchLeft || isHalfTurn) {
        Shift(leftElements, offset);
    }
    if (!isNotchLeft || isHalfTurn) {
        Shift(rightElements, offset);
    }
    curScreenOrientation = screenOrientation;
}

}  // namespace lodestep
