/*
 * Opens the computer screen with a chosen amount of gold and tickets, works it by taps, keys and
 * direct changes to its widgets, and reads the result from the texts and button states found by
 * node path. The first tests cover the safe, where one slider and one amount field describe an
 * exchange between gold and tickets. The others cover the mint with its count, its cool-down and
 * its keys. The last runs in guide mode, once by mouse and once by keys.
 */
#include "support/UiFixture.h"

#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "screens/frontend/guide/GuideView.h"
#include "screens/progression/town/ComputerView.h"
#include "services/guide/GuideManager.h"
#include "support/Highlights.h"

namespace lodestep {
namespace {

constexpr std::string_view kSafe = "ComputerView/Img_Bg/Safe";
constexpr std::string_view kMint = "ComputerView/Img_Bg/ToCoin";

class ComputerViewTest : public UiFixture {
protected:
    ComputerViewTest() { ViewRegistry::Register<ComputerView>(); }

    // Creates the player anew with gold at index 1 and tickets at index 5 of the money list,
    // before the view is shown. The step lets the view settle before a test reads it.
    void Open(int gold, int tickets) {
        GamePlayer::CreateInstance().Init(
            {.m_iUin = 7, .m_listMoney = {0, gold, 0, 0, 0, tickets}});
        Views().ShowView(ViewId::ComputerView);
        Step();
    }
    // The safe is the fourth tab, so it has to be chosen after the view has opened on the mint.
    void OpenSafe(int gold, int tickets) {
        Open(gold, tickets);
        Tap("ComputerView/Img_Bg/Left/ScrollView/List/Tog_4");
    }
    static Slider& TheSlider() { return At<Slider>(fmt::format("{}/Slider", kSafe)); }
    static std::string Amount() {
        return At<InputField>(fmt::format("{}/InputNum", kSafe)).GetText();
    }
    static std::string Line(std::string_view which) {
        return TextAt(fmt::format("{}/{}/Text", kSafe, which));
    }
    static bool CanPress(std::string_view path) {
        return At(path).GetComponent<Button>()->Interactable();
    }
};

// The right half of the slider spends gold: 0.5 is nothing and 1.0 is all of it. At 0.75 half is
// chosen, so 7 gives 3.5 and rounds to 4, while 5 gives 2.5 and rounds to 2. Rounding halves up
// would make the second 3.
TEST_F(ComputerViewTest, TheSliderSetsTheAmountRoundingHalvesToEven) {
    struct Case {
        int gold;
        float value;
        std::string amount;
    };
    for (const Case& c : {Case{7, 0.75f, "4"}, Case{5, 0.75f, "2"}, Case{8, 1.0f, "8"}}) {
        OpenSafe(c.gold, 3);
        TheSlider().SetValue(c.value);
        EXPECT_EQ(Amount(), c.amount) << c.gold << " at " << c.value;
        EXPECT_EQ(Line("Img_Gold"), fmt::format("{}(-{})", c.gold, c.amount));
        EXPECT_EQ(Line("Img_Coin"), fmt::format("3(+{})", c.amount));
        // Closes the view so that the next case opens it with its own money.
        Views().HideView(ViewId::ComputerView);
    }
    // The view is hidden by now, but its nodes still hold the last case, 8 of 8 gold.
    EXPECT_FALSE(CanPress(fmt::format("{}/Btn_Add", kSafe))) << "all the gold is chosen";
}

TEST_F(ComputerViewTest, WithoutTicketsTheSliderSnapsBackAndPlusStartsTowardsTickets) {
    OpenSafe(350, 0);
    EXPECT_EQ(Line("Img_Gold"), "350(0)");
    EXPECT_FALSE(CanPress(fmt::format("{}/Btn", kSafe)));
    // Below the middle, tickets would be turned into gold. With none to give, the slider returns
    // to 0.5 and the amount stays at nothing.
    TheSlider().SetValue(0.2f);
    EXPECT_FLOAT_EQ(TheSlider().Value(), 0.5f);
    EXPECT_EQ(Line("Img_Coin"), "0(0)");

    Tap(fmt::format("{}/Btn_Add", kSafe));
    EXPECT_EQ(Amount(), "1");
    // One of 350 moves the slider by only 0.5 / 350, about 0.0014, so the check asks just for more
    // than the middle.
    EXPECT_GT(TheSlider().Value(), 0.5f);
    EXPECT_EQ(Line("Img_Coin"), "0(+1)");
    EXPECT_TRUE(CanPress(fmt::format("{}/Btn", kSafe)));
    Screenshot("computer-safe");

    // Nonsense typed into the field counts as nothing.
    At<InputField>(fmt::format("{}/InputNum", kSafe)).SetText("9e99x");
    Tap(fmt::format("{}/Btn_Reduce", kSafe));
    // The reduction starts from 0 and stays there, as there are no tickets to go below it with,
    // and the button turns off.
    EXPECT_EQ(Amount(), "0");
    EXPECT_FALSE(CanPress(fmt::format("{}/Btn_Reduce", kSafe)));
}

TEST_F(ComputerViewTest, TheCoinCountSetsTheCoolDownEstimate) {
    Open(100, 0);
    Tap(fmt::format("{}/Input_Num/Btn_Add", kMint));
    EXPECT_EQ(At<InputField>(fmt::format("{}/Input_Num", kMint)).GetText(), "2");
    // The count starts at 1, so one tap makes it 2. Each coin takes two minutes, which gives four.
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Time", kMint)), "预计需要冷却时长:00:04:00");
    Screenshot("computer-mint");
    At<InputField>(fmt::format("{}/Input_Num", kMint)).SetText("junk");
    // Text that is no number counts as 0. The reduction cannot go lower and turns its button off,
    // and the next addition arrives at 1.
    Tap(fmt::format("{}/Input_Num/Btn_Reduce", kMint));
    EXPECT_FALSE(CanPress(fmt::format("{}/Input_Num/Btn_Reduce", kMint)));
    Tap(fmt::format("{}/Input_Num/Btn_Add", kMint));
    EXPECT_EQ(At<InputField>(fmt::format("{}/Input_Num", kMint)).GetText(), "1");
    EXPECT_FALSE(IsVisible("ComputerView/Img_Bg/Safe/Btn"));
    EXPECT_TRUE(IsVisible("ComputerView/Img_Bg/Btn_Grade"));
    // Nothing mints: the press says so rather than nothing.
    Tap("ComputerView/Img_Bg/Btn_Grade");
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "遗迹能量不足");
}

// The step keys go through the tabs and stop at either end; Return presses the mint button where
// it is shown, and on the safe's tab, where it is not, nothing.
TEST_F(ComputerViewTest, TheKeysChooseTheTabAndPressTheMintButton) {
    Open(100, 0);
    // The view opens on the first tab, so Up has nowhere to go and leaves it there. The second S
    // on the safe does the same at the other end. S and Down are both steps forward.
    for (const auto& [key, panel] :
         std::initializer_list<std::pair<Key, std::string_view>>{{Key::Up, "ToCoin"},
                                                                 {Key::S, "Packge"},
                                                                 {Key::Down, "CoinUpgrade"},
                                                                 {Key::S, "Safe"},
                                                                 {Key::S, "Safe"}}) {
        PressKey(key);
        EXPECT_TRUE(IsVisible(fmt::format("ComputerView/Img_Bg/{}", panel))) << panel;
    }
    PressKey(Key::Return);
    EXPECT_FALSE(IsVisible("FloatPopView/Img_Text1"));
    // Three steps back lead from the fourth tab to the first, where Return has its button again.
    PressKey(Key::W);
    PressKey(Key::W);
    PressKey(Key::W);
    ASSERT_TRUE(IsVisible(kMint));
    PressKey(Key::Return);
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "遗迹能量不足");
}

