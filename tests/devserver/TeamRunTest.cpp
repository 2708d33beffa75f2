/*
 * Plays team runs with two clients on a realm, from forming the team to the result, and one run
 * object on its own. Form makes the team and collects both loads; Begin goes on until the run has
 * begun. The helpers then post an action and call Look, which sorts each client's messages into
 * its own view. Latest covers just the newest Look, so a test must read it before its next move,
 * while monsters, health and deaths add up over the run.
 */
#include <cmath>

#include <fmt/core.h>

#include "DungeonFixture.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "devserver/features/dungeon/TeamRun.h"
#include "devserver/features/teams/Teams.h"
#include "engine/assets/Assets.h"
#include "protocol/lobby/TeamMessages.h"
#include "protocol/scene/ServerActions.h"

namespace lodestep::devserver {
namespace {

// The kinds of team stage, as the team requests carry them.
constexpr int kElite = 2;
constexpr int kChieftain = 3;
// A placed bomb reaches the clients as a monster with this template, so a list of foes has to
// leave it out.
constexpr int kBomb = 1014;
// A member put into a room stands at least this far inside the bars of every door.
constexpr float kClearOfBars = 0.25f;

// The captain and a mate play the fixture's elite stage 1: a fight room, the boss's, the way out.
class TeamRunTest : public DungeonTest {
protected:
    // At a level that every team stage takes, with the stages before `index` cleared.
    TestClient& Miner(const std::string& name, int index = 1) {
        TestClient& client = Join(name);
        Arrange(client, [index](Account& account) {
            account.m_Level = 10;
            // Stage 3, for example, needs 2 cleared. Both kinds are set, so one helper serves
            // either.
            account.m_Elite.m_Cleared = index - 1;
            account.m_Chieftain.m_Cleared = index - 1;
        });
        // The pushes of joining and arranging are dropped, so later reads find what the team
        // itself causes.
        client.m_Inbox.clear();
        return client;
    }

    // The team is formed and started; both have the load, nobody has loaded yet.
    void Form(int mapType = kElite, int index = 1, const std::string& names = "") {
        // The suffix keeps the accounts apart when a test forms several teams on one realm.
        m_Captain = &Miner("captain" + names, index);
        m_Mate = &Miner("mate" + names, index);
        const auto created =
            m_Captain->Ask<CResponseCreateTeam>(CRequestCreateTeam{0, mapType, index});
        // A failed ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(created.m_nResultID, 0) << created.m_szReasonMessage;
        const int team = m_Captain->Take<CNotifyTeamInfo>().m_stTeam.m_iTeamID;
        ASSERT_EQ(
            m_Mate->Ask<CResponseJoinTeam>(CRequestJoinTeam{0, team, mapType, index}).m_nResultID,
            0);
        m_Mate->Post(CRequestUpdateTeamState{0, true});
        const auto start = m_Captain->Ask<CResponseTeamStartGame>(CRequestTeamStartGame{});
        ASSERT_EQ(start.m_nResultID, 0) << start.m_szReasonMessage;
        // Each client has a load of its own; both are kept so that they can be compared.
        m_Load = m_Captain->Take<NotifyStartLoadScene>();
        m_MateLoad = m_Mate->Take<NotifyStartLoadScene>();
    }

    void Begin(int mapType = kElite, int index = 1, const std::string& names = "") {
        Form(mapType, index, names);
        // The run begins with the last report, so after these two posts the enter message is
        // already waiting.
        m_Captain->Post(RequestSceneLoadedProgress{m_Captain->m_Uin, 1});
        m_Mate->Post(RequestSceneLoadedProgress{m_Mate->m_Uin, 1});
        m_Enter = m_Mate->Take<NotifyEnterScene>();
        // Players are listed in the team's order, captain first. These entity IDs name them in
        // scene events, whereas their requests to the lobby go by account.
        m_Role = m_Enter.m_astPlayer.at(0).m_iEntityID;
        m_MateRole = m_Enter.m_astPlayer.at(1).m_iEntityID;
        m_Here = {0, 0};
        Look();
    }

    // Both clients are read after each action, whoever acted, because what one does is told to the
    // other. Each call replaces the latest events of both views.
    void Look() {
        m_Seen.Take(*m_Captain);
        m_MateSeen.Take(*m_Mate);
    }

    void Report(TestClient& client, std::vector<CServerSceneAction> actions) {
        client.Post(CRequestServerAction{std::move(actions)});
        Look();
    }

    // With `stops` set, the others see the player go idle; without it, they see him moving.
    void MoveTo(TestClient& client, const Vector3& to, bool stops = false) {
        client.Post(RequestMoveOperation{{}, to, 1, stops ? 1 : 0});
        Look();
    }

