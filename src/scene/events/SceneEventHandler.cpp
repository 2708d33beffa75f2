/*
 * Plays a batch of scene events into the scene and its view, one by one in the order of the batch.
 * Apply picks the handler by the type of the event; the handler finds its target by entity id, and
 * an event whose needed target is not there is dropped without a word. The scene holds the
 * entities and the view shows them, joined only by the id, so a handler that ends an entity has to
 * deal with both. State changes take one more step: OnUpdateStateEvent finds out what kind of
 * entity the id belongs to and passes the state on to the method for that kind.
 */
#include "scene/events/SceneEventHandler.h"

#include "content/tables/DataManager.h"
#include "core/GamePlayer.h"
#include "protocol/scene/SceneEventBatch.h"
#include "scene/GuideSceneAssist.h"
#include "scene/SceneLogic.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXChest.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// Goes to the same view call as the shakes that arrive as events, once for each fire damage event
// on the own role.
constexpr float kBurnShake = 0.2f;
// From the own role's death to the results, or in the tutorial to its revival.
constexpr float kDeathDelay = 3.0f;

}  // namespace

// The view is taken from the parameter and not from m_scene, so the order in which the members are
// declared does not matter.
SceneEventHandler::SceneEventHandler(CSceneLogic& scene) : m_view(scene.View()), m_scene(scene) {}

// The order of the table is free, but each event type may stand in it only once: std::get by type
// does not compile when two entries have the same type.
void SceneEventHandler::Apply(const CNotifySceneEvent& batch) {
    using Self = SceneEventHandler;
    // Looked up by the type of its event, so a kind without a handler does not compile.
    static constexpr std::tuple kHandlers{
        &Self::OnAddRoleEvent,
        &Self::OnAddMonsterEvent,
        &Self::OnAddItemEvent,
        &Self::OnAddGoodsEvent,
        &Self::OnAddChestEvent,
        &Self::OnAddSceneObjectEvent,
        &Self::OnAddGeologyEvent,
        &Self::OnAddNpcEvent,
        &Self::OnAddBulletEvent,
        &Self::OnDeleteEntityEvent,
        &Self::OnDeleteBulletEvent,
        &Self::OnPickUpItemEvent,
        &Self::OnReviveEvent,
        &Self::OnUpdateTemplateIdEvent,
        &Self::OnUpdateHPEvent,
        &Self::OnUpdateStateEvent,
        &Self::OnUpdateDoorEvent,
        &Self::OnAddBufferEvent,
        &Self::OnDeleteBufferEvent,
        &Self::OnBakeFoodEvent,
        &Self::OnSetWayPointsEvent,
        &Self::OnAddPartnerEvent,
        &Self::OnUpdatePositionEvent,
        &Self::OnUpdateBulletEvent,
        &Self::OnUpdateSpeedEvent,
        &Self::OnFallIntoPitEvent,
        &Self::OnFallDownEvent,
        &Self::OnTransmitEvent,
        &Self::OnAddForceEvent,
        &Self::OnHitBackEvent,
        &Self::OnStartleEvent,
        &Self::OnPetAttackEvent,
        &Self::OnAttackMonsterEvent,
        &Self::OnUpdateAttrEvent,
        &Self::OnUpdateThrowGravityEvent,
        &Self::OnUpdateMaxHpEvent,
        &Self::OnRepentCostHPEvent,
        &Self::OnShowBufferEvent,
        &Self::OnAddPotionEvent,
        &Self::OnDeletePotionEvent,
        &Self::OnAddRelicEvent,
        &Self::OnDeleteRelicEvent,
        &Self::OnAddCurseEvent,
        &Self::OnDeleteCurseEvent,
        &Self::OnDoShakeEvent,
        &Self::OnAddEffectEvent,
        &Self::OnLightningEffectEvent,
    };
    // The order counts: an entity added early in the batch can be found by the events that follow
    // it, and one deleted early no longer can.
    for (const CSceneEvent& event : batch.m_SceneEvent) {
        std::visit(
            [this]<class Kind>(const Kind& kind) {
                (this->*std::get<void (Self::*)(const Kind&)>(kHandlers))(kind);
            },
            event);
    }
}

// Also before the own role has entered.
bool SceneEventHandler::IsSelf(int id) const {
    return id == GamePlayer::PlayerID();
}

