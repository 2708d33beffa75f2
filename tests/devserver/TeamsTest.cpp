/*
 * Drives the team feature through connected test clients and checks both the answers to requests
 * and the notices that reach the other players. Each test builds its cast with `Miner`, forms a
 * team with `Create` and `JoinTeam`, and then reads what landed in the inboxes. Taking a message
 * removes it, so the order of takes and inbox clears decides which action a later check is about.
 * Refusals are checked as any nonzero result, success as 0.
 */
#include "RealmFixture.h"

#include "devserver/features/teams/Teams.h"

namespace lodestep::devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Map types as the requests carry them. Type 1 also appears below, as a stage that no team can be
// made for.
constexpr int kElite = 2;
constexpr int kChieftain = 3;

class TeamsTest : public RealmTest {
protected:
    // Keeps the order of the player list, so an `ElementsAre` check on the result also proves who
    // stands first, the captain's place.
    static std::vector<std::string> Names(const CSelfTeam& team) {
        std::vector<std::string> names;
        for (const CTeamPlayer& member : team.m_playerList) {
            names.push_back(member.m_strOwnerName);
        }
        return names;
    }

    // Joined at the level that the first elite and chieftain stages ask for.
    TestClient& Miner(const std::string& name, int level = 3) {
        TestClient& client = Join(name);
        Arrange(client, [level](Account& account) { account.m_Level = level; });
        // Drops whatever joining and arranging left behind, so that later takes and counts see
        // just what the test itself causes.
        client.m_Inbox.clear();
        return client;
    }

    // The team id.
    int Create(TestClient& captain, int mapType = kElite) {
        // `EXPECT_EQ` rather than `ASSERT_EQ`, because a fatal assertion needs a function that
        // returns void.
        EXPECT_EQ(captain.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, mapType, 1}).m_nResultID,
                  0);
        // Also uses up the captain's notice about the new team. The next one a test takes from the
        // captain therefore belongs to a later event, such as a join.
        return captain.Take<CNotifyTeamInfo>().m_stTeam.m_iTeamID;
    }

    static int16_t JoinTeam(TestClient& client, int teamId) {
        // The request names `kElite` even when a test joins a chieftain team, and those joins must
        // succeed as well: the team id is what picks the team.
        return client.Ask<CResponseJoinTeam>(CRequestJoinTeam{0, teamId, kElite, 1}).m_nResultID;
    }
};

TEST_F(TeamsTest, JoiningTellsEveryMemberCaptainFirstAndWatchersHearOfChanges) {
    TestClient& watcher = Miner("watcher");
    // Besides returning an empty list, this request starts the flow of team events to the watcher,
    // so it has to come before the team is created.
    EXPECT_THAT(watcher.Ask<CResponseGetTeamList>(CRequestGetTeamList{}).m_teamList, IsEmpty());
    TestClient& captain = Miner("captain");
    TestClient& mate = Miner("mate");
    const int id = Create(captain);
    ASSERT_GT(id, 0);

    EXPECT_EQ(JoinTeam(mate, id), 0);
    EXPECT_THAT(Names(captain.Take<CNotifyTeamInfo>().m_stTeam), ElementsAre("captain", "mate"));
    EXPECT_THAT(Names(mate.Take<CNotifyTeamInfo>().m_stTeam), ElementsAre("captain", "mate"));
    // The third player is turned away, and that must cause no event, or the count of two below
    // would be off.
    EXPECT_NE(JoinTeam(Miner("late"), id), 0) << "an elite team holds two";

    const auto events = watcher.TakeAll<CNotifyTeamEvent>();
    // One event for the creation and one for the mate's join, in that order. `std::get` throws if
    // an entry holds another kind of event, which fails the test too.
    ASSERT_EQ(events.size(), 2u);
    const auto& added = std::get<CTeamEventAddTeam>(events[0].m_teamList.at(0)).m_stTeam;
    EXPECT_EQ(added.m_strOwnerName, "captain");
    const auto& grown = std::get<CTeamEventUpdateTeam>(events[1].m_teamList.at(0));
    // One template id for each member: captain and mate make 2.
    EXPECT_EQ(grown.m_templateIDList.size(), 2u);
    const auto list = watcher.Ask<CResponseGetTeamList>(CRequestGetTeamList{}).m_teamList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_iTeamID, id);

    EXPECT_EQ(watcher.Ask<CResponseCloseTeamEvent>(CRequestCloseTeamEvent{}).m_nResultID, 0);
    // A departure would normally reach the watcher as an event, so silence here shows that the
    // close request took effect.
    mate.Post(CRequestLeaveTeam{});
    EXPECT_THAT(watcher.TakeAll<CNotifyTeamEvent>(), IsEmpty());
}

