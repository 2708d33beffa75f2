/*
 * Feeds lines into the chat store and checks how the world chat screen draws them, before and
 * after it is opened. World and Line build the messages, Open shows the screen and steps a frame
 * so that its rows exist, and Row and RowText read the drawn rows by index. The sender's uin
 * decides much of what is checked: the player's own, a peer's, or 0 for a line without a sender.
 * There is no server connection, so a sent line shows only as a logged problem.
 */
#include "SocialFixture.h"
#include "core/TimerManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/chat/WorldChatView.h"
#include "services/stores/ChatManage.h"
#include "support/InjectedInput.h"

namespace lodestep {
namespace {

constexpr int kPeer = 2002;
constexpr int kTemplate = 1;

// The level is fixed at 7, which is where the "Lv.7" in the expected names comes from.
CNotifyLobbyTalk Line(int uin, std::string name, std::string message) {
    return {uin, kTemplate, 7, std::move(name), std::move(message)};
}

class WorldChatViewTest : public SocialFixture {
protected:
    void Open() {
        Views().ShowView(ViewId::WorldChatView);
        Step();
    }
    // With bMsg false the message is the number of an emoji and not a text: "5" draws the sprites
    // named mojo_5_.
    static void World(int uin, std::string message, bool bMsg = true) {
        ChatManage::Instance().NotifyLobbyTalk(Line(uin, "阿土", std::move(message)), bMsg);
    }
    // Rows follow the order of the lines, oldest at 0. The list updates in a frame, so a Step has
    // to lie between a new line and the look at its row.
    static Node& Row(int index) { return At("WorldChatView/Image/ScrollView/List").Child(index); }
    static std::string RowText(int index, std::string_view child) {
        return Row(index).Find(child)->GetComponent<Text>()->GetText();
    }
    static InputField& Input() { return At<InputField>("WorldChatView/Image/InputField"); }
};

TEST_F(WorldChatViewTest, LinesShowLevelNameAndTextAndOwnHeadsCannotBePressed) {
    World(kPeer, "大家好");
    World(kOwnUin, "你好呀");
    Open();
    EXPECT_TRUE(At<Toggle>("WorldChatView/Image/Node_Tog/Tog_1").IsOn());
    EXPECT_EQ(RowText(0, "Txt_Name"), "Lv.7   阿土");
    EXPECT_EQ(RowText(1, "Img_ChatBg/Text"), "你好呀");
    EXPECT_EQ(Row(0).Size().y, 100);
    EXPECT_TRUE(Row(0).Find("Img_Head")->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(Row(1).Find("Img_Head")->GetComponent<Button>()->Interactable());
    // One row is 100 high, so two of them do not add up to this: a short list keeps a height of
    // its own, and only a long one, as in the fifty-line test, grows past it.
    EXPECT_EQ(At("WorldChatView/Image/ScrollView/List").Size().y, 632);
}

// Another player's markup draws as the characters that they typed.
TEST_F(WorldChatViewTest, PeerNamesAndTextsAreDrawnLiterally) {
    ChatManage::Instance().NotifyLobbyTalk(
        Line(kPeer, "<color=red>官方</color>", "<size=80>大</size>"), true);
    Open();
    // Just the name is escaped; the level in front of it is the screen's own text.
    EXPECT_EQ(RowText(0, "Txt_Name"), "Lv.7   " + EscapeMarkup("<color=red>官方</color>"));
    EXPECT_EQ(RowText(0, "Img_ChatBg/Text"), EscapeMarkup("<size=80>大</size>"));
}

// The local server's console answers in the world channel with no sender's uin or level: the line
// is no player's, and shows no head, level or card, while a player's line after it does.
TEST_F(WorldChatViewTest, ALineWithoutASenderShowsNoHeadLevelOrCard) {
    // Both the uin and the level are 0 here, while the template is a valid one, so the missing
    // head is due to the sender and not to a missing character row.
    ChatManage::Instance().NotifyLobbyTalk({0, kTemplate, 0, "控制台", "没有“fly10”这个命令"},
                                           true);
    World(kPeer, "大家好");
    Open();
    EXPECT_EQ(RowText(0, "Txt_Name"), "控制台");
    EXPECT_EQ(RowText(0, "Img_ChatBg/Text"), "没有“fly10”这个命令");
    EXPECT_FALSE(IsVisible("WorldChatView/Image/ScrollView/List/Img_Item/Img_Head"));
    EXPECT_FALSE(Row(0).Find("Img_HeadFrame")->ActiveInScene());
    Screenshot("chat_console");
    const Node& head = *Row(0).Find("Img_Head");
    // The head is hidden, so the press is aimed at the point where it would be, taken from its own
    // rectangle, to prove that nothing there reacts.
    TapAt(head.LocalToWorld().Point(head.LocalRect().Center()));
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::PlayerBriefView)) << "a card of nobody";

