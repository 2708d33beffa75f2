#include "presentation/hud/floating/Placement.h"

#include "engine/graphics/Screen.h"
#include "engine/rendering/Camera.h"

namespace lodestep {

Vector2 ProjectToScreen(const Vector3& point) {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(point) : point;
}

void PlaceAt(Node& widget, Vector2 screenPoint) {
    widget.SetPosition({screenPoint, 0});
}

void PlaceOver(Node& widget, const Node& anchor, float height) {
    PlaceAt(widget, ProjectToScreen(anchor.Position()) + Vector2(0, height));
}

void KeepOnScreen(Node& widget) {
    const Vector2 low = -widget.LocalRect().Min();
    const Vector2 high = Screen::Size() - widget.LocalRect().Max();
    const Vector2 at = widget.Position();
    PlaceAt(widget, {Clamp(at.x, low.x, high.x), Clamp(at.y, low.y, high.y)});
}

bool WorldAnchor::Carry(Node& widget) const {
    if (m_objPos) {
        PlaceOver(widget, *m_objPos, m_fDalteHight);
    }
    return m_objPos || !m_objPos.WasSet();
}

}  // namespace lodestep