// Finds what can be pushed about or fall into a pit: a player, a monster or an item, tried in that
// order. The result is null for an id that is none of these, so callers test it.
CGameXEntity* SceneEventHandler::FindBody(int id) const {
    if (CGameXPlayer* player = m_scene.GetPlayer(id)) {
        return player;
    }
    if (CGameXMonster* monster = m_scene.GetMonster(id)) {
        return monster;
    }
    return m_scene.GetItem(id);
}

void SceneEventHandler::ShowRevived(const CGameXEntity& player) {
    const int id = player.GetObjectID();
    m_view.UpdateFace(id, player.GetFaceIndex());
    m_view.UpdatePosition(id, player.GetPosition());
    m_view.UpdateScale(id, 1);
    m_view.ShowState(id, eStateDefine::IDLE);
}

void SceneEventHandler::OnAddMonsterEvent(const CSceneEventAddMonster& event) {
    m_scene.CreateMonster(event.m_stMonster);
}

void SceneEventHandler::OnAddItemEvent(const CSceneEventAddGameItem& event) {
    const int owner = event.m_stItem.m_shOwnerID;
    // A negative owner means that the item is for everybody. With own id 7, owners -1 and 7 create
    // the item and owner 9 does not; later events for that item then find nothing and do nothing.
    if (owner < 0 || IsSelf(owner)) {
        m_scene.CreateItem(event.m_stItem);
    }
}

void SceneEventHandler::OnAddGoodsEvent(const CSceneEventAddGoods& event) {
    m_scene.CreateGoods(event.m_stGoods);
}

void SceneEventHandler::OnAddChestEvent(const CSceneEventAddGameChest& event) {
    m_scene.CreateChest(event.m_stChest);
}

void SceneEventHandler::OnAddSceneObjectEvent(const CSceneEventAddSceneObject& event) {
    m_scene.CreateSceneObject(event.m_stSceneObject);
}

void SceneEventHandler::OnAddGeologyEvent(const CSceneEventAddGameGeology& event) {
    m_scene.CreateGeology(event.m_stGameGeology);
}

void SceneEventHandler::OnAddNpcEvent(const CSceneEventAddNpc& event) {
    // An NPC goes to the view alone; no scene entity is made for it here.
    m_view.AddNPC(event.m_shEntityID, event.m_shTemplateID, event.m_vPos);
}

void SceneEventHandler::OnAddBulletEvent(const CSceneEventAddBullet& event) {
    const BulletDesc* row =
        DataManager::Instance().BulletContainer().GetBattleDecodeInfoByID(event.m_iTemplateID);
    CGameXEntity* host = m_scene.GetEntity(event.m_shHostID);
    // A bullet needs both its table row and a host that is still in the scene. If either is
    // lacking it is not created, and later updates or deletions of its id pass by, since they look
    // the bullet up first.
    if (row != nullptr && host != nullptr) {
        m_scene.AddBullet(event.m_iEntityID, *row, event.m_vPos, host, event.m_vFireDirect);
    }
}

void SceneEventHandler::OnDeleteEntityEvent(const CSceneEventDeleteEntity& event) {
    m_view.DeletObject(event.m_iEntityID);
    m_scene.RemoveEntity(event.m_iEntityID);
}

void SceneEventHandler::OnDeleteBulletEvent(const CSceneEventDeleteBullet& event) {
    // A bullet that has already ended through a DEATH state is no longer in the scene, so the view
    // is not asked to delete it a second time.
    if (m_scene.GetBullet(event.m_iEntityID) != nullptr) {
        m_view.DeletObject(event.m_iEntityID);
        m_scene.Entities().Remove<CGameXBullet>(event.m_iEntityID);
    }
}

void SceneEventHandler::OnPickUpItemEvent(const CSceneEventPickUpItem& event) {
    if (m_scene.GetItem(event.m_iEntityID) == nullptr) {
        return;
    }
    // The event lists the gold of each receiver. With shares of 30 for role 7 and 20 for role 9,
    // player 9 sees 20, and a player who is not in the list sees the pick-up with 0.
    const auto share = std::ranges::find_if(
        event.m_stGoldDict, [this](const GoldShare& gold) { return IsSelf(gold.m_shRoleID); });
    const bool hasShare = share != event.m_stGoldDict.end();
    m_view.PickUpItem(event.m_iEntityID, event.m_iItemType, hasShare ? share->m_shGold : 0);
    // What counts is being in the list, not the amount: a share of 0 still tells the guide.
    if (CGuideSceneAssist* guide = m_scene.GetGuide(); guide != nullptr && hasShare) {
        guide->OnPickedGold();
    }
    // Removed last, so that the view and the guide are told while the item is still in the scene.
    m_scene.Entities().Remove<CGameXItem>(event.m_iEntityID);
}

