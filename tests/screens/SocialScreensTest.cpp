// The friend, team, invitation and player card screens, drawn headless from the events that the
// net logic raises.
#include "core/GamePlayer.h"
#include "core/TimerManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "net/NetLogicManager.h"
#include "net/NetworkManager.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/TeamMessages.h"
#include "protocol/lobby/TeamRecords.h"
#include "screens/social/SocialScreens.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "support/CaughtFailures.h"
#include "support/Eventually.h"
#include "support/Layout.h"
#include "support/ScriptedServer.h"
#include "support/UiFixture.h"

namespace lodestep {
namespace {

using enum LogicEventType;
using testing::ElementsAre;

constexpr int kSelf = 1000;
// The two kinds of team differ in size: a chieftain team shows three member slots, an elite team
// two.
constexpr int kChieftain = 3;
constexpr int kElite = 2;
const std::string kFriends = "FriendView/Image/Node_Friend/ScrollView_Firend/List";
const std::string kTeams = "TeamView/Node_Team/ScrollView/List";
const std::string kSlots = "TeamView/Node_CreatTeam/Node_Player/";

// Sets up the social screens on their real managers but with no connection. Tests change the
// account or the chat store and then raise the logic event that makes a screen redraw from it.
// Outgoing requests are counted by the log lines they leave for want of a connection.
class SocialScreens : public UiFixture {
protected:
    SocialScreens() {
        RegisterSocialScreens();
        NetworkManager::Instance().Init();
        GamePlayer::CreateInstance();
        GamePlayer::SetClientUniqueUserId(kSelf);
        // Level 10 decides which stages the chooser lists as reachable.
        Account().UpdateLvAndExp(10, 0);
    }
    // The managers are singletons, so friends, chat and net logic left in them would reach the
    // next test. The views are released first, while the account and the stores they draw from
    // still exist.
    ~SocialScreens() override {
        Views().Release();
        NetworkManager::Instance().ExitGame();
        NetLogicManager::Instance().Reset();
        ChatManage::Instance().Reset();
        GamePlayer::Reset();
    }

    // Valid from the constructor's CreateInstance to the Reset in the destructor; outside that the
    // pointer is not there to dereference.
    static GameChar& Account() { return *GamePlayer::Instance(); }

    static CFriendInfo Friend(int uin, std::string name, bool online = true) {
        // Template and level follow from the uin, so a friend looks the same in every run: uin 14
        // gets template 1 + 2 = 3 and level 14.
        return {.m_iFriendUin = uin,
                .m_iTemplateID = 1 + uin % 6,
                .m_iLevel = uin % 30,
                .m_szName = std::move(name),
                .m_isOnline = online};
    }
    static void SetFriends(int count) {
        std::vector<CFriendInfo> friends;
        for (int i = 1; i <= count; ++i) {
            // Every third friend is offline: of 14 these are 3, 6, 9 and 12.
            friends.push_back(Friend(i, fmt::format("矿友{}", i), i % 3 != 0));
        }
        // Replaces the whole friend list and empties the applications.
        Account().SetFriendList(friends, {});
    }
    static void Hear(int from, const std::string& text, bool isText = true) {
        // The message goes into the store before the event is raised, since the screen redraws
        // from the store. With isText false the text is the number of an emoji.
        ChatManage::Instance().NotifyPrivateTalk({from, 1, 3, "x", text}, isText);
        SendLogicEvent(NotifyPrivateTalk);
    }
    // The cells of a list that are shown, in their order.
    static std::vector<Node*> Shown(const std::string& list) {
        std::vector<Node*> cells;
        const Node& parent = At(list);
        for (int i = 0; i < parent.ChildCount(); ++i) {
            if (parent.Child(i).Active()) {
                cells.push_back(&parent.Child(i));
            }
        }
        return cells;
    }
    static Node& Below(const Node* cell, std::string_view path) {
        // GetChild wants a handle to a mutable node, hence the cast; nothing is changed through it
        // here.
        return *UIHelper::GetChild(Handle<Node>(const_cast<Node*>(cell)), path);
    }
    static std::string TextIn(const Node* cell, std::string_view path) {
        return Below(cell, path).GetComponent<Text>()->GetText();
    }
    static std::vector<std::string> ShownTexts(const std::string& list, const std::string& child) {
        std::vector<std::string> texts;
        for (const Node* cell : Shown(list)) {
            texts.push_back(TextIn(cell, child));
        }
        return texts;
    }
    // Without a server each request is logged as unsent, which tells how many went out.
    int SentRequests() {
        const std::string problems = TakeProblems();
        int sent = 0;
        for (size_t at = problems.find("Connection is missing"); at != std::string::npos;
             at = problems.find("Connection is missing", at + 1)) {
            // The search resumes one character past the last hit, so a hit is not counted twice.
            ++sent;
        }
        return sent;
    }
    static float HeightOf(const std::string& path) { return At(path).Size().y; }

