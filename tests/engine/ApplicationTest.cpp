/*
 * Runs a headless application twice in one process. A component quits in its third frame, and the
 * quit event must come in that same frame, while the component that owns the listener is still
 * alive.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include "engine/objects/World.h"

namespace lodestep {
namespace {

class Quitter : public Component {
    void Update() override {
        if (Time::FrameCount() == 3) {
            Application::Quit();
        }
    }
};

TEST(Application, QuittingEndsTheRunAfterTheFrameWithTheSceneStillThere) {
    for (int run = 0; run < 2; ++run) {
        Application app({.headless = true});
        const Quitter& quitter = Node::Create("Quitter").AddComponent<Quitter>();
        int lastFrame = 0;
        Application::OnQuit().AddListener(quitter, [&] { lastFrame = Time::FrameCount(); });
        app.Run();
        EXPECT_EQ(lastFrame, 3);
    }
}

}  // namespace
}  // namespace lodestep
