// What the server tells of a running scene: one record for each kind of event.
#pragma once

#include "protocol/scene/SceneRecords.h"

namespace lodestep {

// These numbers are the type tags on the wire, so existing ones must not be changed or reused.
// Each record below claims one by its kType. A new event needs a number here, a record with that
// kType and an entry in the CSceneEvent variant.
enum class eSceneEventType {
    AddRole = 1,
    DeleteEntity = 2,
    UpdateTemplateId = 3,
    UpdateHP = 4,
    AddBullet = 5,
    DeleteBullet = 6,
    UpdateBullet = 7,
    UpdateDoor = 8,
    ShowBuffer = 9,
    AddBuffer = 10,
    DeleteBuffer = 11,
    UpdatePosition = 12,
    UpdateState = 13,
    PickUpItem = 14,
    DoShake = 15,
    AddMonster = 16,
    AddItem = 17,
    AddChest = 18,
    AddSceneObject = 19,
    AddGeology = 20,
    UpdateAttr = 21,
    FallInotPit = 22,
    Transmit = 23,
    FallDown = 24,
    AddEffect = 25,
    AddPotion = 26,
    DeletePotion = 27,
    AddRelic = 28,
    DeleteRelic = 29,
    RepentCostHP = 30,
    UpdateMaxHp = 31,
    AddCurse = 32,
    DeleteCurse = 33,
    LightningEffect = 34,
    UpdateSpeed = 35,
    AddGoods = 36,
    AddForce = 37,
    SetWayPoints = 38,
    Startle = 39,
    AddPartner = 40,
    Revive = 41,
    UpdateThrowGravity = 42,
    AttackMonster = 43,
    BakeFood = 44,
    HitBack = 45,
    PetAttack = 46,
    AddNpc = 47,
};

// The gold one role gets from a pickup; an element of the list in CSceneEventPickUpItem. Both
// members are int but travel as 16 bits, so a share above 32767 does not fit.
struct GoldShare {
    int m_shRoleID = 0;
    int m_shGold = 0;

    void Fields(auto& wire) { wire(Int16(m_shRoleID), Int16(m_shGold)); }
};

struct CSceneEventAddRole {
    static constexpr auto kType = eSceneEventType::AddRole;
    GameEntity m_stRole{};

    // Roles, monsters, items and fixtures are all held as GameEntity. The wrapper, not the type of
    // the member, therefore decides which layout is used, and the wrong one would misread the
    // event and those behind it.
    void Fields(auto& wire) { wire(RoleLayout{m_stRole}); }
};

struct CSceneEventDeleteEntity {
    static constexpr auto kType = eSceneEventType::DeleteEntity;
    int m_iEntityID = 0;

    // Entity ids travel as Int16 throughout these events, though they are held as int.
    void Fields(auto& wire) { wire(Int16(m_iEntityID)); }
};

// The entity keeps its id; only the template it refers to is replaced.
struct CSceneEventUpdateTemplateID {
    static constexpr auto kType = eSceneEventType::UpdateTemplateId;
    int m_iEntityID = 0;
    int m_iTemplateID = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iTemplateID)); }
};

// Sends both the change and the resulting value, each in 16 bits. Nothing here checks that they
// agree. A receiver can show the change and set the HP without adding anything up.
struct CSceneEventUpdateHP {
    static constexpr auto kType = eSceneEventType::UpdateHP;
    int m_iEntityID = 0;
    int m_iDeltaHP = 0;
    int m_iCurrentHP = 0;
    eDamageType m_iDamageType{};

    void Fields(auto& wire) {
        wire(Int16(m_iEntityID), Int16(m_iDeltaHP), Int16(m_iCurrentHP), Int8(m_iDamageType));
    }
};

struct CSceneEventAddBullet {
    static constexpr auto kType = eSceneEventType::AddBullet;
    int m_iEntityID = 0;
    int m_iTemplateID = 0;
    Vector3 m_vPos{};
    float m_fAngle = 0;
    // The entity the bullet belongs to, as opposed to m_iEntityID, the bullet itself.
    int m_shHostID = 0;
    Vector3 m_vFireDirect{};

    void Fields(auto& wire) {
        // Position and direction are both Vector3, with the angle and the host between them. Keep
        // that order, as a swap of the two vectors compiles.
        wire(Int16(m_iEntityID), Int16(m_iTemplateID), m_vPos, m_fAngle, Int16(m_shHostID),
             m_vFireDirect);
    }
};

// Has the same body as CSceneEventDeleteEntity; only the type tag tells them apart.
struct CSceneEventDeleteBullet {
    static constexpr auto kType = eSceneEventType::DeleteBullet;
    int m_iEntityID = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID)); }
};

struct CSceneEventUpdateBullet {
    static constexpr auto kType = eSceneEventType::UpdateBullet;
    int m_iEntityID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_vPos); }
};