    static COtherTeam Team(int id, int mapType, int mapIndex, std::vector<int32_t> members = {1}) {
        // The captain's name is built from the id, which lets a test read the order of the list
        // from the names.
        return {id, mapType, mapIndex, fmt::format("队长{}", id), std::move(members)};
    }
    static CSelfTeam OwnTeam(int mapType, std::vector<CTeamPlayer> members) {
        // The own team has id 7 and stands at stage 1. Its first member is the captain.
        return {7, mapType, 1, std::move(members)};
    }
    static CTeamPlayer Member(int uin, std::string name, bool ready = false) {
        return {uin, 4, 1 + uin % 6, std::move(name), ready};
    }
    void OpenTeams(int mapType = kChieftain) {
        // The forced event opens the team screen by itself, without a ShowView.
        SendLogicEventForce(ViewId::TeamView, OrganizeTeam, {mapType, 1});
        Step();
        // Opening sends a single request. Counting it here also clears the log, so later counts
        // start from zero.
        EXPECT_EQ(SentRequests(), 1) << "the team list";
    }
};

TEST_F(SocialScreens, TheFriendListGrowsToScrollAndKeepsItsPartnerThroughAResort) {
    Views().ShowView(ViewId::FriendView);
    Step();
    // The hint is switched by its Text component, so the test asks for Enabled and not for the
    // node's visibility.
    EXPECT_TRUE(At<Text>("FriendView/Image/Node_Friend/Txt_Tip").Enabled());
    EXPECT_EQ(TextAt("FriendView/Image/Node_Friend/Txt_Name"), "");
    EXPECT_EQ(HeightOf(kFriends), 410);
    Screenshot("friends_none");

    SetFriends(5);
    SendLogicEvent(UpdateFriendInfo);
    // Four rows' worth of room is no longer enough at five friends, and the list outgrows its
    // least height of 410. No Step is needed, as the event is handled at once.
    EXPECT_EQ(HeightOf(kFriends), 491);
    SetFriends(14);
    SendLogicEvent(UpdateFriendInfo);
    Step();
    EXPECT_FALSE(At<Text>("FriendView/Image/Node_Friend/Txt_Tip").Enabled());
    EXPECT_EQ(TextAt("FriendView/Image/Node_Friend/Txt_Name"), "矿友1");
    Screenshot("friends_many");

    // Friend 2 goes offline, which moves it below the others: the partner stays friend 2.
    Tap(*Shown(kFriends).at(1));
    At<InputField>("FriendView/Image/Node_Friend/InputField").SetText("还在吗");
    // The redraw must find the partner by uin. Kept by list position, the chat would jump to
    // whoever takes over the second place.
    Account().UpateFriendInfo(std::vector{Friend(2, "矿友2", false)});
    SendLogicEvent(UpdateFriendInfo);
    EXPECT_EQ(TextAt("FriendView/Image/Node_Friend/Txt_Name"), "矿友2");
    EXPECT_EQ(At<InputField>("FriendView/Image/Node_Friend/InputField").GetText(), "还在吗");

    // Another friend's message leaves the typing alone, and so does the partner's.
    Hear(5, "喂");
    Hear(2, "在");
    EXPECT_EQ(At<InputField>("FriendView/Image/Node_Friend/InputField").GetText(), "还在吗");
    Tap("FriendView/Image/Node_Friend/Btn_Send");
    EXPECT_EQ(SentRequests(), 1);
    // The server's answer to a sent line, not the press on the button, is what empties the input.
    // A message that fails to go out therefore stays there to be sent again.
    ChatManage::Instance().ResponsePrivateTalk({.m_iDstUin = 2, .m_szMessage = "还在吗"}, true);
    SendLogicEvent(NotifyPrivateTalk);
    EXPECT_EQ(At<InputField>("FriendView/Image/Node_Friend/InputField").GetText(), "")
        << "the player's own line, once the server has it";

    At<InputField>("FriendView/Image/Node_Friend/InputField").SetText("再见");
    // With the partner deleted the choice falls back to the first friend, and what was typed for
    // the old partner must not be sent to the new one.
    Account().DeleteFriendInfo(2);
    SendLogicEvent(UpdateFriendInfo);
    EXPECT_EQ(TextAt("FriendView/Image/Node_Friend/Txt_Name"), "矿友1");
    EXPECT_EQ(At<InputField>("FriendView/Image/Node_Friend/InputField").GetText(), "")
        << "a new partner starts afresh";
}

// With no friend to talk to, the send button says so rather than nothing.
TEST_F(SocialScreens, SendingWithoutAFriendSaysWhyAndSendsNothing) {
    Views().ShowView(ViewId::FriendView);
    Step();
    At<InputField>("FriendView/Image/Node_Friend/InputField").SetText("有人吗");
    Tap("FriendView/Image/Node_Friend/Btn_Send");
    Step();
    EXPECT_EQ(SentRequests(), 0);
    // The typed text survives the refused press.
    EXPECT_EQ(At<InputField>("FriendView/Image/Node_Friend/InputField").GetText(), "有人吗");
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "还没有好友，加一位好友才能私聊");
}

// An empty application list or list of recommended players says so, where its first row goes,
// so that the first row hides the words once there is one.
TEST_F(SocialScreens, EachEmptyListSaysSoUntilItsFirstRowCoversTheWords) {
    const std::string applications = "FriendView/Image/Node_Aplay/ScrollView/List";
    const std::string recommended = "FriendView/Img_AddFriend/ScrollView/List";
    const auto expectSaysEmpty = [](const std::string& words, const std::string& list) {
        // Both are needed: the node has to be visible and its Text component switched on.
        EXPECT_TRUE(IsVisible(words) && At<Text>(words).Enabled()) << words;
        EXPECT_TRUE(Shown(list).empty()) << list;
    };
    Views().ShowView(ViewId::FriendView);
    Step();
    Tap("FriendView/Image/Tog_Aplay");
    expectSaysEmpty("FriendView/Image/Node_Aplay/Txt_NoAplay", applications);
    Screenshot("friend_applications_none");
    Account().SetFriendList({}, {{201, 2, 3, "申请人", 0}});
    SendLogicEvent(UpdateFriendAplay);
    Step();
    // The words are not switched off, they lie under the first row; so their rectangle must fit
    // inside it.
    ExpectWithin(At("FriendView/Image/Node_Aplay/Txt_NoAplay"), *Shown(applications).at(0));

    // The recommendation event opens the add-friend panel, even with an empty list.
    SendLogicEvent(RecommendFriend, {std::vector<CFriendApply>{}});
    Step();
    expectSaysEmpty("FriendView/Img_AddFriend/Txt_NoPlayer", recommended);
    SendLogicEvent(RecommendFriend, {std::vector<CFriendApply>{{202, 2, 3, "矿友", 0}}});
    Step();
    ExpectWithin(At("FriendView/Img_AddFriend/Txt_NoPlayer"), *Shown(recommended).at(0));
}

TEST_F(SocialScreens, PrivateBubblesInterleaveAndDrawPeerTextLiterally) {
    SetFriends(1);
    const std::string forged = "<color=red><size=80>伪造</size></color>";
    for (int i = 0; i < 12; ++i) {
        // Even turns come from the friend and odd ones are the player's own, so twelve lines
        // alternate sides. The first is the one with tags in it.
        if (i % 2 == 0) {
            Hear(1, i == 0 ? forged
                           : fmt::format("第{}句,说得很长很长很长很长很长很长很长很长很长很长", i));
        } else {
            ChatManage::Instance().ResponsePrivateTalk({.m_iDstUin = 1, .m_szMessage = "好"}, true);
        }
    }
    // An emoji is a bubble too, the thirteenth.
    Hear(1, "3", false);
    // The messages came in before the view was shown, so it has to draw them from the store.
    Views().ShowView(ViewId::FriendView);
    Step();
    const std::string chat = "FriendView/Image/Node_Friend/ScrollView_Chat/List";
    std::vector<std::string> order;
    const Node& bubbles = At(chat);
    for (int i = 0; i < bubbles.ChildCount(); ++i) {
        if (bubbles.Child(i).ActiveInScene()) {
            // The first eight letters tell the two kinds of bubble apart: Img_BgOt is the
            // friend's, Img_BgSe the player's own.
            order.push_back(bubbles.Child(i).Name().substr(0, 8));
        }
    }
    EXPECT_EQ(order.size(), 13u);
    EXPECT_EQ(order[0], "Img_BgOt");
    EXPECT_EQ(order[1], "Img_BgSe");
    const std::vector<Node*> shown = Shown(chat);
    const Text& first = *Below(shown.at(0), "Img_ChatBg/Text").GetComponent<Text>();
    EXPECT_EQ(first.GetText(), forged);
    // Markup is off for text from others, so the tags are drawn as letters and change neither size
    // nor colour.
    EXPECT_FALSE(first.Style().markup);
    // Index 2 is the friend's long line; its width stops at 408 and the rest goes onto further
    // lines.
    EXPECT_EQ(Below(shown.at(2), "Img_ChatBg/Text").Size().x, 408) << "a long line wraps";
    EXPECT_GT(HeightOf(chat), 370);
    Screenshot("friends_chat");
}

TEST_F(SocialScreens, EmojiTimersEndWithTheirViews) {
    SetFriends(1);
    Hear(1, "2", false);
    Views().ShowView(ViewId::FriendView);
    // The team screen covers the friend screen, whose emoji timer is already running.
    OpenTeams();
    SendLogicEvent(ResJoinTeam);
    SendLogicEvent(NotifyTeamInfo, {OwnTeam(kChieftain, {Member(kSelf, "我"), Member(5, "伙伴")})});
    SendLogicEvent(NotifyTeamTalk, {ChatInfo{.m_iUid = 5, .m_bMsg = false, .m_strMsg = "4"}});
    Wait(0.2);
    // A slot has several images, so the emoji is searched by node name. The pattern leaves out the
    // first letter and so fits either case of it.
    const auto emoji = At(kSlots + "Obj_Player2/Img_PlayerBg").GetComponentsInChildren<Image>();
    EXPECT_TRUE(std::ranges::any_of(emoji, [](const Handle<Image>& image) {
        return image->GetNode().Name() == "Img_Emoji" && image->Enabled() &&
               image->SpriteName().find("mojo_4") != std::string_view::npos;
    }));

    // Both timers must be known to run here, or their absence after the release would prove
    // nothing.
    ASSERT_TRUE(TimerManager::Instance().GetTimer("Emoji_Team_2"));
    ASSERT_TRUE(TimerManager::Instance().GetTimer("Emoji_Friend_Other_0"))
        << "it runs while hidden";
    Views().Release();
    // A timer that outlived its view would fire during this second and call into nodes that are
    // gone; the failure count at the end would show it.
    Wait(1);
    EXPECT_FALSE(TimerManager::Instance().GetTimer("Emoji_Team_2"));
    EXPECT_FALSE(TimerManager::Instance().GetTimer("Emoji_Friend_Other_0"));
    EXPECT_EQ(TakeCaughtFailures(), 0);
}

TEST_F(SocialScreens, TheTeamListPutsTheStageFirstAndTakesPushesInPlace) {
    OpenTeams(kElite);
    Screenshot("teams_none");
    // The screen stands at elite stage 1. Team 3 matches it and comes first, then the other elite
    // teams by falling stage (4 at stage 3, 2 at stage 2), then the chieftain teams in the order
    // received.
    std::vector<COtherTeam> teams{Team(1, kChieftain, 1), Team(2, kElite, 2),
                                  Team(3, kElite, 1, {1, 2, 3, 4, 5}), Team(4, kElite, 3)};
    for (int id = 5; id < 12; ++id) {
        teams.push_back(Team(id, kChieftain, 1, {1, 2}));
    }
    SendLogicEvent(ResTeamList, {teams});
    EXPECT_THAT(ShownTexts(kTeams, "Txt_CaptainName"),
                ElementsAre("队长3", "队长4", "队长2", "队长1", "队长5", "队长6", "队长7", "队长8",
                            "队长9", "队长10", "队长11"));
    // Eleven rows at a pitch of 111, less a gap of 4 after the last: 1217.
    EXPECT_EQ(HeightOf(kTeams), 111 * 11 - 4);
    const std::vector<Node*> entries = Shown(kTeams);
    EXPECT_FALSE(Below(entries[0], "Node_Member/Img_Member3").Active()) << "an elite team has two";
    EXPECT_TRUE(Below(entries[0], "Node_Member/Img_Member2/Img_HeadBg").Active())
        << "five members on the wire still draw the first heads";
    // Index 4 is team 5, a chieftain team of two: its third place is drawn, but without a head.
    EXPECT_TRUE(Below(entries[4], "Node_Member/Img_Member3").Active());
    EXPECT_FALSE(Below(entries[4], "Node_Member/Img_Member3/Img_HeadBg").Active());
    Step();
    Screenshot("teams_many");

    // One team goes and one comes, so the count stays at 11. Team 20 is for the chosen stage and
    // lands ahead of team 3.
    SendLogicEvent(NotifyTeamEvent, {std::vector<CTeamEvent>{CTeamEventDeleteTeam{4}}});
    SendLogicEvent(NotifyTeamEvent,
                   {std::vector<CTeamEvent>{CTeamEventAddTeam{Team(20, kElite, 1)}}});
    const auto shown = ShownTexts(kTeams, "Txt_CaptainName");
    EXPECT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown.front(), "队长20");
    // The update changes the row of team 20 in place, and deleting the unknown id 999 in the same
    // push does nothing.
    SendLogicEvent(NotifyTeamEvent,
                   {std::vector<CTeamEvent>{CTeamEventUpdateTeam{20, "新队长", {1, 2}},
                                            CTeamEventDeleteTeam{999}}});
    EXPECT_EQ(ShownTexts(kTeams, "Txt_CaptainName").front(), "新队长");
}

