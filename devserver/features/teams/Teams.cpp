/*
 * Keeps the teams in memory by id and serves the lobby's requests on them, knowing players by uin.
 * The first member of a team is its captain, and newcomers are added at the back. Changes are told
 * to the members, and those that show in the open list also to the watchers who have it open.
 * Anyone who departs goes through Drop, which also ends an empty team. A member who disconnects
 * during a team run keeps the place until a fresh arrival or ForgetOffline gives it up.
 */
#include "devserver/features/teams/Teams.h"

#include <algorithm>

#include "content/tables/Tables.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "devserver/features/dungeon/Dungeon.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep::devserver {
namespace {

constexpr size_t kEliteTeamSize = 2;
constexpr size_t kChieftainTeamSize = 3;
constexpr size_t kMostRecommended = 12;
// Team ids travel as int16 in the list.
constexpr int kHighestTeamId = 32767;
// For one who was in no team since the server started.
constexpr TeamStage kFirstTeamStage{static_cast<int>(eSceneType::Elite), 1};

bool IsEliteType(int mapType) {
    return mapType == static_cast<int>(eSceneType::Elite);
}

bool IsTeamType(int mapType) {
    return IsEliteType(mapType) || mapType == static_cast<int>(eSceneType::Chieftain);
}

// Any type but Elite gets the chieftain size. That holds because Create lets through just the two
// team types.
size_t SizeOf(const Team& team) {
    return IsEliteType(team.m_MapType) ? kEliteTeamSize : kChieftainTeamSize;
}

// Gives the columns that both boss tables share, so callers need not know which table a stage came
// from. Null for a type that cannot be played in a team.
const BossStageColumns* StageOf(const Tables& tables, int mapType, int mapIndex) {
    if (IsEliteType(mapType)) {
        return tables.EliteMapDropContianer().GetMapDropDescInfo(mapIndex);
    }
    if (IsTeamType(mapType)) {
        return tables.ChieftainMapDropContianer().GetMapDropDescInfo(mapIndex);
    }
    return nullptr;
}

bool Contains(const Team& team, int uin) {
    return std::ranges::find(team.m_Members, uin, &Team::Member::m_Uin) != team.m_Members.end();
}

}  // namespace

Teams::Teams(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Teams::List);
    realm.On(this, &Teams::StopWatching);
    realm.On(this, &Teams::Own);
    realm.On(this, &Teams::Create);
    realm.On(this, &Teams::Join);
    realm.On(this, &Teams::Leave);
    realm.On(this, &Teams::Kick);
    realm.On(this, &Teams::ChangeMap);
    realm.On(this, &Teams::Ready);
    realm.On(this, &Teams::Start);
    realm.On(this, &Teams::Recommend);
    realm.On(this, &Teams::Invite);
    realm.Events().m_Disconnected.Listen([this](Player& player) { Disconnected(player); });
    // Who comes back fresh from a team run it dropped out of has left the run, and with it the
    // team: its new client knows of neither and could join or form no other.
    realm.Events().m_Connected.Listen([this](Player& player, Arrival arrival) {
        // Someone who reconnects in any other way than fresh keeps the place in the team.
        if (Team* team = EditTeamOf(player.Uin()); team && arrival == Arrival::Fresh) {
            Drop(*team, player.Uin());
        }
    });
}

// The first match is the only one, because Create and Join refuse a player who is already in a
// team. Null means no team.
const Team* Teams::TeamOf(int uin) const {
    for (const auto& [id, team] : m_Teams) {
        if (Contains(team, uin)) {
            return &team;
        }
    }
    return nullptr;
}

// Reuses the const search. Casting the const away is sound, as the teams belong to this object,
// which is not const here.
Team* Teams::EditTeamOf(int uin) {
    return const_cast<Team*>(std::as_const(*this).TeamOf(uin));
}

// Guards the actions reserved for the captain, with separate messages for having no team and for
// not leading it.
Team& Teams::CaptainedTeam(const Player& player) {
    Team& team = Require(EditTeamOf(player.Uin()), "您不在队伍中");
    Require(team.Captain() == player.Uin(), "只有队长可以这样做");
    return team;
}

// Throws on the first thing that bars this account from the stage: its type, its existence, the
// level, then the day's count. With 3 runs a day, 2 used passes and 3 used is refused. Nothing is
// spent here, so it can be called as often as needed.
void Teams::RequireStage(const Account& account, int mapType, int mapIndex) const {
    const Tables& tables = m_Realm.GetTables();
    Require(IsTeamType(mapType), "这个副本不能组队");
    const BossStageColumns* stage = StageOf(tables, mapType, mapIndex);
    Require(stage != nullptr, "没有这个副本");
    Require(account.m_Level >= stage->m_level, "等级不足,无法进入这个副本");
    const GlobalDescContianer& globals = tables.GlobalDescContainer();
    const bool elite = IsEliteType(mapType);
    const int perDay = elite ? globals.GetEliteCountNum() : globals.GetChieftainCountNum();
    const int used = elite ? account.m_Elite.m_UsedToday : account.m_Chieftain.m_UsedToday;
    Require(used < perDay, "今天的次数已用完");
}

