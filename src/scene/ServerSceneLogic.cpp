/*
 * Drives a run that the server simulates: event batches and replay snapshots change the entities,
 * and each frame updates them locally before sending off the queued actions. Team-mates live in a
 * pool and a map of their own beside the base class's entities, so clearing, lookup and replay
 * here all extend the base with them. What the view shows is kept apart from what is simulated, so
 * a figure is deleted by id before its role goes back to the pool.
 */
#include "scene/ServerSceneLogic.h"

#include "core/GamePlayer.h"
#include "protocol/scene/SceneMessages.h"
#include "scene/FrameTime.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXChest.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXOtherRole.h"
#include "scene/entities/roles/GameXRole.h"
#include "scene/events/ServerEventHandler.h"

namespace lodestep {

namespace {

// Passed to the view for every team-mate; it is not read from the record.
constexpr float kShownMoveSpeed = 0.7f;

}  // namespace

CServerSceneLogic::CServerSceneLogic() = default;

CServerSceneLogic::~CServerSceneLogic() = default;

// A known id sets up the same object again, so a repeated record takes no second role from the
// pool.
CGameXOtherRole& CServerSceneLogic::EnterOtherRole(const GameEntity& record) {
    CGameXOtherRole* known = GetOtherRole(record.m_iEntityID);
    CGameXOtherRole& role = known != nullptr ? *known : m_otherRolePool.Take();
    role.Initialize(record);
    role.OnEnterScene(this);
    m_stOtherRoleDict.Add(record.m_iEntityID, role);
    return role;
}

void CServerSceneLogic::ClearObject() {
    CSceneLogic::ClearObject();
    RecycleOtherRoles();
    // Actions still queued belong to the run being cleared, so they are dropped rather than sent.
    m_stActionList.ClearAction();
}

// The map holds pointers into the pool, so it is emptied as soon as the roles are returned; each
// role leaves the scene first, while it is still in use here.
void CServerSceneLogic::RecycleOtherRoles() {
    for (const auto& [id, role] : m_stOtherRoleDict) {
        role->OnLeaveScene();
        m_otherRolePool.Return(*role);
    }
    m_stOtherRoleDict.clear();
}

void CServerSceneLogic::Update(float elapsed) {
    if (!m_isGameStarted) {
        return;
    }
    const float dt = ClampFrameTime(elapsed);
    const auto simulate = [dt](CGameXEntity& entity) { entity.Update(dt); };
    // Monsters, hazards and scene objects take the server variant of the update; team-mates and
    // items take the ordinary one.
    const auto follow = [dt](CGameXEntity& entity) { entity.ServerUpdate(dt); };
    UpdateSelfRole(dt);
    m_stOtherRoleDict.ForEach(simulate);
    GetMonsterDict().ForEach(follow);
    GetItemDict().ForEach(simulate);
    GetGeologyDict().ForEach(follow);
    GetSceneObjectDict().ForEach(follow);
    GetBulletDict().ForEach([dt](CGameXBullet& bullet) { bullet.UpdateInServerScene(dt); });
    // Comes after the updates so that actions they queue go out in the same frame.
    SendServerAction();
    EndFrame();
}

void CServerSceneLogic::OnSceneEvent(const CNotifySceneEvent& batch) {
    ServerEventHandler(*this).Apply(batch);
}

CGameXBullet* CServerSceneLogic::CreateBullet(int iTemplateID, const Vector3& vBulletPos,
                                              CGameXEntity* stHost, const Vector3& vFireDir) {
    CGameXBullet* bullet = CSceneLogic::CreateBullet(iTemplateID, vBulletPos, stHost, vFireDir);
    // Reports the own role's bullets alone; one created here for another host is not sent back to
    // the server.
    if (bullet != nullptr && stHost == &GetSelfRole()) {
        OnServerAction(
            CServerAddBoomerangAction{bullet->GetObjectID(), iTemplateID, stHost->GetObjectID()});
    }
    return bullet;
}

CGameXEntity* CServerSceneLogic::GetEntity(int iObjectID) const {
    CGameXOtherPet* pet = GetOtherPet(iObjectID);
    return pet != nullptr ? pet : CSceneLogic::GetEntity(iObjectID);
}

CGameXPlayer* CServerSceneLogic::GetPlayer(int iObjectID) const {
    CGameXPlayer* self = CSceneLogic::GetPlayer(iObjectID);
    return self != nullptr ? self : GetOtherRole(iObjectID);
}

// A pet is reached through its owner, so this walks the team-mates and skips those without one.
// GetEntity asks here before it falls back on the base.
CGameXOtherPet* CServerSceneLogic::GetOtherPet(int iObjectID) const {
    for (const auto& [id, role] : m_stOtherRoleDict) {
        if (CGameXOtherPet* pet = role->GetPet();
            pet != nullptr && pet->GetObjectID() == iObjectID) {
            return pet;
        }
    }
    return nullptr;
}

void CServerSceneLogic::OnGameReplay(const NotifyGameReplay& snapshot) {
    // Deleting must come before rebuilding: an id may be in both the old scene and the snapshot,
    // and its new figure would otherwise be deleted with the old one.
    DeleteReplacedEntities();
    m_iSceneID = snapshot.m_iSceneID;
    for (const stGameDoor& door : snapshot.m_ListGameDoors) {
        ReplayDoor(door);
    }
    for (const GameEntity& player : snapshot.m_astPlayer) {
        ReplayPlayer(player);
    }
    for (const GameEntity& monster : snapshot.m_astMonster) {
        CreateMonster(monster);
    }
    for (const GameEntity& item : snapshot.m_astItem) {
        CreateItem(item);
    }
    for (const GameEntity& chest : snapshot.m_astChest) {
        CreateChest(chest);
    }
    for (const GameEntity& hazard : snapshot.m_astGeology) {
        CreateGeology(hazard);
    }
    for (const GameEntity& object : snapshot.m_astSceneObject) {
        CreateSceneObject(object);
    }
}

template <class T>
void CServerSceneLogic::DeleteAll() {
    // The view is told first, because the ids come from the map that is emptied next.
    for (const auto& [id, entity] : Entities().All<T>()) {
        View().DeletObject(id);
    }
    Entities().RemoveAll<T>();
}

// Bullets go too, although the replay creates none in their place. Figures are deleted before the
// recycling, which gives up the roles that know the ids of themselves and their pets.
void CServerSceneLogic::DeleteReplacedEntities() {
    for (const auto& [id, role] : m_stOtherRoleDict) {
        DeleteFigure(*role);
    }
    RecycleOtherRoles();
    DeleteAll<CGameXItem>();
    DeleteAll<CGameXChest>();
    DeleteAll<CGameXSceneObject>();
    DeleteAll<CGameXGeology>();
    DeleteAll<CGameXBullet>();
    DeleteAll<CGameXMonster>();
}

// A door already here changes only its state; a new one also gets its room, worked out from its
// position.
void CServerSceneLogic::ReplayDoor(const stGameDoor& record) {
    if (CGameXDoor* door = GetDoor(record.m_iEntityID)) {
        door->UpdateState(record.m_cState);
    } else {
        CreateDoor(record, GetWaveID(record.m_vPos));
    }
}

void CServerSceneLogic::ReplayPlayer(const GameEntity& record) {
    if (record.m_iEntityID == GamePlayer::PlayerID()) {
        EnterSelfRole(record);
        // The room follows from the position, so it is set after the role has entered with the
        // record.
        GetSelfRole().ResetWaveID(GetWaveID(GetSelfPos()));
        return;
    }
    ShowOtherRole(record);
}

void CServerSceneLogic::ShowOtherRole(const GameEntity& record) {
    const CGameXOtherRole& role = EnterOtherRole(record);
    View().AddPlayer(role.StrName(), role.GetUid(), role.GetObjectID(), role.GetPosition(),
                     role.GetFaceIndex(), role.GetTemplateID(), record.m_iCurHP, record.m_iTotalHP,
                     kShownMoveSpeed);
}

void CServerSceneLogic::TakeOffOtherRole(CGameXOtherRole& role) {
    // The role keeps its place in the map, so it is still updated, and a later record with its id
    // finds it again.
    role.SetOffline(true);
    DeleteFigure(role);
}

// A pet is a figure with its own id, so deleting the owner alone would leave it on the screen.
void CServerSceneLogic::DeleteFigure(CGameXOtherRole& role) {
    View().DeletObject(role.GetObjectID());
    if (const CGameXOtherPet* pet = role.GetPet()) {
        View().DeletObject(pet->GetObjectID());
    }
}

}  // namespace lodestep