TEST_F(SocialScreens, MemberSlotsFollowTheCaptainAndTheTeamsKind) {
    OpenTeams();
    SendLogicEvent(ResJoinTeam);
    // The player is the first member and so the captain: the main button starts the game, and the
    // other member, not the player, can be put out.
    const CSelfTeam led =
        OwnTeam(kChieftain, {Member(kSelf, "我"), Member(5, "<b>伙伴</b>", true)});
    SendLogicEvent(NotifyTeamInfo, {led});
    Step();
    EXPECT_EQ(TextAt("TeamView/Btn_Function/Text"), "开始游戏");
    EXPECT_TRUE(IsVisible(kSlots + "Obj_Player2/Img_PlayerBg/Btn_Out"));
    EXPECT_FALSE(IsVisible(kSlots + "Obj_Player1/Img_PlayerBg/Btn_Out"));
    EXPECT_EQ(TextAt(kSlots + "Obj_Player2/Img_PlayerBg/Txt_Ready"), "已准备");
    // A member's name with tags is shown as it was typed.
    EXPECT_EQ(TextAt(kSlots + "Obj_Player2/Img_PlayerBg/Txt_Name"), "<b>伙伴</b>");
    EXPECT_TRUE(IsVisible(kSlots + "Obj_Player3"));
    EXPECT_FALSE(IsVisible(kSlots + "Obj_Player4"));
    Screenshot("team_own");

    // Now the other one leads: the player's button turns to ready, the put-out button is gone, and
    // an elite team hides the third slot.
    SendLogicEvent(NotifyTeamInfo, {OwnTeam(kElite, {Member(5, "伙伴"), Member(kSelf, "我")})});
    EXPECT_EQ(TextAt("TeamView/Btn_Function/Text"), "准备");
    EXPECT_FALSE(IsVisible(kSlots + "Obj_Player3"));
    EXPECT_FALSE(IsVisible(kSlots + "Obj_Player2/Img_PlayerBg/Btn_Out"));
    // Being put out leads back to the team list with the offer to make a team.
    SendLogicEvent(BeKickTeam);
    EXPECT_EQ(TextAt("TeamView/Btn_Function/Text"), "创建队伍");
    EXPECT_TRUE(IsVisible("TeamView/Node_Team"));
}

