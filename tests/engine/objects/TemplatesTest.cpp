/*
 * Writes XML templates into a temporary content folder, loads or parses them through the static
 * Templates, and checks the resulting nodes, the log and the faults told to listeners. A loaded
 * template is a source that Instantiate copies into the world. A path once loaded is answered from
 * memory until Templates::Forget, so a test that rewrites a file must forget it before loading it
 * again.
 */
#include "engine/templates/Templates.h"

#include <gmock/gmock.h>

#include "engine/objects/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

struct Lamp : Component {
    void DescribeFields(Fields& fields) override {
        fields("label", m_Label);
        fields("watts", m_Watts);
        fields("glow", m_Glow);
    }
    // Keeps what the reference held at this moment, so that a test can tell whether references
    // were already resolved when OnCreate ran.
    void OnCreate() override { m_GlowAtCreation = m_Glow; }

    std::string m_Label;
    int m_Watts = 0;
    Handle<Node> m_Glow;
    Handle<Node> m_GlowAtCreation;
    Signal<> m_OnLit;
};

class TemplatesTest : public testing::Test {
protected:
    // Tags are looked up by registered name, so this must come before a test parses a Lamp; an
    // unregistered tag, such as Lantern below, is a fault.
    TemplatesTest() { ComponentRegistry::Add<Lamp>("Lamp"); }

    TempContent m_Content;
    LogCapture m_Log;
    World m_World;
};

TEST_F(TemplatesTest, ACopyHasItsOwnReferencesAndTheLiveStateButNoListeners) {
    m_Content.Add("Props/Post.xml", R"(<Lamp glow="Head/Glow">
        <Node name="Head" active="false"><Node name="Glow"/></Node></Lamp>)");
    const Handle<Node> source = Templates::Load("Props/Post");
    // The file sets glow, yet nothing was noted here: the source has not had an OnCreate that saw
    // its reference, unlike the copies made from it.
    EXPECT_FALSE(source->GetComponent<Lamp>()->m_GlowAtCreation);

    Node& first = source->Instantiate();
    first.GetComponent<Lamp>()->m_Watts = 60;
    first.GetComponent<Lamp>()->m_OnLit.AddListener([] {});
    // Copies a live node rather than the loaded source, so the 60 watts set after loading must
    // come along, while the listener on the first lamp must not.
    Node& second = first.Instantiate();
    const Lamp& lamp = *second.GetComponent<Lamp>();
    EXPECT_EQ(second.Name(), "Post");
    // Glow lies two levels below the root, so going up twice must reach the second copy. A
    // reference carried over as it stood would lead back into the first.
    EXPECT_EQ(lamp.m_GlowAtCreation->Parent()->Parent(), &second);
    EXPECT_EQ(lamp.m_Watts, 60);
    EXPECT_FALSE(lamp.m_OnLit.HasListeners());
    EXPECT_FALSE(second.Find("Head")->Active());
}

TEST_F(TemplatesTest, AForgottenTemplateIsReadAgainAndItsCopiesStay) {
    m_Content.Add("Props/Post.xml", R"(<Lamp watts="40"/>)");
    const Handle<Node> source = Templates::Load("Props/Post");
    EXPECT_EQ(Templates::Load("Props/Post"), source);
    Node& copy = source->Instantiate();

    m_Content.Add("Props/Post.xml", R"(<Lamp watts="60"/>)");
    Templates::Forget("Props/Post");
    // A path that was never loaded may be forgotten too, without effect.
    Templates::Forget("Props/Never");
    // Forgetting destroys the source, so handles to it turn empty. The copy made from it lives on
    // and keeps its 40 watts.
    EXPECT_FALSE(source);
    const Handle<Node> again = Templates::Load("Props/Post");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetComponent<Lamp>()->m_Watts, 60);
    EXPECT_EQ(copy.GetComponent<Lamp>()->m_Watts, 40);
}

