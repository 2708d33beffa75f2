#include "presentation/hud/HudFixture.h"
#include "screens/social/talk/TalkView.h"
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

}  // namespace
}  // namespace lodestep