TEST_F(SocialScreens, TheInvitationListAndTheCardShowFriendsAndStrangers) {
    SetFriends(13);
    Views().ShowView(ViewId::InviteJoinView);
    Step();
    const std::string list = "InviteJoinView/Img_Bg/Node/ScrollView/List";
    // Two friends share a row, so 13 need seven: 7 x 97.5 - 2.5 = 680.
    EXPECT_EQ(HeightOf(list), 7 * 97.5f - 2.5f);
    EXPECT_EQ(TextIn(Shown(list).back(), "Txt_State"), "离线") << "offline friends come last";
    Screenshot("invite_friends");

    std::vector<CPlayerBaseInfo> players;
    players.reserve(15);
    for (int i = 0; i < 15; ++i) {
        players.push_back({100 + i, 2, 5, fmt::format("路人{}", i)});
    }
    Tap("InviteJoinView/Img_Bg/Node/Tog_Push");
    EXPECT_EQ(SentRequests(), 1) << "the recommendations";
    SendLogicEvent(InviteRecommend, {players});
    // Of the 15 players sent, the list takes 12.
    EXPECT_EQ(ShownTexts(list, "Txt_Name").size(), 12u);
    Screenshot("invite_recommended");

    // A press on the head opens the player card. Uid 100 is no friend, so the card offers to add;
    // friend 1 below gets the offer to delete.
    Tap(Below(Shown(list).at(0), "Img_Head"));
    EXPECT_EQ(TextAt("PlayerBriefView/Img_Bg/Btn_Add/Text"), "添加好友");
    EXPECT_EQ(TextAt("PlayerBriefView/Img_Bg/Txt_Uid"), "UID:100");
    EXPECT_EQ(TextAt("PlayerBriefView/Img_Bg/Txt_Lv"), "Lv.5");
    Screenshot("brief_stranger");
    SendLogicEventForce(ViewId::PlayerBriefView, PlayerBrief, {1, "Player1_F_1", "矿友", 12, 5});
    EXPECT_EQ(TextAt("PlayerBriefView/Img_Bg/Btn_Add/Text"), "删除好友");
    EXPECT_EQ(TextAt("PlayerBriefView/Img_Bg/Txt_Lv"), "Lv.12");

    Views().HideView(ViewId::PlayerBriefView);
    Views().HideView(ViewId::InviteJoinView);
    SetFriends(2);
    // The view was hidden on the recommended tab, and opens again on the friends.
    Views().ShowView(ViewId::InviteJoinView);
    EXPECT_EQ(ShownTexts(list, "Txt_Name").size(), 2u) << "every opening redraws the friends";
    Tap("InviteJoinView/Img_Bg/Node/Tog_Push");
    EXPECT_EQ(SentRequests(), 1);
    Tap("InviteJoinView/Img_Bg/Node/Tog_Friend");
    // The answer arrives after the player has gone back to the friends tab, and must not overwrite
    // what is shown there.
    SendLogicEvent(InviteRecommend, {players});
    EXPECT_EQ(ShownTexts(list, "Txt_Name").front(), "矿友1")
        << "a late reply stays off the friends";
}

