// Puts the HUD's widgets over things in the world. Heights are in screen units.
#pragma once

#include "engine/objects/Node.h"

namespace lodestep {

// Where the main camera shows a point of the world.
Vector2 ProjectToScreen(const Vector3& point);

void PlaceAt(Node& widget, Vector2 screenPoint);
void PlaceOver(Node& widget, const Node& anchor, float height);

// Moves an unrotated widget as little as it takes to show all of it.
void KeepOnScreen(Node& widget);

// Where the widget shows on the screen; a text is as wide as what it says.
Rect ShownRect(const Node& widget);
// Raises the widget as little as it takes to stand clear above `other`, if the two meet.
void RaiseClearOf(Node& widget, const Node& other);

// A node that a widget follows, if any.
struct WorldAnchor {
    Handle<Node> m_objPos;
    float m_fDalteHight = 0;

    // Leaves the widget alone when it never had an anchor. False once its anchor is gone.
    bool Carry(Node& widget) const;
};

}  // namespace lodestep