// Starts after the highest id in use and wraps round. After 7 comes 8; after 32767 the sum gives
// 32767 % 32767 + 1 = 1, and ids in use are stepped over. An id is never 0, which Own sends for
// "no team".
int Teams::NewTeamId() const {
    const int last = m_Teams.empty() ? 0 : m_Teams.rbegin()->first;
    for (int offset = 1; offset <= kHighestTeamId; ++offset) {
        const int id = (last + offset - 1) % kHighestTeamId + 1;
        if (!m_Teams.contains(id)) {
            return id;
        }
    }
    throw Refusal("队伍太多了,请稍后再试");
}

// The realm must still know every member, also one who is offline during a run, since names and
// levels are read from their accounts.
CSelfTeam Teams::Describe(const Team& team) const {
    CSelfTeam described{team.m_Id, team.m_MapType, team.m_MapIndex, {}};
    for (const Team::Member& member : team.m_Members) {
        const Account& account = m_Realm.FindPlayer(member.m_Uin)->Data();
        described.m_playerList.push_back({account.m_Uin, account.m_Level, account.m_TemplateId,
                                          account.m_RoleName, member.m_IsReady});
    }
    return described;
}

// The view for outsiders: characters and the captain's name, without uins or readiness. A change
// of readiness alone therefore needs no news to the watchers.
COtherTeam Teams::DescribeOpen(const Team& team) const {
    COtherTeam described{team.m_Id, team.m_MapType, team.m_MapIndex, {}, {}};
    for (const Team::Member& member : team.m_Members) {
        const Account& account = m_Realm.FindPlayer(member.m_Uin)->Data();
        described.m_templateIDList.push_back(account.m_TemplateId);
    }
    described.m_strOwnerName = m_Realm.FindPlayer(team.Captain())->Data().m_RoleName;
    return described;
}

void Teams::TellMembers(const Team& team) {
    const CNotifyTeamInfo news{Describe(team)};
    for (const Team::Member& member : team.m_Members) {
        m_Realm.FindPlayer(member.m_Uin)->Send(news);
    }
}

void Teams::TellWatchers(const CTeamEvent& event) {
    const CNotifyTeamEvent news{{event}};
    for (const int uin : m_Watchers) {
        // A watcher whom the realm no longer finds is passed over.
        if (Player* watcher = m_Realm.FindPlayer(uin)) {
            watcher->Send(news);
        }
    }
}

// A member who opens the list is told its team as it now stands, after the list: the team screen
// may have missed the news of it while it was hidden or away from the town.
CResponseGetTeamList Teams::List(Player& player, const CRequestGetTeamList&) {
    // The player gets team events from now on, until StopWatching or a disconnect.
    m_Watchers.insert(player.Uin());
    CResponseGetTeamList reply;
    for (const auto& [id, team] : m_Teams) {
        reply.m_teamList.push_back(DescribeOpen(team));
    }
    if (const Team* own = TeamOf(player.Uin())) {
        player.Send(CNotifyTeamInfo{Describe(*own)});
    }
    return reply;
}

CResponseCloseTeamEvent Teams::StopWatching(Player& player, const CRequestCloseTeamEvent&) {
    m_Watchers.erase(player.Uin());
    return {};
}

// Without a team: no members, and the stage of the player's last team, on which the team screen
// opens its list.
CResponseGetSelfTeam Teams::Own(Player& player, const CRequestGetSelfTeam&) {
    CResponseGetSelfTeam reply;
    if (const Team* team = TeamOf(player.Uin())) {
        reply.m_stTeam = Describe(*team);
    } else {
        // Drop records the stage whenever a player departs from a team, so this outlasts the team
        // itself.
        const auto last = m_LastStages.find(player.Uin());
        const TeamStage stage = last != m_LastStages.end() ? last->second : kFirstTeamStage;
        reply.m_stTeam = {0, stage.m_MapType, stage.m_MapIndex, {}};
    }
    return reply;
}

