/*
 * Dispatches one player command by its action id. Rolls, casts and stun cancels go to the own
 * role's command queue; the rest become server requests, most of them carrying the role's current
 * position. The handler waits for no answer and changes no scene data itself apart from what the
 * role or a touched object does. The action id also tells which concrete action type is read, so
 * the two have to agree.
 */
#include "scene/events/UserActionHandler.h"

#include "protocol/CommonProto.h"
#include "protocol/scene/SceneRequests.h"
#include "scene/SceneLogic.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

void UserActionHandler::Apply(CUserAction& action) {
    // While the scene loads there is no role to command, but the run can already be given up.
    if (!m_scene.HasSelfRole() && action.m_eActionID != eUserActionID::RequestBalance) {
        return;
    }
    RoleCommands& role = m_scene.GetSelfRole().Commands();
    const Vector3& position = m_scene.GetSelfPos();
    switch (action.m_eActionID) {
        // Each case returns at once, so one call handles one command. An id without a case falls
        // out of the switch and does nothing.
        case eUserActionID::Jump:
            return role.RequestRoll();  // in a dungeon the jump button rolls
        case eUserActionID::CastSkill:
            return OnUserCastSkill(*action.As<CUserCastSkillAction>());
        case eUserActionID::CancelStun:
            return role.RequestCancelStun();
        case eUserActionID::OpenChest:
            return UseKey(NetMessageID::MSG_SCENE_OPEN_CHEST,
                          action.As<CUserOpenChestAction>()->m_iEntityID);
        case eUserActionID::OpenDoor:
            return UseKey(NetMessageID::MSG_SCENE_OPEN_DOOR,
                          action.As<CUserOpenDoorAction>()->m_iEntityID);
        case eUserActionID::OpenIronWall:
            return UseKey(NetMessageID::MSG_SCENE_OPEN_IRON_WALL,
                          action.As<CUserOpenIronWallAction>()->m_iEntityID);
        case eUserActionID::UsePotion:
            return m_scene.Send(
                CRequestUsePotion{action.As<CUserUsePotionAction>()->m_iPotionID, position});
        case eUserActionID::PickUpItem:
            return m_scene.Send(
                CRequestPickUpItem{{action.As<CUserPickUpItemAction>()->m_iEntityID}, position});
        case eUserActionID::BuyShopGoods:
            return m_scene.Send(
                CRequestBuyGoods{action.As<CUserBuyShopGoodsAction>()->m_iEntityID, position});
        case eUserActionID::AltarPray:
            return m_scene.Send(RequestAltarPray{action.As<CUserAltarPrayAction>()->m_iPrayType});
        case eUserActionID::Interact:
            return OnUserInteract(*action.As<CUserInteractAction>());
        case eUserActionID::UsePortal:
            // The message id says everything here, so the body is an empty message.
            return m_scene.Send(NetMessageID::MSG_SCENE_USE_PORTAL, CommonProto());
        case eUserActionID::RequestBalance:
            return m_scene.Send(NetMessageID::MSG_SCENE_REQUEST_BALANCE, CommonProto());
    }
}

// A cast goes where the player steers, or else straight ahead.
void UserActionHandler::OnUserCastSkill(CUserCastSkillAction& action) {
    CGameXRole& role = m_scene.GetSelfRole();
    // The facing is a 3D vector but a cast is aimed on the ground, so x and z become the two
    // components and the height is dropped.
    const Vector2 ahead(role.GetFace().x, role.GetFace().z);
    // The direction is written into the caller's action, which is why `Apply` takes it by
    // non-const reference. It has to be set before the action is handed to the role.
    action.m_vCastDirect = m_scene.View().GetSelfDirection().value_or(ahead);
    role.Commands().RequestCastSkill(action);
}

void UserActionHandler::OnUserInteract(const CUserInteractAction& action) {
    CGameXSceneObject* object = m_scene.GetSceneObject(action.m_iEntityID);
    // The object reacts locally first and decides whether the server hears of it. An unknown id or
    // a refusal sends nothing.
    if (object != nullptr && object->UserInteract()) {
        m_scene.Send(CRequestSceneInteract{action.m_iEntityID});
    }
}

// Chests, doors and iron walls share one request body and differ just in the message id. The
// position is read at the moment of sending.
void UserActionHandler::UseKey(NetMessageID id, int entityID) {
    m_scene.Send(id, CRequestUseKey{entityID, m_scene.GetSelfPos()});
}

}  // namespace lodestep
