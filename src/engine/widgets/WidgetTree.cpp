/*
 * Converts between a node's local rectangle and the screen, and searches its descendants by name.
 */
#include "engine/widgets/WidgetTree.h"

#include <glm/common.hpp>

namespace lodestep {

Rect ScreenBounds(const Node& node) {
    const Affine& toScreen = node.LocalToWorld();
    const Rect& rect = node.LocalRect();
    const Vector2 center = toScreen.Point(rect.Center());
    // Half the extent on each axis: a 100 by 40 widget turned a quarter circle reaches 20 across
    // and 50 up.
    const Vector2 reach =
        (glm::abs(toScreen.xAxis * rect.width) + glm::abs(toScreen.yAxis * rect.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

Vector2 ScreenToLocal(const Node& node, Vector2 screenPoint) {
    return node.LocalToWorld().InversePoint({screenPoint, 0.0f});
}

bool ContainsScreenPoint(const Node& node, Vector2 screenPoint) {
    // The bounds rule out a node scaled to nothing, which maps every point to its origin.
    return ScreenBounds(node).Contains(screenPoint) &&
           node.LocalRect().Contains(ScreenToLocal(node, screenPoint));
}

Handle<Node> FindDescendant(const Node& node, std::string_view name) {
    Handle<Node> match = node.Find(name);
    // Goes depth first, so a deep match under the first child wins over a shallower one under the
    // second.
    for (int i = 0; !match && i < node.ChildCount(); ++i) {
        match = FindDescendant(node.Child(i), name);
    }
    return match;
}

}  // namespace lodestep
