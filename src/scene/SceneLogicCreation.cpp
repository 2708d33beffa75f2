// The operations of CSceneLogic that bring entities into the scene.
#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "protocol/scene/SceneRecords.h"
#include "scene/SceneLogic.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/MonsterPool.h"
#include "scene/entities/props/GameXChest.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// A bomb pops up as it is placed.
constexpr Vector3 kBombPop{0, 1.5f, 0};

// The add goes first, so that the face update names an id the view has already been given.
void Show(SceneView& view, const CGameXMonster& monster) {
    view.AddMonster(monster.GetObjectID(), monster.GetTotalHP(), monster.GetPosition(),
                    monster.GetTemplateID());
    view.UpdateFace(monster.GetObjectID(), monster.GetFaceIndex());
}

// Takes an entity from its pool, sets it up and puts it in the scene; null when the id is taken.
template <class T>
T* Admit(CSceneLogic& scene, int id, const auto&... setUp) {
    // The check comes before the pool is touched, so a taken id costs nothing. `id` serves this
    // check alone: the entity learns its own id from `setUp`, so both must name the same one.
    SceneEntities& entities = scene.Entities();
    if (entities.All<T>().contains(id)) {
        return nullptr;
    }
    T& entity = entities.Take<T>();
    // Initialize has to come first, because Add gets no id beside the entity. While OnEnterScene
    // runs, a lookup by id does not find the entity yet.
    entity.Initialize(setUp...);
    entity.OnEnterScene(&scene);
    entities.Add(entity);
    return &entity;
}

}  // namespace

// An unknown template is turned away before an id is generated. The same check is what lets the
// result of CreateTurnIntoMonster be used below without a null test.
CGameXMonster* CSceneLogic::CreateMonster(int iTemplateID, const Vector3& vPos,
                                          CGameXEntity* stHost) {
    if (DataManager::Instance().MonsterContainer().GetMonsterData(iTemplateID) == nullptr) {
        return nullptr;
    }
    CGameXMonster* monster = CreateTurnIntoMonster(GenerateUniqueID(), iTemplateID, vPos);
    monster->SetHost(stHost);
    if (monster->IsBomb()) {
        monster->DispatchAction(CAddForceAction{kBombPop});
    }
    // The view shows the monster at once, while GetMonster finds nothing under its id until the
    // waiting list is applied at the end of the frame.
    Show(View(), *monster);
    return monster;
}

// Takes the id as given, without checking whether a monster has it already, and neither shows nor
// reports the monster; CreateMonster does the showing for its own.
CGameXMonster* CSceneLogic::CreateTurnIntoMonster(int iObjectID, int iTemplateID,
                                                  const Vector3& vPos) {
    const MonsterDesc* row = DataManager::Instance().MonsterContainer().GetMonsterData(iTemplateID);
    if (row == nullptr) {
        return nullptr;
    }
    // The room is the own role's, whatever room `vPos` lies in, so the own role must exist by now.
    // Monsters that the server announces get their room from their position instead.
    CGameXMonster& monster =
        m_entities.Monsters().CreateMonster(iObjectID, *row, vPos, m_stSelfRole->GetWaveID());
    // Queued rather than added, so that code walking the monster map can create one without
    // changing the map under its feet.
    m_stDelayMonsterStack.push_back(&monster);
    return &monster;
}

void CSceneLogic::SummonMonster(int iTemplateID, const Vector3& vPos, CGameXEntity& stHost) {
    // The report needs the id that CreateMonster generated, so it can only follow the creation.
    // With an unknown template nothing is made and nothing is reported.
    if (const CGameXMonster* monster = CreateMonster(iTemplateID, vPos, &stHost)) {
        OnSoloAction(
            CSoloSceneAddMonster{stHost.GetObjectID(), monster->GetObjectID(), iTemplateID});
    }
}

// Unlike CreateMonster, this reports the hazard itself, so a caller must not report it again.
CGameXGeology* CSceneLogic::CreateGeology(int iTemplateID, const Vector3& vPos) {
    if (DataManager::Instance().GeologyContianer().GetGeologyByID(iTemplateID) == nullptr) {
        return nullptr;
    }
    // The counter is raised before it is read: starting from kClientIDBase, the first id is
    // kClientIDBase + 1.
    const int id = GenerateUniqueID();
    CGameXGeology& hazard = m_entities.Take<CGameXGeology>();
    hazard.Initialize(id, iTemplateID, vPos, m_stSelfRole->GetWaveID());
    m_stDelayGeologyStack.push_back(&hazard);
    View().AddGeology(id, vPos, iTemplateID, eStateDefine::IDLE);
    OnSoloAction(CSoloSceneAddGeology{id, iTemplateID, vPos});
    return &hazard;
}

CGameXBullet* CSceneLogic::CreateBullet(int iTemplateID, const Vector3& vBulletPos,
                                        CGameXEntity* stHost, const Vector3& vFireDir) {
    const BulletDesc* row =
        DataManager::Instance().BulletContainer().GetBattleDecodeInfoByID(iTemplateID);
    if (row == nullptr) {
        return nullptr;
    }
    // Hence one boomerang in the air for each thrower.
    const bool takesHostID = stHost != nullptr && row->m_iType == eBulletType::Boomerang;
    // A thrower with id 7 gets 7 + kBoomerangIDOffset for every throw, so a second throw during
    // the first flight meets the taken id in AddBullet and gets the flying boomerang back. Other
    // bullets, and a boomerang without a host, take a fresh id.
    const int id = takesHostID ? stHost->GetObjectID() + kBoomerangIDOffset : GenerateUniqueID();
    return &AddBullet(id, *row, vBulletPos, stHost, vFireDir);
}

