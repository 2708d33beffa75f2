#include "presentation/hud/HudFixture.h"
#include "screens/social/talk/TalkView.h"
#include "support/InjectedInput.h"
#include "support/Layout.h"

namespace lodestep {
namespace {

constexpr int kRescueDialogue = 40011;
constexpr int kPrisoner = 6;

// The talk screen over the town's HUD.
class TalkOverHudTest : public HudFixture {
protected:
    TalkOverHudTest() { UseShippedScreen<TalkView>(); }
};

TEST_F(TalkOverHudTest, ThePlayersLineStandsClearOfTheHudsControls) {
    EnterTown();
    SendLogicEventForce(ViewId::TalkView, LogicEventType::GameNpcDialogue,
                        {kRescueDialogue, kPrisoner});
    Step();
    Wait(0.35);
    Tap("TalkView/Btn_Hide");
    ASSERT_TRUE(IsVisible("TalkView/Img_SelfBg"));
    Screenshot("talk_self_town");
    const Node& bubble = At("TalkView/Img_SelfBg");
    // Every control of the bottom row, the talk button (at the attack's place) among them,
    // whether or not the moment shows it.
    std::vector<const Node*> controls{&Hud("Joystick_Left/BackGround")};
    for (const std::string_view row : {"Bottom_Right", "Bottom"}) {
        const Node& parent = Hud(std::string(row));
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i).Name() != "Emoji_Bg") {  // the emoji picker opens above
                controls.push_back(&parent.Child(i));
            }
        }
    }
    for (const Node* control : controls) {
        ExpectClearOf(bubble, *control);
    }
    ExpectWithin(bubble, At("TalkView"));
}

// F and Return go on with the talk; the keys of the fight reach nothing behind it.
TEST_F(TalkOverHudTest, KeysGoOnThroughTheTalkAndNotToTheMinerBehind) {
    EnterTown();
    TakeCalls();
    SendLogicEventForce(ViewId::TalkView, LogicEventType::GameNpcDialogue,
                        {kRescueDialogue, kPrisoner});
    Step();
    const auto stroke = [this](Key key) {
        Wait(0.35);  // the time to read the line
        PostKeyStroke(key);
        Step();
    };
    for (const Key key : {Key::Space, Key::J, Key::K, Key::R, Key::E}) {
        stroke(key);
    }
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Desc"), "得救了！我还以为再也见不到太阳了。");
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Keys/Key_F/Text"), "F");
    stroke(Key::F);
    EXPECT_EQ(TextAt("TalkView/Img_SelfBg/Txt_Desc"), "快回矿镇去吧，路上小心。");
    stroke(Key::Return);
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Desc"), "嗯！回头到铁匠铺来，我让师傅好好谢你。");
    stroke(Key::F);
    EXPECT_FALSE(IsVisible("TalkView"));
    stroke(Key::Space);
    EXPECT_EQ(TakeCalls(), Lines{"jump"}) << "only the roll once the talk is over";
}

}  // namespace
}  // namespace lodestep
