/*
 * Drives a World step by step and compares the order of the callbacks with an expected trace, then
 * checks positions, routines and tweens in the same world. Probe components append to one string
 * shared through the fixture, and a reaction set in m_On lets a test destroy, add or switch nodes
 * in the middle of a callback. Trace() empties the string as it returns it, so each check covers
 * only what happened since the last one.
 */
#include "engine/objects/World.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

#include "engine/objects/Routine.h"
#include "engine/tweens/Tween.h"
#include "support/CaughtFailures.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

// Notes each callback as "<node>.<callback>", and runs the reaction set for it.
class Probe : public Component {
public:
    using Reactions = std::map<std::string, std::function<void()>>;

    Probe(std::string& trace, Reactions& reactions) : m_Trace(trace), m_Reactions(reactions) {}

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        const std::string entry = GetNode().Name() + "." + callback;
        m_Trace += (m_Trace.empty() ? "" : " ") + entry;
        // The reaction runs last because it may destroy this very node, as "a.update" does below;
        // nothing here may touch a member after it. It belongs to the fixture's map and not to the
        // probe.
        if (m_Reactions.contains(entry)) {
            m_Reactions[entry]();
        }
    }

    std::string& m_Trace;
    Reactions& m_Reactions;
};

class WorldTest : public testing::Test {
protected:
    // Reactions refer to locals of the test body, which are gone by now. The world is torn down
    // later and still calls OnDisable and OnDestroy, so the reactions must be dropped first.
    void TearDown() override { m_On.clear(); }

    Node& Add(std::string name, Handle<Node> parent = nullptr) {
        Node& node = Node::Create(std::move(name), parent);
        node.AddComponent<Probe>(m_Trace, m_On);
        return node;
    }
    std::string Trace() { return std::exchange(m_Trace, ""); }
    // Too short for a fixed step.
    void Step() { m_World.Step(0.001); }
    // Takes the nodes past their first frame and discards the trace, so that create, enable and
    // start do not clutter what a test checks.
    void Settle() {
        Step();
        Trace();
    }

    std::string m_Trace;
    Probe::Reactions m_On;
    // Declared last and so destroyed first: the probes hold references to m_Trace and m_On and
    // still write to the trace while the world goes down.
    World m_World;
};

TEST_F(WorldTest, CallbacksComeInPhaseOrder) {
    Add("a");
    Add("b");
    EXPECT_EQ(Trace(), "a.create a.enable b.create b.enable");
    // Long enough for two fixed steps and too short for a third. Each phase runs through both
    // nodes before the next phase begins.
    m_World.Step(0.045);
    EXPECT_EQ(Trace(),
              "a.start b.start a.fixed b.fixed a.fixed b.fixed a.update b.update a.late b.late");
}

TEST_F(WorldTest, ActivationReachesDescendantsOnlyOnAChange) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    Node& child = Add("a", parent);
    EXPECT_EQ(Trace(), "");
    parent.SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(Trace(), "a.create a.enable");
    parent.SetActive(false);
    // The node was enabled and disabled between frames, so this step gives it neither start nor
    // update.
    Step();
    EXPECT_EQ(Trace(), "a.disable");
    // Active() is the node's own flag; an inactive parent does not change it.
    EXPECT_TRUE(child.Active());
}

TEST_F(WorldTest, ANodeMaySwitchItselfOffWhileBeingSwitchedOn) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    Add("a", parent);
    Add("b", parent);
    // Switches the parent off while it is still being switched on. The walk must notice: a gets
    // its disable, and b is never created or enabled.
    m_On["a.enable"] = [&] { parent.SetActive(false); };
    parent.SetActive(true);
    EXPECT_EQ(Trace(), "a.create a.enable a.disable");
}

TEST_F(WorldTest, AWalkSurvivesAddingAndDestroying) {
    const Handle<Node> a = Add("a");
    const Handle<Node> b = Add("b");
    const Handle<Node> c = Add("c");
    Settle();
    // Removes the node being updated and the next one, and marks c for later. c still gets its
    // update and late update and goes at the end of the frame; d, added during the walk, starts in
    // this frame but has no update in it.
    m_On["a.update"] = [&] {
        a->DestroyNow();
        b->DestroyNow();
        c->Destroy();
        Add("d");
    };
    Step();
    EXPECT_EQ(Trace(),
              "a.update a.disable a.destroy b.disable b.destroy d.create d.enable c.update "
              "d.start c.late d.late c.disable c.destroy");
    EXPECT_FALSE(a || b || c);
}

TEST_F(WorldTest, ADyingChildMayDestroyItsParent) {
    const Handle<Node> parent = Add("parent");
    const Handle<Node> child = Add("child", parent);
    Settle();
    // The parent dies while its child is halfway through dying. The child must not be destroyed a
    // second time on the parent's way down.
    m_On["child.destroy"] = [&] { parent->DestroyNow(); };
    child->DestroyNow();
    EXPECT_EQ(Trace(), "child.disable child.destroy parent.disable parent.destroy");
    EXPECT_EQ(m_World.Root().ChildCount(), 0);
}

