// Dungeon runs, solo and in a team: the challenge or the team's start, the load, the run's reports
// and requests, and the balance that saves its stars and awards to the account.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "devserver/features/dungeon/SoloRun.h"
#include "devserver/features/dungeon/TeamRun.h"
#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"

namespace lodestep::devserver {

class Dungeon : public Feature {
public:
    explicit Dungeon(Realm& realm);

    // The run that the player is in, over or not; null outside one.
    SoloRun* RunOf(const Player& player);
    // The team run that the player is in, over or not; null outside one.
    TeamRun* TeamRunOf(const Player& player);

    // Every member, the captain first, loads the stage in the server's scene mode. Refuses, before
    // anything changes, a stage that one of them may not enter.
    void StartTeamRun(const std::vector<int>& uins, const Stage& stage);

private:
    CResponseCommonChallenge ChallengeCommon(Player& player,
                                             const CRequestCommonChallenge& request);
    CResponseEliteChallenge ChallengeElite(Player& player, const CRequestEliteChallenge& request);
    void ChallengeTutorial(Player& player, const CommonProto&);
    ResponseSceneLoadedProgress Loaded(Player& player, const RequestSceneLoadedProgress& request);
    void Act(Player& player, const CRequestSoloAction& report);
    CResponsePickUpItem PickUp(Player& player, const CRequestPickUpItem& request);
    ResponseCommonToClint OpenChest(Player& player, const CRequestUseKey& request);
    ResponseCommonToClint OpenDoor(Player& player, const CRequestUseKey& request);
    void OpenIronWall(Player& player, const CRequestUseKey& request);
    ResponseCommonToClint UsePotion(Player& player, const CRequestUsePotion& request);
    ResponseCommonToClint Buy(Player& player, const CRequestBuyGoods& request);
    ResponseAltarPray Pray(Player& player, const RequestAltarPray& request);
    ResponseCommonToClint UsePortal(Player& player, const CommonProto&);
    void Quit(Player& player, const CommonProto&);
    CResponseSceneRevive Revive(Player& player, const CRequestSceneRevive& request);
    void Interact(Player& player, const CRequestSceneInteract& request);
    ResponseLeaveScene Leave(Player& player, const CommonProto&);
    void Obey(Player& player, ConsoleCommand& command);

    void Start(Player& player, const Stage& stage);
    Runner RunnerOf(const Player& player) const;
    // Moves the player out of the town and into the run, which starts loading.
    void Launch(Player& player, std::unique_ptr<SoloRun> run);
    Dice Roller() const;
    // Refused when the tables cannot give the stage its rooms. The ids of the run's objects
    // start at `nextId` after them.
    std::vector<LaidRoom> LayOut(const Stage& stage, int& nextId);
    SoloRun& LiveRun(Player& player);
    // Answers a request whose reply carries the entity, and sends what the run has to tell.
    ResponseCommonToClint Answer(Player& player, int entityId,
                                 const std::optional<std::string>& failure);
    // Asks the run, unless it is over, on behalf of such a request.
    ResponseCommonToClint Ask(Player& player, int entityId,
                              std::optional<std::string> (SoloRun::*request)(int));
    void Flush(Player& player, SoloRun& run);
    void Balance(Player& player, SoloRun& run, bool won);
    void Award(Player& player, const Stage& stage, const RunResult& result);
    // Sends a finished run's result again, for a client whose link lost it.
    void Remind(Player& player);
    void End(Player& player);

    // The team run's side of the requests above.
    void LoadedInTeam(Player& player, TeamRun& run);
    void EnterIfBegun(TeamRun& run, bool begun);
    void Move(Player& player, const RequestMoveOperation& move);
    void Roll(Player& player, const CRequestRollOperation& roll);
    void ActInTeam(Player& player, const CRequestServerAction& report);
    void LeaveTeamRun(Player& player);
    void QuitTeamRun(Player& player, TeamRun& run);
    void Reconnected(Player& player, TeamRun& run);
    bool IsOutOf(const Player& player, const TeamRun& run) const;
    // Sends what the run has to tell, then settles a run that has ended.
    void FlushTeam(TeamRun& run);
    void Settle(TeamRun& run);
    // Once no member is left in it.
    void EndTeamRunOnceEmpty(int sceneId);
    void EndTeamRun(int sceneId);

    Realm& m_Realm;
    StagePlans m_Plans;
    // A finished run's result, kept until the player leaves the run.
    struct Outcome {
        NotifyGameBalance m_Notice;
        NetMessageID m_Id;
    };

    // By uin.
    std::map<int, std::unique_ptr<SoloRun>> m_Runs;
    // By scene id; and the scene id of each member's, until the member leaves it.
    std::map<int, std::unique_ptr<TeamRun>> m_TeamRuns;
    std::map<int, int> m_TeamRunOf;
    // Team runs that have been balanced, by scene id.
    std::set<int> m_Settled;
    std::map<int, Outcome> m_Outcomes;
    int m_LastSceneId = 0;
};

}  // namespace lodestep::devserver