TEST_F(SocialScreens, TheStageChooserListsReachableStagesHighestFirst) {
    std::string rows;
    for (int index = 1; index <= 9; ++index) {
        // Stage 9 asks for level 99 and the account is at 10, so it is the one left out of the
        // list.
        rows += fmt::format(R"(<EliteMapDropDesc mapIndex="{0}" chapterId="{1}" mapName="关卡{0}"
            level="{2}"/>)",
                            index, 1 + index % 3, index == 9 ? 99 : 1);
    }
    // The table must be set before the screen opens and builds its list from it.
    m_tables.Set("EliteMapDropConfig", rows);
    OpenTeams(kElite);
    const std::string points = "TeamView/Btn_SelectPoint/Img_Items/ScrollView";
    EXPECT_THAT(
        ShownTexts(points + "/List", "Text"),
        ElementsAre("关卡8", "关卡7", "关卡6", "关卡5", "关卡4", "关卡3", "关卡2", "关卡1"));
    EXPECT_EQ(HeightOf(points), 408);
    // Eight rows take 61 x 8 - 5 = 483, more than the 408 of the frame, so the list scrolls.
    EXPECT_EQ(HeightOf(points + "/List"), 61 * 8 - 5);
    Tap("TeamView/Btn_SelectPoint");
    Step();
    Screenshot("team_stages");

    // Without a team the choice is the player's own; a captain's waits for the server.
    Tap(*Shown(points + "/List").at(1));
    EXPECT_EQ(SentRequests(), 0);
    EXPECT_EQ(TextAt("TeamView/Btn_SelectPoint/Label"), "关卡7");
    EXPECT_FALSE(IsVisible(points));
    SendLogicEvent(ResJoinTeam);
    // The player leads a team at stage 7. The press on stage 8 sends one request and the label
    // stays at 7 until the server's update names the new stage.
    SendLogicEvent(NotifyTeamInfo, {CSelfTeam{7, kElite, 7, {Member(kSelf, "我")}}});
    Tap("TeamView/Btn_SelectPoint");
    Tap(*Shown(points + "/List").at(0));
    EXPECT_EQ(SentRequests(), 1);
    EXPECT_EQ(TextAt("TeamView/Btn_SelectPoint/Label"), "关卡7");
    SendLogicEvent(UpdateMapPoint, {kElite, 8});
    EXPECT_EQ(TextAt("TeamView/Btn_SelectPoint/Label"), "关卡8");
}

