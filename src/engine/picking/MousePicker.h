// Tells the world object under the mouse about it, whether or not the interface is in between.
#pragma once

#include "engine/base/Handle.h"

namespace lodestep {

class Node;

// For a component beside a BoxCollider. These come before the frame's OnStart and Update calls.
class MouseTarget {
public:
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    // The left button went down.
    virtual void OnMouseDown() {}
    // Every frame, after the others.
    virtual void OnMouseOver() {}

protected:
    ~MouseTarget() = default;
};

class MousePicker {
public:
    // Once a frame, after input has been read.
    void Update();

private:
    Handle<Node> m_Hovered;
};

}  // namespace lodestep