    // At the server's pace; what is told meanwhile is gathered.
    void Wait(float seconds) {
        // Each Look replaces the latest events, so they are gathered tick by tick and put back at
        // the end. Latest then covers the whole wait.
        std::vector<CSceneEvent> captains;
        std::vector<CSceneEvent> mates;
        constexpr float kTick = 0.05f;
        // Rounded, since 0.7 / 0.05 in floats may come out just under 14 and would be cut to 13.
        const long ticks = std::lround(seconds / kTick);
        for (long tick = 0; tick < ticks; ++tick) {
            m_Realm->Tick(kTick);
            Look();
            captains.insert(captains.end(), m_Seen.m_Latest.begin(), m_Seen.m_Latest.end());
            mates.insert(mates.end(), m_MateSeen.m_Latest.begin(), m_MateSeen.m_Latest.end());
        }
        m_Seen.m_Latest = captains;
        m_MateSeen.m_Latest = mates;
    }

    // The captain walks through the door on the side of the next room: the one that lies
    // furthest that way from the room's centre.
    void CaptainCrosses(Vector2Int to) {
        const GamePlayBase& here = Here();
        // A room's y runs along the world's z. Going from (0, 0) to (1, 0) gives (1, 0, 0), and
        // the door with the largest share in that direction is taken.
        const Vector3 step(static_cast<float>(to.x - m_Here.x), 0,
                           static_cast<float>(to.y - m_Here.y));
        const auto door = std::ranges::max_element(
            here.m_ListGameDoors, {},
            [&](const stGameDoor& d) { return glm::dot(d.m_vPos - RoomCentre(here), step); });
        ASSERT_NE(door, here.m_ListGameDoors.end());
        // Some doors stand back from the room's border.
        for (const float beyond : {0.25f, 0.6f}) {
            MoveTo(*m_Captain, door->m_vPos + beyond * step);
            // Stops at the first transmit: a second step would already count in the next room.
            if (!m_Seen.Latest<CSceneEventTransmit>().empty()) {
                break;
            }
        }
        ASSERT_FALSE(m_Seen.Latest<CSceneEventTransmit>().empty())
            << "into " << to.x << "," << to.y;
        // Moved on after the transmit is seen, because Here() must mean the new room in the check
        // of the landing spots.
        m_Here = to;
        for (const CSceneEventTransmit& transmit : m_Seen.Latest<CSceneEventTransmit>()) {
            EXPECT_GE(InsideOfDoors(Here(), transmit.m_vDestPos), kClearOfBars)
                << "into " << to.x << "," << to.y << " at " << transmit.m_vDestPos.x << ","
                << transmit.m_vDestPos.z;
        }
    }

    // From the start room to the way out, door by door.
    std::vector<Vector2Int> LineToWayOut() const {
        // A breadth-first search over the loaded rooms. The map holds the room from which each was
        // first reached and doubles as the list of visited ones; the start points to itself.
        std::map<std::pair<int, int>, Vector2Int> cameFrom{{{0, 0}, {0, 0}}};
        std::vector<Vector2Int> queue{{0, 0}};
        // Goes by index, since the queue grows inside the loop and iterators would not survive
        // that.
        for (size_t i = 0; i < queue.size(); ++i) {
            if (RoomAt(m_Load, queue[i])->m_iRoomType == eRoomType::NextRoom) {
                std::vector<Vector2Int> line;
                // Walks back from the way out and inserts at the front. The start is left out, so
                // for (0, 0), (1, 0), (2, 0) the result is (1, 0), (2, 0): the rooms to enter, in
                // order.
                for (Vector2Int at = queue[i]; at != Vector2Int{0, 0};
                     at = cameFrom[{at.x, at.y}]) {
                    line.insert(line.begin(), at);
                }
                return line;
            }
            const GamePlayBase& here = *RoomAt(m_Load, queue[i]);
            for (const stGameDoor& door : here.m_ListGameDoors) {
                // The larger offset from the centre tells the side: a door at (2.3, 0.1) leads to
                // +x.
                const Vector3 out = door.m_vPos - RoomCentre(here);
                const Vector2Int step = std::abs(out.x) > std::abs(out.z)
                                            ? Vector2Int{out.x > 0 ? 1 : -1, 0}
                                            : Vector2Int{0, out.z > 0 ? 1 : -1};
                const Vector2Int next = queue[i] + step;
                // Hidden and locked rooms are no part of the line.
                const GamePlayBase* room = RoomAt(m_Load, next);
                if (room && room->m_iRoomType != eRoomType::HideRoom &&
                    room->m_iRoomType != eRoomType::RelicRoom &&
                    cameFrom.emplace(std::pair{next.x, next.y}, queue[i]).second) {
                    queue.push_back(next);
                }
            }
        }
        // The empty list makes a caller's loop do nothing, and the failure is still on record.
        ADD_FAILURE() << "no way out";
        return {};
    }

