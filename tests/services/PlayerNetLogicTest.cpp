/*
 * Drives the net logics of a logged-in player from both ends: a test calls a request and compares
 * the body that leaves, or pushes a server message and looks at the stores, events and views it
 * changed. The stores are singletons shared within a test, so the order of the pushes is part of
 * each scenario. Events pile up in the recorder until Take empties it, which makes an exact match
 * on Take also a check that nothing else was raised since the previous one.
 */
#include "engine/widgets/text/Markup.h"
#include "protocol/lobby/FriendMessages.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "protocol/lobby/TeamMessages.h"
#include "services/ServicesFixture.h"
#include "support/Hex.h"

namespace lodestep {
namespace {

using enum NetMessageID;
using Event = LogicEventType;
using testing::ElementsAre;
using testing::IsEmpty;

using Lobby = LoggedInFixture;

TEST_F(Lobby, RequestsCarryTheirArgumentsInWireOrder) {
    // Each expected body starts with 00000009, which is kUin as four bytes, highest first; only
    // what follows it is written out below.
    const auto sent = [this](int id, const std::string& afterUin) {
        EXPECT_EQ(Expect(m_game, static_cast<NetMessageID>(id)).m_body,
                  FromHex("00000009" + afterUin))
            << id;
    };
    auto& player = NetLogic<PlayerNetLogic>();
    player.RequestGemInlay(1, 2, 3);
    sent(0x3205, "00000001 00000002 00000003");
    player.RequestDrawRelic(2, 10, 1);
    sent(0x3602, "00000002 0000000a 00000001");
    // A list goes out as a two-byte count and then its elements, so {{5, 6}} becomes 0001, 5, 6.
    player.RequestUpgradeRelic(4, {{5, 6}});
    sent(0x3601, "00000004 0001 00000005 00000006");
    player.RequestGetStarReward(1, 3);
    sent(0x320B, "00000001 00000003");
    // Text goes out as a two-byte length and its bytes: "3" is 0001 33. The bool argument has no
    // bytes in the body.
    player.RequestPrivateTalk(2, false, "3");
    sent(0x301A, "00000002 0001 33");
    player.RequestTeamTalk(true, "a");
    sent(0x3016, "0001 61");
    player.RequestLobbyEmoji("3");
    sent(0x301C, "0001 33");
    // The arguments decide the message as well as its body: (1, 2) leaves as 0x311F carrying 2
    // then 1, while (2, 3) leaves as 0x3120 carrying just 3.
    NetLogic<BattleNetLogic>().ReqSceneMatch(1, 2);
    sent(0x311F, "00000002 00000001");
    NetLogic<BattleNetLogic>().ReqSceneMatch(2, 3);
    sent(0x3120, "00000003");
}

TEST_F(Lobby, EveryReplyAndPushHasAHandler) {
    std::vector<int> unhandled;
    // The counter is an int because a 16-bit one could never pass INT16_MAX and end the loop.
    for (int id = 0; id <= INT16_MAX; ++id) {
        const auto message = static_cast<NetMessageID>(id);
        if (ToString(message).starts_with("MSG") &&
            !NetMessageDispatcher::Instance().IsBlockMsg(message)) {
            unhandled.push_back(id);
        }
    }
    // The match is exact in both directions: a new message without a handler fails here, and so
    // does a listed one that gains a handler, until the list is adjusted. The ids stand in
    // ascending order because the loop finds them so.
    EXPECT_THAT(unhandled, ElementsAre(0x3002, 0x3105, 0x310A, 0x310C, 0x3112, 0x3118, 0x3119,
                                       0x311A, 0x311B, 0x311C, 0x3203, 0x3208));
}

TEST_F(Lobby, ARefusalIsATipExceptWhereTheScreenOrNobodyNeedsIt) {
    Push(Refusal<CResponseGetFriendList>("silent"));
    Push(Refusal<CResponseEquipUpgrade>("poor"));
    // This check has to come before the star reward is refused, since that refusal does show the
    // tip. The equipment refusal travels as an event instead, with the whole reply as its first
    // argument.
    EXPECT_FALSE(m_views.IsShown(ViewId::FloatPopView));
    EXPECT_THAT(m_events.Take(), ElementsAre(Event::UpgrageNotice));
    EXPECT_EQ(m_events.LastArgs(Event::UpgrageNotice)[0].Get<CResponseEquipUpgrade>()->m_nResultID,
              1);

    Push(Refusal<CResponseGetStarReward>("no stars"));
    EXPECT_EQ(m_views.Text(ViewId::FloatPopView), "no stars");
    EXPECT_THAT(m_events.Take(), IsEmpty());
}

TEST_F(Lobby, ProgressionRepliesReachTheAccountAndThePlayer) {
    m_tables.Set("PropConfig", R"(<PropDesc id="20" type="2" name="红宝石"/>)");
    // Item 99 has no row in the table above and its reply raises no event. Item 20 has one, so its
    // name and the count 3 make up the tip.
    Push(CResponseGemCompose{{}, 99, 1});
    EXPECT_THAT(m_events.Take(), IsEmpty());
    Push(CResponseGemCompose{{}, 20, 3});
    EXPECT_EQ(m_views.Text(ViewId::FloatPopView), "合成3颗红宝石成功!");

    Push(CResponseExchangeRelic{{}, {1, 501}});
    Push(CResponseExchangeRelic{{}, {2, 502}});
    EXPECT_THAT(m_views.Dialog().listProp, ElementsAre(CPropInfo{502, 1}));
    // A relic is removed by its own id, not by its kind: {1} takes away {1, 501} and leaves {2,
    // 502}.
    Push(CResponseDecomposeRelic{{}, {1}, {{7, 4}}});
    EXPECT_THAT(Account().ListRelicInfo(), ElementsAre(CRelicInfo{2, 502}));
    EXPECT_EQ(m_views.Dialog().title, "分解碎片");
}

TEST_F(Lobby, AcceptingAnInvitationJoinsThatTeam) {
    m_tables.Set("EliteMapDropConfig", R"(<EliteMapDropDesc chapterName="深井"/>)");
    // Map index 7 finds no chapter in the one-row table, so the sentence ends after its fixed
    // part; index 1 finds the name.
    Push(CNotifyTeamInvite{1, "bo", 4, 2, 7});
    EXPECT_EQ(m_views.Dialog().content, "bo 邀请您组队进入 ");
    Push(CNotifyTeamInvite{1, "cy", 5, 2, 1});
    EXPECT_EQ(m_views.Dialog().content, "cy 邀请您组队进入 精英副本 深井");
    // Confirming answers the newer invitation, so the request names team 5 and not team 4.
    m_views.Confirm();
    const auto join = Expect<CRequestJoinTeam>();
    EXPECT_EQ(std::tuple(join.m_iTeamID, join.m_iMapType, join.m_iMapIndex), std::tuple(5, 2, 1));
}

TEST_F(Lobby, TeamNewsOpensTheTeamScreenOnlyInTheTown) {
    m_flow.m_state = GameStateId::GameBattle;
    Push(CNotifyTeamInfo{});
    EXPECT_FALSE(m_views.IsShown(ViewId::TeamView));

    m_flow.m_state = GameStateId::GameMenu;
    Push(CNotifyTeamInfo{});
    EXPECT_EQ(m_views.Last(ViewId::TeamView).EventType, Event::InviteNotifyTeamInfo);
    // With the screen already open, the same news arrives as an event. That it is the only event
    // shows that neither the push in battle nor the one that opened the screen raised any.
    Push(CNotifyTeamInfo{});
    EXPECT_THAT(m_events.Take(), ElementsAre(Event::NotifyTeamInfo));
}

TEST_F(Lobby, TheMailboxIsPagesBehindPushes) {
    MailManager& mail = MailManager::Instance();
    Push(Refusal<CResponseGetMailData>("shown"));
    Push(CResponseGetMailData{{}, 1, 2, {{.m_iMailID = 9}}});
    // A first page starts the list afresh, which drops mail 9; page 2 then adds to it.
    Push(CResponseGetMailData{{}, 1, 2, {{.m_iMailID = 1}}});
    Push(CResponseGetMailData{{}, 2, 2, {{.m_iMailID = 2}}});
    // Two entries for the same item are summed, so item 5 ends up with 1 + 2 = 3.
    Push(CNotifyAddMail{kUin, {.m_iMailID = 3, .m_listPropInfo = {{5, 1}, {5, 2}}}});
    Push(Refusal<CResponseGetMailData>("silent"));
    EXPECT_EQ(m_views.Text(ViewId::FloatPopView), "shown");
    // The mailbox is already loaded, so asking for it again sends nothing.
    mail.ReqMailList();
    ExpectNothingSent();

    Push(CResponseTakeMailReward{.m_iMailID = 9});
    EXPECT_FALSE(m_views.IsShown(ViewId::DialogPopView));
    Push(CResponseTakeMailReward{.m_iMailID = 2, .m_astMoney = {{1, 50}}});
    EXPECT_THAT(m_views.Dialog().listMoney, ElementsAre(CMoneyInfo{1, 50}));
    Push(CNotifyDeleteMail{kUin, 1});

    // Mails 1, 2 and 3 were held and 1 was deleted. The pushed mail 3 comes first, ahead of mail 2
    // from the pages.
    ASSERT_EQ(mail.ListMail().size(), 2u);
    EXPECT_EQ(mail.ListMail()[0]->m_dicProp[5], 3);
    EXPECT_EQ(mail.ListMail()[1]->m_eState, eMailState::Taken);
    EXPECT_THAT(m_events.Take(),
                ElementsAre(Event::AddMail, Event::GetMailReward, Event::DeleteMail));
}

TEST_F(Lobby, AChannelKeepsFiftyLinesAndPreviewsFour) {
    Push(CNotifyFriendInfo{kUin, {{.m_iFriendUin = 2}}});
    // One line more than the channel holds pushes out the oldest, so "2" becomes the first.
    for (int line = 1; line <= 51; ++line) {
        m_game.Send(CNotifyLobbyTalk{2, 1, 1, "bo", std::to_string(line)}, MSG_NOTIFY_LOBBY_TALK);
    }
    Settle();
    const ChatLog& world = ChatManage::Instance().ListChatWorld();
    EXPECT_EQ(world.front().m_strMsg, "2");
    EXPECT_TRUE(world.back().m_bFriend);
    const std::string tag = "<color=red>[世界]</color>bo:";
    EXPECT_EQ(m_events.LastArgs(Event::UpdateWorldChat)[0].Text(),
              tag + "48\n" + tag + "49\n" + tag + "50\n" + tag + "51");
}

TEST_F(Lobby, OtherPlayersCannotWriteMarkup) {
    Push(CNotifyTeamTalk{2, 1, 1, "<b>", "<size=99>x"}, MSG_NOTIFY_TEAM_TALK);
    // Had the name or the text been read as markup, some character would come out bold or sized.
    for (const StyledCharacter& drawn : ParseMarkup(ChatManage::Instance().GetTeamChatContent())) {
        EXPECT_FALSE(drawn.style.bold || drawn.style.size);
    }
}

TEST_F(Lobby, AConversationHoldsBothSides) {
    Push(CNotifyPrivateTalk{2, 1, 1, "bo", "hi"}, MSG_NOTIFY_PRIVATE_TALK);
    Push(CResponsePrivateTalk{{}, 2, "3"}, MSG_EMOTION_PRIVATE_TALK);
    // Both directions are filed under the other player's id, 2, and m_bMsg tells a received line
    // from one's own.
    const ChatLog& talk = ChatManage::Instance().DicChatInfo().at(2);
    ASSERT_EQ(talk.size(), 2u);
    EXPECT_EQ(std::tie(talk[0].m_strName, talk[0].m_bMsg), std::tuple("bo", true));
    EXPECT_EQ(std::tie(talk[1].m_iUid, talk[1].m_strName, talk[1].m_bMsg),
              std::tuple(kUin, "me", false));
    EXPECT_EQ(ChatManage::DicEmoji().Find(talk[1].m_strMsg)->back(), "mojo_3_03");
}

}  // namespace
}  // namespace lodestep
