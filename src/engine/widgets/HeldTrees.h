// Trees of widgets kept off the screen, and out of the pointer's reach, until what they draw is
// ready: their vector art rasterised and their new glyphs made, on the workers, and the textures
// they draw on the graphics card. Each frame a held tree is drawn once unseen, which asks for what
// it lacks; one that lacked nothing is let go. Only while workers run apart from the frame is
// anything held.
#pragma once

#include <functional>

#include "engine/objects/Node.h"

namespace lodestep {

class HeldTrees {
public:
    // A tree that still lacks something after this many seconds is shown as it is.
    static constexpr double kLongestHold = 1.0;

    static void Hold(Node& root);
    static bool IsHeld(const Node& node);

    // Whether the tree being drawn is unseen: a graphic then asks for what it lacks, rather
    // than making it on the spot, and says so.
    static bool IsRehearsing();
    static void NoteLacking();

    // Draws each held tree unseen with `draw`, and lets go of those that lacked nothing. `draw`
    // tells whether what it drew is on the card; a tree that is not waits, as its textures are
    // copied to the card after the frame is drawn, a few milliseconds' worth a frame.
    using Draw = std::function<bool(const Node&)>;
    static void Rehearse(const Draw& draw);
    // Whether a tree is held that was never drawn unseen, as it came after the frame's drawing.
    static bool HasNew();
    // Draws those unseen at once, so that the workers make what they lack before the next frame
    // rather than during it. None is let go here.
    static void RehearseNew(const Draw& draw);
};

}  // namespace lodestep
