/*
 * Keeps the place, facing, state and buffers of an entity and reports changes to the view.
 * Components add their steps to m_vMovement during the update, and the frame then applies the sum
 * to the position once. The sync methods compare current values with those last handled and call
 * the view only on a difference. The rest answers questions of reach and of who may hurt whom, and
 * turns be-hit rows into actions.
 */
#include "scene/entities/GameXEntity.h"

#include "content/tables/battle/BeHitDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/StateComponent.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/skill/SkillCore.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr float kSmallestRadius = 1e-4f;

// By attacker, then by target.
constexpr bool g_bFightMap[6][6] = {
    // Neutral, Role, Monster, Bomb, Item, Chest
    {0, 0, 0, 0, 0, 0},  // Neutral
    {0, 0, 1, 1, 1, 0},  // Role
    {0, 1, 0, 0, 1, 1},  // Monster
    {0, 1, 1, 0, 1, 1},  // Bomb
    {0, 0, 0, 0, 0, 0},  // Item
    {0, 0, 0, 0, 0, 0},  // Chest
};

// The view knows fewer states than the simulation.
eStateDefine ShownAs(eStateDefine state) {
    // States that look alike are merged here, so a change from MOVE to TRANSMIT sends nothing to
    // the view.
    switch (state) {
        case eStateDefine::STARTLE:
        case eStateDefine::TRANSMIT:
            return eStateDefine::MOVE;
        case eStateDefine::FALL_DOWN:
            return eStateDefine::IDLE;
        default:
            return state;
    }
}

}  // namespace

void CGameXEntity::Initialize() {
    m_vMovement = {};
    m_bIsOnGround = true;
    m_isInPit = false;
    // Marks the current place and facing as already sent, so the next sync stays silent until one
    // of them changes.
    m_vLastSyncPos = m_vPos;
    m_vLastSyncFacing = m_vFacing;
    m_eLastState = eStateDefine::IDLE;
    m_iLastSkillID = 0;
    m_iBuffList.clear();
}

void CGameXEntity::Spawn(int id, int templateID, const Vector3& position, int64_t lWaveID) {
    m_iID = id;
    m_iTemplateID = templateID;
    m_vPos = position;
    m_lWaveID = lWaveID;
    // Needs m_vPos to be set, as it copies it for the sync. InitPosition has to follow, because
    // Initialize puts every entity on the ground, which is wrong for a spawn at a height of 2.
    Initialize();
    InitPosition(position);
}

void CGameXEntity::AttachStateMachine() {
    CStateMachine& machine = AttachComponent<CStateMachine>();
    machine.SetDefaultState(AttachComponent<CIdleComponent>());
}

void CGameXEntity::OnEnterScene(CSceneLogic* stScene) {
    // Only an entity that comes from no scene starts afresh; one that passes straight from scene
    // to scene keeps its buffers. Tested before the base call, which sets m_stScene.
    if (!m_stScene) {
        m_eLastState = eStateDefine::IDLE;
        m_iBuffList.clear();
    }
    CGameXObject::OnEnterScene(stScene);
}

void CGameXEntity::ServerUpdate(float fDeltaTime) {
    CGameXObject::Update(fDeltaTime);
    // Emptied as it is applied, or the same steps would be added again next frame.
    m_vPos += std::exchange(m_vMovement, {});
    SyncEntityPosition();
}

void CGameXEntity::SetFace(const Vector3& vFaceDirect) {
    CGameXObject::SetFace(vFaceDirect);
    SyncFace();
}

bool CGameXEntity::IsInvincible() const {
    return m_stSkill && m_stSkill->IsStoppingTime();
}

eStateDefine CGameXEntity::GetState() const {
    // Casting outranks the machine, whose own state may be something else meanwhile.
    if (m_stSkill && m_stSkill->IsCasting()) {
        return eStateDefine::ATTACK;
    }
    return m_stMachine ? m_stMachine->GetCurrentState() : eStateDefine::IDLE;
}

bool CGameXEntity::IsIdleOrMoving() const {
    const eStateDefine state = GetState();
    return state == eStateDefine::IDLE || state == eStateDefine::MOVE;
}

bool CGameXEntity::IsInServerScene() const {
    return m_stScene && m_stScene->GetSceneMode() == eSceneLogicMode::Server;
}

