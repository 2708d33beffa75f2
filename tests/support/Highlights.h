#pragma once

// Where the tutorial screen's highlights stand, for the screens that point them at their controls.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/base/Math.h"
#include "engine/objects/Node.h"

namespace lodestep {

inline constexpr std::string_view kGuideFrame = "GuideView/Img_Rectangle";
inline constexpr std::string_view kGuideRing = "GuideView/Img_Comm_Circle";

inline Rect WorldRect(const Node& node) {
    const Affine& toWorld = node.LocalToWorld();
    return Rect::FromCorners(toWorld.Point(node.LocalRect().Min()),
                             toWorld.Point(node.LocalRect().Max()));
}

// The frame stands round the control with a gap on every side, so that it shows as a frame of its
// own rather than as the control's rim.
inline void ExpectFramed(const Node& highlight, const Node& control, float leastGap = 8.0f) {
    const Rect frame = WorldRect(highlight);
    const Rect marked = WorldRect(control);
    EXPECT_GE(marked.Min().x - frame.Min().x, leastGap) << "left";
    EXPECT_GE(marked.Min().y - frame.Min().y, leastGap) << "bottom";
    EXPECT_GE(frame.Max().x - marked.Max().x, leastGap) << "right";
    EXPECT_GE(frame.Max().y - marked.Max().y, leastGap) << "top";
}

}  // namespace lodestep
