/*
 * Keeps the values that the server sends for a role, and turns its relics and room grants into
 * effects. ReadRecord fills the fields from a full record, and OnUpdateAttrEvent later lays single
 * attributes over them. A granted walk goes from BeginTransmit into m_pendingTransmit, where
 * ResumeTransmit finds it again until the state machine shows TRANSMIT.
 */
#include "scene/entities/roles/GameXPlayer.h"

#include "protocol/scene/SceneEvents.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/StateMachine.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/grid/SceneCollide.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr float kRoleRadius = 0.05f;
constexpr float kThrowReachMargin = 0.1f;
constexpr int kRoleSkills[] = {RowID(eCharacterSkill::Common), RowID(eCharacterSkill::Bumerang),
                               RowID(eCharacterSkill::Bomb), RowID(eCharacterSkill::Common2),
                               RowID(eCharacterSkill::Common3)};

}  // namespace

CGameXPlayer::CGameXPlayer(eEntityKind kind) : CGameXEntity(kind) {
    m_iTemplateID = 1;
    m_eFightGroup = eFightGroup::Role;
    m_fRadius = kRoleRadius;
    AttachComponent<CSkillComponent>();
    AttachStateMachine();
}

void CGameXPlayer::ReadRecord(const GameEntity& stRole) {
    m_isDead = false;
    m_isOffline = false;
    m_strName = stRole.m_strName;
    m_iID = stRole.m_iEntityID;
    m_iTemplateID = stRole.m_iTemplateID;
    m_vPos = stRole.m_vPos;
    SetFace(stRole.m_cFacing);
    m_fSpeed = stRole.m_fMoveSpeed;
    UpdateThrowGravity(stRole.m_fThrowGravity, stRole.m_fThrowSpeed);
    // The record replaces the whole table, so an attribute that it lacks reads as 0 again.
    // OnUpdateAttrEvent, in contrast, touches just the IDs that it carries.
    m_stAttrDict.clear();
    for (const auto& attr : stRole.m_astAttr) {
        m_stAttrDict[attr.m_iAttrID] = attr.m_iValue;
    }
    m_stSkill->LoadSkills(kRoleSkills);
}

void CGameXPlayer::OnLeaveScene() {
    m_iRelicList.clear();
    CGameXEntity::OnLeaveScene();
}

void CGameXPlayer::UpdateThrowGravity(float fThrowGravity, float fThrowSpeed) {
    m_fThrowGravity = fThrowGravity;
    m_fThrowSpeed = fThrowSpeed;
}

float CGameXPlayer::GetThrowDist() const {
    // The speed squared over twice the gravity, plus the margin: speed 2 and gravity 4 give 4 / 4
    // * 0.5 + 0.1 = 0.6. The gravity must not be 0 here.
    return m_fThrowSpeed * m_fThrowSpeed / m_fThrowGravity * 0.5f + kThrowReachMargin;
}

void CGameXPlayer::OnUpdateAttrEvent(const CSceneEventUpdateAttr& stEvent) {
    for (const auto& attr : stEvent.m_astAttr) {
        m_stAttrDict[attr.m_iAttrID] = attr.m_iValue;
    }
}

int CGameXPlayer::GetAttrValue(eSpecialAttrID id) const {
    const int* value = m_stAttrDict.Find(RowID(id));
    return value ? *value : 0;
}

void CGameXPlayer::AddRelic(int iRelicID) {
    const auto relic = static_cast<eRelicID>(iRelicID);
    // A relic is held once at most, so a repeated gain adds no second buffer and one deletion is
    // enough to remove it.
    if (HasRelic(relic)) {
        return;
    }
    m_iRelicList.push_back(relic);
    if (relic == eRelicID::Brilliance) {
        View().AddBuffer(m_iID, eBufferResID::Brilliance);
    }
}

void CGameXPlayer::DeleteRelic(int iRelicID) {
    const auto relic = static_cast<eRelicID>(iRelicID);
    // The erase count shows whether the relic was held; without it the view would be told to drop
    // a buffer that this role never added.
    if (std::erase(m_iRelicList, relic) > 0 && relic == eRelicID::Brilliance) {
        View().DeleteBuffer(m_iID, eBufferResID::Brilliance);
    }
}

bool CGameXPlayer::HasRelic(eRelicID relic) const {
    return std::ranges::find(m_iRelicList, relic) != m_iRelicList.end();
}

float CGameXPlayer::GetHeight(const Vector3& vPos) const {
    return m_stScene->GetSceneCollide().GetHeight(vPos.x, vPos.z, m_fRadius);
}

void CGameXPlayer::BeginTransmit(const Vector3& vDestPos) {
    // Noted before the dispatch, because the current state may refuse the action; ResumeTransmit
    // then still knows the target.
    m_pendingTransmit = vDestPos;
    switch (GetState()) {
        case eStateDefine::Roll:
            return DispatchAction(CRollTransmitAction{vDestPos});
        case eStateDefine::JUMP:
            return DispatchAction(CJumpTransmitAction{vDestPos});
        default:
            return DispatchAction(CMoveTransmitAction{vDestPos});
    }
}

// A jump or roll carries the walk and begins it as it lands.
void CGameXPlayer::ResumeTransmit() {
    if (!m_pendingTransmit) {
        return;
    }
    const eStateDefine state = m_stMachine->GetCurrentState();
    if (state == eStateDefine::TRANSMIT) {
        // The walk has begun, so the grant is used up and must not start a second one.
        m_pendingTransmit.reset();
    } else if (state != eStateDefine::JUMP && state != eStateDefine::Roll) {
        DispatchAction(CMoveTransmitAction{*m_pendingTransmit});
    }
}

}  // namespace lodestep