    // The neighbour of the start room on the line towards the way out.
    Vector2Int FirstFight() const {
        // Looks around m_Here, so it has to be called before the captain leaves the start room.
        // The first door that leads to a common room decides.
        for (const stGameDoor& door : Here().m_ListGameDoors) {
            const Vector2Int next = m_Here + StepTowards(SideOf(door));
            if (const GamePlayBase* room = RoomAt(m_Load, next);
                room && room->m_iRoomType == eRoomType::CommonRoom) {
                return next;
            }
        }
        ADD_FAILURE() << "no fight room next to the start";
        return {};
    }

    // Those that a blow can harm.
    std::vector<int> LivingMonsters() const {
        std::vector<int> living;
        for (const auto& [id, monster] : m_Seen.m_Monsters) {
            // The row can be null for a template that the tables do not hold; such a monster is
            // skipped, as are invincible ones that no blow would finish.
            const MonsterDesc* row =
                m_Tables->MonsterContainer().GetMonsterData(monster.m_iTemplateID);
            if (!m_Seen.m_Dead.contains(id) && monster.m_iTemplateID != kBomb && row &&
                !row->m_isInvincible) {
                living.push_back(id);
            }
        }
        return living;
    }

    void CaptainKillsAll() {
        // The list is drawn up once, so monsters that appear during the fight are not on it. In a
        // room without monsters the loop does nothing.
        for (const int id : LivingMonsters()) {
            // Report refreshes the set of the dead, which ends the loop; the cap of 1000 turns a
            // monster that never dies into a failure instead of a hang.
            for (int blow = 0; blow < 1000 && !m_Seen.m_Dead.contains(id); ++blow) {
                Report(*m_Captain, {CServerCharacterAttackAction{{}, id, {}}});
            }
            ASSERT_TRUE(m_Seen.m_Dead.contains(id)) << id;
        }
    }