CResponseCreateTeam Teams::Create(Player& player, const CRequestCreateTeam& request) {
    Require(!TeamOf(player.Uin()), "您已经在队伍中了");
    RequireStage(player.Data(), request.m_iMapType, request.m_iMapIndex);

    const int id = NewTeamId();
    Team& team = m_Teams[id];
    // The captain starts as not ready, and Start does not ask for it.
    team = {id, request.m_iMapType, request.m_iMapIndex, {{player.Uin(), false}}};
    TellMembers(team);
    TellWatchers(CTeamEventAddTeam{DescribeOpen(team)});
    return {{}, team.m_MapType, team.m_MapIndex};
}

CResponseJoinTeam Teams::Join(Player& player, const CRequestJoinTeam& request) {
    Require(!TeamOf(player.Uin()), "您已经在队伍中了");
    const auto found = m_Teams.find(request.m_iTeamID);
    Require(found != m_Teams.end(), "队伍已经解散了");
    Team& team = found->second;
    // An elite team with 2 members is full, while a chieftain team takes a third.
    Require(team.m_Members.size() < SizeOf(team), "队伍已满");
    // The newcomer is judged by the team's present stage, which the captain may have changed since
    // the list was sent.
    RequireStage(player.Data(), team.m_MapType, team.m_MapIndex);

    // Added at the back, since the front place makes the captain.
    team.m_Members.push_back({player.Uin(), false});
    TellMembers(team);
    const COtherTeam open = DescribeOpen(team);
    TellWatchers(CTeamEventUpdateTeam{team.m_Id, open.m_strOwnerName, open.m_templateIDList});
    return {{}, team.m_Id};
}

// Takes a member out, for whatever reason. The team may be gone afterwards, so callers must not
// touch the reference after this call. When the captain goes, the next in order of joining moves
// to the front and takes over.
void Teams::Drop(Team& team, int uin) {
    // Noted first, while the team is certain to exist.
    m_LastStages[uin] = {team.m_MapType, team.m_MapIndex};
    std::erase_if(team.m_Members,
                  [uin](const Team::Member& member) { return member.m_Uin == uin; });
    if (team.m_Members.empty()) {
        // The id is copied because erasing destroys the team that the reference leads to, and the
        // watchers are told afterwards.
        const int id = team.m_Id;
        m_Teams.erase(id);
        TellWatchers(CTeamEventDeleteTeam{id});
        return;
    }
    // A new captain has nothing to be ready for.
    team.m_Members.front().m_IsReady = false;
    TellMembers(team);
    const COtherTeam open = DescribeOpen(team);
    TellWatchers(CTeamEventUpdateTeam{team.m_Id, open.m_strOwnerName, open.m_templateIDList});
}

CResponseLeaveTeam Teams::Leave(Player& player, const CRequestLeaveTeam&) {
    Team& team = Require(EditTeamOf(player.Uin()), "您不在队伍中");
    Drop(team, player.Uin());
    return {};
}

CResponseKickTeamPlayer Teams::Kick(Player& player, const CRequestKickTeamPlayer& request) {
    Team& team = CaptainedTeam(player);
    Require(request.m_iDstUin != player.Uin(), "不能把自己移出队伍");
    // Without this check Drop would record a last stage for a stranger and send the team news of
    // no change.
    Require(Contains(team, request.m_iDstUin), "对方不在您的队伍中");

    // The remaining members hear of it first, then the one who was removed. From here on the code
    // uses the request, not the team.
    Drop(team, request.m_iDstUin);
    if (Player* kicked = m_Realm.FindPlayer(request.m_iDstUin)) {
        kicked->Send(CNotifyLeaveTeam{1, "您已被队长移出队伍"});
    }
    return {{}, request.m_iDstUin};
}

CResponseUpdateTeamMap Teams::ChangeMap(Player& player, const CRequestUpdateTeamMap& request) {
    Team& team = CaptainedTeam(player);
    // The size of a team follows from its type, so turning a chieftain team of 3 into an elite one
    // would exceed the limit of 2.
    Require(request.m_iMapType == team.m_MapType, "不能更换副本类型");
    // Everyone is checked before the index changes, so one member who may not enter leaves the
    // team on its old stage.
    for (const Team::Member& member : team.m_Members) {
        RequireStage(m_Realm.FindPlayer(member.m_Uin)->Data(), request.m_iMapType,
                     request.m_iMapIndex);
    }

    team.m_MapIndex = request.m_iMapIndex;
    TellMembers(team);
    TellWatchers(CTeamEventUpdateMapInfo{team.m_Id, team.m_MapType, team.m_MapIndex});
    return {{}, team.m_MapType, team.m_MapIndex};
}

