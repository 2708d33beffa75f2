/*
 * Turns world points into screen places for the HUD's widgets, and shifts widgets that leave the
 * screen or cover one another.
 */
#include "presentation/hud/floating/Placement.h"

#include "engine/graphics/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {

Vector2 ProjectToScreen(const Vector3& point) {
    const Handle<Camera> camera = Camera::Main();
    // Without a main camera, the world's x and y serve as the screen point.
    return camera ? camera->WorldToScreenPoint(point) : point;
}

void PlaceAt(Node& widget, Vector2 screenPoint) {
    widget.SetPosition({screenPoint, 0});
}

void PlaceOver(Node& widget, const Node& anchor, float height) {
    PlaceAt(widget, ProjectToScreen(anchor.Position()) + Vector2(0, height));
}

void KeepOnScreen(Node& widget) {
    // The rectangle is relative to the widget's position. One that reaches from -100 to 100 on a
    // screen 1000 wide may stand at x from 100 to 900.
    const Vector2 low = -widget.LocalRect().Min();
    const Vector2 high = Screen::Size() - widget.LocalRect().Max();
    const Vector2 at = widget.Position();
    PlaceAt(widget, {Clamp(at.x, low.x, high.x), Clamp(at.y, low.y, high.y)});
}

Rect ShownRect(const Node& widget) {
    Rect rect = ScreenBounds(widget);
    if (const auto* text = widget.FindComponent<Text>()) {
        const float width = std::min(text->PreferredWidth(), rect.width);
        // Narrowed about its centre: a text 80 wide in a box of 200 moves the left edge by 60.
        rect.x += (rect.width - width) / 2;
        rect.width = width;
    }
    return rect;
}

void RaiseClearOf(Node& widget, const Node& other) {
    constexpr float kGap = 2;
    const Rect mine = ShownRect(widget);
    const Rect theirs = ShownRect(other);
    const bool meet = mine.x < theirs.Max().x && theirs.x < mine.Max().x &&
                      mine.y < theirs.Max().y && theirs.y < mine.Max().y;
    if (meet) {
        // If the other's top is at 300 and this one's bottom at 290, it rises by 300 + 2 - 290 =
        // 12. Edges that merely touch do not count as meeting.
        PlaceAt(widget, Vector2(widget.Position()) + Vector2(0, theirs.Max().y + kGap - mine.y));
    }
}

bool WorldAnchor::Carry(Node& widget) const {
    if (m_objPos) {
        PlaceOver(widget, *m_objPos, m_fDalteHight);
    }
    return m_objPos || !m_objPos.WasSet();
}

}  // namespace lodestep
