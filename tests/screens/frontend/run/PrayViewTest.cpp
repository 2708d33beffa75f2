/*
 * Checks the altar's price text, its two choices and the ways to close it. A choice first plays an
 * animation and then sends a single StartPray event as the view closes, so the tests wait past the
 * swing before they count events.
 */
#include "protocol/CodeEngine.h"
#include "protocol/scene/SceneMessages.h"
#include "scene/SceneLogicManager.h"
#include "screens/frontend/ScreenRig.h"

namespace lodestep {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Altar : public ScreenRig {
protected:
    void Open() {
        Views().ShowView(ViewId::PrayView);
        Step();
    }
};

TEST_F(Altar, RepentingIsPricedByTheScene) {
    Open();
    EXPECT_EQ(TextAt("PrayView/Btn_Repent/Txt_Desc"), "消耗0生命\n清除一个诅咒");
    Views().Release();

    const NotifyStartLoadScene start;
    // The message is encoded and handed to the scene manager as if it had arrived from the server;
    // its default contents raise the price from 0 to 20.
    SceneLogicManager::Instance().OnMessage(start.kId, CodeEngine::encode(start).value());
    Open();
    EXPECT_EQ(TextAt("PrayView/Btn_Repent/Txt_Desc"), "消耗20生命\n清除一个诅咒");
    Screenshot("altar");
}

TEST_F(Altar, AChoiceIsMadeOnceAfterTheRodHasSwungAndNoTapCutsItShort) {
    Open();
    Tap("PrayView/Btn_Pray");
    EXPECT_TRUE(IsVisible("PrayView/Img_Bg/Img_Pray"));
    EXPECT_FALSE(IsVisible("PrayView/Img_Bg/Img_Repent"));
    // The same tap closes an altar where nothing has been chosen yet.
    TapAt({40, 40});
    // The waits bracket the swing: nothing is sent by 0.9 seconds, and the event is there by 1.1.
    Wait(0.9);
    EXPECT_TRUE(IsVisible("PrayView"));
    EXPECT_THAT(Take(LogicEventType::StartPray), IsEmpty());
    Wait(0.2);
    EXPECT_FALSE(IsVisible("PrayView"));
    const std::vector<Args> prayers = Take(LogicEventType::StartPray);
    ASSERT_THAT(prayers, SizeIs(1));
    EXPECT_EQ(prayers[0][0].Int(), 0);
    // A further second shows that the choice is not sent again.
    Wait(1);
    EXPECT_THAT(Take(LogicEventType::StartPray), IsEmpty());

    // The reopened altar has to accept a new choice, so the block on taps must not outlive the
    // first one.
    Open();
    Tap("PrayView/Btn_Repent");
    Wait(1.1);
    EXPECT_THAT(Take(LogicEventType::StartPray), SizeIs(1));
}

TEST_F(Altar, ATapBesideTheChoicesClosesTheAltarUntilOneIsMade) {
    Open();
    TapAt({40, 40});
    EXPECT_FALSE(IsVisible("PrayView"));
    Open();
    PressEscape();
    EXPECT_FALSE(IsVisible("PrayView"));
    EXPECT_THAT(Take(LogicEventType::StartPray), IsEmpty());
}

}  // namespace
}  // namespace lodestep