struct CSceneEventUpdateDoor {
    static constexpr auto kType = eSceneEventType::UpdateDoor;
    int m_shEntityID = 0;
    eDoorState m_cState{};

    // The door state is an enum sent through Int8, so its values must fit into 8 bits.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int8(m_cState)); }
};

// The only one of the three buffer events with a level and a duration. CSceneEventAddBuffer and
// CSceneEventDeleteBuffer name just the entity and the buffer.
struct CSceneEventShowBuffer {
    static constexpr auto kType = eSceneEventType::ShowBuffer;
    int m_iEntityID = 0;
    eBufferResID m_iBufferID{};
    int m_iBufferLv = 0;
    float m_fDurTime = 0;

    void Fields(auto& wire) {
        wire(Int16(m_iEntityID), Int16(m_iBufferID), Int8(m_iBufferLv), m_fDurTime);
    }
};

struct CSceneEventAddBuffer {
    static constexpr auto kType = eSceneEventType::AddBuffer;
    int m_iEntityID = 0;
    eBufferResID m_iBufferID{};

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iBufferID)); }
};

// Matched to its addition by entity and buffer id, as no separate key for one instance is sent.
struct CSceneEventDeleteBuffer {
    static constexpr auto kType = eSceneEventType::DeleteBuffer;
    int m_iEntityID = 0;
    eBufferResID m_iBufferID{};

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iBufferID)); }
};

struct CSceneEventUpdatePosition {
    static constexpr auto kType = eSceneEventType::UpdatePosition;
    int m_iEntityID = 0;
    Vector3 m_vPos{};
    int m_iFacing = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_vPos, Int8(m_iFacing)); }
};

// The body depends on the state. JUMP adds a jump type, ATTACK adds a skill and an angle, and any
// other state ends after the state itself.
struct CSceneEventUpdateState {
    static constexpr auto kType = eSceneEventType::UpdateState;
    int m_iEntityID = 0;
    eStateDefine m_iState{};
    // Filled only for ATTACK, like m_fAngle; m_iJumpType only for JUMP. In any other state they
    // keep their default 0, which must not be taken for a sent value.
    int m_iSkillID = 0;
    float m_fAngle = 0;
    int m_iJumpType = 0;

    void Fields(auto& wire) {
        // The state has to be handled before the branches, because a reader tests the value it has
        // just received. Moving it down would make the reader test the default.
        wire(Int16(m_iEntityID), Int8(m_iState));
        if (m_iState == eStateDefine::JUMP) {
            wire(Int8(m_iJumpType));
        } else if (m_iState == eStateDefine::ATTACK) {
            // Both sides must agree on these branches. An extra field for one state would shift
            // every later event in the same batch, as no length is sent here.
            wire(Int16(m_iSkillID), m_fAngle);
        }
    }
};

struct CSceneEventPickUpItem {
    static constexpr auto kType = eSceneEventType::PickUpItem;
    int m_iEntityID = 0;                    // the item
    int m_iItemType = 0;                    // an eItemType
    std::vector<GoldShare> m_stGoldDict{};  // of two shares for one role the first counts

    void Fields(auto& wire) {
        // The number of shares is sent as int8_t, so at most 127 fit. An empty list is valid.
        wire(Int16(m_iEntityID), Int8(m_iItemType), List<int8_t>(m_stGoldDict));
    }
};

// Names no entity: the shake applies to the scene as a whole.
struct CSceneEventDoShake {
    static constexpr auto kType = eSceneEventType::DoShake;
    float m_fShakeRatio = 0;

    void Fields(auto& wire) { wire(m_fShakeRatio); }
};

struct CSceneEventAddMonster {
    static constexpr auto kType = eSceneEventType::AddMonster;
    GameEntity m_stMonster{};

    // Uses MonsterLayout on the same GameEntity type that CSceneEventAddRole fills by RoleLayout.
    // Which fields are filled depends on the event that brought the entity.
    void Fields(auto& wire) { wire(MonsterLayout{m_stMonster}); }
};

struct CSceneEventAddGameItem {
    static constexpr auto kType = eSceneEventType::AddItem;
    GameEntity m_stItem{};

    void Fields(auto& wire) { wire(ItemLayout{m_stItem}); }
};

// Chests, scene objects and geology share FixtureLayout, so a change to it affects three events.
// Only the type tag says which kind arrived.
struct CSceneEventAddGameChest {
    static constexpr auto kType = eSceneEventType::AddChest;
    GameEntity m_stChest{};

    void Fields(auto& wire) { wire(FixtureLayout{m_stChest}); }
};

struct CSceneEventAddSceneObject {
    static constexpr auto kType = eSceneEventType::AddSceneObject;
    GameEntity m_stSceneObject{};

