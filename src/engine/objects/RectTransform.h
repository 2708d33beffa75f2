// How a node's rectangle hangs in its parent's. A world object leaves it empty.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

struct RectTransform {
    // Fractions of the parent's rectangle, from its lower left corner.
    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    // The point of the node's own rectangle that its position names.
    Vector2 m_Pivot{0.5f};
    // How much larger the rectangle is than the span between its anchors.
    Vector2 m_SizeDelta{0.0f};

    Vector2 AnchorSpan(const Rect& parent) const {
        return parent.Size() * (m_AnchorMax - m_AnchorMin);
    }

    // The local position of a node whose anchored position is zero.
    Vector2 AnchorPoint(const Rect& parent) const {
        return parent.Min() + parent.Size() * m_AnchorMin + AnchorSpan(parent) * m_Pivot;
    }

    // The rectangle around the node's own origin.
    Rect Resolve(const Rect& parent) const {
        const Vector2 size = AnchorSpan(parent) + m_SizeDelta;
        return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    }

    bool operator==(const RectTransform&) const = default;
};

}  // namespace lodestep
