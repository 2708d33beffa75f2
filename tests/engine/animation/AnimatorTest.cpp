/*
 * Drives an Animator through a small controller written as XML and checks the state it reaches and
 * the pose it gives its renderers. The fixture stores the controller and its sprites, spawns a
 * body with a child named Glint, and keeps handles to the parts. Most tests go through After,
 * which sets triggers, advances the animator by hand and returns the state's name; others step the
 * application, so that time comes from its frames. The log is read where a test is about faults.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Stage.h"
#include "engine/rendering/SpriteRenderer.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

// A space in a condition asks for both triggers, as Slam does with "1002 Attack", while a bar
// takes either, as Move does. In a frame list the space parts the frames and the bar gives
// fallbacks: Move shows "step" for its first half second, then "hop", or "idle" where there is no
// "hop". Tests below depend on these lengths and keys, so a change here changes their numbers.
constexpr std::string_view kWalker = R"(<Controller sprite="idle">
  <Float name="DirectX"/><Float name="DirectY"/><Int name="Type"/>
  <Variant when="Type=1" suffix="_angry"/>
  <Variant when="DirectY>0" suffix="_up"/>
  <Variant when="DirectX=-1" mirror="true"/>
  <Variant when="DirectX=1" mirror="false"/>
  <State name="Idle" on="Idle"><Transition to="Asleep" when="Yawn"/></State>
  <State name="Asleep"/>
  <State name="Move" on="Move | Run" length="1" loop="true" frames="step|idle hop|idle">
    <Key at="0.5" offset="4 0"/>
  </State>
  <State name="Slam" on="1002 Attack" length="1" next="Idle"/>
  <State name="Attack" on="Attack" length="0.5" next="Idle">
    <Clip when="DirectY=-1"><Key tilt="9"/></Clip>
    <Track node="Glint"><Key visible="false"/></Track>
  </State>
  <State name="Death" on="Death" length="0.5" restart="false" next="Asleep" notify="true"/>
</Controller>)";

class Animation : public Stage, public Object {
protected:
    Animation() {
        m_Content.Add("Walker.xml", kWalker);
        for (const char* name : {"idle", "step", "idle_up", "idle_angry"}) {
            AddArt(std::string("Bat/") + name, {"rg"}, "1 1");
        }
        m_Node = Spawn(R"(<SpriteRenderer name="Body" sprite="white">
            <Animator controller="Walker" sprites="Bat/"/><SpriteRenderer name="Glint"/>
            </SpriteRenderer>)");
        m_Animator = m_Node->GetComponent<Animator>();
        m_Body = m_Node->GetComponent<SpriteRenderer>();
    }

    // Sets all the triggers before the single advance, so a condition that needs two of them sees
    // both. With zero seconds no time passes, but transitions are still taken.
    std::string_view After(std::initializer_list<std::string_view> triggers, float seconds = 0) {
        for (const std::string_view trigger : triggers) {
            m_Animator->SetTrigger(trigger);
        }
        m_Animator->Advance(seconds);
        return m_Animator->StateName();
    }

    Handle<Node> m_Node;
    Handle<Animator> m_Animator;
    Handle<SpriteRenderer> m_Body;
};

TEST_F(Animation, ParametersAreListedInOrderAndWrongNamesAreHarmless) {
    std::string names;
    m_Animator->SetFloat("DirectX", -1.0f);
    for (const AnimatorParameter& parameter : m_Animator->Parameters()) {
        names += parameter.name + " ";
        // Resetting a name that belongs to a number must leave its value alone, which the check of
        // DirectX below proves.
        m_Animator->ResetTrigger(parameter.name);
    }
    EXPECT_EQ(names, "DirectX DirectY Type Idle Yawn Move Run 1002 Attack Death ");
    EXPECT_EQ(After({"Fly", "DirectX"}), "Idle");
    EXPECT_EQ(m_Animator->GetFloat("DirectX"), -1.0f);
    EXPECT_EQ(m_Log.Problems(), "");
}

TEST_F(Animation, ATriggerWaitsForATransitionThatUsesIt) {
    // Yawn has no use in Slam, so it stays set. Slam ends after 0.9 + 0.2 seconds, past its length
    // of 1, and goes to Idle, where the waiting Yawn leads on to Asleep at the next advance.
    EXPECT_EQ(After({"Attack", "1002", "Yawn"}), "Slam");
    EXPECT_EQ(After({}, 0.9f), "Slam");
    EXPECT_EQ(After({}, 0.2f), "Idle");
    EXPECT_EQ(After({}), "Asleep");
    m_Animator->SetTrigger("Run");
    m_Animator->ResetTrigger("Run");
    EXPECT_EQ(After({}), "Asleep");
}

TEST_F(Animation, AOneShotStartsOverAndALoopPlaysOn) {
    After({"Attack"});
    // The time of this step passes before the trigger starts Attack again at zero, so 0.4 seconds
    // more stay within its length of 0.5. Counted together, the 0.8 seconds would have led to
    // Idle.
    EXPECT_EQ(After({"Attack"}, 0.4f), "Attack");
    EXPECT_EQ(After({}, 0.4f), "Attack");
    After({"Move"});
    // Run also leads to Move, which loops and so is not restarted. The offset climbs from 0 to 4
    // in the first half second and falls back in the second: 2 at 0.25. After 1.875 seconds in
    // all, the loop is at 0.875, where it is 1.
    After({"Run"}, 0.25f);
    EXPECT_EQ(m_Body->GetPose().offset.x, 2.0f);
    After({}, 1.625f);
    EXPECT_EQ(m_Body->GetPose().offset.x, 1.0f);

    // Speed zero stops the clip but not the transitions: the trigger for Idle still works.
    m_Animator->SetSpeed(0.0f);
    m_App.StepFor(0.3);
    EXPECT_EQ(m_Body->GetPose().offset.x, 1.0f);
    EXPECT_EQ(After({"Idle"}), "Idle");
}

TEST_F(Animation, LeavingAMarkedStateIsReportedOnceAndTheListenerMayDeactivate) {
    std::string exits;
    Animator::OnStateExit().AddListener(*this, [&](Animator& animator, const std::string& state) {
        exits += state;
        animator.GetNode().SetActive(false);
    });
    After({"Death"});
    // Deactivating the node drops the state without reporting an exit.
    m_Node->SetActive(false);
    m_Node->SetActive(true);
    After({"Attack"});
    After({"Death"});
    // Death has restart="false", so this trigger does not set its clock back: 0.3 + 0.3 seconds
    // pass its length of 0.5. Had it restarted, the step below would end too early for the exit.
    After({"Death"}, 0.3f);
    EXPECT_EQ(exits, "");
    m_App.StepFor(0.3);
    EXPECT_EQ(exits, "Death");
    EXPECT_FALSE(m_Body->GetPose().sprite);
}

TEST_F(Animation, AReactivatedAnimatorStartsAfreshButKeepsWhatIsSetAfterwards) {
    After({"Move"});
    m_Animator->SetInteger("Type", 1);
    // Neither this trigger nor the Type set above may outlive the deactivation. The Attack set
    // after it, before any frame has run, must.
    m_Animator->SetTrigger("Death");
    m_Node->SetActive(false);
    m_Node->SetActive(true);
    EXPECT_EQ(m_Animator->StateName(), "Idle");
    m_Animator->SetTrigger("Attack");
    m_App.StepFor(0.1);
    EXPECT_EQ(m_Animator->StateName(), "Attack");
    EXPECT_EQ(m_Animator->GetInteger("Type"), 0);
}

TEST_F(Animation, VariantsChooseTheClosestSpriteThatExists) {
    // Type, DirectY, time in Move, and the sprite expected. With DirectY 1 there is no "step_up",
    // so "idle_up" is preferred to the plain "step". With Type 1 as well, the suffix of the
    // variant listed first wins, giving "idle_angry".
    const std::tuple<int, float, float, std::string_view> cases[] = {{0, 0, 0.1f, "step"},
                                                                     {0, 0, 0.6f, "idle"},
                                                                     {0, 1, 0.1f, "idle_up"},
                                                                     {1, 1, 0.1f, "idle_angry"}};
    for (const auto& [type, directY, time, sprite] : cases) {
        m_Animator->SetInteger("Type", type);
        m_Animator->SetFloat("DirectY", directY);
        // Passing through Idle makes Move begin at time zero; from Move to Move the loop would
        // play on from the previous case.
        After({"Idle"});
        After({"Move"});
        After({}, time);
        EXPECT_EQ(m_Body->ShownSprite()->Name(), sprite);
    }
}

TEST_F(Animation, APoseIsDrawnWithoutTouchingWhatCodeSetsAndEndsWithItsClip) {
    m_Animator->SetFloat("DirectX", -1.0f);
    After({"Move"});
    // Zero matches neither mirror variant, so the body stays mirrored as it was. The picture shows
    // "rg" turned to "gr" and centred at -4, since the offset of 4 is mirrored too.
    m_Animator->SetFloat("DirectX", 0.0f);
    After({}, 0.5f);
    EXPECT_EQ(Picture({-6, 0, 8, 1}), ".gr.....");
    EXPECT_EQ(m_Node->Position(), Vector3(0.0f));
    EXPECT_EQ(m_Body->GetSprite()->Name(), "white");

    const Pose& glint = m_Node->Find("Glint")->GetComponent<SpriteRenderer>()->GetPose();
    After({"Attack"});
    EXPECT_FALSE(glint.visible);
    // The change picks the other clip within the same state. That clip has no track for Glint,
    // which becomes visible again, and its tilt of 9 is mirrored to -9.
    m_Animator->SetFloat("DirectY", -1.0f);
    EXPECT_EQ(After({}, 0.1f), "Attack");
    EXPECT_TRUE(glint.visible);
    EXPECT_EQ(m_Body->GetPose().tilt, -9.0f);
}

TEST_F(Animation, NestedStatesExtendAControllerAndMayMoveNodes) {
    // The nested Attack replaces the controller's state of that name, so it lasts beyond 0.5
    // seconds, while Idle and Slam still come from the controller.
    const Node& rod = Spawn(R"(<Node><Animator controller="Walker">
        <State name="Attack" on="Attack" length="9"/>
        <State name="Tipped" on="Type=2">
          <Track node="End"><Key position="10 0"/><Key at="1" position="10 40" active="false"/></Track>
        </State></Animator><Node name="End"/></Node>)");
    m_Animator = rod.GetComponent<Animator>();
    EXPECT_EQ(After({}), "Idle");
    After({"Attack"});
    EXPECT_EQ(After({}, 1.0f), "Attack");
    EXPECT_EQ(After({"1002", "Attack"}), "Slam");
    m_Animator->SetInteger("Type", 2);
    After({});
    After({}, 0.5f);
    // Halfway between the keys at 0 and 1 second, the height is halfway between 0 and 40.
    EXPECT_EQ(rod.Child(0).AnchoredPosition(), Vector2(10, 20));
    After({}, 0.5f);
    EXPECT_FALSE(rod.Child(0).Active());
}

TEST_F(Animation, AFaultyControllerNamesItsLine) {
    // The order matters: a case's file is named by its position, so the sixth, stored as Bad5,
    // names itself as its base. Put new cases at the end, or change that name too.
    const std::pair<std::string, std::string> cases[] = {
        {"<Controller>\n<State name='A' next='B'/></Controller>", ":2: there is no state"},
        {"<Controller>\n<State name='A' on='Size=1'/></Controller>", ":2: bad condition"},
        {"<Controller><State name='A'>\n\n<Key tilt='x'/></State></Controller>", ":3: bad value"},
        {"<Controller>\n<State name='A'><Key sprite='x|y'/></State></Controller>",
         ":2: there is no"},
        {"<Controller/>", ":1: the controller has no state"},
        {"<Controller base='Bad5'/>", ":1: cannot build on"},
        {"<Controller>\n<State name='A' next='A'/></Controller>",
         ":2: the state \"A\" lasts no time and goes on to itself at its end"},
        {"<Controller><State name='B' length='1' next='B'/>\n<State name='A'><Transition to='A'/>"
         "</State></Controller>",
         ":2: the state \"A\" lasts no time"},
    };
    int number = 0;
    for (const auto& [xml, message] : cases) {
        // The name is part of the message expected, so a problem logged for an earlier case cannot
        // pass for this one.
        const std::string name = fmt::format("Bad{}", number++);
        m_Content.Add(name + ".xml", xml);
        Spawn(fmt::format("<SpriteRenderer name='a'><Animator controller='{}'/></SpriteRenderer>",
                          name));
        m_App.Step();
        EXPECT_THAT(m_Log.Problems(), HasSubstr(fmt::format("{}.xml{}", name, message)));
    }
}

TEST_F(Animation, AClipPlayerAsksWhetherToPlayEachTimeItIsActivated) {
    Node& banner = Spawn(R"(<SpriteRenderer name="a">
        <ClipPlayer><Clip><Key at="0.2" alpha="0"/></Clip></ClipPlayer></SpriteRenderer>)");
    const Pose& pose = banner.GetComponent<SpriteRenderer>()->GetPose();
    m_App.StepFor(0.5);
    EXPECT_EQ(pose.tint.a, 0.0f);

    banner.SetActive(false);
    // Without automatic play, activation leaves the pose at its default, so the alpha of 0 held
    // from the first run must be gone.
    banner.GetComponent<ClipPlayer>()->SetPlayAutomatically(false);
    banner.SetActive(true);
    m_App.StepFor(0.5);
    EXPECT_EQ(pose.tint.a, 1.0f);
}

}  // namespace
}  // namespace lodestep
