/*
 * Fills MailManager with letters and checks the list on the left of MailView and the open mail on
 * the right. Server replies are played by calling the manager's Res methods directly, and a Step
 * then lets the view catch up. There is no server, so a button that does send a request leaves
 * "Connection is missing" among the problems, and the tests take that as proof that it asked.
 */
#include "SocialFixture.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/mail/MailView.h"
#include "services/stores/MailManager.h"
#include "support/Layout.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

// Seconds in a day, the unit in which the expiry of a mail is counted.
constexpr int kDay = 86400;

CMailInfo Letter(int id, std::string title, eMailState state, std::vector<CPropInfo> attachments) {
    const int now = static_cast<int>(CommonHelper::GetCurrentDateTimeToLong());
    return {id,
            state,
            now + 3 * kDay,
            "老矿长",
            std::move(title),
            "镇上的人都很和气。",
            std::move(attachments)};
}

class MailViewTest : public SocialFixture {
protected:
    void Open(std::vector<CMailInfo> mails) {
        // The store is filled before the view is shown, so the view opens on these mails.
        MailManager::Instance().ResMailList(1, 1, mails);
        Views().ShowView(ViewId::MailView);
        Step();
    }
    // Of the row that stands `index` from the top.
    static Node& Row(int index) { return At("MailView/Img_Left/ScrollView/Grid").Child(index); }
    static std::string RowTitle(int index) {
        return Row(index).Find("Txt_Title")->GetComponent<Text>()->GetText();
    }
    static std::string Path(std::string_view child) {
        // An empty child gives the path of the node that holds the whole open mail, which is how
        // its hiding is checked further down.
        return "MailView/Img_Right/Img_Bg/Node/" + std::string(child);
    }
};

TEST_F(MailViewTest, TitlesAreCutAfterEightCharactersAndDaysRoundUp) {
    // One second left counts as a day and exactly two days stay two, but a second more makes
    // three. A mail that expired five days ago still gives 1, the lowest value shown.
    EXPECT_EQ(MailView::Template::SurplusDays(1000 + 1, 1000), 1);
    EXPECT_EQ(MailView::Template::SurplusDays(1000 + 2 * kDay, 1000), 2);
    EXPECT_EQ(MailView::Template::SurplusDays(1000 + 2 * kDay + 1, 1000), 3);
    EXPECT_EQ(MailView::Template::SurplusDays(1000 - 5 * kDay, 1000), 1);

    // Nine characters become the first seven and three dots, while eight stay whole. Characters
    // are counted and not bytes, as each of these takes three bytes in UTF-8.
    Open({Letter(1, "一二三四五六七八九", eMailState::Readed, {}),
          Letter(2, "一二三四五六七八", eMailState::Readed, {})});
    EXPECT_EQ(RowTitle(0), "一二三四五六七...");
    EXPECT_EQ(RowTitle(1), "一二三四五六七八");
    EXPECT_EQ(TextAt("MailView/Img_Left/ScrollView/Grid/Btn_Template/Txt_LimitTime"), "有效期:3天");
}

TEST_F(MailViewTest, AMailWithoutAttachmentsOffersDeleteAtOnceAndShowsTheTallerBody) {
    Open({Letter(1, "欢迎", eMailState::Readed, {})});
    EXPECT_TRUE(IsVisible(Path("Btn_Get/Txt_Delete")));
    EXPECT_FALSE(IsVisible(Path("Btn_Get/Txt_Get")));
    EXPECT_FALSE(IsVisible(Path("Txt_Reward")));
    EXPECT_EQ(At(Path("Img_DescBg")).Size().y, 344);
    // The label already reads delete, but the button is not interactable in this state.
    EXPECT_FALSE(At<Button>(Path("Btn_Get")).Interactable());
}