    TestClient* m_Captain = nullptr;
    // Set by Form. A test that logs the mate in again points it at the new client if Look is to
    // follow that one.
    TestClient* m_Mate = nullptr;
    // The mate's side of the run; the captain's is kept in m_Load, m_Role and m_Seen.
    NotifyStartLoadScene m_MateLoad;
    int m_MateRole = 0;
    Seen m_MateSeen;
};

TEST_F(TeamRunTest, TheCaptainsStartLoadsEveryoneAndTheRunBeginsOnceAllHaveLoaded) {
    Form();
    EXPECT_EQ(m_Load.m_iSceneMode, kServerSceneMode);
    EXPECT_EQ(m_Load.m_iSceneType, eSceneType::Elite);
    EXPECT_EQ(m_MateLoad.m_iSceneMode, kServerSceneMode);
    ASSERT_EQ(m_MateLoad.m_listGamePlay.size(), m_Load.m_listGamePlay.size());
    // Both must be sent the same layout, or the two clients would walk through different rooms.
    EXPECT_EQ(m_MateLoad.m_listGamePlay[1].m_iGamePlayID, m_Load.m_listGamePlay[1].m_iGamePlayID);
    // The day's use is counted at the start, before anyone has loaded.
    EXPECT_EQ(PlayerOf(*m_Mate).Data().m_Elite.m_UsedToday, 1);

    m_Captain->Post(RequestSceneLoadedProgress{m_Captain->m_Uin, 1});
    EXPECT_THAT(m_Captain->TakeAll<NotifyEnterScene>(), IsEmpty()) << "the mate is still loading";
    m_Mate->Post(RequestSceneLoadedProgress{m_Mate->m_Uin, 1});
    for (TestClient* client : {m_Captain, m_Mate}) {
        const NotifyEnterScene enter = client->Take<NotifyEnterScene>();
        ASSERT_EQ(enter.m_astPlayer.size(), 2u);
        EXPECT_EQ(enter.m_astPlayer[0].m_strName, "captain");
        EXPECT_EQ(enter.m_astPlayer[1].m_strName, "mate");
        // The second member, too, must start within the room, with 0.3 to spare.
        EXPECT_TRUE(IsInside(m_Load.m_listGamePlay[0], enter.m_astPlayer[1].m_vPos, 0.3f));
    }
    EXPECT_NE(m_Realm->Get<Teams>().TeamOf(m_Mate->m_Uin), nullptr) << "kept for afterwards";
    EXPECT_NE(m_Mate->Ask<CResponseCommonChallenge>(CRequestCommonChallenge{0, 1, 1}).m_nResultID,
              0)
        << "no solo run beside it";
}

// Nobody is kept waiting for a member who drops or leaves while loading.
TEST_F(TeamRunTest, AMateWhoDropsOrLeavesWhileLoadingIsNotWaitedFor) {
    for (const std::string names : {"1", "2"}) {
        // The name suffix also picks the case, and gives the second round fresh accounts on the
        // same realm.
        const bool drops = names == "1";
        SCOPED_TRACE(drops ? "drops" : "leaves");
        Form(kElite, 1, names);
        // The captain reports first, so the mate is the one thing the run still waits for.
        m_Captain->Post(RequestSceneLoadedProgress{m_Captain->m_Uin, 1});
        ASSERT_THAT(m_Captain->TakeAll<NotifyEnterScene>(), IsEmpty());
        if (drops) {
            m_Mate->Hangup();
        } else {
            EXPECT_EQ(m_Mate->Ask<ResponseLeaveScene>(CommonProto{}).m_nResultID, 0);
        }
        // No further message is sent: the mate's going must start the run by itself.
        const NotifyEnterScene enter = m_Captain->Take<NotifyEnterScene>();
        ASSERT_FALSE(enter.m_astPlayer.empty());
        EXPECT_EQ(enter.m_astPlayer[0].m_strName, "captain" + names);
    }
}

// One who drops while the team loads and comes back once the run has begun is in it from then
// on: it enters, gets the run as it is, and hears the others.
TEST_F(TeamRunTest, AMateWhoDropsWhileLoadingAndComesBackIsInTheBegunRun) {
    Form();
    m_Captain->Post(RequestSceneLoadedProgress{m_Captain->m_Uin, 1});
    m_Mate->Hangup();
    // Begin cannot be used, as it waits for the mate's own report. The roles come from the
    // captain's message, which still lists the dropped mate.
    const NotifyEnterScene begun = m_Captain->Take<NotifyEnterScene>();
    m_Role = begun.m_astPlayer.at(0).m_iEntityID;
    m_MateRole = begun.m_astPlayer.at(1).m_iEntityID;
    m_Here = {0, 0};
    Look();

    // Logging in with the scene's ID means coming back to the run; without it, the player starts
    // afresh.
    m_Mate = &LogIn("mate", begun.m_iSceneID);
    const NotifyEnterScene enter = m_Mate->Take<NotifyEnterScene>();
    EXPECT_EQ(enter.m_iSceneID, begun.m_iSceneID);
    EXPECT_EQ(m_Mate->Take<NotifyGameReplay>().m_astPlayer.size(), 2u);
    Look();
    ASSERT_EQ(m_Seen.Latest<CSceneEventAddRole>().size(), 1u);
    EXPECT_EQ(m_Seen.Latest<CSceneEventAddRole>()[0].m_stRole.m_iEntityID, m_MateRole);

    MoveTo(*m_Captain, RoomCentre(Here()) + Vector3(0.4f, 0, 0));
    // The mate never reported a finished load to this run, yet it must hear the captain's step.
    ASSERT_EQ(m_MateSeen.Latest<CSceneEventUpdatePosition>().size(), 1u) << "counted as loaded";
    const Vector2Int fight = FirstFight();
    CaptainCrosses(fight);
    EXPECT_EQ(m_MateSeen.Latest<CSceneEventTransmit>().size(), 2u) << "brought in with the team";
}

// Back before the others have loaded, the mate is waited for again.
TEST_F(TeamRunTest, AMateWhoDropsAndComesBackWhileTheTeamLoadsIsWaitedFor) {
    Form();
    m_Mate->Hangup();
    // No enter message has been sent yet, so the scene's ID is read from the captain's player.
    m_Mate = &LogIn("mate", PlayerOf(*m_Captain).m_SceneId);
    m_Captain->Post(RequestSceneLoadedProgress{m_Captain->m_Uin, 1});
    // The captain is ready, but the returned mate counts again and holds the run back until it
    // reports.
    EXPECT_THAT(m_Captain->TakeAll<NotifyEnterScene>(), IsEmpty());
    m_Mate->Post(RequestSceneLoadedProgress{m_Mate->m_Uin, 1});
    EXPECT_EQ(m_Mate->Take<NotifyEnterScene>().m_astPlayer.size(), 2u);
    EXPECT_EQ(m_Captain->Take<NotifyEnterScene>().m_astPlayer.size(), 2u);
}

TEST_F(TeamRunTest, ATeamRunTakesNoConsoleCommandAndSaysSo) {
    Begin();
    // The command would add gold, so an unchanged purse shows that it was not carried out. The
    // refusal arrives as a single line of lobby chat.
    const int gold = PlayerOf(*m_Captain).Data().Money(MoneyType::Gold);
    m_Captain->Post(CRequestGMCommand{{}, "gold100"});
    const auto told = m_Captain->TakeAll<CNotifyLobbyTalk>(NetMessageID::MSG_NOTIFY_LOBBY_TALK);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].m_szMessage, "组队关卡里不能用控制台");
    EXPECT_EQ(PlayerOf(*m_Captain).Data().Money(MoneyType::Gold), gold);
}