    void Fields(auto& wire) { wire(FixtureLayout{m_stSceneObject}); }
};

struct CSceneEventAddGameGeology {
    static constexpr auto kType = eSceneEventType::AddGeology;
    GameEntity m_stGameGeology{};

    void Fields(auto& wire) { wire(FixtureLayout{m_stGameGeology}); }
};

struct CSceneEventUpdateAttr {
    static constexpr auto kType = eSceneEventType::UpdateAttr;
    int m_shEntityID = 0;
    std::vector<AttrValue> m_astAttr{};

    // The list is passed without a List wrapper, so its count takes the default form and not the
    // int8_t of CSceneEventPickUpItem.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_astAttr); }
};

// The first half of a fall, with the place where the entity goes in. CSceneEventFallDown later
// gives the place where it returns.
struct CSceneEventFallIntoPit {
    static constexpr auto kType = eSceneEventType::FallInotPit;
    int m_iEntityID = 0;
    Vector3 m_vFallIntoPos{};

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_vFallIntoPos); }
};

// Has the same body as CSceneEventFallIntoPit, but the position is a destination.
struct CSceneEventTransmit {
    static constexpr auto kType = eSceneEventType::Transmit;
    int m_iEntityID = 0;
    Vector3 m_vDestPos{};

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_vDestPos); }
};

// Where a role that fell into a pit comes back.
struct CSceneEventFallDown {
    static constexpr auto kType = eSceneEventType::FallDown;
    int m_iEntityID = 0;
    Vector3 m_vFallDownPos{};
    int m_iFaceIndex = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_vFallDownPos, Int8(m_iFaceIndex)); }
};

struct CSceneEventAddEffect {
    static constexpr auto kType = eSceneEventType::AddEffect;
    // Sent as a full int, unlike the 16-bit ids of entities and templates. The effect is placed by
    // position and tied to no entity.
    int m_iEffectID = 0;
    float m_fEffectScale = 0;
    Vector3 m_vEffectPos{};

    void Fields(auto& wire) { wire(m_iEffectID, m_fEffectScale, m_vEffectPos); }
};

struct CSceneEventAddPotion {
    static constexpr auto kType = eSceneEventType::AddPotion;
    int m_iEntityID = 0;
    int m_iPotionID = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iPotionID)); }
};

struct CSceneEventDeletePotion {
    static constexpr auto kType = eSceneEventType::DeletePotion;
    int m_iEntityID = 0;
    int m_iPotionID = 0;

    // Same layout as the addition, so the tag alone decides whether the potion comes or goes.
    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iPotionID)); }
};

struct CSceneEventAddRelic {
    static constexpr auto kType = eSceneEventType::AddRelic;
    int m_iEntityID = 0;
    int m_iRelicID = 0;
    // Sent only when a relic is added; CSceneEventDeleteRelic finds it by entity and relic id
    // alone.
    int m_iRelicLv = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iRelicID), Int8(m_iRelicLv)); }
};

struct CSceneEventDeleteRelic {
    static constexpr auto kType = eSceneEventType::DeleteRelic;
    int m_iEntityID = 0;
    int m_iRelicID = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iRelicID)); }
};

struct CSceneEventRepentCostHP {
    static constexpr auto kType = eSceneEventType::RepentCostHP;
    int m_iEntityID = 0;
    // Sent at full width, unlike the 16-bit HP values of CSceneEventUpdateHP. Narrowing it on one
    // side only would misplace everything after it.
    int m_iCostHP = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_iCostHP); }
};

struct CSceneEventUpdateMaxHP {
    static constexpr auto kType = eSceneEventType::UpdateMaxHp;
    int m_iEntityID = 0;
    int m_iMaxHP = 0;
    int m_iCurHP = 0;

    // The maximum goes before the current value: 200, 150 means 150 HP out of 200.
    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iMaxHP), Int16(m_iCurHP)); }
};

struct CSceneEventAddCurse {
    static constexpr auto kType = eSceneEventType::AddCurse;
    int m_iEntityID = 0;
    int m_iCurseID = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iCurseID)); }
};

struct CSceneEventDeleteCurse {
    static constexpr auto kType = eSceneEventType::DeleteCurse;
    int m_iEntityID = 0;
    int m_iCurseID = 0;

    // Identical in layout to CSceneEventAddCurse, so keep the two in step.
    void Fields(auto& wire) { wire(Int16(m_iEntityID), Int16(m_iCurseID)); }
};

struct CSceneEventLightningEffect {
    static constexpr auto kType = eSceneEventType::LightningEffect;
    int m_iSrcEntityID = 0;
    int m_iDstEntityID = 0;

    // The order gives the direction, from source to target. Both are entity ids, so a swap would
    // only show as an effect running backwards.
    void Fields(auto& wire) { wire(Int16(m_iSrcEntityID), Int16(m_iDstEntityID)); }
};