TEST_F(TemplatesTest, StylesAndIncludesMergeByNameAndFillParameters) {
    m_Content.Add("Styles/Lamps.xml", R"(<Styles>
        <Style name="Bright" watts="100"/>
        <Style name="Post" params="title side=left" size="10 20">
          <Lamp name="Bulb" style="Bright" label="{title}/{side}"/>
          <Node name="Foot" pos="0 -1"/>
        </Style></Styles>)");
    m_Content.Add("Street.xml", R"(<Node params="town" style="Post" title="{town}"/>)");
    // Values travel inwards: town fills {town} in Street, which passes it as title to the style
    // Post, where side falls back to its default, left. The label thus becomes "矿镇/left".
    const Handle<Node> node = Templates::Parse(R"(<Node include="Street" town="矿镇" size="30 40">
        <Node name="Sign"/><Node name="Bulb" watts="5"/></Node>)");
    EXPECT_EQ(m_Log.Problems(), "");
    EXPECT_EQ(node->Size(), Vector2(30, 40));
    // Bulb and Foot come from the style. The outer Bulb has the name of an existing child and
    // merges into it, its 5 watts winning over the 100 of Bright; Sign matches none and is
    // appended third.
    ASSERT_EQ(node->ChildCount(), 3);
    EXPECT_EQ(node->Child(0).GetComponent<Lamp>()->m_Label, "矿镇/left");
    EXPECT_EQ(node->Child(0).GetComponent<Lamp>()->m_Watts, 5);
    EXPECT_EQ(node->Child(2).Name(), "Sign");
}

TEST_F(TemplatesTest, AnchorsAndMarginsPlaceTheRectangle) {
    // Expected rectangles are x, y, width and height from the parent's lower left corner. A
    // top-left anchor also puts the pivot there: the top edge is at 100 - 10 = 90, and a height of
    // 30 puts the bottom at 60. Margins run left, bottom, right, top, so 200 - 1 - 3 = 196 and 100
    // - 2 - 4 = 94. Along the bottom only the sides are inset, and y stays 0.
    const std::pair<const char*, Rect> cases[] = {
        {R"(anchor="top-left" pos="10 -10" size="20 30")", {10, 60, 20, 30}},
        {R"(anchor="stretch" margin="1 2 3 4")", {1, 2, 196, 94}},
        {R"(anchor="stretch-bottom" margin="5" size="0 8")", {5, 0, 190, 8}},
    };
    for (const auto& [attributes, expected] : cases) {
        const Node& child =
            Templates::Parse(
                fmt::format(R"(<Node size="200 100" pivot="0 0"><Node {}/></Node>)", attributes))
                ->Child(0);
        const Vector2 corner = child.LocalToWorld().Point(child.LocalRect().Min());
        EXPECT_EQ(Rect::FromCorners(corner, corner + child.Size()), expected) << attributes;
    }
}

TEST_F(TemplatesTest, FaultsNameTheFileAndLine) {
    // Faults of the XML itself stand beside faults of meaning: an unquoted or doubled attribute, a
    // UTF-8 character cut short and an unknown entity, then wrong values, unknown names and text
    // where none belongs.
    const char* faults[] = {
        R"(<Lamp watts="many"/>)",   R"(<Lamp volts="3"/>)",      R"(<Lantern/>)",
        R"(<Lamp glow="No"/>)",      R"(<Node style="Nope"/>)",   R"(<Node anchor="up"/>)",
        R"(<Node pos=3/>)",          R"(<Node include="Nope"/>)", R"(<Node pos="1 2" pos="3 4"/>)",
        "<Node name=\"\xE7\x9F\"/>", R"(<Node text="&a9;"/>)",    "<Text name=\"T\">矿石</Text>"};
    for (const char* fault : faults) {
        const LogCapture log;
        Templates::Parse(fmt::format("<Node>\n\n{}</Node>", fault), "Bad.xml");
        EXPECT_THAT(log.Problems(), HasSubstr("Bad.xml:3")) << fault;
    }
}

