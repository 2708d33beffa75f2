/*
 * Moves a dropped or sold item through the scene and decides when it lands, falls into a pit, is
 * knocked up, can be collected or disappears. Both Initialize overloads go through Reset, which
 * looks up the template row that the type checks rely on. Update ages gold, lets the base class
 * run, then passes the movement left in m_vMovement through PositionAdpater to MoveTo. MoveTo
 * settles the floor contact that AgeGold and IsAutomaticPickUp read on later frames.
 */
#include "scene/entities/props/GameXItem.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/BeHitDesc.h"
#include "core/math/CGameExtention.h"
#include "protocol/scene/SceneRecords.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/motion/FallComponents.h"
#include "scene/behaviour/motion/PhysicalComponent.h"

namespace lodestep {

namespace {

constexpr float kItemRadius = 0.05f;
constexpr float kBlockProbeRadius = 0.03f;
constexpr float kTwinkleTime = 3.0f;
// A drop is seen before it is collected.
constexpr float kPickUpDelay = 0.5f;

const ItemDesc* FindRow(int templateID) {
    return DataManager::Instance().ItemContainer().GetItemData(templateID);
}

}  // namespace

CGameXItem::CGameXItem() : CGameXEntity(kKind), m_physical(AttachComponent<CPhysicalComponent>()) {
    AttachComponent<CItemFallIntoPitComponent>();
    m_eFightGroup = eFightGroup::Item;
    m_fRadius = kItemRadius;
}

void CGameXItem::Initialize(const GameEntity& stItem, int64_t lWaveID) {
    Reset(stItem.m_iEntityID, stItem.m_iTemplateID, stItem.m_vPos, lWaveID);
    m_isGoods = false;
    m_isExclusivity = stItem.m_isExclusivity;
    m_fLifeTime = stItem.m_fLifeTime;
}

void CGameXItem::Initialize(const EventGameGood& stGoods, int64_t lWaveID) {
    Reset(stGoods.m_iEntityID, stGoods.m_iTemplateID, stGoods.m_vPos, lWaveID);
    // m_fLifeTime needs no value here, since AgeGold leaves goods alone.
    m_isGoods = true;
    m_isExclusivity = false;
}

void CGameXItem::Reset(int id, int templateID, const Vector3& pos, int64_t lWaveID) {
    Spawn(id, templateID, pos, lWaveID);
    m_stItemConf = FindRow(templateID);
    m_isOnGroundAgain = false;
    m_fElapsedTime = 0;
}

void CGameXItem::ResetTemplateID(int iTemplateID) {
    const ItemDesc* row = FindRow(iTemplateID);
    // An unknown template changes nothing. Otherwise the row and the ID change together, and the
    // old view is deleted before the new one is added because both go by m_iID. Position, age and
    // floor contact carry over.
    if (row == nullptr) {
        return;
    }
    m_iTemplateID = iTemplateID;
    m_stItemConf = row;
    View().DeletObject(m_iID);
    View().AddItem(m_iID, m_vPos, m_iTemplateID, false);
}

void CGameXItem::Update(float fDeltaTime) {
    if (!AgeGold(fDeltaTime)) {
        return;
    }
    m_fElapsedTime += fDeltaTime;
    CGameXEntity::Update(fDeltaTime);
    if (CGameExtention::IsZero(m_vMovement)) {
        return;
    }
    const Vector3 next = PositionAdpater(m_vPos + m_vMovement);
    m_vMovement = {};
    if (!CGameExtention::IsZero(next - m_vPos)) {
        MoveTo(next);
    }
}

// False once the gold has vanished.
bool CGameXItem::AgeGold(float fDeltaTime) {
    if (GetItemType() != eItemType::Gold || !m_bIsOnGround || m_isGoods) {
        return true;
    }
    // Only time on the floor counts. Gold given 10 seconds twinkles once less than 3 are left,
    // about 7 seconds after it lands, and goes when the value drops below 0. The false then keeps
    // Update from moving an item already handed over for destruction.
    m_fLifeTime -= fDeltaTime;
    if (m_fLifeTime < 0) {
        View().DeletObject(m_iID);
        m_stScene->AddDestoryGameObject(m_iID);
        return false;
    }
    if (m_fLifeTime < kTwinkleTime) {
        View().OnTwinkle(m_iID);
    }
    return true;
}

// An item does not climb onto a block: it falls on beside it.
Vector3 CGameXItem::PositionAdpater(Vector3 next) const {
    const float block = m_stScene->GetSceneCollide().GetHeight(next.x, next.z, kBlockProbeRadius);
    // With a block of height 0.1, an item going from y 0.05 to 0.04 keeps its x and z and takes
    // just the fall. One going from 0.12 to 0.09 started above the block, so it may cross the edge
    // and land on top.
    if (block > 0 && block > next.y && block > m_vPos.y) {
        return {m_vPos.x, next.y, m_vPos.z};
    }
    return next;
}

void CGameXItem::MoveTo(Vector3 next) {
    const bool wasOnGround = m_bIsOnGround;
    const float ground = m_stScene->GetSceneCollide().GetHeight(next.x, next.z);
    // A negative height never counts as floor, so over one the item can sink below 0, which
    // CheckFallInPit takes as a pit.
    m_bIsOnGround = ground >= 0 && ground >= next.y;
    if (m_bIsOnGround) {
        next.y = ground;
    }
    m_vPos = next;
    if (m_bIsOnGround && !wasOnGround) {
        OnGround();
    }
    SyncEntityPosition();
    CheckFallInPit();
}

void CGameXItem::OnGround() {
    // The scene hears of the first landing after a Reset, while COnGroundAction goes out at each
    // later landing too.
    if (!std::exchange(m_isOnGroundAgain, true)) {
        m_stScene->OnSoloAction(CSoloSceneItemOnGround{m_iID, m_vPos});
    }
    DispatchAction(COnGroundAction{});
}

void CGameXItem::CheckFallInPit() {
    const bool wasInPit = std::exchange(m_isInPit, m_vPos.y < 0);
    if (m_isInPit && !wasInPit) {
        m_stScene->OnSoloAction(CSoloSceneFallIntoPit{m_iID, m_vPos});
    }
}

bool CGameXItem::CanBeAttacked() const {
    const eItemType type = GetItemType();
    return !m_isGoods &&
           (type == eItemType::Base || type == eItemType::Food || type == eItemType::Potion);
}

bool CGameXItem::IsAutomaticPickUp() const {
    const eItemType type = GetItemType();
    const bool isLoot =
        type == eItemType::Base || type == eItemType::Food || type == eItemType::Gold;
    return isLoot && !m_isGoods && !m_isExclusivity && m_bIsOnGround &&
           m_fElapsedTime >= kPickUpDelay && m_physical.CanBePickedUp();
}

void CGameXItem::BeHittedEffect(int iBeHitType, int iBeHitLevel, const Vector3& vFireDirect) {
    if (!CanBeAttacked() || static_cast<eBeHitType>(iBeHitType) != eBeHitType::Fly) {
        return;
    }
    if (const BeHitDesc* reaction =
            DataManager::Instance().BeHitContainer().GetBeHitInfo(iBeHitType, iBeHitLevel)) {
        DispatchAction(KnockUp(*reaction, vFireDirect));
    }
}

}  // namespace lodestep
