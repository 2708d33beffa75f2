/*
 * Checks the profile window: the account page, the rename box and the settings page. Open builds
 * an account with known equipment, relics and attributes and then shows the view, which reads the
 * account as it opens. The settings tests go the other way, from a tap or slider to the value
 * stored in PlayerPrefsManager. Info reads a text by its path below the account page.
 */
#include "support/UiFixture.h"

#include "core/GamePlayer.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "screens/frontend/profile/PersonalInfoView.h"
#include "support/Layout.h"

namespace lodestep {
namespace {

constexpr std::string_view kInfo = "PersonalInfoView/Node/Img_Info";
constexpr std::string_view kSet = "PersonalInfoView/Node/Img_Set";

class PersonalInfoViewTest : public UiFixture {
protected:
    PersonalInfoViewTest() { ViewRegistry::Register<PersonalInfoView>(); }

    void Open(int templateId) {
        GameChar& account = GamePlayer::CreateInstance();
        // In a relic entry the third value is the level and the last the slot worn in. Relic 1054
        // sits in slot 2 at level 3, 9999 has no item row, and the third names slot 9, outside the
        // slots 1 to 5 that the test looks at.
        account.Init({.m_iUin = 7,
                      .m_iTemplateID = templateId,
                      .m_szPlayerName = "阿矿",
                      .m_iLevel = 3,
                      .m_iExp = 40,
                      .m_listEquip = {{1, 4}, {2, 2}, {3, 1}, {4, 1}, {5, 7}},
                      .m_listRelic = {{1, 1054, 3, 0, 2}, {2, 9999, 2, 0, 5}, {3, 1001, 1, 0, 9}}});
        // The braces zero the attributes that are not set below.
        CNotifyAttrInfo attributes{};
        attributes.m_iMaxHP = 120;
        attributes.m_iComAtk = 9;
        // Critical damage is kept in tenths of a percent: 150 is shown as 15%.
        attributes.m_iCritHurt = 150;
        account.UpdateAttrDefine(attributes);
        Views().ShowView(ViewId::PersonalInfoView);
        Step();
    }
    static std::string Info(std::string_view path) {
        return TextAt(fmt::format("{}/{}", kInfo, path));
    }
};

TEST_F(PersonalInfoViewTest, TheProfileShowsTheAccountAndOnlyTheFilledRelicSlots) {
    Open(6);
    EXPECT_EQ(Info("Txt_Name"), "阿矿");
    EXPECT_EQ(Info("Txt_Lv"), "3");
    EXPECT_EQ(Info("Txt_HP/Text"), "120");
    EXPECT_EQ(Info("Txt_Attack/Text"), "9");
    EXPECT_EQ(Info("Txt_CritHurt/Text"), "15%");
    EXPECT_EQ(Info("Img_Equip1/Text"), "Lv.4");
    EXPECT_EQ(Info("Img_Equip5/Text"), "Lv.7");
    for (const int slot : {1, 3, 4}) {
        EXPECT_FALSE(IsVisible(fmt::format("{}/Img_Relic{}/Img_RelicBg", kInfo, slot))) << slot;
    }
    EXPECT_EQ(Info("Img_Relic2/Img_RelicBg/Text"), "Lv.3");
    // A relic without an item row still shows its level.
    EXPECT_EQ(Info("Img_Relic5/Img_RelicBg/Text"), "Lv.2");
    EXPECT_TRUE(IsVisible(fmt::format("{}/Player1_F_3", kInfo)));
    EXPECT_FALSE(IsVisible("PersonalInfoView/GM"));
    Screenshot("profile");
}

// Each tab has its own title, the tabs hang inside the window, and a tip rises clear of the
// profile's headings.
TEST_F(PersonalInfoViewTest, EachTabHasItsTitleAndATipRisesClearOfTheHeadings) {
    Open(6);
    ExpectTabsInside("PersonalInfoView/Node",
                     {"PersonalInfoView/Node/Tog_Info", "PersonalInfoView/Node/Tog_Set"});
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Heading", kInfo)), "个人信息");
    // The helper is a free function, so it gets the fixture's Wait through a lambda to let time
    // pass while the tip rises.
    ExpectTipRisesClearOf([this](double seconds) { Wait(seconds); },
                          {fmt::format("{}/Txt_Heading", kInfo), fmt::format("{}/Txt_Title", kInfo),
                           fmt::format("{}/Txt_Equip", kInfo), fmt::format("{}/Txt_Relic", kInfo)});
    Tap("PersonalInfoView/Node/Tog_Set");
    EXPECT_FALSE(IsVisible(fmt::format("{}/Txt_Heading", kInfo)));
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Heading", kSet)), "设置");
    EXPECT_EQ(TextAt("PersonalInfoView/Node/Txt_Head"), "") << "no title that stays for both tabs";
}

TEST_F(PersonalInfoViewTest, EveryOpeningShowsTheAccountAsItIsThen) {
    Open(6);
    Views().HideView(ViewId::PersonalInfoView);
    // The level changes while the view is hidden and no event is raised, so the new value can come
    // only from showing it again.
    GamePlayer::Instance()->UpdateLvAndExp(4, 10);
    Views().ShowView(ViewId::PersonalInfoView);
    Step();
    EXPECT_EQ(Info("Txt_Lv"), "4");
    EXPECT_TRUE(IsVisible(std::string(kInfo)));
}

TEST_F(PersonalInfoViewTest, AnotherRoleGetsItsOwnModel) {
    Open(2);
    EXPECT_FALSE(IsVisible(fmt::format("{}/Player1_F_3", kInfo)));
    EXPECT_TRUE(IsVisible(fmt::format("{}/Player1_M_2", kInfo)));
}

TEST_F(PersonalInfoViewTest, ANameKeepsTwelveNarrowOrSixWideCharactersWithoutBlanks) {
    struct Case {
        std::string_view typed;
        std::string_view kept;
    };
    // A wide character counts as two narrow ones against a limit of twelve. Five wide and one
    // narrow make 11, so the sixth wide one would reach 13 and the name ends there; the b behind
    // it is dropped although it would fit. Blanks go, the ideographic U+3000 included.
    for (const Case& c :
         {Case{"abcdefghijklm", "abcdefghijkl"}, Case{"一二三四五六七", "一二三四五六"},
          Case{"一二三四五a", "一二三四五a"}, Case{"一二三四五a六b", "一二三四五a"},
          Case{"a b\u3000c", "abc"}}) {
        EXPECT_EQ(PersonalInfoView::FitName(c.typed), c.kept) << c.typed;
    }

    Open(6);
    Tap(fmt::format("{}/Btn_ChangeName", kInfo));
    At<InputField>("PersonalInfoView/Node/Img_Rename/Image/InputField").SetText("新 名字");
    Tap("PersonalInfoView/Node/Img_Rename/Image/Btn_Sure");
    // The account has the new name straight after the press, without a reply being played in.
    EXPECT_EQ(GamePlayer::Instance()->StrName(), "新名字");
    EXPECT_EQ(Info("Txt_Name"), "新名字");
    EXPECT_FALSE(IsVisible("PersonalInfoView/Node/Img_Rename"));
}

TEST_F(PersonalInfoViewTest, TheSettingsStoreTheJoystickAndTheVolumes) {
    Open(6);
    Tap("PersonalInfoView/Node/Tog_Set");
    EXPECT_FALSE(IsVisible(kInfo));
    EXPECT_TRUE(At<Toggle>(fmt::format("{}/Tog_JoyStatic", kSet)).IsOn());
    EXPECT_FALSE(IsVisible(fmt::format("{}/Tog_JoyFollow", kSet)));
    EXPECT_EQ(TextAt(fmt::format("{}/Slider_MusicEffect/Txt_Value", kSet)), "1");
    Screenshot("profile-settings");

    // Turning the static joystick off is what turns the dynamic one on, and the follow option
    // shows up only then.
    Tap(fmt::format("{}/Tog_JoyStatic", kSet));
    EXPECT_TRUE(PlayerPrefsManager::Instance().GetDynamicJoystick());
    EXPECT_TRUE(IsVisible(fmt::format("{}/Tog_JoyFollow", kSet)));
    Tap(fmt::format("{}/Tog_JoyFollow", kSet));
    EXPECT_TRUE(PlayerPrefsManager::Instance().GetFollowJoystick());

    // The volume is cut to a whole percent, not rounded: 0.257 gives 25, not 26.
    At<Slider>(fmt::format("{}/Slider_MusicBg", kSet)).SetValue(0.257f);
    EXPECT_EQ(TextAt(fmt::format("{}/Slider_MusicBg/Txt_Value", kSet)), "25");
    EXPECT_EQ(PlayerPrefsManager::Instance().GetMusic(), 25);
    At<Slider>(fmt::format("{}/Slider_MusicEffect", kSet)).SetValue(0.8f);
    EXPECT_EQ(PlayerPrefsManager::Instance().GetSound(), 80);
}

}  // namespace
}  // namespace lodestep