TEST_F(MailViewTest, TakenAttachmentsTurnTheButtonToDeleteAndADeletionOpensTheNextMail) {
    // Three attachments fill three slots and leave the fourth hidden. The id 777 is unknown, so
    // its slot has no picture.
    Open({Letter(1, "附件", eMailState::Readed, {{4212, 5}, {1, 3}, {777, 1}}),
          Letter(2, "第二封", eMailState::Readed, {})});
    EXPECT_TRUE(IsVisible(Path("Btn_Get/Txt_Get")));
    EXPECT_EQ(TextAt(Path("Txt_Reward/Reward_Bg/Img_Reward1/Text")), "5");
    EXPECT_TRUE(IsVisible(Path("Txt_Reward/Reward_Bg/Img_Reward2")));
    EXPECT_FALSE(At<Image>(Path("Txt_Reward/Reward_Bg/Img_Reward3/Image")).Enabled())
        << "neither a prop nor an item";
    EXPECT_FALSE(IsVisible(Path("Txt_Reward/Reward_Bg/Img_Reward4")));
    Screenshot("mail_attachments");

    // Plays the server's reply for mail 1, which marks it as taken in the store and so changes the
    // button's label.
    MailManager::Instance().ResGetReward(1, {});
    Step();
    EXPECT_TRUE(IsVisible(Path("Btn_Get/Txt_Delete")));
    EXPECT_EQ(MailManager::Instance().ListMail().front()->m_eState, eMailState::Taken);
    // The pop-up is put away before the deletions, which concern MailView alone.
    Views().HideView(ViewId::DialogPopView);

    // Mail 1 is the open one, so its deletion has to bring up the second; deleting that one too
    // leads to the empty state.
    MailManager::Instance().ResDeleteMail(1);
    Step();
    EXPECT_EQ(TextAt(Path("Txt_Title")), "第二封");
    MailManager::Instance().ResDeleteMail(2);
    Step();
    EXPECT_TRUE(IsVisible("MailView/Img_Left/Txt_NoMail"));
    EXPECT_FALSE(IsVisible(Path("")));
    EXPECT_EQ(At("MailView/Img_Right").Size().x, 430);
    // The empty state is one sheet over the window's inside, the strip beside the list included,
    // with its words at the window's middle.
    const Node& sheet = At("MailView/Img_Left/Txt_NoMail/Img_Sheet");
    // The two checks hold the sheet from both sides: it must cover Img_Bg and must not reach
    // beyond Img_Right.
    ExpectWithin(At("MailView/Img_Right/Img_Bg"), sheet);
    ExpectWithin(sheet, At("MailView/Img_Right"));
    EXPECT_NEAR(WorldRect(At("MailView/Img_Left/Txt_NoMail/Txt_Text")).Center().x,
                WorldRect(At("MailView/Img_Right")).Center().x, 1);
    EXPECT_EQ(TextAt("MailView/Img_Left/Txt_NoMail/Txt_Text"), "暂无邮件");
}

TEST_F(MailViewTest, TheButtonsDebugLineFollowsTheDebugSwitch) {
    Open({Letter(1, "附件", eMailState::Readed, {{4212, 5}})});
    const LogCapture log;
    // The switch is global, so it is turned on again before the second tap, which has to write the
    // line.
    Debuger::EnableLog = false;
    Tap(Path("Btn_Get"));
    Debuger::EnableLog = true;
    EXPECT_EQ(log.All(), "");
    Tap(Path("Btn_Get"));
    // Only the start is compared, as the refused request may add lines after it.
    EXPECT_THAT(log.All(), testing::StartsWith("----BtnDeleteMailClick---:1\n"));
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Connection is missing")) << "no server here";
}

// Return presses the open mail's button, which asks the server for the attachments; while the
// mailbox is empty it asks nothing.
TEST_F(MailViewTest, ReturnPressesTheOpenMailsButton) {
    Open({});
    PressKey(Key::Return);
    EXPECT_EQ(TakeProblems(), "");
    // The view is hidden before it is opened again with a letter, so that Open shows it anew.
    Views().HideView(ViewId::MailView);
    Open({Letter(1, "附件", eMailState::Readed, {{4212, 5}})});
    PressKey(Key::Return);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Connection is missing")) << "no server here";
}

// The open mail moves down to the second row when the new one arrives, so what is open has to
// follow the mail and not its row number.
TEST_F(MailViewTest, APushedMailGoesOnTopAndTheOpenMailStaysOpen) {
    Open({Letter(1, "旧信", eMailState::Readed, {})});
    MailManager::Instance().AddMail(Letter(2, "新信", eMailState::New, {}));
    Step();
    EXPECT_EQ(RowTitle(0), "新信");
    EXPECT_TRUE(Row(0).Find("Img_NoRead")->ActiveInScene());
    EXPECT_EQ(TextAt(Path("Txt_Title")), "旧信");
}

TEST_F(MailViewTest, EmptyAndLongMailboxes) {
    Open({});
    EXPECT_TRUE(IsVisible("MailView/Img_Left/Txt_NoMail"));
    Screenshot("mail_empty");
    Views().HideView(ViewId::MailView);

    std::vector<CMailInfo> mails;
    // Twelve letters are more than the list can show at once, which turns scrolling on.
    for (int id = 1; id <= 12; ++id) {
        mails.push_back(Letter(id, fmt::format("第{}封信：矿洞的消息", id), eMailState::Readed,
                               {{4212, id}, {20001, 1}}));
    }
    Open(mails);
    EXPECT_TRUE(At<ScrollView>("MailView/Img_Left/ScrollView").Vertical());
    Screenshot("mail_long");
}

}  // namespace
}  // namespace lodestep