void SceneEventHandler::OnReviveEvent(const CSceneEventRevive& event) {
    if (CGameXRole* role = m_scene.FindSelfRole(event.m_stRole.m_iEntityID)) {
        ShowRevived(*role);
        role->Initialize(event.m_stRole);
    }
}

void SceneEventHandler::OnUpdateTemplateIdEvent(const CSceneEventUpdateTemplateID& event) {
    const CGameXMonster* monster = m_scene.GetMonster(event.m_iEntityID);
    if (monster == nullptr) {
        return;
    }
    // Copied before the removal, because the monster must not be touched after it. The old monster
    // has to go first, since the new one takes over the same entity id.
    const Vector3 position = monster->GetPosition();
    m_scene.Entities().Remove<CGameXMonster>(event.m_iEntityID);
    m_scene.CreateTurnIntoMonster(event.m_iEntityID, event.m_iTemplateID, position);
    m_view.UpdateTemplateId(event.m_iEntityID, event.m_iTemplateID);
}

void SceneEventHandler::OnUpdateHPEvent(const CSceneEventUpdateHP& event) {
    // Any HP event marks the monster as exposed and attacked; neither the damage type nor the sign
    // of the change is looked at. Each setter runs only while its flag is still clear.
    if (CGameXMonster* monster = m_scene.GetMonster(event.m_iEntityID)) {
        if (!monster->IsExposured()) {
            monster->SetExposured();
        }
        if (!monster->HasBeenAttacked()) {
            monster->SetBeAttacked();
        }
    }
    // Outside the monster branch on purpose of the flow: the view gets the change for players and
    // other entities too, and no lookup guards it.
    m_view.UpdateObjectHP(event.m_iEntityID, event.m_iDamageType, event.m_iDeltaHP,
                          event.m_iCurrentHP);
    if (IsSelf(event.m_iEntityID) && event.m_iDamageType == eDamageType::Fire) {
        m_view.OnDoShake(kBurnShake);
    }
}

void SceneEventHandler::OnUpdateStateEvent(const CSceneEventUpdateState& event) {
    const int id = event.m_iEntityID;
    // The first lookup that finds the id decides, and an id that none of the seven finds is
    // dropped. The own role is asked for by FindSelfRole, so the state of a team mate does not
    // reach OnSelfUpdateState.
    if (CGameXRole* role = m_scene.FindSelfRole(id)) {
        OnSelfUpdateState(*role, event.m_iState);
    } else if (m_scene.GetMonster(id) != nullptr) {
        OnMonsterUpdateState(event);
    } else if (CGameXSceneObject* object = m_scene.GetSceneObject(id)) {
        OnSceneObjectUpdateState(*object, event.m_iState);
    } else if (m_scene.GetGeology(id) != nullptr) {
        OnGeologyUpdateState(id, event.m_iState);
    } else if (const CGameXItem* item = m_scene.GetItem(id)) {
        OnItemUpdateState(*item, event.m_iState);
    } else if (CGameXChest* chest = m_scene.GetChest(id)) {
        OnChestUpdateState(*chest, event.m_iState);
    } else if (m_scene.GetBullet(id) != nullptr) {
        OnBulletUpdateState(id, event.m_iState);
    }
}

void SceneEventHandler::OnUpdateDoorEvent(const CSceneEventUpdateDoor& event) {
    // In the tutorial its assistant alone works the doors.
    CGameXDoor* door = m_scene.GetDoor(event.m_shEntityID);
    if (door != nullptr && m_scene.GetChapterID() != kTutorialChapter) {
        door->UpdateState(event.m_cState);
    }
}

void SceneEventHandler::OnAddBufferEvent(const CSceneEventAddBuffer& event) {
    // The view shows buffers on any entity, while the special effects are kept for the own role
    // only. OnDeleteBufferEvent mirrors this, so the two have to change together.
    m_view.AddBuffer(event.m_iEntityID, event.m_iBufferID);
    if (CGameXRole* role = m_scene.FindSelfRole(event.m_iEntityID)) {
        role->AddSpecialBuffer(event.m_iBufferID);
    }
}

