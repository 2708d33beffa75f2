// Solo dungeon runs: the challenge, the load, the run's reports and requests, and the balance that
// saves its stars and awards to the account.
#pragma once

#include <map>
#include <memory>

#include "devserver/features/dungeon/SoloRun.h"
#include "devserver/realm/Realm.h"
#include "protocol/CommonProto.h"
#include "protocol/scene/SceneRequests.h"

namespace lodestep::devserver {

class Dungeon : public Feature {
public:
    explicit Dungeon(Realm& realm);

    // The run that the player is in, over or not; null outside one.
    SoloRun* RunOf(const Player& player);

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
    void Obey(Player& player, const ConsoleCommand& command);

    void Start(Player& player, const Stage& stage);
    Runner RunnerOf(const Player& player) const;
    // Moves the player out of the town and into the run, which starts loading.
    void Launch(Player& player, std::unique_ptr<SoloRun> run);
    SoloRun& LiveRun(Player& player);
    // Answers a request whose reply carries the entity, and sends what the run has to tell.
    ResponseCommonToClint Answer(Player& player, int entityId,
                                 const std::optional<std::string>& failure);
    void Flush(Player& player, SoloRun& run);
    void Balance(Player& player, SoloRun& run, bool won);
    void End(Player& player);

    Realm& m_Realm;
    StagePlans m_Plans;
    // By uin.
    std::map<int, std::unique_ptr<SoloRun>> m_Runs;
    int m_LastSceneId = 0;
};

}  // namespace lodestep::devserver