TEST_F(TeamsTest, OnlyTheCaptainKicksChangesTheStageOrStarts) {
    TestClient& captain = Miner("captain");
    TestClient& mate = Miner("mate");
    const int id = Create(captain, kChieftain);
    JoinTeam(mate, id);
    // Clears the notices from the join, so that the emptiness check after the refusals covers the
    // refusals alone.
    captain.m_Inbox.clear();
    mate.m_Inbox.clear();

    EXPECT_NE(
        mate.Ask<CResponseKickTeamPlayer>(CRequestKickTeamPlayer{0, captain.m_Uin}).m_nResultID, 0);
    EXPECT_NE(mate.Ask<CResponseTeamStartGame>(CRequestTeamStartGame{}).m_nResultID, 0);
    EXPECT_NE(mate.Ask<CResponseUpdateTeamMap>(CRequestUpdateTeamMap{0, kChieftain, 1}).m_nResultID,
              0);
    // The captain may change the stage, so this refusal is down to the stage number 99.
    EXPECT_NE(
        captain.Ask<CResponseUpdateTeamMap>(CRequestUpdateTeamMap{0, kChieftain, 99}).m_nResultID,
        0);
    EXPECT_NE(captain.Ask<CResponseTeamStartGame>(CRequestTeamStartGame{}).m_nResultID, 0)
        << "the mate is not ready";
    // None of the refused requests may send the team out again.
    EXPECT_THAT(captain.TakeAll<CNotifyTeamInfo>(), IsEmpty());

    EXPECT_EQ(mate.Ask<CResponseUpdateTeamState>(CRequestUpdateTeamState{0, true}).m_nResultID, 0);
    // Index 1 is the mate, since the captain is listed first.
    EXPECT_TRUE(captain.Take<CNotifyTeamInfo>().m_stTeam.m_playerList.at(1).m_isReady);
    // Readiness is for the other members; the captain's own request to set it is refused.
    EXPECT_NE(captain.Ask<CResponseUpdateTeamState>(CRequestUpdateTeamState{0, true}).m_nResultID,
              0);
    // Without this, a notice from the ready change could be mistaken for one sent by the kick.
    mate.m_Inbox.clear();

    EXPECT_EQ(
        captain.Ask<CResponseKickTeamPlayer>(CRequestKickTeamPlayer{0, mate.m_Uin}).m_nResultID, 0);
    EXPECT_EQ(mate.TakeAll<CNotifyLeaveTeam>().size(), 1u);
    EXPECT_THAT(mate.TakeAll<CNotifyTeamInfo>(), IsEmpty()) << "it would reopen the team screen";
    EXPECT_THAT(Names(captain.Take<CNotifyTeamInfo>().m_stTeam), ElementsAre("captain"));
    // Looks at the server's own state, since the messages alone would not prove that the
    // membership is gone.
    EXPECT_EQ(m_Realm->Get<Teams>().TeamOf(mate.m_Uin), nullptr);
}

