/*
 * Checks that singleton components and nodes marked with DontDestroyMe survive a scene change
 * inside one World.
 */
#include <gtest/gtest.h>

#include "core/components/DontDestroyMe.h"
#include "core/components/IMonoSingleton.h"

namespace lodestep {
namespace {

class Bridge : public IMonoSingleton<Bridge> {};

TEST(MonoSingletonTest, OutlivesScenesAndIsNotRemadeUntilTheNextWorld) {
    // The second run shows that a new World lifts the refusal: after DestroyNow, Instance gives an
    // empty handle for the rest of that World.
    for (int run = 0; run < 2; ++run) {
        World world;
        const Handle<Bridge> bridge = Bridge::Instance();
        world.BeginScene("Next");
        ASSERT_TRUE(bridge);
        EXPECT_EQ(Bridge::Instance(), bridge);
        bridge->GetNode().DestroyNow();
        EXPECT_FALSE(Bridge::Instance());
    }
}

TEST(DontDestroyMeTest, KeepsItsNodeAndLeavesIt) {
    World world;
    const Handle<Node> node = Node::Create("Kept");
    node->AddComponent<DontDestroyMe>();
    world.Step(0.02);
    world.BeginScene("Next");
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->GetComponent<DontDestroyMe>());
}

}  // namespace
}  // namespace lodestep