// Opened for a stage, the screen asks for the team list only; the own team is asked for by the
// town alone, after a team run, and its answer gives the stage.
TEST_F(SocialScreens, OpenedForAStageTheScreenAsksForTheListAndTheTownForTheOwnTeam) {
    m_tables.Set("EliteMapDropConfig", R"(<EliteMapDropDesc mapIndex="1" chapterId="1"
        mapName="精英1" level="1"/><EliteMapDropDesc mapIndex="2" chapterId="2" mapName="精英2"
        level="1"/>)");
    m_tables.Set("ChieftainMapDropConfig", R"(<ChieftainMapDropDesc mapIndex="1" chapterId="1"
        mapName="首领1" level="1"/><ChieftainMapDropDesc mapIndex="2" chapterId="2"
        mapName="首领2" level="1"/>)");
    // The net logic turns the packets from the server into the logic events that the screens
    // listen to.
    NetLogicManager::Instance().LoadNetLogic<PlayerNetLogic>();
    ScriptedServer server;
    NetworkManager::Instance().GameNet().ConnectToServer(server.Address(), nullptr);
    ASSERT_TRUE(Eventually([&] {
        // Client and server run in this one thread, so both must be pumped for the connection to
        // come about.
        NetworkManager::Instance().Update();
        server.Poll();
        return server.HasClient() && NetworkManager::Instance().GameNet().IsConnected();
    }));
    const auto sent = [&] {
        // Requests, without the keep-alive.
        std::vector<NetMessageID> ids;
        (void)Eventually([&] {
            NetworkManager::Instance().Update();
            server.Poll();
            // The exchange empties the server's inbox, so a packet is looked at once and the next
            // call sees later ones.
            for (const Packet& packet : std::exchange(server.Received(), {})) {
                if (packet.m_head.m_shMessageID != NetMessageID::MSG_CLIENT_PING) {
                    ids.push_back(packet.m_head.m_shMessageID);
                }
            }
            return !ids.empty();
        });
        return ids;
    };
    const CSelfTeam alone{7, kChieftain, 2, {Member(kSelf, "我")}};

    SendLogicEventForce(ViewId::TeamView, OrganizeTeam, {kElite, 2});
    Step();
    // Exactly one request: a second one for the own team would fail here.
    EXPECT_THAT(sent(), ElementsAre(CRequestGetTeamList::kId));
    EXPECT_TRUE(IsVisible("TeamView/Node_Team"));
    EXPECT_EQ(TextAt("TeamView/Btn_SelectPoint/Label"), "精英2");
    EXPECT_EQ(TextAt("TeamView/Btn_Function/Text"), "创建队伍");

    // A member hears of its team after the list. The team-info push, always the own team's, shows
    // it: else a player who kept the team through Escape and opened the screen for a stage again
    // would be offered to make a team, which the server refuses, and no way back to its own.
    const auto answerTheList = [&] {
        // The list goes out before the team push, so the push has to switch a screen that already
        // shows the list.
        server.Send(CResponseGetTeamList{});
        server.Send(CNotifyTeamInfo{alone});
        // A failed ASSERT returns from this lambda alone; the test goes on after the call.
        ASSERT_TRUE(Eventually([&] {
            NetworkManager::Instance().Update();
            return IsVisible("TeamView/Node_CreatTeam");
        }));
        EXPECT_FALSE(IsVisible("TeamView/Node_Team"));
        // The push also moves the label from the stage asked for to the team's own, chieftain
        // stage 2.
        EXPECT_EQ(TextAt("TeamView/Btn_SelectPoint/Label"), "首领2") << "the team's stage";
        EXPECT_EQ(TextAt("TeamView/Btn_Function/Text"), "开始游戏");
        EXPECT_EQ(TextAt(kSlots + "Obj_Player1/Img_PlayerBg/Txt_Name"), "我");
    };
    answerTheList();
    Screenshot("team_alone");
    PressEscape();
    ASSERT_FALSE(Views().IsViewEnabled(ViewId::TeamView));
    // Escape closed the screen but did not leave the team, so opening starts at the list and the
    // push brings the team back.
    SendLogicEventForce(ViewId::TeamView, OrganizeTeam, {kChieftain, 1});
    Step();
    EXPECT_THAT(sent(), ElementsAre(CRequestGetTeamList::kId));
    EXPECT_TRUE(IsVisible("TeamView/Node_Team"));
    answerTheList();

    // Back from a team run, a screen made by the answer takes its stage, with or without a team.
    for (const CSelfTeam& team : {CSelfTeam{0, kElite, 1, {}}, alone}) {
        // Without the release the view would still be there, and the answer would not be what
        // creates it.
        Views().Release();
        SendLogicEventForce(ViewId::TeamView, GetSelfTeam, {team});
        Step();
        EXPECT_THAT(sent(), ElementsAre(CRequestGetTeamList::kId));
        EXPECT_EQ(IsVisible("TeamView/Node_CreatTeam"), team.m_iTeamID > 0);
        EXPECT_EQ(TextAt("TeamView/Btn_SelectPoint/Label"), team.m_iTeamID > 0 ? "首领2" : "精英1");
    }
    Screenshot("team_after_run");
}