TEST_F(ComputerViewTest, AMintCoolDownCountsDownAndThenTurnsTheButtonOff) {
    Open(100, 0);
    auto& view = *Views().GetView<ComputerView>();
    // Starts the cool-down directly with 3 s to go. The progress then takes the place of the
    // estimate.
    view.ShowToCoin(3, 10);
    EXPECT_TRUE(IsVisible(fmt::format("{}/Img_Progress", kMint)));
    EXPECT_FALSE(IsVisible(fmt::format("{}/Txt_Time", kMint)));
    EXPECT_EQ(TextAt(fmt::format("{}/Img_Progress/Txt_CoolTime", kMint)), "冷却进度:00:00:03");
    // The waits run slightly past whole seconds, 1.05 and then 3.15 in total, so that the text is
    // not read right on a change.
    Wait(1.05);
    EXPECT_EQ(TextAt(fmt::format("{}/Img_Progress/Txt_CoolTime", kMint)), "冷却进度:00:00:02");
    Wait(2.1);
    EXPECT_FALSE(IsVisible(fmt::format("{}/Img_Progress", kMint)));
    // With the cool-down over, the estimate for one coin is back, but the button stays off and
    // shows its reason.
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Time", kMint)), "预计需要冷却时长:00:02:00");
    EXPECT_EQ(TextAt("ComputerView/Img_Bg/Btn_Grade/Txt_Disable"), "遗迹能量不足");
    EXPECT_FALSE(CanPress("ComputerView/Img_Bg/Btn_Grade"));
}