CResponseUpdateTeamState Teams::Ready(Player& player, const CRequestUpdateTeamState& request) {
    Team& team = Require(EditTeamOf(player.Uin()), "您不在队伍中");
    Require(team.Captain() != player.Uin(), "队长不需要准备");
    // The search cannot fail, because the team was found by this very uin.
    std::ranges::find(team.m_Members, player.Uin(), &Team::Member::m_Uin)->m_IsReady =
        request.m_isReady;
    TellMembers(team);
    return {{}, request.m_isReady};
}

// The reply goes first, then every member loads the run; the team stays together for afterwards,
// nobody ready.
CResponseTeamStartGame Teams::Start(Player& player, const CRequestTeamStartGame&) {
    Team& team = CaptainedTeam(player);
    Require(team.m_Members.size() > 1, "队伍至少需要两名玩家");
    // Skips the captain at the front. A chieftain team may start with two members, as long as the
    // second is ready.
    Require(std::ranges::all_of(team.m_Members.begin() + 1, team.m_Members.end(),
                                &Team::Member::m_IsReady),
            "还有队员没有准备");
    std::vector<int> uins;
    for (const Team::Member& member : team.m_Members) {
        // Checked again for each member, since the day's count may have been used up after
        // joining, for instance by an earlier run of this same team.
        RequireStage(m_Realm.FindPlayer(member.m_Uin)->Data(), team.m_MapType, team.m_MapIndex);
        uins.push_back(member.m_Uin);
    }
    // Not null here: RequireStage has just accepted the same type and index for the members.
    const BossStageColumns* stage = StageOf(m_Realm.GetTables(), team.m_MapType, team.m_MapIndex);
    m_Realm.Get<Dungeon>().StartTeamRun(
        uins, {static_cast<eSceneType>(team.m_MapType), stage->m_chapterId, team.m_MapIndex});
    // Readiness holds for one run, so another start needs the members to confirm again.
    for (Team::Member& member : team.m_Members) {
        member.m_IsReady = false;
    }
    return {};
}

CResponseTeamInviteRecommend Teams::Recommend(Player& player, const CRequestTeamInviteRecommend&) {
    // Any member may ask for suggestions or send invitations, not just the captain.
    const Team& team = Require(TeamOf(player.Uin()), "您不在队伍中");
    const BossStageColumns* stage = StageOf(m_Realm.GetTables(), team.m_MapType, team.m_MapIndex);
    CResponseTeamInviteRecommend reply;
    for (const Player& other : m_Realm.Players()) {
        const Account& account = other.Data();
        // The asking player is left out without a test of its own, being in a team already. The
        // day's count is not looked at, so someone suggested here can still be refused in Join.
        const bool fits = other.IsOnline() && account.HasRole() && !TeamOf(other.Uin()) &&
                          (!stage || account.m_Level >= stage->m_level);
        if (fits && reply.m_astPlayerList.size() < kMostRecommended) {
            reply.m_astPlayerList.push_back(
                {account.m_Uin, account.m_TemplateId, account.m_Level, account.m_RoleName});
        }
    }
    return reply;
}

// An invitation reserves no place and changes nothing in the team. The invited player must still
// pass the checks in Join, where the team may meanwhile be full or gone.
CResponseTeamInvite Teams::Invite(Player& player, const CRequestTeamInvite& request) {
    const Team& team = Require(TeamOf(player.Uin()), "您不在队伍中");
    Player* invitee = m_Realm.FindPlayer(request.m_iDstUin);
    Require(invitee != nullptr && invitee->IsOnline(), "对方不在线");
    Require(invitee != &player, "不能邀请自己");
    Require(!TeamOf(invitee->Uin()), "对方已经在队伍中了");
    Require(team.m_Members.size() < SizeOf(team), "队伍已满");

    invitee->Send(CNotifyTeamInvite{player.Uin(), player.Data().m_RoleName, team.m_Id,
                                    team.m_MapType, team.m_MapIndex});
    return {{}, invitee->Uin()};
}

void Teams::Disconnected(Player& player) {
    m_Watchers.erase(player.Uin());
    // Dropping out of a run must not cost the place in the team, as the player may come back to
    // it.
    if (m_Realm.Get<Dungeon>().TeamRunOf(player)) {
        return;
    }
    if (Team* team = EditTeamOf(player.Uin())) {
        Drop(*team, player.Uin());
    }
}

// Gives up the places of those listed who are still offline; anyone back online stays. The team is
// looked up afresh for each uin, because dropping one member may have ended it. With two offline
// members in a team of two, the first drop leaves one and the second deletes the team.
void Teams::ForgetOffline(const std::vector<int>& uins) {
    for (const int uin : uins) {
        const Player* player = m_Realm.FindPlayer(uin);
        Team* team = EditTeamOf(uin);
        if (team && player && !player->IsOnline()) {
            Drop(*team, uin);
        }
    }
}

}  // namespace lodestep::devserver