TEST_F(TeamRunTest, AMoveIsRelayedAndAFightRoomTakesTheWholeTeamIn) {
    Begin();
    const Vector3 spot = RoomCentre(Here()) + Vector3(0.4f, 0, 0);
    MoveTo(*m_Captain, spot);
    const auto moved = m_MateSeen.Latest<CSceneEventUpdatePosition>();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].m_iEntityID, m_Role);
    EXPECT_NEAR(moved[0].m_vPos.x, spot.x, 0.001f);
    ASSERT_EQ(m_MateSeen.Latest<CSceneEventUpdateState>().size(), 1u);
    EXPECT_EQ(m_MateSeen.Latest<CSceneEventUpdateState>()[0].m_iState, eStateDefine::MOVE);
    MoveTo(*m_Captain, spot, true);
    EXPECT_EQ(m_MateSeen.Latest<CSceneEventUpdateState>().at(0).m_iState, eStateDefine::IDLE);

    const Vector2Int fight = FirstFight();
    CaptainCrosses(fight);
    // Each client must be told of both members' moves, its own included, and of the monsters
    // waiting there.
    for (const Seen* seen : {&m_Seen, &m_MateSeen}) {
        const auto transmits = seen->Latest<CSceneEventTransmit>();
        ASSERT_EQ(transmits.size(), 2u) << "both are brought in";
        for (const CSceneEventTransmit& transmit : transmits) {
            EXPECT_TRUE(IsInside(Here(), transmit.m_vDestPos, 0.3f));
        }
        EXPECT_FALSE(seen->Latest<CSceneEventAddMonster>().empty());
    }
    // The mate, who stood far from the door, is put in at once.
    const auto amended = m_Mate->TakeAll<NotifyAmendPosition>();
    // The mate never walked there itself, so its client is told its new position.
    ASSERT_EQ(amended.size(), 1u);
    EXPECT_TRUE(IsInside(Here(), amended[0].m_vAmendPos, 0.3f));
    ASSERT_EQ(m_Seen.Latest<CSceneEventRevive>().size(), 1u);
    EXPECT_EQ(m_Seen.Latest<CSceneEventRevive>()[0].m_stRole.m_iEntityID, m_MateRole);
    // The event that brings the mate back into view goes to the captain, not to the mate itself.
    EXPECT_THAT(m_MateSeen.Latest<CSceneEventRevive>(), IsEmpty());
    EXPECT_THAT(m_Seen.m_Doors,
                Contains(std::pair{Here().m_ListGameDoors[0].m_iEntityID, eDoorState::Closed}));
    // Back through a closed door is no way out.
    MoveTo(*m_Captain, RoomCentre(*RoomAt(m_Load, {0, 0})));
    EXPECT_THAT(m_Seen.Latest<CSceneEventTransmit>(), IsEmpty());
}

TEST_F(TeamRunTest, MonstersChaseTheNearestMemberAndStrikeAndTheServerJudgesTheirBlows) {
    Begin();
    CaptainCrosses(FirstFight());
    const int monster = LivingMonsters().at(0);
    const Vector3 start = m_Seen.m_Monsters.at(monster).m_vPos;
    // The mate stands aside and dies last; the monsters come for the captain.
    MoveTo(*m_Mate, Here().m_ListGameDoors[0].m_vPos, true);
    // The health at entry is the measure for the loss checked after the fight.
    const int hpBefore = m_Enter.m_astPlayer[0].m_iTotalHP;
    // Six seconds are 120 ticks, with the captain standing still: time for a monster to walk up
    // and strike.
    Wait(6);
    // Begins at the starting spot, so a monster that never reports a move gives a distance of 0
    // and fails. Otherwise the last reported position stays.
    Vector3 last = start;
    for (const CSceneEventUpdatePosition& position :
         m_MateSeen.Latest<CSceneEventUpdatePosition>()) {
        if (position.m_iEntityID == monster) {
            last = position.m_vPos;
        }
    }
    EXPECT_GT(glm::distance(start, last), 0.05f) << "the monster walked";
    bool struck = false;
    for (const CSceneEventUpdateHP& hp : m_Seen.Latest<CSceneEventUpdateHP>()) {
        // Healing and other entities' losses come as the same event, so both the target and the
        // sign have to match.
        struck = struck || (hp.m_iEntityID == m_Role && hp.m_iDeltaHP < 0);
    }
    EXPECT_TRUE(struck) << "the captain was struck";
    EXPECT_LT(m_Seen.m_Hp.at(m_Role), hpBefore);
    const auto attacks = m_MateSeen.Latest<CSceneEventUpdateState>();
    EXPECT_TRUE(std::ranges::any_of(attacks, [&](const CSceneEventUpdateState& state) {
        return state.m_iState == eStateDefine::ATTACK && state.m_iSkillID != 0;
    }));
}