TEST_F(SocialScreens, TheApplicationsPageListsEveryApplicant) {
    std::vector<CFriendApply> applications;
    for (int i = 1; i <= 9; ++i) {
        applications.push_back({200 + i, 1 + i % 6, i, fmt::format("申请人{}", i), 0});
    }
    Account().SetFriendList({}, applications);
    Views().ShowView(ViewId::FriendView);
    Tap("FriendView/Image/Tog_Aplay");
    Step();
    const std::string list = "FriendView/Image/Node_Aplay/ScrollView/List";
    EXPECT_EQ(ShownTexts(list, "Txt_Name").size(), 9u);
    Screenshot("friend_applications");
    Tap("FriendView/Image/Node_Aplay/Btn_AllRefuse");
    // Refusing all nine is one request, not nine.
    EXPECT_EQ(SentRequests(), 1);

    // With 201 and 203 gone, 202 moves to the front.
    Account().DeleteAplayFriend(std::vector{201, 203});
    SendLogicEvent(UpdateFriendAplay);
    EXPECT_EQ(ShownTexts(list, "Txt_Name").front(), "申请人2");

    // Eight entries for the same player: the panel does not merge them and stops at six.
    std::vector<CFriendApply> recommended(8, applications.front());
    SendLogicEvent(RecommendFriend, {recommended});
    Step();
    EXPECT_EQ(Shown("FriendView/Img_AddFriend/ScrollView/List").size(), 6u);
    Screenshot("friend_recommended");
    Views().HideView(ViewId::FriendView);
    Views().ShowView(ViewId::FriendView);
    EXPECT_FALSE(IsVisible("FriendView/Img_AddFriend")) << "showing closes the panel";
}

