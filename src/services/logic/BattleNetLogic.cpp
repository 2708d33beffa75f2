/*
 * Links dungeon runs to the game server and to the scene logic manager. Loading makes this object
 * the manager's host and forwards the scene message ids to it; the manager calls back through the
 * private overrides to send bodies, change the game state or update the account. Outgoing calls
 * take two routes: requests go to the game connection directly, while player commands fill a
 * shared action object and hand it to the manager.
 */
#include "services/logic/BattleNetLogic.h"

#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/LogicEventDispatcher.h"
#include "net/account/GameChar.h"
#include "protocol/CommonProto.h"
#include "protocol/scene/SceneRequests.h"
#include "scene/SceneLogicManager.h"
#include "scene/UserActions.h"
#include "services/ServicePresenter.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

namespace {

// The server expects this template in the load report, whatever the role.
constexpr int kReportedTemplateID = 1;

// Passes the shared action on as it stands, so a caller must fill in its fields first.
template <class Action>
void Command() {
    SceneLogicManager::Instance().OnUserAction(CUserAction::Shared<Action>());
}

// The id written here reaches the manager because Shared gives the same object again when Command
// asks for it.
template <class Action>
void CommandOn(int entityID) {
    CUserAction::Shared<Action>().m_iEntityID = entityID;
    Command<Action>();
}

// ListenForSuccess turns a refused revival into a floating tip, so this runs for result 0 alone
// and changes no state.
void ResRevive(const CResponseSceneRevive&) {
    Debuger::Log("----复活成功----");
}

}  // namespace

// The manager has held a pointer to this object since OnLoad; clearing it keeps that pointer from
// outliving the object.
BattleNetLogic::~BattleNetLogic() {
    SceneLogicManager::Instance().SetHost(nullptr);
}

// The host is set before the listeners exist, so the manager has its way out by the time a scene
// message reaches it. Each listener captures its own id, since one manager call serves them all.
void BattleNetLogic::OnLoad() {
    SceneLogicManager::Instance().SetHost(this);
    for (const NetMessageID id : SceneLogicManager::MessageIds()) {
        NetMessageDispatcher::Instance().AddListener(id, [id](ByteSpan body) {
            SceneLogicManager::Instance().OnMessage(id, body);  // reports a malformed body itself
            return true;
        });
    }
    ListenForSuccess(ResRevive);
}

// SendOwn puts the own uin first: for uin 7, chapter 2 and map 1 the request is built from {7, 2,
// 1}.
void BattleNetLogic::RequestCommonChallenge(int chapterID, int mapIdx) {
    SendOwn<CRequestCommonChallenge>(chapterID, mapIdx);
}

void BattleNetLogic::RequestEliteChallenge(int mapIdx) {
    SendOwn<CRequestEliteChallenge>(mapIdx);
}

// `worldId` changes meaning with `num`: with worldId 3, one player asks for map 1 of chapter 3,
// and two players ask for elite map 3.
void BattleNetLogic::ReqSceneMatch(int num, int worldId) {
    if (num == 1) {
        RequestCommonChallenge(worldId, 1);
    } else {
        RequestEliteChallenge(worldId);
    }
}

void BattleNetLogic::ReqSceneLoadedProgress() {
    SendOwn<RequestSceneLoadedProgress>(kReportedTemplateID);
    Debuger::Log("------ReqSceneLoaded--------");
}

// The way out of a run's result, which must not be lost with a link that is down.
void BattleNetLogic::CSReqLeaveScene() {
    NetworkManager::Instance().GameNet().SendOrHold(NetMessageID::MSG_LEAVE_SCENE, CommonProto());
}

void BattleNetLogic::RequestGameGuide() {
    SendToGameServer(NetMessageID::MSG_SCENE_GAME_GUIDE, CommonProto());
}

void BattleNetLogic::RequestGetAttrInfo() {
    SendOwn<CRequestGetAttrInfo>();
}

// Unlike the SendOwn requests, this one carries no uin, just the entity.
void BattleNetLogic::ReqRevive(int iEntityID) {
    SendToGameServer(CRequestSceneRevive{iEntityID});
}

void BattleNetLogic::RequestJumpToServer() {
    Command<CUserJumpAction>();
}