TEST_F(TeamRunTest, OnlyTheThrowersBoomerangCountsAndABombBlastsAfterItsFuse) {
    Begin();
    CaptainCrosses(FirstFight());
    const int monster = LivingMonsters().at(0);
    const int full = m_Seen.m_Hp.at(monster);
    constexpr int kBoomerang = 25000;
    // The boomerang is announced with the mate as its owner. The captain then reports the same
    // hit, which must cost nothing, before the mate's own report counts.
    Report(*m_Mate, {CServerAddBoomerangAction{kBoomerang, 1, m_MateRole}});
    Report(*m_Captain, {CServerBoomerangAttackAction{kBoomerang, {}, monster, {}}});
    EXPECT_EQ(m_Seen.m_Hp.at(monster), full) << "the captain only saw it hit";
    Report(*m_Mate, {CServerBoomerangAttackAction{kBoomerang, {}, monster, {}}});
    EXPECT_LT(m_Seen.m_Hp.at(monster), full);

    // Taken after the boomerang's hit, so the later drop in health is the bomb's alone.
    const int hurt = m_Seen.m_Hp.at(monster);
    const Vector3 at = m_Seen.m_Monsters.at(monster).m_vPos;
    const int bombs = m_Load.m_iBomb;
    Report(*m_Captain, {CServerCastSkillAction{3, at, {0, 1}}});
    const auto placed = m_MateSeen.Latest<CSceneEventAddMonster>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].m_stMonster.m_iTemplateID, kBomb);
    EXPECT_EQ(m_Captain->Take<NotifyRoleData>().m_iBomb, bombs - 1);
    // Fifty ticks are enough for the fuse to burn down, and Wait keeps the events of all of them.
    Wait(2.5f);
    const auto blasts = m_Seen.Latest<CSceneEventUpdateHP>();
    EXPECT_TRUE(std::ranges::any_of(blasts, [&](const CSceneEventUpdateHP& hp) {
        return hp.m_iEntityID == monster && hp.m_iDamageType == eDamageType::Bomb;
    }));
    EXPECT_LT(m_Seen.m_Hp.at(monster), hurt);
    // The bomb's own entity must be gone after the blast, recognised by the ID it was placed with.
    const auto gone = m_Seen.Latest<CSceneEventDeleteEntity>();
    EXPECT_TRUE(std::ranges::any_of(gone, [&](const CSceneEventDeleteEntity& e) {
        return e.m_iEntityID == placed[0].m_stMonster.m_iEntityID;
    }));
}

TEST_F(TeamRunTest, AMemberWhoDropsComesBackToAReplayAndOneWhoLeavesIsGone) {
    Begin();
    CaptainCrosses(FirstFight());
    // Counted before the mate drops, to compare with what the replay brings back.
    const size_t monsters = LivingMonsters().size();
    m_Mate->Hangup();
    Look();
    ASSERT_EQ(m_Seen.Latest<CSceneEventDeleteEntity>().size(), 1u);
    // To the captain the mate vanishes from the room, while the team still keeps the place.
    EXPECT_EQ(m_Seen.Latest<CSceneEventDeleteEntity>()[0].m_iEntityID, m_MateRole);
    EXPECT_NE(m_Realm->Get<Teams>().TeamOf(m_Mate->m_Uin), nullptr);

    TestClient& back = LogIn("mate", m_Enter.m_iSceneID);
    const NotifyGameReplay replay = back.Take<NotifyGameReplay>();
    EXPECT_EQ(replay.m_iSceneID, m_Enter.m_iSceneID);
    ASSERT_EQ(replay.m_astPlayer.size(), 2u);
    EXPECT_EQ(replay.m_astMonster.size(), monsters);
    EXPECT_FALSE(replay.m_ListGameDoors.empty());
    // Reads the captain's view: the returning mate is added under its old entity ID.
    Look();
    ASSERT_EQ(m_Seen.Latest<CSceneEventAddRole>().size(), 1u);
    EXPECT_EQ(m_Seen.Latest<CSceneEventAddRole>()[0].m_stRole.m_iEntityID, m_MateRole);

    EXPECT_EQ(back.Ask<ResponseLeaveScene>(CommonProto{}).m_nResultID, 0);
    Look();
    EXPECT_EQ(m_Seen.Latest<CSceneEventDeleteEntity>().at(0).m_iEntityID, m_MateRole);
    // One who walks out gets no result; that belongs to giving up or to the end of the run.
    EXPECT_THAT(back.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE), IsEmpty());
}

// One who gives the run up and loses the link before its result comes does not play in the run
// again on coming back: it hears the result again then, and again on asking for it.
TEST_F(TeamRunTest, AMemberWhoGivesUpAndDropsHearsItsResultAgainRatherThanPlayingOn) {
    Begin();
    // Asks for the result, which gives the run up, and hangs up before reading the answer.
    m_Mate->Post(CommonProto(0), NetMessageID::MSG_SCENE_REQUEST_BALANCE);
    m_Mate->Hangup();

    TestClient& back = LogIn("mate", m_Enter.m_iSceneID);
    EXPECT_THAT(back.TakeAll<NotifyGameReplay>(), IsEmpty());
    const auto again = back.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE);
    ASSERT_EQ(again.size(), 1u);
    // 2 is a lost run, the same value that both members get when all are dead.
    EXPECT_EQ(again[0].m_iGameResult, 2);
    back.Post(CommonProto(0), NetMessageID::MSG_SCENE_REQUEST_BALANCE);
    // The first result was already taken, so exactly one here means that asking sends it anew.
    EXPECT_EQ(back.TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE).size(), 1u);
    EXPECT_EQ(back.Ask<ResponseLeaveScene>(CommonProto{}).m_nResultID, 0);
    EXPECT_EQ(PlayerOf(back).m_SceneId, kNoScene);
}

