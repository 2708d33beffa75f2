/*
 * Routes scene events in a team run by asking first whether the id belongs to a team-mate. If so,
 * the team-mate's own object takes the event; if not, adding, deleting, reviving and state changes
 * fall back to the own role or to the base handler. Position events drive team-mates and puppets
 * directly, and startle and pet events become actions of the player or pet concerned. The handler
 * keeps no state besides its reference to the scene.
 */
#include "scene/events/ServerEventHandler.h"

#include "core/GamePlayer.h"
#include "scene/ServerSceneLogic.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXOtherRole.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

// The same scene is bound twice: the base uses it as a general scene logic, this class as a team
// scene with its lookups for other roles and pets.
ServerEventHandler::ServerEventHandler(CServerSceneLogic& scene)
    : SceneEventHandler(scene), m_scene(scene) {}

void ServerEventHandler::OnAddRoleEvent(const CSceneEventAddRole& event) {
    const GameEntity& record = event.m_stRole;
    if (record.m_iEntityID == GamePlayer::PlayerID()) {
        // The own role is refilled in place, so references to it stay good.
        m_scene.GetSelfRole().Initialize(record);
    } else if (CGameXOtherRole* mate = m_scene.GetOtherRole(record.m_iEntityID);
               mate && !mate->IsOffline()) {
        mate->Initialize(record);
    } else {
        // Reached for an unknown id and also for a team-mate who was offline, so one who returns
        // is shown anew instead of being just refilled.
        m_scene.ShowOtherRole(record);
    }
}

void ServerEventHandler::OnDeleteEntityEvent(const CSceneEventDeleteEntity& event) {
    if (CGameXOtherRole* mate = m_scene.GetOtherRole(event.m_iEntityID)) {
        m_scene.TakeOffOtherRole(*mate);
    } else {
        SceneEventHandler::OnDeleteEntityEvent(event);
    }
}

void ServerEventHandler::OnReviveEvent(const CSceneEventRevive& event) {
    if (CGameXOtherRole* mate = m_scene.GetOtherRole(event.m_stRole.m_iEntityID)) {
        mate->Initialize(event.m_stRole);
        // After `Initialize`, so that the revival is shown for a role that already has its new
        // values.
        ShowRevived(*mate);
    } else {
        SceneEventHandler::OnReviveEvent(event);
    }
}

void ServerEventHandler::OnUpdateStateEvent(const CSceneEventUpdateState& event) {
    if (CGameXOtherRole* mate = m_scene.GetOtherRole(event.m_iEntityID)) {
        mate->OnUpdateStateEvent(event);
        return;
    }
    // The shake depends on the kind of object, not on the state in the event. The lookup comes
    // before the base handler runs, and the pointer is not used after it.
    const CGameXSceneObject* object = m_scene.GetSceneObject(event.m_iEntityID);
    if (object != nullptr && object->GetSceneObjectType() == eSceneObjectType::BombBucket) {
        m_view.OnDoShake(BombBucket::kBlastShake);
    }
    SceneEventHandler::OnUpdateStateEvent(event);
}

// The own role is not among them: only an amendment moves it.
void ServerEventHandler::OnUpdatePositionEvent(const CSceneEventUpdatePosition& event) {
    if (CGameXOtherRole* mate = m_scene.GetOtherRole(event.m_iEntityID)) {
        mate->OnUpdatePosition(event.m_vPos, event.m_iFacing);
    } else if (CGameXEntity* puppet = FindPuppet(event.m_iEntityID)) {
        if (puppet->Is<CGameXMonster>()) {
            // The facing goes to the view for monsters alone. Other puppets get just the new
            // position.
            m_view.UpdateFace(event.m_iEntityID, event.m_iFacing);
        }
        puppet->DispatchAction(CPuppetMoveAction{event.m_vPos});
    }
}

// The first match wins, in the order monster, scene object, geology, bullet. The result is null if
// no lookup knows the id, and the caller then drops the event.
CGameXEntity* ServerEventHandler::FindPuppet(int id) const {
    if (CGameXMonster* monster = m_scene.GetMonster(id)) {
        return monster;
    }
    if (CGameXSceneObject* object = m_scene.GetSceneObject(id)) {
        return object;
    }
    if (CGameXGeology* hazard = m_scene.GetGeology(id)) {
        return hazard;
    }
    return m_scene.GetBullet(id);
}

void ServerEventHandler::OnStartleEvent(const CSceneEventStartle& event) {
    CGameXPlayer* player = m_scene.GetPlayer(event.m_shEntityID);
    if (player == nullptr || !AreSane(event.m_fDurTime, event.m_fSpeed)) {
        return;
    }
    if (player->GetState() == eStateDefine::ATTACK) {
        // First, or the end of the skill would start the command that waits.
        if (auto* role = player->As<CGameXRole>()) {
            role->Commands().RemoveDelayAction();
        }
        // The skill has to end before the startle action is dispatched below, so that the two do
        // not overlap. A player who is not attacking skips this step.
        player->GetSkillComponent()->EndSkill();
    }
    player->DispatchAction(CStartleAction{event.m_fDurTime, event.m_fSpeed, event.m_vStartleDir});
}

void ServerEventHandler::OnPetAttackEvent(const CSceneEventPetAttack& event) {
    if (CGameXOtherPet* pet = m_scene.GetOtherPet(event.m_shPetID)) {
        pet->OnPetAttackEvent(event);
    }
}

}  // namespace lodestep