void SceneEventHandler::OnDeleteBufferEvent(const CSceneEventDeleteBuffer& event) {
    m_view.DeleteBuffer(event.m_iEntityID, event.m_iBufferID);
    if (CGameXRole* role = m_scene.FindSelfRole(event.m_iEntityID)) {
        role->DeleteSpecialBuffer(event.m_iBufferID);
    }
}

void SceneEventHandler::OnBakeFoodEvent(const CSceneEventBakeFood& event) {
    if (CGameXItem* item = m_scene.GetItem(event.m_shEntityID)) {
        // The item stays the same entity and only takes a new template, unlike a monster, which
        // OnUpdateTemplateIdEvent replaces.
        item->ResetTemplateID(event.m_shTemplateID);
    }
}

void SceneEventHandler::OnSetWayPointsEvent(const CSceneEventSetWayPoints& event) {
    if (CGameXSceneObject* object = m_scene.GetSceneObject(event.m_shEntityID)) {
        object->SetWayPoints(event.m_aWayPoints);
    }
}

void SceneEventHandler::OnAddPartnerEvent(const CSceneEventAddPartner& event) {
    CGameXGeology* plate = m_scene.GetGeology(event.m_shEntityID);
    const CGameXGeology* partner = m_scene.GetGeology(event.m_shPartnerID);
    // Both ends must already be in the scene. The partner is passed as const, so the link is
    // recorded on the plate.
    if (plate != nullptr && partner != nullptr) {
        plate->AddParterEntity(*partner);
    }
}

void SceneEventHandler::OnUpdateBulletEvent(const CSceneEventUpdateBullet& event) {
    if (CGameXBullet* bullet = m_scene.GetBullet(event.m_iEntityID)) {
        bullet->DispatchAction(CPuppetMoveAction{event.m_vPos});
    }
}

void SceneEventHandler::OnUpdateSpeedEvent(const CSceneEventUpdateSpeed& event) {
    // A speed that fails the check drops the event, and the player or monster keeps the speed it
    // had.
    if (!AreSane(event.m_fMoveSpeed)) {
        return;
    }
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_iEntityID)) {
        player->UpdateSpeed(event.m_fMoveSpeed);
    } else if (CGameXMonster* monster = m_scene.GetMonster(event.m_iEntityID)) {
        monster->UpdateSpeed(event.m_fMoveSpeed);
    }
}

void SceneEventHandler::OnFallIntoPitEvent(const CSceneEventFallIntoPit& event) {
    if (CGameXEntity* body = FindBody(event.m_iEntityID)) {
        body->DispatchAction(CFallIntoPitAction{});
    }
}

void SceneEventHandler::OnFallDownEvent(const CSceneEventFallDown& event) {
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_iEntityID)) {
        player->DispatchAction(CFallDownAction{event.m_vFallDownPos, event.m_iFaceIndex});
    }
}

void SceneEventHandler::OnTransmitEvent(const CSceneEventTransmit& event) {
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_iEntityID)) {
        player->OnTransmit(event.m_vDestPos);
    }
}

void SceneEventHandler::OnAddForceEvent(const CSceneEventAddForce& event) {
    CGameXEntity* body = FindBody(event.m_shEntityID);
    // Goods are not moved by forces, though other items are. Is has to come before As, because
    // only an item may be asked whether it is goods.
    if (body != nullptr && !(body->Is<CGameXItem>() && body->As<CGameXItem>()->IsGoods())) {
        body->DispatchAction(CAddForceAction{event.m_vForceSpeed});
    }
}

void SceneEventHandler::OnHitBackEvent(const CSceneEventHitBack& event) {
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_shEntityID);
        player != nullptr && AreSane(event.m_fSpeed, event.m_fDurTime)) {
        player->DispatchAction(
            CHitBackAction{event.m_vHitBackDir, event.m_fSpeed, event.m_fDurTime});
    }
}

void SceneEventHandler::OnUpdateAttrEvent(const CSceneEventUpdateAttr& event) {
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_shEntityID)) {
        player->OnUpdateAttrEvent(event);
    }
}