TEST_F(TeamRunTest, AMemberWhoDropsAndComesBackFreshHasLeftTheRunAndTheTeam) {
    Begin();
    m_Mate->Hangup();
    // No scene ID is given this time, and that counts as leaving both the run and the team.
    TestClient& back = LogIn("mate");
    const Team* team = m_Realm->Get<Teams>().TeamOf(m_Captain->m_Uin);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->m_Members.size(), 1u);
    EXPECT_EQ(m_Realm->Get<Teams>().TeamOf(back.m_Uin), nullptr);
    // Being free of the old team, the player can found one of its own.
    EXPECT_EQ(back.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, kElite, 1}).m_nResultID, 0);
}

TEST_F(TeamRunTest, TheWayOutWinsTheRunForEveryoneAndKeepsTheTeam) {
    Begin();
    // The monsters are killed before each crossing, as a fight room's doors are closed. The last
    // room on the line is the way out, and entering it ends the run.
    for (const Vector2Int room : LineToWayOut()) {
        CaptainKillsAll();
        CaptainCrosses(room);
    }
    for (TestClient* client : {m_Captain, m_Mate}) {
        const auto balance =
            client->TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE);
        ASSERT_EQ(balance.size(), 1u);
        EXPECT_EQ(balance[0].m_iGameResult, 1);
        EXPECT_EQ(balance[0].m_iStarMask, 0);  // a team stage has no stars
        EXPECT_EQ(PlayerOf(*client).Data().m_Elite.m_Cleared, 1);
    }
    EXPECT_EQ(m_Mate->Ask<ResponseLeaveScene>(CommonProto{}).m_nResultID, 0);
    EXPECT_EQ(m_Captain->Ask<ResponseLeaveScene>(CommonProto{}).m_nResultID, 0);
    // Both have left the scene, and still the team has its two members.
    const auto own = m_Mate->Ask<CResponseGetSelfTeam>(CRequestGetSelfTeam{});
    EXPECT_EQ(own.m_stTeam.m_playerList.size(), 2u);
}

TEST_F(TeamRunTest, TheRunIsLostForEveryoneOnceAllAreDead) {
    Begin();
    // The room's centre simply serves as the reported spot of the fall.
    const Vector3 pit = RoomCentre(Here());
    // Repeats the fall until the mate is dead, with 14 ticks in between; the cap of 200 keeps it
    // from running on for ever.
    for (int fall = 0; fall < 200 && !m_Seen.m_Dead.contains(m_MateRole); ++fall) {
        Report(*m_Mate, {CServerFallIntoPitAction{m_MateRole, pit}});
        Wait(0.7f);
    }
    EXPECT_EQ(m_Seen.m_Hp[m_MateRole], 0);
    EXPECT_TRUE(m_Seen.m_Dead.contains(m_MateRole));
    // One death must not end the run while another member lives.
    EXPECT_THAT(m_Mate->TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE),
                IsEmpty())
        << "the captain lives";
    Report(*m_Mate, {CServerFallIntoPitAction{m_MateRole, pit}});
    EXPECT_THAT(m_Seen.Latest<CSceneEventFallIntoPit>(), IsEmpty()) << "the dead do not fall";

    for (int fall = 0; fall < 200 && !m_Seen.m_Dead.contains(m_Role); ++fall) {
        Report(*m_Captain, {CServerFallIntoPitAction{m_Role, pit}});
        Wait(0.7f);
    }
    for (TestClient* client : {m_Captain, m_Mate}) {
        const auto balance =
            client->TakeAll<NotifyGameBalance>(NetMessageID::MSG_SCENE_ELITE_BALANCE);
        ASSERT_EQ(balance.size(), 1u);
        EXPECT_EQ(balance[0].m_iGameResult, 2);
        // A lost run does not count as a cleared stage for either.
        EXPECT_EQ(PlayerOf(*client).Data().m_Elite.m_Cleared, 0);
    }
}

// The shipped team stages, as the content check of their rooms.
class ShippedTeamRunTest : public TeamRunTest {
protected:
    ShippedTeamRunTest() {
        // The base has already set up a realm, so the shipped tables and stages are put in place
        // first and Restart then brings it up again with them.
        m_Tables = &ShippedTables();
        m_StagesFile = Assets::DefaultFolder().parent_path() / "devserver" / "stages.xml";
        Restart();
    }
};