TEST_F(TeamsTest, TheNextMemberLeadsWhenTheCaptainGoesAndTheLastOneEndsTheTeam) {
    TestClient& watcher = Miner("watcher");
    watcher.Post(CRequestGetTeamList{});
    TestClient& captain = Miner("captain");
    TestClient& mate = Miner("mate");
    const int id = Create(captain, kChieftain);
    JoinTeam(mate, id);
    mate.m_Inbox.clear();
    watcher.m_Inbox.clear();

    // A dropped connection has to count as leaving: the mate is told of a team that now holds just
    // itself.
    captain.Hangup();
    const CSelfTeam team = mate.Take<CNotifyTeamInfo>().m_stTeam;
    EXPECT_THAT(Names(team), ElementsAre("mate"));
    EXPECT_EQ(mate.Ask<CResponseLeaveTeam>(CRequestLeaveTeam{}).m_nResultID, 0);
    EXPECT_THAT(mate.TakeAll<CNotifyTeamInfo>(), IsEmpty());
    const auto events = watcher.TakeAll<CNotifyTeamEvent>();
    // The first event comes from the captain's departure, the second from the mate's, which
    // empties the team and deletes it.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<CTeamEventDeleteTeam>(events[1].m_teamList.at(0)).m_iTeamID, id);
    EXPECT_NE(mate.Ask<CResponseLeaveTeam>(CRequestLeaveTeam{}).m_nResultID, 0);
}

// The team screen opens on the own team, or else on the list of the last team's stage.
TEST_F(TeamsTest, TheOwnTeamAnswerNamesTheTeamOrTheStageOfTheLastOne) {
    TestClient& captain = Miner("captain");
    TestClient& mate = Miner("mate");
    const CSelfTeam none = mate.Ask<CResponseGetSelfTeam>(CRequestGetSelfTeam{}).m_stTeam;
    EXPECT_EQ(none.m_iTeamID, 0);
    EXPECT_THAT(none.m_playerList, IsEmpty());
    EXPECT_EQ(none.m_iMapType, kElite) << "the first team stage, never a map type of 0";
    EXPECT_EQ(none.m_iMapIndex, 1);

    // A chieftain stage on purpose: it differs from the elite default seen above, so the last
    // check can tell a remembered stage from the fallback.
    const int id = Create(captain, kChieftain);
    JoinTeam(mate, id);
    const CSelfTeam own = mate.Ask<CResponseGetSelfTeam>(CRequestGetSelfTeam{}).m_stTeam;
    EXPECT_EQ(own.m_iTeamID, id);
    EXPECT_THAT(Names(own), ElementsAre("captain", "mate"));
    captain.m_Inbox.clear();

    EXPECT_EQ(mate.Ask<CResponseLeaveTeam>(CRequestLeaveTeam{}).m_nResultID, 0);
    EXPECT_THAT(Names(captain.Take<CNotifyTeamInfo>().m_stTeam), ElementsAre("captain"))
        << "the one left is told";
    EXPECT_EQ(captain.Ask<CResponseGetSelfTeam>(CRequestGetSelfTeam{}).m_stTeam.m_iTeamID, id);
    EXPECT_EQ(captain.Ask<CResponseLeaveTeam>(CRequestLeaveTeam{}).m_nResultID, 0);
    // The mate left while the team lived on and the captain ended it, yet both must get the same
    // remembered stage.
    for (TestClient* client : {&captain, &mate}) {
        const CSelfTeam after = client->Ask<CResponseGetSelfTeam>(CRequestGetSelfTeam{}).m_stTeam;
        EXPECT_EQ(after.m_iTeamID, 0);
        EXPECT_EQ(after.m_iMapType, kChieftain);
        EXPECT_EQ(after.m_iMapIndex, 1);
    }
}