// One who agrees to be a friend while the add-friend panel is open is no longer offered there, nor
// in a recommendation that was on its way.
TEST_F(SocialScreens, TheAddFriendPanelOffersNoFriend) {
    Views().ShowView(ViewId::FriendView);
    const std::string list = "FriendView/Img_AddFriend/ScrollView/List";
    const std::vector<CFriendApply> recommended{
        {301, 1, 3, "甲", 0}, {302, 2, 4, "乙", 0}, {303, 3, 5, "丙", 0}};
    SendLogicEvent(RecommendFriend, {recommended});
    Step();
    EXPECT_EQ(ShownTexts(list, "Txt_Name"), (std::vector<std::string>{"甲", "乙", "丙"}));

    // The call also takes in somebody who was not on the friend list yet. The panel drops the new
    // friend on the friend update, without a fresh recommendation.
    Account().UpateFriendInfo(std::vector{Friend(302, "乙", true)});
    SendLogicEvent(UpdateFriendInfo);
    Step();
    EXPECT_EQ(ShownTexts(list, "Txt_Name"), (std::vector<std::string>{"甲", "丙"}));
    // The same offer again stands for a reply sent before the friendship; it is filtered as it
    // arrives.
    SendLogicEvent(RecommendFriend, {recommended});
    Step();
    EXPECT_EQ(ShownTexts(list, "Txt_Name"), (std::vector<std::string>{"甲", "丙"}));
}

// An application goes once from an offer, and its button says that it went; the next offer of
// somebody else may be applied to again.
TEST_F(SocialScreens, AnApplicationIsSentOnceFromItsOffer) {
    Views().ShowView(ViewId::FriendView);
    const std::string first = "FriendView/Img_AddFriend/ScrollView/List/Img_Item";
    SendLogicEvent(RecommendFriend, {std::vector<CFriendApply>{{301, 1, 3, "甲", 0}}});
    Step();
    Tap(first + "/Btn_Add");
    // The second press finds the offer already applied to, so the count stays at one.
    Tap(first + "/Btn_Add");
    EXPECT_EQ(SentRequests(), 1);
    EXPECT_EQ(TextAt(first + "/Btn_Add/Text"), "已申请");
    Screenshot("friend_applied");

    // The same cell now shows another player, so its applied state has to be reset or the button
    // would stay dead.
    SendLogicEvent(RecommendFriend, {std::vector<CFriendApply>{{302, 2, 4, "乙", 0}}});
    Step();
    EXPECT_EQ(TextAt(first + "/Btn_Add/Text"), "申请");
    Tap(first + "/Btn_Add");
    EXPECT_EQ(SentRequests(), 1);
}

// A long name ends in an ellipsis before the buttons of its row.
TEST_F(SocialScreens, AFriendsLongNameStopsShortOfTheGiftButton) {
    Account().SetFriendList({Friend(1, "一二三四五六七八九十一二")}, {});
    Views().ShowView(ViewId::FriendView);
    Step();
    const Node& cell = *Shown(kFriends).at(0);
    const Text& name = *Below(&cell, "Txt_Name").GetComponent<Text>();
    const Node& gift = Below(&cell, "Btn_Send");
    // The cells' own coordinates differ, so both edges are compared in world space.
    const float giftLeft = gift.LocalToWorld().Point(gift.LocalRect().Min()).x;
    float nameRight = 0;
    for (const PlacedCharacter& placed : name.Layout().Characters()) {
        if (!placed.hidden) {
            // A character's right edge is its pen position plus its advance. Those cut off behind
            // the ellipsis are marked hidden and do not count.
            nameRight = std::max(
                nameRight,
                name.GetNode().LocalToWorld().Point(placed.pen + Vector2(placed.advance, 0)).x);
        }
    }
    EXPECT_LT(nameRight, giftLeft);
    Screenshot("friend_long_name");
}

}  // namespace
}  // namespace lodestep