void BattleNetLogic::RequestSkillToServer(int skillID, const Vector3& vecPos, Vector2 dir) {
    Cast(skillID, vecPos, dir, false);
}

void BattleNetLogic::RequestAimedSkillToServer(int skillID, const Vector3& vecPos, Vector2 dir) {
    Cast(skillID, vecPos, dir, true);
}

// All four fields are written on every cast because the action object is shared. Leaving out the
// aimed flag, for instance, would let an ordinary cast inherit it from an aimed one before it.
void BattleNetLogic::Cast(int skillID, const Vector3& vecPos, Vector2 dir, bool isAimed) {
    auto& cast = CUserAction::Shared<CUserCastSkillAction>();
    cast.m_iSkillID = skillID;
    cast.m_vCastPos = vecPos;
    cast.m_vCastDirect = dir;
    cast.m_bAimed = isAimed;
    Command<CUserCastSkillAction>();
}

// `entityID` names a scene entity in the first three cases and a potion in the last, which has a
// field of its own. Idle, Move, Jump, Attack and UseBomb do nothing here; jumps and skills have
// their own methods.
void BattleNetLogic::RequestCommon(ActionOperationEnum eActionID, int entityID) {
    switch (eActionID) {
        case ActionOperationEnum::OpenChest:
            CommandOn<CUserOpenChestAction>(entityID);
            break;
        case ActionOperationEnum::OpenDoor:
            CommandOn<CUserOpenDoorAction>(entityID);
            break;
        case ActionOperationEnum::OpenIronLock:
            CommandOn<CUserOpenIronWallAction>(entityID);
            break;
        case ActionOperationEnum::UsePotion:
            CUserAction::Shared<CUserUsePotionAction>().m_iPotionID = entityID;
            Command<CUserUsePotionAction>();
            break;
        default:
            break;
    }
}

void BattleNetLogic::PickUpItem(int iEntityID) {
    CommandOn<CUserPickUpItemAction>(iEntityID);
}

void BattleNetLogic::RequestBuyShopGoods(int entityID) {
    CommandOn<CUserBuyShopGoodsAction>(entityID);
}

void BattleNetLogic::RequestAltarRoomPray(int prayType) {
    CUserAction::Shared<CUserAltarPrayAction>().m_iPrayType = prayType;
    Command<CUserAltarPrayAction>();
}

void BattleNetLogic::RequestSceneUsePortal() {
    Command<CUserUsePortalAction>();
}

void BattleNetLogic::BubbleFlowerInteract(int iEntityID) {
    CommandOn<CUserInteractAction>(iEntityID);
}

void BattleNetLogic::CancelStun() {
    Command<CUserCancelStunAction>();
}

void BattleNetLogic::SceneGameBalance() {
    Command<CUserRequestBalanceAction>();
}

void BattleNetLogic::Send(NetMessageID id, ByteSpan body) {
    NetworkManager::Instance().GameNet().SendBody(id, body);
}

void BattleNetLogic::StartLoadScene() {
    ServicePresenter::Instance().InitBattleData();
    GameFlow::Instance().EnterGameState(GameStateId::GameBattle);
}

// Refusing a scene is the same request as leaving one, so it too is held while the link is down.
void BattleNetLogic::RefuseLoadScene() {
    CSReqLeaveScene();
}

// The id is stored before the event goes out, so listeners already read the new scene. The game
// login sends this id as well, and OnEnterGameResp compares it with the server's to recognise a
// resumed run.
void BattleNetLogic::NotifySceneEnter(int sceneID) {
    GamePlayer::SetSceneID(sceneID);
    SendLogicEvent(LogicEventType::EnterBattleScene);
    Debuger::Log("------通知可以进入战斗---SCNotifySceneEnter---");
}

void BattleNetLogic::NotifyGameCancel() {
    GameFlow::Instance().EnterGameState(GameStateId::GameMenu);
}

void BattleNetLogic::EnterRoomReq(int roomID) {
    NetLogic<PlayerNetLogic>().EnterRoomReq(roomID);
}

// Without an account model the attributes are dropped, not kept for later.
void BattleNetLogic::UpdateAttrDefine(const CResponseGetAttrInfo& attrInfo) {
    if (GameChar* account = GamePlayer::Instance()) {
        account->UpdateAttrDefine(attrInfo);
    }
}

}  // namespace lodestep