// Styles or includes that draw on each other, in a round of any length, could never be built: the
// round is named, a template that draws on it is not built, and those who cannot go on hear of it.
TEST_F(TemplatesTest, StylesAndIncludesThatDrawOnEachOtherAreNamedAndNotBuilt) {
    std::vector<std::string> told;
    Templates::OnUnreadable().AddListener(
        m_World.Shelf(), [&told](const std::string& fault) { told.push_back(fault); });
    m_Content.Add("Styles/Round.xml", R"(<Styles>
        <Style name="Face" size="1 1"><Node name="Label" style="Button"/></Style>
        <Style name="Button" style="Frame"/>
        <Style name="Frame" style="Face"/>
        <Style name="Plain" size="2 2"/></Styles>)");
    m_Content.Add("Props/Plain.xml", R"(<Node style="Plain"/>)");
    m_Content.Add("Props/Framed.xml", R"(<Node style="Frame"/>)");
    m_Content.Add("Props/Loop.xml", R"(<Node><Node include="Props/Loop"/></Node>)");
    m_Content.Add("Props/A.xml", R"(<Node><Node include="Props/B"/></Node>)");
    m_Content.Add("Props/B.xml", R"(<Node include="Props/A"/>)");
    // Plain shares its sheet with the round but does not draw on it, so it still loads. This first
    // load reads the styles, and that alone reports their round.
    ASSERT_TRUE(Templates::Load("Props/Plain"));
    EXPECT_THAT(told, testing::ElementsAre(
                          "Styles/Round.xml:3: the styles draw on each other without end: style "
                          "\"Button\" uses style \"Frame\", which uses style \"Face\", which uses "
                          "style \"Button\""));
    // Asking twice shows that a refusal is remembered: one report for the styles and one for each
    // of the three templates make 4, not 7.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(Templates::Load("Props/Framed"));
        EXPECT_FALSE(Templates::Load("Props/Loop"));
        EXPECT_FALSE(Templates::Load("Props/A"));
    }
    ASSERT_EQ(told.size(), 4u);
    EXPECT_THAT(told[1], HasSubstr(": the styles and includes draw on each other without end: "
                                   "style \"Frame\" uses style \"Face\", which uses style "
                                   "\"Button\", which uses style \"Frame\""));
    EXPECT_EQ(told[2],
              "Props/Loop.xml:1: the styles and includes draw on each other without end: include "
              "\"Props/Loop\" uses include \"Props/Loop\"");
    EXPECT_EQ(told[3],
              "Props/A.xml:1: the styles and includes draw on each other without end: include "
              "\"Props/B\" uses include \"Props/A\", which uses include \"Props/B\"");
}

// What asks for a broken file every frame must not read it, and fill the log, every frame; those
// who cannot go on without it hear of it, whether it was asked for or drawn on as styles are.
TEST_F(TemplatesTest, AnUnreadableFileIsToldOfOnceUntilItIsForgotten) {
    std::vector<std::string> told;
    Templates::OnUnreadable().AddListener(
        m_World.Shelf(), [&told](const std::string& fault) { told.push_back(fault); });
    m_Content.Add("Styles/Title.xml", "not a sheet");
    m_Content.Add("Props/Half.xml", "<Node>\n<Lamp");
    m_Content.Add("Props/Whole.xml", R"(<Node include="Props/Half"/>)");
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Templates::Load("Props/Half"));
        EXPECT_FALSE(Templates::Load("Props/Missing"));
    }
    // A missing file is refused as well, but listeners do not hear of it; only the two files that
    // exist and cannot be read are told of, once each in three rounds.
    EXPECT_THAT(told, testing::ElementsAre(HasSubstr("Styles/Title.xml:1: "),
                                           HasSubstr("Props/Half.xml:2: ")));
    // Whole is sound in itself and fails through its include. That is a new failure, told once
    // more, and it names Half as the file to mend.
    Templates::Load("Props/Whole");
    EXPECT_EQ(told.size(), 3u);
    EXPECT_THAT(told.back(), HasSubstr("Props/Half.xml:2: "));

    m_Content.Add("Props/Half.xml", "<Lamp watts='7'/>");
    // The failure is remembered like a success, so the mended file would not be looked at without
    // this.
    Templates::Forget("Props/Half");
    ASSERT_TRUE(Templates::Load("Props/Half"));
    EXPECT_EQ(Templates::Load("Props/Half")->GetComponent<Lamp>()->m_Watts, 7);
}

TEST_F(TemplatesTest, ASceneLoadHoldsUntilActivationIsAllowed) {
    m_Content.Add("Scenes/Cave.xml", R"(<Node><Lamp name="Torch" glow="../Halo"/>
        <Node name="Halo"/></Node>)");
    const Handle<Node> old = Node::Create("Old");
    SceneLoad load("Cave", false);
    EXPECT_EQ(load.Progress(), SceneLoad::kReadyProgress);
    // Steps alone must not activate the scene: the load stays at its ready mark and the old
    // scene's node lives until AllowActivation and one more step.
    m_World.Step(0.01);
    m_World.Step(0.01);
    EXPECT_EQ(load.Progress(), SceneLoad::kReadyProgress);
    EXPECT_TRUE(old);

    load.AllowActivation();
    m_World.Step(0.01);
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(old);
    // "../Halo" leads from Torch to its sibling. The path has no part for the file's outer node.
    EXPECT_EQ(m_World.Find("Torch")->GetComponent<Lamp>()->m_Glow->Path(), "Halo");
}

}  // namespace
}  // namespace lodestep