    // The rows are reused: the same row drawn with a player's line has them all again.
    ChatManage::Instance().Reset();
    // With the store emptied this line gets index 0, the row that has just drawn the console's
    // answer with its head turned off.
    World(kPeer, "我来了");
    Step();
    EXPECT_EQ(RowText(0, "Txt_Name"), "Lv.7   阿土");
    EXPECT_TRUE(Row(0).Find("Img_Head")->ActiveInScene());
    EXPECT_TRUE(Row(0).Find("Img_HeadFrame")->ActiveInScene());
    Tap("WorldChatView/Image/ScrollView/List/Img_Item/Img_Head");
    Step();
    EXPECT_TRUE(Views().IsViewEnabled(ViewId::PlayerBriefView));
}

TEST_F(WorldChatViewTest, ASenderWithoutACharacterRowHasABlankHead) {
    World(kPeer, "一");
    ChatManage::Instance().NotifyLobbyTalk({kPeer + 1, 999, 3, "无名", "二"}, true);
    Open();
    EXPECT_TRUE(Row(0).Find("Img_Head")->GetComponent<Image>()->Enabled());
    // Only the Image component is off; the node itself stays in the row, and a peer with a known
    // template beside it keeps its picture.
    EXPECT_FALSE(Row(1).Find("Img_Head")->GetComponent<Image>()->Enabled());
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("999")) << "the table reports the missing row";
}

// Return in the input sends the line, as the send button does; an empty input sends nothing.
TEST_F(WorldChatViewTest, ReturnInTheInputSendsTheLine) {
    Open();
    for (const std::string typed : {"", "大家好"}) {
        Input().SetText(typed);
        Tap("WorldChatView/Image/InputField");
        PostKeyStroke(Key::Return);
        Step();
        // With no connection, an attempt to send leaves this problem in the log. Comparing the two
        // conditions checks both ways: the empty input must not log it, and the typed line must.
        EXPECT_EQ(TakeProblems().find("Connection is missing") != std::string::npos, !typed.empty())
            << "'" << typed << "' goes out, to no server here";
    }
}

TEST_F(WorldChatViewTest, OnlyTheOwnLineEmptiesTheInputAndTeamLinesLeaveTheWorldTab) {
    World(kPeer, "早");
    Open();
    Input().SetText("正在打字");
    // A peer's line redraws the list while the player is typing and must leave the draft alone.
    World(kPeer, "有人组队吗");
    ChatManage::Instance().NotifyTeamTalk(Line(kPeer, "阿土", "队伍消息"), true);
    Step();
    EXPECT_EQ(Input().GetText(), "正在打字");
    EXPECT_EQ(RowText(1, "Img_ChatBg/Text"), "有人组队吗");
    const Node& list = At("WorldChatView/Image/ScrollView/List");
    // The list may hold spare rows that are switched off, so either there is no third row or it is
    // inactive; both mean that the team's line is not drawn here.
    EXPECT_TRUE(list.ChildCount() < 3 || !Row(2).ActiveInScene());

    // The input is emptied when a line with the player's own uin arrives, which is the echo of
    // what was sent.
    World(kOwnUin, "正在打字");
    Step();
    EXPECT_EQ(Input().GetText(), "");
}