TEST_F(WorldTest, AFailingCallbackIsLoggedWithItsOwnerAndTheFrameGoesOn) {
    Add("a");
    Add("b");
    Settle();
    const LogCapture log;
    // Using an empty handle fails inside the callback. Only that call is lost: b is still updated,
    // and a still gets its late update.
    m_On["a.update"] = [] { Handle<Node>()->Destroy(); };
    Step();
    EXPECT_EQ(Trace(), "a.update b.update a.late b.late");
    EXPECT_THAT(log.Problems(), testing::HasSubstr("Probe"));
    // Takes the failure off the count, having expected exactly one.
    EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST_F(WorldTest, ANewSceneSparesOnlyKeptRoots) {
    Add("kept").KeepAcrossScenes();
    Add("pooled").SetActive(false);
    Settle();
    m_World.BeginScene("Next");
    // No disable comes first, since the node was already off.
    EXPECT_EQ(Trace(), "pooled.destroy");
    EXPECT_TRUE(m_World.Find("kept"));
}

TEST_F(WorldTest, AnchoredLocalAndWorldPositionsAgree) {
    Node& parent = Node::Create("parent");
    parent.SetSize({200, 100});
    parent.SetLocalPosition({1000, 0, 0});
    parent.SetLocalScale({2, 2, 0});
    Node& corner = Node::Create("corner", parent);
    // Both anchors sit at the parent's upper right corner, (100, 50) from its centre. Less 10 each
    // way that is (90, 40), and doubled by the parent's scale and moved by 1000 it is (1180, 80).
    corner.SetRectTransform({{1, 1}, {1, 1}});
    corner.SetAnchoredPosition({-10, -10});
    EXPECT_EQ(corner.LocalPosition(), Vector3(90, 40, 0));
    EXPECT_EQ(corner.Position(), Vector3(1180, 80, 0));

    // The right edge moves from 100 to 200, so the corner follows by 100, or 200 in the world.
    parent.SetWidth(400);
    EXPECT_EQ(corner.Position(), Vector3(1380, 80, 0));
    corner.SetPosition({1000, 0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-200, -50));
}

TEST_F(WorldTest, ReparentingCanKeepTheWorldPositionExactly) {
    Node& node = Node::Create("node");
    node.SetPosition({0.6f, 1.4f, 10});
    node.SetParent(Node::Create("origin"), Keep::World);
    // Compared exactly, since these decimals have no exact float and a round trip through
    // arithmetic could shift them. Below, with rotation and scale, only nearness can be asked for.
    EXPECT_EQ(node.Position(), Vector3(0.6f, 1.4f, 10));

    Node& turned = Node::Create("turned");
    turned.SetLocalRotation(90);
    turned.SetLocalScale({2, 2, 1});
    node.SetParent(turned, Keep::World);
    EXPECT_TRUE(NearlyEqual(node.Position(), Vector3(0.6f, 1.4f, 10)));
    EXPECT_TRUE(NearlyEqual(node.LocalToWorld().xAxis, Vector2(1, 0)));
}

Routine Inner(std::string& trace) {
    trace += "1";
    co_await NextFrame();
    trace += "2";
}

Routine Outer(std::string& trace) {
    co_await Inner(trace);
    trace += "3";
    co_await EndOfFrame();
    trace += "4";
    co_await NextFrame();
    trace += "5";
}

TEST_F(WorldTest, RoutinesRunAtOnceNestAndEndWithTheirOwner) {
    auto owner = std::make_unique<Object>();
    StartRoutine(*owner, Outer(m_Trace));
    EXPECT_EQ(Trace(), "1");
    Step();
    // One step resumes Inner, lets Outer go on as soon as Inner ends, and reaches the end of the
    // frame. The 5 would need another frame, which the owner does not live to see.
    EXPECT_EQ(Trace(), "234");
    owner.reset();
    Step();
    EXPECT_EQ(Trace(), "");
}

TEST_F(WorldTest, ADelayedTweenStartsFromWhereTheTargetIsThen) {
    Node& node = Node::Create("node");
    int completions = 0;
    Tween::LocalMoveY(node, 20, 0.5f).Delay(0.25f).OnComplete([&] { ++completions; });
    m_World.Step(0.125);
    // Moved during the delay. After 0.375 s the tween is 0.125 s into its 0.5 s, a quarter of the
    // way from 10 to 20, hence 12.5; a start taken at creation would give 5.
    node.SetLocalPosition({0, 10, 0});
    m_World.Step(0.25);
    EXPECT_FLOAT_EQ(node.Position().y, 12.5f);
    Tween::Complete(node);
    m_World.Step(0.25);
    EXPECT_EQ(node.Position().y, 20);
    EXPECT_EQ(completions, 1);

    Tween::Scale(node, Vector3(0), 0.1f).OnComplete([&] { ++completions; });
    node.DestroyNow();
    m_World.Step(0.25);
    // A tween whose target was destroyed ends without reporting completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(WorldTest, OverlappingShakesEndWhereTheyBegan) {
    Node& node = Node::Create("camera");
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The second shake begins while the first, 30 frames long, still holds the node off its
        // place. Were that offset taken as the place to return to, the node would end up
        // displaced.
        if (frame == 0 || frame == 7) {
            Tween::Shake(node, 0.5f, Vector2(0.05f), 20, 90);
        }
        m_World.Step(1.0 / 60);
        furthest = std::max(furthest, Length(node.Position()));
    }
    EXPECT_GT(furthest, 0.02f);
    EXPECT_TRUE(NearlyEqual(node.Position(), Vector3(0)));
}

}  // namespace
}  // namespace lodestep
