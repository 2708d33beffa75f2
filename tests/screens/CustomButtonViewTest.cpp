/*
 * Checks the screen on which players rearrange their controls, together with the stored text that
 * keeps the arrangement. Buttons are swapped by tapping one and then another, and the joystick is
 * dragged by posted pointer input. What the player sees is read from icons, labels and positions,
 * and what is kept is read through ButtonLayout::Stored. A listener records the operate-button
 * events sent as the screen comes and goes.
 */
#include "support/UiFixture.h"

#include "core/settings/ButtonLayout.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/widgets/Image.h"
#include "screens/frontend/profile/CustomButtonView.h"
#include "support/InjectedInput.h"
#include "support/Layout.h"

namespace lodestep {
namespace {

constexpr std::string_view kCluster = "CustomButtonView/Bottom_Right";

class CustomButtonViewTest : public UiFixture {
protected:
    CustomButtonViewTest() {
        ViewRegistry::Register<CustomButtonView>();
        // Notes the first argument of each event. Opening the screen adds a 0 and leaving it adds
        // a 1, so the list shows whether every hiding was followed by a return.
        LogicEventDispatcher::Instance().AddListener(
            LogicEventType::ShowOperateBtn, &m_listener, [this](const EventPackage& package) {
                m_shown.push_back(package.EventObject[0].Int());
            });
    }
    void Open() {
        Views().ShowView(ViewId::CustomButtonView);
        Step();
    }
    static std::string_view Icon(std::string_view button) {
        return At<Image>(fmt::format("{}/{}/Image", kCluster, button)).GetSprite()->Name();
    }

