// Applies the server's scene events to a scene logic, as a solo run takes them. Events for unknown
// ids are ignored.
#pragma once

#include "protocol/scene/SceneEvents.h"

namespace lodestep {

// Forward declarations are enough here because the header names these types just as pointers and
// references. A source file that uses their members has to include their headers itself.
class CGameXChest;
class CGameXEntity;
class CGameXItem;
class CGameXRole;
class CGameXSceneObject;
class CSceneLogic;
class SceneView;
struct CNotifySceneEvent;

// Made for one batch. A team run replaces the virtual handlers.
class SceneEventHandler {
public:
    // The handler holds the scene by reference and does not own it, so the scene has to outlive
    // the handler.
    explicit SceneEventHandler(CSceneLogic& scene);
    virtual ~SceneEventHandler() = default;

    // In order, so that an event sees what the earlier ones did.
    void Apply(const CNotifySceneEvent& batch);

protected:
    // Entities come and go.
    virtual void OnAddRoleEvent(const CSceneEventAddRole&) {}
    // Handlers without `virtual` run the same code in a solo and in a team run. A change to one of
    // them therefore reaches both kinds of run.
    void OnAddMonsterEvent(const CSceneEventAddMonster& event);
    void OnAddItemEvent(const CSceneEventAddGameItem& event);
    void OnAddGoodsEvent(const CSceneEventAddGoods& event);
    void OnAddChestEvent(const CSceneEventAddGameChest& event);
    void OnAddSceneObjectEvent(const CSceneEventAddSceneObject& event);
    void OnAddGeologyEvent(const CSceneEventAddGameGeology& event);
    void OnAddNpcEvent(const CSceneEventAddNpc& event);
    void OnAddBulletEvent(const CSceneEventAddBullet& event);
    // The team handler takes team-mates out itself and passes any other id on to this version.
    virtual void OnDeleteEntityEvent(const CSceneEventDeleteEntity& event);
    void OnDeleteBulletEvent(const CSceneEventDeleteBullet& event);
    void OnPickUpItemEvent(const CSceneEventPickUpItem& event);
    // The team handler revives a team-mate itself and comes here for any other id.
    virtual void OnReviveEvent(const CSceneEventRevive& event);

    // Entities change.
    void OnUpdateTemplateIdEvent(const CSceneEventUpdateTemplateID& event);
    void OnUpdateHPEvent(const CSceneEventUpdateHP& event);
    // A team run ends in this version too, unless the id belongs to a team-mate.
    virtual void OnUpdateStateEvent(const CSceneEventUpdateState& event);
    void OnUpdateDoorEvent(const CSceneEventUpdateDoor& event);
    void OnAddBufferEvent(const CSceneEventAddBuffer& event);
    void OnDeleteBufferEvent(const CSceneEventDeleteBuffer& event);
    void OnBakeFoodEvent(const CSceneEventBakeFood& event);
    void OnSetWayPointsEvent(const CSceneEventSetWayPoints& event);
    void OnAddPartnerEvent(const CSceneEventAddPartner& event);

    // Entities move.
    virtual void OnUpdatePositionEvent(const CSceneEventUpdatePosition&) {}
    void OnUpdateBulletEvent(const CSceneEventUpdateBullet& event);
    void OnUpdateSpeedEvent(const CSceneEventUpdateSpeed& event);
    void OnFallIntoPitEvent(const CSceneEventFallIntoPit& event);
    void OnFallDownEvent(const CSceneEventFallDown& event);
    void OnTransmitEvent(const CSceneEventTransmit& event);
    void OnAddForceEvent(const CSceneEventAddForce& event);
    void OnHitBackEvent(const CSceneEventHitBack& event);
    // Without an override the event has no effect. The team handler turns it into an action of the
    // startled player.
    virtual void OnStartleEvent(const CSceneEventStartle&) {}
    virtual void OnPetAttackEvent(const CSceneEventPetAttack&) {}
    // Not virtual and empty, so the event changes nothing in either kind of run.
    void OnAttackMonsterEvent(const CSceneEventAttackMonster&) {}

    // A player's values and belongings.
    void OnUpdateAttrEvent(const CSceneEventUpdateAttr& event);
    void OnUpdateThrowGravityEvent(const CSceneEventUpdateThrowGravity& event);
    void OnUpdateMaxHpEvent(const CSceneEventUpdateMaxHP& event);
    void OnRepentCostHPEvent(const CSceneEventRepentCostHP& event);
    void OnShowBufferEvent(const CSceneEventShowBuffer& event);
    void OnAddPotionEvent(const CSceneEventAddPotion& event);
    void OnDeletePotionEvent(const CSceneEventDeletePotion& event);
    void OnAddRelicEvent(const CSceneEventAddRelic& event);
    void OnDeleteRelicEvent(const CSceneEventDeleteRelic& event);
    void OnAddCurseEvent(const CSceneEventAddCurse& event);
    void OnDeleteCurseEvent(const CSceneEventDeleteCurse& event);

    // Effects.
    void OnDoShakeEvent(const CSceneEventDoShake& event);
    void OnAddEffectEvent(const CSceneEventAddEffect& event);
    void OnLightningEffectEvent(const CSceneEventLightningEffect& event);

    // An event with a NaN or absurd speed, time or size is dropped.
    static bool AreSane(auto... values) { return ((std::abs(values) < kLargestValue) && ...); }
    // Protected because the team handler calls it as well, after it has initialized the revived
    // team-mate from the event's record.
    void ShowRevived(const CGameXEntity& player);

    // Protected, unlike `m_scene`, so that overrides can show something without going through the
    // scene.
    SceneView& m_view;

private:
    // The bound itself is refused: 999 and -999 pass `AreSane`, 1000 and -1000 do not. A NaN fails
    // because a comparison with NaN is false. One bad value is enough to fail the whole group.
    static constexpr float kLargestValue = 1000.0f;

    bool IsSelf(int id) const;
    // A player, monster or item: what can be thrown, and can fall.
    CGameXEntity* FindBody(int id) const;
    // The helpers that take a reference need an entity that has already been found, as a reference
    // cannot be null. The ones that take an id leave the search to the helper.
    void OnSelfUpdateState(CGameXRole& role, eStateDefine state);
    void OnMonsterUpdateState(const CSceneEventUpdateState& event);
    void OnSceneObjectUpdateState(CGameXSceneObject& object, eStateDefine state);
    void OnGeologyUpdateState(int id, eStateDefine state);
    void OnItemUpdateState(const CGameXItem& item, eStateDefine state);
    void OnChestUpdateState(CGameXChest& chest, eStateDefine state);
    void OnBulletUpdateState(int id, eStateDefine state);

    // Private, so the team handler keeps a second reference under the same name, typed as its own
    // scene class. Both refer to one scene object.
    CSceneLogic& m_scene;
};

}  // namespace lodestep
