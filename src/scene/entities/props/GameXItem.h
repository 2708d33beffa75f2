// Something that can be picked up or bought. It falls, bounces, is knocked about and drops into
// pits; gold on the floor does not last.
#pragma once

#include "content/tables/goods/ItemDesc.h"
#include "scene/entities/GameXEntity.h"

namespace lodestep {

class CPhysicalComponent;
struct EventGameGood;
struct GameEntity;

class CGameXItem final : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::Item;

    CGameXItem();

    void Initialize(const GameEntity& stItem, int64_t lWaveID);
    void Initialize(const EventGameGood& stGoods, int64_t lWaveID);
    // Turns it into another item, as when food is baked.
    void ResetTemplateID(int iTemplateID);
    void Update(float fDeltaTime) override;

    void BeHittedEffect(int iBeHitType, int iBeHitLevel, const Vector3& vFireDirect) override;
    using CGameXEntity::BeHittedEffect;

    // None of the types for an unknown template, which leaves the item inert.
    eItemType GetItemType() const {
        return m_stItemConf != nullptr ? m_stItemConf->m_type : eItemType{};
    }
    bool IsFood() const { return GetItemType() == eItemType::Food; }
    bool IsBakeableFood() const { return IsFood() && m_stItemConf->m_iBakedID > 0; }
    bool IsGoods() const { return m_isGoods; }
    bool IsExclusivity() const { return m_isExclusivity; }
    bool CanBePickedUp() const { return m_bIsOnGround; }
    bool CanBeAttacked() const;
    bool IsAutomaticPickUp() const;

private:
    void Reset(int id, int templateID, const Vector3& pos, int64_t lWaveID);
    bool AgeGold(float fDeltaTime);
    Vector3 PositionAdpater(Vector3 next) const;
    void MoveTo(Vector3 next);
    void OnGround();
    void CheckFallInPit();

    CPhysicalComponent& m_physical;
    const ItemDesc* m_stItemConf = nullptr;
    bool m_isOnGroundAgain = false;  // its first landing has been reported
    bool m_isGoods = false;
    bool m_isExclusivity = false;
    float m_fElapsedTime = 0;
    float m_fLifeTime = 0;  // of gold, counted while it lies on the floor
};

}  // namespace lodestep
