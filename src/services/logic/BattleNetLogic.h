// The net logic of dungeon runs. It hands the scene messages and the player's commands to the scene
// logic manager, and is that manager's way to the connection and the game states.
#pragma once

#include "engine/base/Math.h"
#include "net/BaseNetLogic.h"
#include "net/NetLogicManager.h"
#include "scene/SceneHost.h"

namespace lodestep {

enum class ActionOperationEnum {
    Idle,
    Move,
    Jump,
    Attack,
    UseBomb,
    OpenChest,
    OpenDoor,
    UsePotion,
    OpenIronLock,
};

class BattleNetLogic : public BaseNetLogic, public SceneHost {
public:
    ~BattleNetLogic() override;

    // Requests.
    void RequestCommonChallenge(int chapterID, int mapIdx);
    void RequestEliteChallenge(int mapIdx);
    // For one player the first map of chapter `worldId`; for more, the elite map `worldId`.
    void ReqSceneMatch(int num, int worldId);
    void ReqSceneLoadedProgress();
    void CSReqLeaveScene();
    void RequestGameGuide();
    void RequestGetAttrInfo();
    void ReqRevive(int iEntityID);

    // Commands. The running simulation decides what, if anything, goes to the server.
    void RequestJumpToServer();
    void RequestSkillToServer(int skillID, const Vector3& vecPos, Vector2 dir);
    // The same, thrown along `dir` (x, z) wherever the role faces or walks: the town's aim stick.
    void RequestAimedSkillToServer(int skillID, const Vector3& vecPos, Vector2 dir);
    // Opens the chest, door or iron lock `entityID`, or drinks the potion of that id.
    void RequestCommon(ActionOperationEnum eActionID, int entityID);
    void PickUpItem(int iEntityID);
    void RequestBuyShopGoods(int entityID);
    void RequestAltarRoomPray(int prayType);
    void RequestSceneUsePortal();
    void BubbleFlowerInteract(int iEntityID);
    void CancelStun();
    void SceneGameBalance();

private:
    static void Cast(int skillID, const Vector3& vecPos, Vector2 dir, bool isAimed);
    void OnLoad() override;

    void Send(NetMessageID id, ByteSpan body) override;
    void StartLoadScene() override;
    void RefuseLoadScene() override;
    void NotifySceneEnter(int sceneID) override;
    void NotifyGameCancel() override;
    void EnterRoomReq(int roomID) override;
    void UpdateAttrDefine(const CResponseGetAttrInfo& attrInfo) override;
};

}  // namespace lodestep