void CGameXEntity::InitPosition(const Vector3& vInitPos) {
    m_vPos = vInitPos;
    // Only a height of exactly 0 counts as ground.
    m_bIsOnGround = vInitPos.y == 0;
}

void CGameXEntity::ResetPosition(const Vector3& vResetPos) {
    InitPosition(vResetPos);
    // Tells the view at once, which InitPosition alone does not.
    SyncEntityPosition();
}

void CGameXEntity::SyncEntityPosition() {
    // Compared with the last position sent, not with the last frame's, so a slow drift adds up
    // until it is large enough to send.
    if (!NearlyEqual(m_vPos, m_vLastSyncPos)) {
        m_vLastSyncPos = m_vPos;
        View().UpdatePosition(m_iID, m_vPos);
    }
    SyncFace();
}

void CGameXEntity::SyncFace() {
    if (!NearlyEqual(m_vFacing, m_vLastSyncFacing)) {
        m_vLastSyncFacing = m_vFacing;
        View().UpdateFace(m_iID, m_iFaceIndex);
    }
}

void CGameXEntity::SyncEntityState() {
    const eStateDefine state = GetState();
    // Leaves before the state is remembered, so the first sync after the fall compares with the
    // state from before it.
    if (state == eStateDefine::FALL_INTO_PIT) {
        return;
    }
    const int skillID =
        state == eStateDefine::ATTACK ? m_stSkill->GetCurrentSkill()->GetSkillID() : 0;
    // Two skills in a row are both ATTACK, so the skill id must be compared too: going from skill
    // 1 to skill 4 is sent, staying in skill 4 is not.
    const bool looksDifferent = ShownAs(state) != ShownAs(m_eLastState) ||
                                (state == eStateDefine::ATTACK && skillID != m_iLastSkillID);
    m_eLastState = state;
    m_iLastSkillID = skillID;
    if (looksDifferent) {
        View().UpdateState(m_iID, ShownAs(state), skillID, 0);
    }
}

void CGameXEntity::ShowEffect(int effectID) const {
    View().CreateEffect(effectID, m_vPos, 1);
}

float CGameXEntity::GetApproxRadius() const {
    // Without a radius, half the longer side stands in: a body of 2 by 3 gets 1.5.
    return m_fRadius > kSmallestRadius ? m_fRadius : std::max(m_fSizeX, m_fSizeZ) * 0.5f;
}

float CGameXEntity::DistanceTo(const Vector3& point) const {
    return CGameExtention::Distance(m_vPos, point);
}

bool CGameXEntity::IsWithin(const Vector3& point, float reach) const {
    // With a reach of 1 and a radius of 0.5, a point at 1.4 is within and one at 1.5 is not.
    return DistanceTo(point) < reach + GetApproxRadius();
}

bool CGameXEntity::CanAttackFightGroup(eFightGroup target) const {
    // The table is not symmetric: a monster may hurt a chest, but a chest hurts nobody. Its rows
    // and columns must keep the order of eFightGroup.
    return g_bFightMap[static_cast<int>(m_eFightGroup)][static_cast<int>(target)];
}

void CGameXEntity::AddSpecialBuffer(eBufferResID buffer) {
    // Each buffer is held once and not counted, so one delete ends it however often it was added.
    if (!HasSpecialBuffer(buffer)) {
        m_iBuffList.push_back(buffer);
    }
}

void CGameXEntity::DeleteSpecialBuffer(eBufferResID buffer) {
    std::erase(m_iBuffList, buffer);
}

bool CGameXEntity::HasSpecialBuffer(eBufferResID buffer) const {
    return std::ranges::find(m_iBuffList, buffer) != m_iBuffList.end();
}

CHitBackAction CGameXEntity::KnockBack(const BeHitDesc& row, const Vector3& direction) {
    return {CGameExtention::Horizontal(direction), row.m_fSpeed, row.m_fDurTime};
}

CAddForceAction CGameXEntity::KnockUp(const BeHitDesc& row, const Vector3& direction) {
    Vector3 force = CGameExtention::Horizontal(direction) * row.m_fSpeed;
    // Set after the scaling, so the row's speed acts only along the ground and its duration alone
    // decides the launch upward.
    force.y = LaunchSpeedFor(row.m_fDurTime);
    return {force};
}

}  // namespace lodestep