void SceneEventHandler::OnUpdateThrowGravityEvent(const CSceneEventUpdateThrowGravity& event) {
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_shEntityID);
        player != nullptr && AreSane(event.m_fThrowGravity, event.m_fThrowSpeed)) {
        player->UpdateThrowGravity(event.m_fThrowGravity, event.m_fThrowSpeed);
    }
}

void SceneEventHandler::OnUpdateMaxHpEvent(const CSceneEventUpdateMaxHP& event) {
    if (IsSelf(event.m_iEntityID)) {
        m_view.OnUpdateMaxHP(event.m_iEntityID, event.m_iMaxHP, event.m_iCurHP);
    }
}

void SceneEventHandler::OnRepentCostHPEvent(const CSceneEventRepentCostHP& event) {
    // The id is enough here: the cost is stored in the scene, so no role object is needed.
    if (IsSelf(event.m_iEntityID)) {
        m_scene.SetRepentCostHP(event.m_iCostHP);
    }
}

void SceneEventHandler::OnShowBufferEvent(const CSceneEventShowBuffer& event) {
    if (IsSelf(event.m_iEntityID)) {
        m_view.ShowBufferTime(event.m_iBufferID, event.m_iBufferLv, event.m_fDurTime);
    }
}

void SceneEventHandler::OnAddPotionEvent(const CSceneEventAddPotion& event) {
    if (IsSelf(event.m_iEntityID)) {
        m_view.AddPotion(event.m_iEntityID, event.m_iPotionID);
    }
}

void SceneEventHandler::OnDeletePotionEvent(const CSceneEventDeletePotion& event) {
    if (IsSelf(event.m_iEntityID)) {
        m_view.DeletePotion(event.m_iEntityID, event.m_iPotionID);
    }
}

void SceneEventHandler::OnAddRelicEvent(const CSceneEventAddRelic& event) {
    // The own role gets the relic in the view and on the role, and in a solo run the guide hears
    // of it. A team mate's relic is only recorded on the mate.
    if (CGameXRole* role = m_scene.FindSelfRole(event.m_iEntityID)) {
        m_view.AddRelic(event.m_iEntityID, event.m_iRelicID, event.m_iRelicLv);
        role->AddRelic(event.m_iRelicID);
        if (CGuideSceneAssist* guide = m_scene.GetGuide(); guide != nullptr && m_scene.IsSolo()) {
            guide->OnPickedRelic();
        }
    } else if (CGameXPlayer* mate = m_scene.GetPlayer(event.m_iEntityID)) {
        mate->AddRelic(event.m_iRelicID);
    }
}

void SceneEventHandler::OnDeleteRelicEvent(const CSceneEventDeleteRelic& event) {
    // Two separate tests, not a choice: for the own id the view is told even if no player object
    // is found, and the relic is then taken from whichever player has the id.
    if (IsSelf(event.m_iEntityID)) {
        m_view.DeleteRelic(event.m_iEntityID, event.m_iRelicID);
    }
    if (CGameXPlayer* player = m_scene.GetPlayer(event.m_iEntityID)) {
        player->DeleteRelic(event.m_iRelicID);
    }
}

void SceneEventHandler::OnAddCurseEvent(const CSceneEventAddCurse& event) {
    if (CGameXRole* role = m_scene.FindSelfRole(event.m_iEntityID)) {
        m_view.AddCurse(event.m_iEntityID, event.m_iCurseID);
        // Curses are kept through the same calls as relics, so a curse added by AddRelic has to be
        // taken away by DeleteRelic. Those of team mates are ignored.
        role->AddRelic(event.m_iCurseID);
    }
}

void SceneEventHandler::OnDeleteCurseEvent(const CSceneEventDeleteCurse& event) {
    if (CGameXRole* role = m_scene.FindSelfRole(event.m_iEntityID)) {
        m_view.DeleteCurse(event.m_iEntityID, event.m_iCurseID);
        role->DeleteRelic(event.m_iCurseID);
    }
}

void SceneEventHandler::OnDoShakeEvent(const CSceneEventDoShake& event) {
    if (AreSane(event.m_fShakeRatio)) {
        m_view.OnDoShake(event.m_fShakeRatio);
    }
}

void SceneEventHandler::OnAddEffectEvent(const CSceneEventAddEffect& event) {
    if (AreSane(event.m_fEffectScale)) {
        m_view.CreateEffect(event.m_iEffectID, event.m_vEffectPos, event.m_fEffectScale);
    }
}

