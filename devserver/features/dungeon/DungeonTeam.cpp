// The team runs of the dungeon feature: the start, the load, what members report, who comes and
// goes, and the balance that every member gets.
#include "devserver/features/Town.h"
#include "devserver/features/dungeon/Dungeon.h"
#include "devserver/features/dungeon/StageProgress.h"
#include "devserver/features/teams/Teams.h"
#include "engine/base/Log.h"

namespace lodestep::devserver {

TeamRun* Dungeon::TeamRunOf(const Player& player) {
    const auto scene = m_TeamRunOf.find(player.Uin());
    if (scene == m_TeamRunOf.end()) {
        return nullptr;
    }
    const auto run = m_TeamRuns.find(scene->second);
    return run == m_TeamRuns.end() ? nullptr : run->second.get();
}

void Dungeon::StartTeamRun(const std::vector<int>& uins, const Stage& stage) {
    std::vector<Player*> players;
    for (const int uin : uins) {
        Player* player = m_Realm.FindPlayer(uin);
        Require(player && player->IsOnline(), "有队员不在线");
        Require(!TeamRunOf(*player) && (!RunOf(*player) || RunOf(*player)->IsOver()),
                "有队员还在关卡中");
        StageProgress::RequireOpen(player->Data(), m_Realm.GetTables(), stage);
        players.push_back(player);
    }
    int nextId = 0;
    std::vector<LaidRoom> rooms = LayOut(stage, nextId);
    std::vector<Runner> runners;
    runners.reserve(players.size());
    for (const Player* player : players) {
        runners.push_back(RunnerOf(*player));
    }
    const int sceneId = ++m_LastSceneId;
    auto run = std::make_unique<TeamRun>(m_Realm.GetTables(), Roller(), sceneId, stage, runners,
                                         std::move(rooms), nextId);
    for (Player* player : players) {
        m_Runs.erase(player->Uin());
        m_Realm.Get<Town>().Leave(*player);
        Account& account = player->Edit();
        ++(stage.m_Kind == eSceneType::Elite ? account.m_Elite : account.m_Chieftain).m_UsedToday;
        player->m_SceneId = sceneId;
        player->Send(run->StartLoad(player->Uin()));
        m_TeamRunOf[player->Uin()] = sceneId;
    }
    Log::Info("Team run {} of stage {}-{} starts with {} members", sceneId, stage.m_Chapter,
              stage.m_Index, players.size());
    m_TeamRuns[sceneId] = std::move(run);
}

// The run begins once the last member has loaded: everyone is told of everyone.
void Dungeon::LoadedInTeam(Player& player, TeamRun& run) {
    Require(!run.IsStarted(), "已经进入关卡");
    EnterIfBegun(run, run.Load(player.Uin()));
}

// Also when the last one the others waited for has left or dropped before loading.
void Dungeon::EnterIfBegun(TeamRun& run, bool begun) {
    if (!begun) {
        FlushTeam(run);
        return;
    }
    const NotifyEnterScene enter = run.Enter();
    for (const TeamRun::Member& member : run.Members()) {
        if (Player* each = m_Realm.FindPlayer(member.m_Runner.m_Uin); each && !member.m_HasLeft) {
            each->Send(enter);
        }
    }
    FlushTeam(run);
}

void Dungeon::Move(Player& player, const RequestMoveOperation& move) {
    if (TeamRun* run = TeamRunOf(player)) {
        run->Move(player.Uin(), move);
        FlushTeam(*run);
    }
}

void Dungeon::Roll(Player& player, const CRequestRollOperation&) {
    if (TeamRun* run = TeamRunOf(player)) {
        run->Roll(player.Uin());
        FlushTeam(*run);
    }
}

void Dungeon::ActInTeam(Player& player, const CRequestServerAction& report) {
    TeamRun* run = TeamRunOf(player);
    if (!run) {
        return;
    }
    for (const CServerSceneAction& action : report.m_stActionList) {
        run->Act(player.Uin(), action);
    }
    FlushTeam(*run);
}

// A member who asks for the balance gives the run up alone: the others play on.
void Dungeon::QuitTeamRun(Player& player, TeamRun& run) {
    if (IsOutOf(player, run)) {
        Remind(player);
        return;
    }
    const TeamRun::Member* member = run.MemberOf(player.Uin());
    Require(member != nullptr, "不在关卡中");
    Award(player, run.GetStage(), run.ResultOf(player.Uin(), false));
    EnterIfBegun(run, run.Leave(player.Uin()));
}

void Dungeon::LeaveTeamRun(Player& player) {
    TeamRun* run = TeamRunOf(player);
    if (!run) {
        return;
    }
    const int sceneId = run->SceneId();
    m_TeamRunOf.erase(player.Uin());
    if (!m_Settled.contains(sceneId)) {
        EnterIfBegun(*run, run->Leave(player.Uin()));
    }
    EndTeamRunOnceEmpty(sceneId);
}

// Whose run is over, or who gave it up, has its result and no longer plays in it: one whose
// link was lost before the result came hears it again, on coming back and on asking.
bool Dungeon::IsOutOf(const Player& player, const TeamRun& run) const {
    const TeamRun::Member* member = run.MemberOf(player.Uin());
    return m_Settled.contains(run.SceneId()) || (member && member->m_HasLeft);
}

// One who dropped before the run began enters it first; everyone gets the run as it now is.
void Dungeon::Reconnected(Player& player, TeamRun& run) {
    if (IsOutOf(player, run)) {
        Remind(player);
        return;
    }
    const bool enters = run.ComeBack(player.Uin());
    if (!run.IsStarted()) {
        return;
    }
    if (enters) {
        player.Send(run.Enter());
    }
    player.Send(run.Replay());
    if (const TeamRun::Member* member = run.MemberOf(player.Uin())) {
        player.Send(member->RoleData());
    }
    FlushTeam(run);
}

void Dungeon::FlushTeam(TeamRun& run) {
    if (m_Settled.contains(run.SceneId())) {
        return;
    }
    for (const auto& [uin, spot] : run.TakeAmendments()) {
        if (Player* player = m_Realm.FindPlayer(uin)) {
            player->Send(NotifyAmendPosition{spot});
        }
    }
    const std::vector<TeamRun::Told> events = run.TakeEvents();
    for (const TeamRun::Member& member : run.Members()) {
        Player* player = m_Realm.FindPlayer(member.m_Runner.m_Uin);
        if (!player || member.m_HasLeft || !member.m_IsLoaded) {
            continue;
        }
        CNotifySceneEvent batch;
        for (const TeamRun::Told& told : events) {
            if (told.m_ExceptUin != player->Uin()) {
                batch.m_SceneEvent.push_back(told.m_Event);
            }
        }
        if (!batch.m_SceneEvent.empty()) {
            player->Send(batch);
        }
    }
    for (const int uin : run.TakeCountsChanged()) {
        const TeamRun::Member* member = run.MemberOf(uin);
        if (Player* player = m_Realm.FindPlayer(uin); player && member) {
            player->Send(member->RoleData());
        }
    }
    Settle(run);
}

// Everyone still in the run gets its balance, the same result for all; then the run is over.
void Dungeon::Settle(TeamRun& run) {
    const TeamRun::Outcome outcome = run.GetOutcome();
    if (outcome == TeamRun::Outcome::Going) {
        return;
    }
    const int sceneId = run.SceneId();
    m_Settled.insert(sceneId);
    std::vector<int> offline;
    for (const TeamRun::Member& member : run.Members()) {
        Player* player = m_Realm.FindPlayer(member.m_Runner.m_Uin);
        if (!player || member.m_HasLeft) {
            continue;
        }
        Award(*player, run.GetStage(),
              run.ResultOf(player->Uin(), outcome == TeamRun::Outcome::Won));
        if (!player->IsOnline()) {
            offline.push_back(player->Uin());
        }
    }
    // Who is away when it ends does not come back to it.
    for (const int uin : offline) {
        m_TeamRunOf.erase(uin);
        m_Realm.FindPlayer(uin)->m_SceneId = kNoScene;
    }
    m_Realm.Get<Teams>().ForgetOffline(offline);
    EndTeamRunOnceEmpty(sceneId);
}

void Dungeon::EndTeamRunOnceEmpty(int sceneId) {
    const bool anyoneLeft = std::ranges::any_of(
        m_TeamRunOf, [&](const auto& entry) { return entry.second == sceneId; });
    if (!anyoneLeft) {
        EndTeamRun(sceneId);
    }
}

void Dungeon::EndTeamRun(int sceneId) {
    std::erase_if(m_TeamRunOf, [&](const auto& entry) { return entry.second == sceneId; });
    m_Settled.erase(sceneId);
    m_TeamRuns.erase(sceneId);
}

}  // namespace lodestep::devserver
