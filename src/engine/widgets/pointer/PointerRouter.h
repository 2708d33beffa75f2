// Follows each pointer from press to release and tells the widgets concerned.
#pragma once

#include <vector>

#include "engine/objects/Node.h"
#include "engine/widgets/pointer/PointerHandler.h"

namespace lodestep {

class ScrollView;

class PointerRouter {
public:
    // Delivers this frame's input.
    void Route();
    // Whether the left button, or the first finger, went down over a control in the frame routed
    // last; so even when the click already hid that control.
    static bool PressedOverUi() { return s_PressedOverUi; }

private:
    struct Press {
        PointerEvent m_Event;
        Vector2 m_Start{0.0f};
        // Both are emptied when a scroll view takes the press over.
        Handle<Node> m_Hit;
        Handle<Node> m_Receiver;
        Handle<ScrollView> m_Scrolled;
    };

    void Begin(const PointerInput& input);
    void Move(const PointerInput& input);
    void End(const PointerInput& input);
    static void OfferToScrollViews(Press& press);
    void DropStalePresses();
    void UpdateHover(const Handle<Node>& underMouse);

    static inline bool s_PressedOverUi = false;

    std::vector<Press> m_Presses;
    Handle<Node> m_Hovered;
    // Fingers do not hover.
    bool m_MouseInUse = false;
};

}  // namespace lodestep