TEST_F(WorldChatViewTest, TheTeamButtonOpensTheTeamTabAndReopeningRedrawsTheWorld) {
    World(kPeer, "世界消息");
    ChatManage::Instance().NotifyTeamTalk(Line(kPeer, "阿土", "队伍消息"), true);
    // There is no Open before this: the forced event brings the screen up by itself, directly on
    // the team tab.
    SendLogicEventForce(ViewId::WorldChatView, LogicEventType::ShowTeamChatBtn);
    Step();
    EXPECT_TRUE(At<Toggle>("WorldChatView/Image/Node_Tog/Tog_2").IsOn());
    EXPECT_EQ(RowText(0, "Img_ChatBg/Text"), "队伍消息");
    EXPECT_FALSE(IsVisible("WorldChatView/Image/Node_Tog/Tog_1")) << "outside the town";

    Views().HideView(ViewId::WorldChatView);
    // This line arrives while the screen is hidden. Reopening must return to the world tab and
    // draw it at index 1, after the first world line, where the team's line had been the only row.
    World(kPeer, "又一条");
    Open();
    EXPECT_EQ(RowText(1, "Img_ChatBg/Text"), "又一条");
}

TEST_F(WorldChatViewTest, AnEmojiCyclesItsFramesUntilTheScreenGoes) {
    World(kPeer, "5", false);
    Open();
    const Image& emoji = *Row(0).Find("Img_ChatBg/Image")->GetComponent<Image>();
    // An emoji row is 111 high, against 100 for a row with a short text.
    EXPECT_EQ(Row(0).Size().y, 111);
    std::vector<std::string> frames{std::string(emoji.SpriteName())};
    // Polls in steps of 0.02 s and notes a sprite name only when it changes. Five names take four
    // changes, enough to see the cycle wrap from 03 back to 00; the limit of 40 steps, 0.8 s, ends
    // the loop if the animation stands still.
    for (int step = 0; step < 40 && frames.size() < 5; ++step) {
        Wait(0.02);
        if (emoji.SpriteName() != frames.back()) {
            frames.emplace_back(emoji.SpriteName());
        }
    }
    EXPECT_THAT(frames, testing::ElementsAre("mojo_5_00", "mojo_5_01", "mojo_5_02", "mojo_5_03",
                                             "mojo_5_00"));
    Screenshot("chat_emoji");

    // Checked first, so that its absence after Release means the timer was removed and not that it
    // never ran under this name.
    EXPECT_TRUE(TimerManager::Instance().GetTimer("Emoji_World_0"));
    Views().Release();
    Wait(0.5);
    EXPECT_FALSE(TimerManager::Instance().GetTimer("Emoji_World_0"));
}

TEST_F(WorldChatViewTest, FiftyLinesMakeAListToScroll) {
    Open();
    Screenshot("chat_empty");
    for (int i = 0; i < 50; ++i) {
        // Even lines come from different peers and odd ones from the player. Every fifth is an
        // emoji numbered i % 12 + 1, such as 11 for i = 10 and 10 for i = 45; the rest are texts.
        World(i % 2 ? kOwnUin : kPeer + i,
              i % 5 == 0 ? std::to_string(i % 12 + 1) : fmt::format("第{}条消息，矿洞里见！", i),
              i % 5 != 0);
    }
    Step();
    // At 100 for each text row and 111 for each of the ten emoji rows, fifty lines come to 40 *
    // 100 + 10 * 111 = 5110.
    EXPECT_GT(At("WorldChatView/Image/ScrollView/List").Size().y, 5000);
    Screenshot("chat_long");
}

}  // namespace
}  // namespace lodestep