// The team screen asks for the list whenever it opens for a stage; a member hears of its team
// then, after the list, even if it missed the news while the screen was away.
TEST_F(TeamsTest, AMemberWhoAsksForTheListIsToldItsTeamAfterIt) {
    TestClient& captain = Miner("captain");
    TestClient& mate = Miner("mate");
    TestClient& watcher = Miner("watcher");
    const int id = Create(captain, kChieftain);
    JoinTeam(mate, id);
    // Makes the mate a former member, who must be treated like the watcher who never joined.
    mate.Ask<CResponseLeaveTeam>(CRequestLeaveTeam{});
    for (TestClient* client : {&captain, &mate, &watcher}) {
        client->m_Inbox.clear();
        client->Post(CRequestGetTeamList{});
    }

    // Exactly two messages, the list and then the team; the index check below pins that order.
    ASSERT_EQ(captain.m_Inbox.size(), 2u);
    EXPECT_EQ(captain.m_Inbox[0].m_head.m_shMessageID, CResponseGetTeamList::kId);
    const CSelfTeam told = captain.Take<CNotifyTeamInfo>().m_stTeam;
    EXPECT_EQ(told.m_iTeamID, id);
    EXPECT_THAT(Names(told), ElementsAre("captain"));
    for (TestClient* outsider : {&mate, &watcher}) {
        EXPECT_THAT(outsider->TakeAll<CNotifyTeamInfo>(), IsEmpty());
        EXPECT_EQ(outsider->TakeAll<CResponseGetTeamList>().size(), 1u);
    }
}

TEST_F(TeamsTest, AnInvitationNamesTheTeamAndGoesOnlyToAFreeOnlinePlayer) {
    TestClient& captain = Miner("captain");
    TestClient& guest = Miner("guest");
    EXPECT_NE(captain.Ask<CResponseTeamInvite>(CRequestTeamInvite{0, guest.m_Uin}).m_nResultID, 0)
        << "no team yet";
    const int id = Create(captain);
    const auto recommended =
        captain.Ask<CResponseTeamInviteRecommend>(CRequestTeamInviteRecommend{}).m_astPlayerList;
    // Two players are online, and the captain is not recommended to itself, which leaves the
    // guest.
    ASSERT_EQ(recommended.size(), 1u);
    EXPECT_EQ(recommended[0].m_szName, "guest");

    EXPECT_EQ(captain.Ask<CResponseTeamInvite>(CRequestTeamInvite{0, guest.m_Uin}).m_nResultID, 0);
    const auto invitation = guest.Take<CNotifyTeamInvite>();
    EXPECT_EQ(invitation.m_szName, "captain");
    EXPECT_EQ(invitation.m_iTeamID, id);
    EXPECT_EQ(invitation.m_iMapType, kElite);
    EXPECT_EQ(JoinTeam(guest, invitation.m_iTeamID), 0);
    // The same invitation that worked before is refused now that the guest is in a team.
    EXPECT_NE(captain.Ask<CResponseTeamInvite>(CRequestTeamInvite{0, guest.m_Uin}).m_nResultID, 0);
    EXPECT_NE(captain.Ask<CResponseTeamInvite>(CRequestTeamInvite{0, captain.m_Uin}).m_nResultID,
              0);
}

TEST_F(TeamsTest, ATeamNeedsATeamStageThePlayerReachesWithRunsLeftToday) {
    // Level 1 is the sole difference from the default miner, for whom this same stage is accepted
    // in other tests.
    TestClient& newcomer = Miner("newcomer", 1);
    EXPECT_NE(newcomer.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, kElite, 1}).m_nResultID, 0);
    TestClient& client = Miner("client");
    // In turn: a map type without teams, a stage number below the first, and one past the last.
    const CRequestCreateTeam refused[] = {{0, 1, 1}, {0, kElite, 0}, {0, kElite, 99}};
    for (const CRequestCreateTeam& request : refused) {
        EXPECT_NE(client.Ask<CResponseCreateTeam>(request).m_nResultID, 0) << request.m_iMapType;
    }
    // Five runs use up the elite allowance for the day, but the chieftain request still succeeds,
    // so the runs are counted separately. That success also sets up the final refusal.
    Arrange(client, [](Account& account) { account.m_Elite.m_UsedToday = 5; });
    EXPECT_NE(client.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, kElite, 1}).m_nResultID, 0);
    EXPECT_EQ(client.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, kChieftain, 1}).m_nResultID, 0);
    EXPECT_NE(client.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, kChieftain, 1}).m_nResultID, 0)
        << "already in a team";
}

}  // namespace
}  // namespace lodestep::devserver