struct CSceneEventUpdateSpeed {
    static constexpr auto kType = eSceneEventType::UpdateSpeed;
    int m_iEntityID = 0;
    float m_fMoveSpeed = 0;

    void Fields(auto& wire) { wire(Int16(m_iEntityID), m_fMoveSpeed); }
};

struct CSceneEventAddGoods {
    static constexpr auto kType = eSceneEventType::AddGoods;
    EventGameGood m_stGoods{};

    // Passed plainly, so EventGameGood describes its own layout; the GameEntity events need a
    // wrapper for that.
    void Fields(auto& wire) { wire(m_stGoods); }
};

struct CSceneEventAddForce {
    static constexpr auto kType = eSceneEventType::AddForce;
    int m_shEntityID = 0;
    // Direction and strength in one vector, where CSceneEventHitBack sends them apart.
    Vector3 m_vForceSpeed{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_vForceSpeed); }
};

struct CSceneEventSetWayPoints {
    static constexpr auto kType = eSceneEventType::SetWayPoints;
    int m_shEntityID = 0;
    // The points arrive in the order sent. The list may be empty, so do not read a first point
    // unchecked.
    std::vector<Vector3> m_aWayPoints{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_aWayPoints); }
};

struct CSceneEventStartle {
    static constexpr auto kType = eSceneEventType::Startle;
    int m_shEntityID = 0;
    float m_fDurTime = 0;
    float m_fSpeed = 0;
    Vector3 m_vStartleDir{};

    // Duration, speed, then direction. CSceneEventHitBack sends the same three values in the
    // opposite order, so one layout cannot be copied to the other.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_fDurTime, m_fSpeed, m_vStartleDir); }
};

// Ties an arrow shooter to the pressure plate that fires it.
struct CSceneEventAddPartner {
    static constexpr auto kType = eSceneEventType::AddPartner;
    int m_shEntityID = 0;
    int m_shPartnerID = 0;

    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int16(m_shPartnerID)); }
};

// Brings the complete role in the layout of CSceneEventAddRole, not just an id, so the receiver
// gets its data anew.
struct CSceneEventRevive {
    static constexpr auto kType = eSceneEventType::Revive;
    GameEntity m_stRole{};

    void Fields(auto& wire) { wire(RoleLayout{m_stRole}); }
};

struct CSceneEventUpdateThrowGravity {
    static constexpr auto kType = eSceneEventType::UpdateThrowGravity;
    int m_shEntityID = 0;
    float m_fThrowGravity = 0;
    float m_fThrowSpeed = 0;

    // Gravity precedes speed, and both are floats, so only the order separates them.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_fThrowGravity, m_fThrowSpeed); }
};

struct CSceneEventAttackMonster {
    static constexpr auto kType = eSceneEventType::AttackMonster;
    int m_shEntityID = 0;
    float m_fAttackRadius = 0;
    int m_iAttack = 0;

    // The attack value keeps its full width, while the entity id is cut to 16 bits.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_fAttackRadius, m_iAttack); }
};

struct CSceneEventBakeFood {
    static constexpr auto kType = eSceneEventType::BakeFood;
    int m_shEntityID = 0;
    int m_shTemplateID = 0;

    // Same shape as CSceneEventUpdateTemplateID, under a tag of its own.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int16(m_shTemplateID)); }
};

struct CSceneEventHitBack {
    static constexpr auto kType = eSceneEventType::HitBack;
    int m_shEntityID = 0;
    Vector3 m_vHitBackDir{};
    float m_fSpeed = 0;
    float m_fDurTime = 0;

    // Direction, speed, then duration: the reverse of CSceneEventStartle.
    void Fields(auto& wire) { wire(Int16(m_shEntityID), m_vHitBackDir, m_fSpeed, m_fDurTime); }
};

struct CSceneEventPetAttack {
    static constexpr auto kType = eSceneEventType::PetAttack;
    int m_shPetID = 0;
    int m_shSkillID = 0;
    int m_shDstEntityID = 0;
    Vector3 m_vPetPos{};

    void Fields(auto& wire) {
        // Three 16-bit ids in a row: pet, skill, target. The position belongs to the pet, not to
        // the target.
        wire(Int16(m_shPetID), Int16(m_shSkillID), Int16(m_shDstEntityID), m_vPetPos);
    }
};

// Spells out its three fields instead of filling a GameEntity, so an NPC arrives with nothing but
// id, template and position.
struct CSceneEventAddNpc {
    static constexpr auto kType = eSceneEventType::AddNpc;
    int m_shEntityID = 0;
    int m_shTemplateID = 0;
    Vector3 m_vPos{};

    void Fields(auto& wire) { wire(Int16(m_shEntityID), Int16(m_shTemplateID), m_vPos); }
};

}  // namespace lodestep