void SceneEventHandler::OnLightningEffectEvent(const CSceneEventLightningEffect& event) {
    m_view.LightningEffect(event.m_iSrcEntityID, event.m_iDstEntityID);
}

void SceneEventHandler::OnSelfUpdateState(CGameXRole& role, eStateDefine state) {
    // The only state taken from events for the own role is DEATH; all others are ignored.
    if (state != eStateDefine::DEATH) {
        return;
    }
    m_view.ShowState(role.GetObjectID(), state);
    role.SetDead(true);
    if (m_scene.GetChapterID() == kTutorialChapter) {
        // Position and face are read now, at the moment of death, although the revival runs 3
        // seconds later. Outside the tutorial the same delay leads to the results.
        m_scene.OnDelayAction(CSoloSceneRevive{role.GetPosition(), role.GetFace()}, kDeathDelay);
    } else {
        m_scene.OnDelayAction(CSoloSceneGameBalance{}, kDeathDelay);
    }
}

void SceneEventHandler::OnMonsterUpdateState(const CSceneEventUpdateState& event) {
    if (event.m_iState == eStateDefine::DEATH) {
        // The monster leaves the scene before the view hears of its death. That works because the
        // call below uses only values from the event and no monster pointer.
        m_scene.RemoveMonster(event.m_iEntityID);
    }
    m_view.UpdateState(event.m_iEntityID, event.m_iState, event.m_iSkillID, event.m_fAngle);
}

void SceneEventHandler::OnSceneObjectUpdateState(CGameXSceneObject& object, eStateDefine state) {
    m_view.ShowState(object.GetObjectID(), state);
    // The same state can mean different things: ATTACK sets a torch burning but does no more than
    // show on other objects. The type is therefore tested along with the state.
    const eSceneObjectType type = object.GetSceneObjectType();
    if (state == eStateDefine::ATTACK && type == eSceneObjectType::Torch) {
        object.SetBurning();
    } else if (state == kStateOpened && type == eSceneObjectType::LockedIronWall) {
        // An opened wall leaves the scene, so the object must not be used after this call.
        m_scene.Entities().Remove<CGameXSceneObject>(object.GetObjectID());
    } else if (state == eStateDefine::DEATH) {
        // Death is handed to the scene and the object is not removed here.
        m_scene.OnSceneObjectDeath(object);
    }
}

void SceneEventHandler::OnGeologyUpdateState(int id, eStateDefine state) {
    // States other than IDLE, ATTACK and DEATH do not even reach the view.
    if (state == eStateDefine::IDLE || state == eStateDefine::ATTACK) {
        m_view.ShowState(id, state);
    } else if (state == eStateDefine::DEATH) {
        m_view.ShowState(id, state);
        m_scene.Entities().Remove<CGameXGeology>(id);
    }
}

void SceneEventHandler::OnItemUpdateState(const CGameXItem& item, eStateDefine state) {
    if (state != eStateDefine::DEATH) {
        return;
    }
    // The smoke needs the item's position, so it is made before the item is removed.
    if (item.IsExclusivity()) {
        m_view.CreateEffect(eEffectID::SMOKE, item.GetPosition(), 1);
    }
    m_view.ShowState(item.GetObjectID(), state);
    m_scene.Entities().Remove<CGameXItem>(item.GetObjectID());
}

void SceneEventHandler::OnChestUpdateState(CGameXChest& chest, eStateDefine state) {
    // Kept in a local because it is needed until the last line, where the chest itself is removed.
    const int id = chest.GetObjectID();
    m_view.ShowState(id, state);
    // While the chest lives, the state is recorded on it as well as shown. On DEATH the chest is
    // not updated, since it is about to go.
    if (state != eStateDefine::DEATH) {
        chest.UpdateState(state);
        return;
    }
    if (chest.IsExclusivity()) {
        m_view.CreateEffect(eEffectID::SMOKE, chest.GetPosition(), 1);
    }
    m_view.DeletObject(id);
    m_scene.Entities().Remove<CGameXChest>(id);
}

void SceneEventHandler::OnBulletUpdateState(int id, eStateDefine state) {
    // Other states of a bullet are ignored; its movement comes through OnUpdateBulletEvent.
    if (state == eStateDefine::DEATH) {
        m_view.ShowState(id, state);
        m_scene.Entities().Remove<CGameXBullet>(id);
    }
}

}  // namespace lodestep