// The tutorial holds the player here until the highlighted mint button is pressed; then closing
// shows the tutorial's next line. With the keys alone, Return takes the mint button's path and
// Escape the close button's, refusal and all, and the step keys pass over the tabs it has turned
// off.
class ComputerViewTutorialTest : public ComputerViewTest, public testing::WithParamInterface<bool> {
protected:
    bool ByKeys() const { return GetParam(); }
    // Both ways of closing go through the same steps of the test, so a key must be refused
    // wherever a tap is.
    void Close() { PressKeyOrTap(ByKeys(), Key::Escape, "ComputerView/Img_Bg/Btn_Close"); }
    void Mint() { PressKeyOrTap(ByKeys(), Key::Return, "ComputerView/Img_Bg/Btn_Grade"); }
    static bool IsOn(int tab) {
        return At<Toggle>(fmt::format("ComputerView/Img_Bg/Left/ScrollView/List/Tog_{}", tab))
            .IsOn();
    }
};

TEST_P(ComputerViewTutorialTest, TheMintButtonLetsThePlayerLeave) {
    // Guide mode and the guide's step are set before the screen opens, because the tabs are
    // already turned off and the frame drawn when the first checks run.
    CommonDefine::IsGuideMode = true;
    GuideManager::Instance().m_iGuideId = 56;
    ViewRegistry::Register<GuideView>();
    Open(100, 0);
    EXPECT_FALSE(At<Toggle>("ComputerView/Img_Bg/Left/ScrollView/List/Tog_4").Enabled());
    ASSERT_TRUE(IsVisible(kGuideFrame));
    ExpectFramed(At(kGuideFrame), At("ComputerView/Img_Bg/Btn_Grade"));
    // Refused while the mint button is still due: the view must remain visible.
    Close();
    EXPECT_TRUE(IsVisible("ComputerView"));
    PressKey(Key::S);
    EXPECT_TRUE(IsOn(1)) << "a step key chose a tab that the tutorial has turned off";
    // Pressing the highlighted button moves the guide from 56 to 57, removes the frame and gives
    // the tabs back. The guide's next line does not appear until the screen is closed.
    Mint();
    EXPECT_EQ(GuideManager::Instance().m_iGuideId, 57);
    EXPECT_FALSE(IsVisible(kGuideFrame));
    EXPECT_TRUE(At<Toggle>("ComputerView/Img_Bg/Left/ScrollView/List/Tog_4").Enabled());
    EXPECT_FALSE(IsVisible("GuideView/Image"));
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "遗迹能量不足");
    // Until the minting's tip has floated away, it takes an Escape of its own.
    Wait(4);
    Close();
    EXPECT_FALSE(IsVisible("ComputerView"));
    EXPECT_TRUE(IsVisible("GuideView/Image"));
    TakeProblems();
    // The flag is static and would otherwise stay set for the tests that follow.
    CommonDefine::IsGuideMode = false;
}

// The parameter is false for the mouse and true for the keys.
INSTANTIATE_TEST_SUITE_P(ByMouseAndByKeys, ComputerViewTutorialTest, testing::Bool());

}  // namespace
}  // namespace lodestep