    Object m_listener;
    std::vector<int> m_shown;
};

TEST_F(CustomButtonViewTest, AStoredLayoutCountsOnlyWhenItsActionsAreEachPlaceOnce) {
    struct Case {
        std::string_view stored;
        bool isUsed;
    };
    // The last part must name each of 0 to 3 exactly once. 0,0,0,0 repeats, 9 is out of range, x
    // and 0.5 are no whole numbers, and 0,1 is too short. A failure there rejects the whole
    // layout, even though its positions can be read.
    for (const Case& c :
         {Case{"-412.5,-180|0,0|2,1,0,3", true}, Case{"1,2|3,4|0,0,0,0", false},
          Case{"1,2|3,4|0,1,2,9", false}, Case{"1,2|3,4|0,1,x,3", false},
          Case{"1,2|3,4|0,1", false}, Case{"1,2|3,4|0.5,1,2,3", false}, Case{"", false}}) {
        PlayerPrefsManager::Instance().SetCustomBtnPos(c.stored);
        EXPECT_EQ(ButtonLayout::Stored().has_value(), c.isUsed) << c.stored;
    }
    PlayerPrefsManager::Instance().SetCustomBtnPos("-412.5,-180|0,0|2,1,0,3");
    // Writing a layout that was read gives the same text, fraction included.
    EXPECT_EQ(ButtonLayout::Stored()->Format(), "-412.5,-180|0,0|2,1,0,3");
}

TEST_F(CustomButtonViewTest, SwappingJumpAndBombMovesTheBombCountAndIsSaved) {
    Open();
    EXPECT_EQ(m_shown, std::vector{0});
    // Nothing writes the count, so the label marks the bomb's place without a made-up number.
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_AttackBomb/Txt_Num", kCluster)), "");
    // The first tap only selects: this button says it is chosen, and the others offer themselves
    // for the swap.
    Tap(fmt::format("{}/Btn_Jump", kCluster));
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_Jump/Text", kCluster)), "已选中");
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_AttackComm/Text", kCluster)), "可交换");
    Screenshot("custom-buttons");
    // Each tip stands on its own button, clear of the icons and key caps of the cluster's others.
    constexpr std::array kButtons{"Btn_Jump", "Btn_AttackBoomrang", "Btn_AttackBomb",
                                  "Btn_AttackComm"};
    for (const std::string_view button : kButtons) {
        const Node& tip = At(fmt::format("{}/{}/Text", kCluster, button));
        ExpectWithin(tip, At(fmt::format("{}/{}", kCluster, button)));
        for (const std::string_view other : kButtons) {
            // A tip may lie over its own button's icon and key, so those are left out.
            if (other != button) {
                ExpectClearOf(tip, At(fmt::format("{}/{}/Image", kCluster, other)));
                ExpectClearOf(tip, At(fmt::format("{}/{}/Key", kCluster, other)));
            }
        }
    }
    // The second tap makes the swap and ends the selection, so the tips vanish. The count label
    // goes with the bomb to its new place.
    Tap(fmt::format("{}/Btn_AttackBomb", kCluster));
    EXPECT_FALSE(IsVisible(fmt::format("{}/Btn_Jump/Text", kCluster)));
    EXPECT_EQ(Icon("Btn_Jump"), "Skill_Bomb");
    EXPECT_EQ(Icon("Btn_AttackBomb"), "Skill_Jump");
    EXPECT_TRUE(IsVisible(fmt::format("{}/Btn_Jump/Txt_Num", kCluster)));

    Tap("CustomButtonView/Btn_Save");
    const std::optional<ButtonLayout> saved = ButtonLayout::Stored();
    ASSERT_TRUE(saved);
    // Places 0 and 2 have changed their actions, and 1 and 3 keep theirs.
    EXPECT_EQ(saved->m_slots, (std::array{2, 1, 0, 3}));
    // Leaves without a question, as nothing is unsaved.
    Tap("CustomButtonView/Btn_Return");
    EXPECT_FALSE(IsVisible("CustomButtonView"));
    EXPECT_EQ(m_shown, (std::vector{0, 1}));

    // The back key leaves too, and gives the HUD its controls back.
    Views().ShowView(ViewId::CustomButtonView);
    Step();
    PressEscape();
    EXPECT_FALSE(IsVisible("CustomButtonView"));
    EXPECT_EQ(m_shown, (std::vector{0, 1, 0, 1}));

    // A new screen starts from what was saved.
    Views().Release();
    ViewRegistry::Register<CustomButtonView>();
    Open();
    EXPECT_EQ(Icon("Btn_Jump"), "Skill_Bomb");
}

TEST_F(CustomButtonViewTest, TheJoystickStaysInsideItsAreaAndUnsavedMovesAreAskedAbout) {
    Open();
    Node& stick = At("CustomButtonView/Joystick_Left/BackGround");
    const Vector3 home = stick.LocalPosition();
    // The press has to land on the stick itself, so its centre is turned into world coordinates
    // first.
    const Vector2 from = stick.LocalToWorld().Point(stick.LocalRect().Center());
    PostPress(from);
    // Posted input is followed by a step before its effect is checked. The frame of the area shows
    // only while the stick is held.
    Step();
    EXPECT_TRUE(IsVisible("CustomButtonView/Img_Limit"));
    PostMove(from + Vector2(500, 500));
    Step();
    PostRelease(from + Vector2(500, 500));
    Step();
    // The area is 480 x 420.
    EXPECT_FLOAT_EQ(stick.LocalPosition().x, 100);
    EXPECT_FLOAT_EQ(stick.LocalPosition().y, 70);
    EXPECT_FALSE(IsVisible("CustomButtonView/Img_Limit"));

    Tap("CustomButtonView/Btn_Return");
    ASSERT_TRUE(IsVisible("DialogPopView"));
    // Declining to save puts the stick back where it was, closes the screen and stores nothing.
    Tap("DialogPopView/Img_Bg/Btn_Cancel");
    EXPECT_EQ(stick.LocalPosition(), home);
    EXPECT_FALSE(IsVisible("CustomButtonView"));
    EXPECT_FALSE(ButtonLayout::Stored());
}

}  // namespace
}  // namespace lodestep
