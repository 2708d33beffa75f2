#pragma once

// How the pieces of a screen stand to one another: inside their frame, or clear of each other.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/objects/Node.h"
#include "support/Highlights.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

inline void ExpectWithin(const Node& inner, const Node& outer) {
    const Rect in = WorldRect(inner);
    const Rect out = WorldRect(outer);
    EXPECT_TRUE(in.x >= out.x && in.y >= out.y && in.Max().x <= out.Max().x &&
                in.Max().y <= out.Max().y)
        << inner.Path() << " stands outside " << outer.Path();
}

inline void ExpectClearOf(const Node& node, const Node& other) {
    EXPECT_FALSE(Overlap(WorldRect(node), WorldRect(other)))
        << node.Path() << " covers " << other.Path();
}

// Tabs hang inside their window, not beside it over the HUD (paths from the canvas).
inline void ExpectTabsInside(std::string_view window,
                             std::initializer_list<std::string_view> tabs) {
    const Handle<Node> frame = GUIManager::CanvasNode().Find(window);
    ASSERT_TRUE(frame) << window;
    for (const std::string_view tab : tabs) {
        const Handle<Node> node = GUIManager::CanvasNode().Find(tab);
        ASSERT_TRUE(node) << tab;
        ExpectWithin(*node, *frame);
    }
}

// Shows a floating tip and follows it through the whole of its rise, with `wait` stepping the
// frames: it never covers any of the nodes (paths from the canvas).
inline void ExpectTipRisesClearOf(const std::function<void(double)>& wait,
                                  std::initializer_list<std::string_view> paths) {
    constexpr double kStep = 0.1;
    constexpr double kLongestTip = 2.0;
    constexpr std::string_view kTip = "FloatPopView/Img_Text1";
    PopUIManager::Instance().ShowFloat("金币不足");
    bool wasShown = false;
    for (double time = 0; time < kLongestTip; time += kStep) {
        wait(kStep);
        const Handle<Node> tip = GUIManager::CanvasNode().Find(kTip);
        if (!tip || !tip->ActiveInScene()) {
            continue;
        }
        wasShown = true;
        for (const std::string_view path : paths) {
            const Handle<Node> node = GUIManager::CanvasNode().Find(path);
            ASSERT_TRUE(node) << path;
            EXPECT_FALSE(Overlap(WorldRect(*tip), WorldRect(*node)))
                << "after " << time << " s the tip covers " << path;
        }
    }
    EXPECT_TRUE(wasShown);
}

}  // namespace lodestep
