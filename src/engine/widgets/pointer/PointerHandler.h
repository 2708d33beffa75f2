// What a component implements to hear the mouse and touches on a canvas.
#pragma once

#include "engine/input/InputEvent.h"

namespace lodestep {

// Positions are on the screen.
struct PointerEvent {
    // -1 is the left mouse button, lower ids the other buttons, 0 and up are touches.
    int id = kPrimaryMouse;
    Vector2 position{0.0f};
    // Since this pointer's last event.
    Vector2 delta{0.0f};
    // On pointer up: the press became a scroll, or the window lost the focus. No click follows.
    bool cancelled = false;

    bool IsPrimary() const { return id >= kPrimaryMouse; }
};

// A press goes to the topmost graphic under the pointer, and from there up the tree to the first
// node with a running handler. Every handler on that node hears it, and all that follows.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Every move while pressed, however small.
    virtual void OnDrag(const PointerEvent&) {}
    // Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer is still over the node.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool /*isOver*/) {}

    // Whether a drag stays with this handler even inside a scroll view.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace lodestep