CGameXBullet& CSceneLogic::AddBullet(int iObjectID, const BulletDesc& row, const Vector3& vPos,
                                     CGameXEntity* stHost, const Vector3& vFireDir) {
    // The existing bullet comes back unchanged: the new position, direction and host are ignored
    // and the view is not told. The result does not show the caller which case it was.
    if (CGameXBullet* existing = GetBullet(iObjectID)) {
        return *existing;
    }
    CGameXBullet& bullet = m_entities.Take<CGameXBullet>();
    bullet.Initialize(*this, iObjectID, row, vPos, stHost);
    // The direction is set before the bullet is shown, because the view is given the angle that
    // the bullet reports.
    bullet.SetFireDirect(vFireDir);
    m_entities.Add(bullet);
    View().CreatBullet(iObjectID, row.m_id, vPos, bullet.GetFireDegree());
    if (bullet.IsResized()) {
        View().UpdateScale(iObjectID, bullet.GetRadiusScale());
    }
    return bullet;
}

// Monsters have a pool of their own that can answer null, so this follows the steps of Admit by
// hand: refuse a taken id, set up, enter the scene, add.
CGameXMonster* CSceneLogic::CreateMonster(const GameEntity& stServerMonster) {
    if (GetMonsterDict().contains(stServerMonster.m_iEntityID)) {
        return nullptr;
    }
    CGameXMonster* monster =
        m_entities.Monsters().CreateMonster(stServerMonster, GetWaveID(stServerMonster.m_vPos));
    if (monster != nullptr) {
        monster->OnEnterScene(this);
        Show(View(), *monster);
        m_entities.Add(*monster);
    }
    return monster;
}

CGameXGeology* CSceneLogic::CreateGeology(const GameEntity& record) {
    // The first id is for Admit's check, and the arguments after it go to Initialize. The view
    // gets the state from the record rather than IDLE, and no action is reported for what the
    // server itself announced.
    auto* hazard =
        Admit<CGameXGeology>(*this, record.m_iEntityID, record.m_iEntityID, record.m_iTemplateID,
                             record.m_vPos, GetWaveID(record.m_vPos));
    if (hazard != nullptr) {
        View().AddGeology(record.m_iEntityID, record.m_vPos, record.m_iTemplateID, record.m_cState);
    }
    return hazard;
}

CGameXSceneObject* CSceneLogic::CreateSceneObject(const GameEntity& record) {
    const SceneObjectDesc* row =
        DataManager::Instance().SceneObjectContainer().GetSceneObjectInfoByID(record.m_iTemplateID);
    // Tested here because Initialize takes the row by reference.
    if (row == nullptr) {
        return nullptr;
    }
    auto* object =
        Admit<CGameXSceneObject>(*this, record.m_iEntityID, record, *row, GetWaveID(record.m_vPos));
    if (object != nullptr) {
        View().AddSceneObject(record.m_iEntityID, record.m_vPos, record.m_iTemplateID,
                              record.m_cState);
    }
    return object;
}

CGameXChest* CSceneLogic::CreateChest(const GameEntity& record) {
    auto* chest = Admit<CGameXChest>(*this, record.m_iEntityID, record, GetWaveID(record.m_vPos));
    // Announced twice under one id, a chest is shown once: the second call gets null from Admit
    // and leaves the view alone.
    if (chest != nullptr) {
        View().AddChest(record.m_iEntityID, record.m_vPos, record.m_iTemplateID, record.m_cState);
    }
    return chest;
}

CGameXItem* CSceneLogic::CreateItem(const GameEntity& record) {
    auto* item = Admit<CGameXItem>(*this, record.m_iEntityID, record, GetWaveID(record.m_vPos));
    if (item != nullptr) {
        View().AddItem(record.m_iEntityID, record.m_vPos, record.m_iTemplateID,
                       item->IsExclusivity());
    }
    return item;
}

// Goods are items with a price and share the item map, so GetItem finds them too, and an item that
// already has the id keeps the goods out.
CGameXItem* CSceneLogic::CreateGoods(const EventGameGood& goods) {
    auto* item = Admit<CGameXItem>(*this, goods.m_iEntityID, goods, GetWaveID(goods.m_vPos));
    if (item != nullptr) {
        View().AddGoods(goods.m_iEntityID, goods.m_iTemplateID, goods.m_vPos, goods.m_iPrice);
    }
    return item;
}

// The caller names the room; it is not worked out from a position as for the other records. A door
// with an unknown template or a taken id is dropped without a word, and the view is not told of a
// new door here.
void CSceneLogic::CreateDoor(const stGameDoor& record, int64_t lWaveID) {
    if (const DoorDesc* row =
            DataManager::Instance().DoorContainer().GetDoorInfoByID(record.m_iTemplateID)) {
        Admit<CGameXDoor>(*this, record.m_iEntityID, record, *row, lWaveID);
    }
}

}  // namespace lodestep