TEST_F(ShippedTeamRunTest, EveryTeamStageIsWonThroughItsRooms) {
    const std::pair<int, int> counts[] = {
        {kElite, ShippedTables().EliteMapDropContianer().HaveCheckPoint()},
        {kChieftain, ShippedTables().ChieftainMapDropContianer().HaveCheckPoint()}};
    for (const auto& [kind, count] : counts) {
        for (int index = 1; index <= count; ++index) {
            SCOPED_TRACE(fmt::format("team stage {}-{}", kind, index));
            // Each stage gets a new pair, such as captain21 for stage 1 of kind 2. The kind is a
            // single digit, so no two suffixes are alike.
            Begin(kind, index, fmt::format("{}{}", kind, index));
            for (const Vector2Int room : LineToWayOut()) {
                CaptainKillsAll();
                CaptainCrosses(room);
            }
            // The two kinds report their result under different message IDs, though with the same
            // type.
            const auto balance = m_Mate->TakeAll<NotifyGameBalance>(
                kind == kElite ? NetMessageID::MSG_SCENE_ELITE_BALANCE
                               : NetMessageID::MSG_SCENE_CHIEFTAIN_BALANCE);
            ASSERT_EQ(balance.size(), 1u);
            EXPECT_EQ(balance[0].m_iGameResult, 1);
            // The server's scene holds monsters and loose loot; the team buys nothing.
            EXPECT_THAT(m_Seen.m_Chests, IsEmpty());
            EXPECT_THAT(m_Seen.m_Objects, IsEmpty());
            EXPECT_THAT(m_Seen.m_Goods, IsEmpty());
            // Clears both views, so that monsters and deaths of this stage do not mix with the
            // next one's.
            m_Seen = {};
            m_MateSeen = {};
        }
    }
}

// One room of the fixture's terrain, with a monster that spits at whoever is nearest.
TEST(TeamRunShots, AMonsterShootsAtTheNearestMemberAndTheShotHurtsOnce) {
    constexpr int kSpitter = 1004;
    constexpr int kSpit = 3003;
    GamePlayDesc row;
    row.m_id = 1100199;
    row.m_terrainId = 11001;
    row.m_MonsterList.push_back({{1.0f, 1.2f}, kSpitter});
    // The laid room points to the row and does not copy it, so the row has to outlive the run.
    const LaidRoom room{.m_Base = {.m_iGamePlayID = row.m_id,
                                   .m_iTterrainId = row.m_terrainId,
                                   .m_iRoomType = eRoomType::StartRoom},
                        .m_Row = &row};
    // A fixed seed makes the rolls repeat from one run of the test to the next.
    std::mt19937 random(3);
    const Dice dice = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    const Runner near{.m_Id = 16, .m_Uin = 1, .m_Name = "near", .m_Attributes = {.m_MaxHp = 50}};
    const Runner far{.m_Id = 17, .m_Uin = 2, .m_Name = "far", .m_Attributes = {.m_MaxHp = 50}};
    TeamRun run(FixtureTables(), dice, 1, {eSceneType::Elite, 1, 1}, {near, far}, {room}, 3000);
    // Load returns true with the report that completes the team, so the first member gets false.
    EXPECT_FALSE(run.Load(1));
    ASSERT_TRUE(run.Load(2));
    // All stand on z = 1.2 with the spitter at x = 1.0: one member is 1.6 away, the other 3.2 in
    // the same direction. The shot must therefore fly along +x.
    run.Move(1, {{}, {2.6f, 0, 1.2f}, 4, 1});
    run.Move(2, {{}, {4.2f, 0, 1.2f}, 4, 1});
    std::vector<CSceneEvent> told;
    for (int step = 0; step < 200; ++step) {
        run.Tick(0.05f);
        // Events are drained after each tick; 200 ticks make ten seconds.
        for (TeamRun::Told& event : run.TakeEvents()) {
            told.push_back(event.m_Event);
        }
    }
    std::optional<CSceneEventAddBullet> shot;
    std::set<int> deleted;
    std::map<int, int> blows;
    for (const CSceneEvent& event : told) {
        // Keeps the first bullet only, whose direction and end are checked below.
        if (const auto* added = std::get_if<CSceneEventAddBullet>(&event); added && !shot) {
            shot = *added;
        } else if (const auto* gone = std::get_if<CSceneEventDeleteBullet>(&event)) {
            deleted.insert(gone->m_iEntityID);
        } else if (const auto* hp = std::get_if<CSceneEventUpdateHP>(&event);
                   hp && hp->m_iDeltaHP < 0) {
            ++blows[hp->m_iEntityID];
        }
    }
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->m_iTemplateID, kSpit);
    EXPECT_GT(shot->m_vFireDirect.x, 0.9f) << "towards the nearer member";
    EXPECT_TRUE(deleted.contains(shot->m_iEntityID));
    EXPECT_GT(blows[near.m_Id], 0);
    // Looking up an entity that was never struck creates a count of 0, so this holds when the
    // farther member has no entry.
    EXPECT_EQ(blows[far.m_Id], 0);
    EXPECT_LT(run.MemberOf(1)->m_Hp, near.m_Attributes.m_MaxHp);
}

}  // namespace
}  // namespace lodestep::devserver
