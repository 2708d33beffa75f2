/*
 * Shrinks a fallen entity over half a second, then removes it, unless it is a bomb or a player. A
 * player's pit state keeps running at scale zero until another takes over, such as the glide that
 * restores the scale. Items run the same shrink from Update, behind a flag of their own.
 */
#include "scene/behaviour/motion/FallComponents.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/entities/roles/GameXOtherRole.h"

namespace lodestep {

namespace {

constexpr float kShrinkTime = 0.5f;
constexpr float kGlideSpeed = 0.7f;
constexpr float kGlideFramesSkipped = 3;  // the last of the gap is not closed

// False once nothing is left of it.
bool Shrink(CGameXEntity& entity, float elapsed) {
    if (elapsed >= kShrinkTime) {
        return false;
    }
    // Linear: 0.2 seconds into the fall the scale is 0.6. Zero is not written here, as the check
    // above returns first.
    entity.View().UpdateScale(entity.GetObjectID(), 1 - elapsed / kShrinkTime);
    return true;
}

void Remove(CGameXEntity& entity) {
    if (CSceneLogic* scene = entity.GetCurrentScene()) {
        scene->View().DeletObject(entity.GetObjectID());
        scene->AddDestoryGameObject(entity.GetObjectID());
    }
}

}  // namespace

void CFallIntoPitComponent::Begin() {
    m_fElapsed = 0;
    m_isWaitToFinish = false;
    m_stEntity->DisableGravity();
}

void CFallIntoPitComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_isWaitToFinish || Shrink(*m_stEntity, m_fElapsed)) {
        return;
    }
    m_stEntity->View().UpdateScale(m_stEntity->GetObjectID(), 0);
    m_isWaitToFinish = m_stEntity->Is<CGameXPlayer>();
    if (!m_isWaitToFinish) {
        Finish();
    }
}

// A bomb stays, unseen, until it goes off.
void CFallIntoPitComponent::Cease() {
    if (m_stEntity->GetFightGroup() == eFightGroup::Bomb) {
        StateOnAction::Cease();
    } else {
        // The machine is not told, so the state stays current but finished, and is stepped no
        // more.
        Remove(*m_stEntity);
    }
}

void CItemFallIntoPitComponent::ActionSubscribe() {
    RegisterAction(&CItemFallIntoPitComponent::OnFallIntoPit);
    RegisterAction(&CItemFallIntoPitComponent::OnLeaveScene);
}

void CItemFallIntoPitComponent::OnFallIntoPit(const CFallIntoPitAction&) {
    m_isInPit = true;
    m_fElapsed = 0;
}

void CItemFallIntoPitComponent::Update(float fDeltaTime) {
    if (!m_isInPit) {
        return;
    }
    m_fElapsed += fDeltaTime;
    if (!Shrink(*m_stEntity, m_fElapsed)) {
        Remove(*m_stEntity);
        // Cleared so that a further Update cannot remove the item twice.
        m_isInPit = false;
    }
}

void CFallDownComponent::Begin() {
    m_stEntity->ApplyMove({0, m_stAction.m_vFallDownPos.y - m_stEntity->GetPosition().y, 0});
    m_stEntity->DisableGravity();
}

void CFallDownComponent::ActionUpdate(float fDeltaTime) {
    const Vector3 gap = m_stAction.m_vFallDownPos - m_stEntity->GetPosition();
    const float step = kGlideSpeed * fDeltaTime;
    // The margin of three steps keeps a step from overshooting. With frames of 0.02 seconds a step
    // is 0.014, and the glide ends within 0.042 of the target.
    if (CGameExtention::Magnitude(gap) >= kGlideFramesSkipped * step) {
        m_stEntity->ApplyMove(CGameExtention::Horizontal(gap) * step);
        return;
    }
    m_stEntity->View().UpdateScale(m_stEntity->GetObjectID(), 1);
    m_stEntity->SetFace(m_stAction.m_iFaceIndex);
    Finish();
}

void CFallDownComponent::Cease() {
    m_stEntity->EnableGravity();
    // Done before StateOnAction::Cease makes the default state current, so that the role does not
    // resume with positions queued earlier.
    if (auto* other = m_stEntity->As<CGameXOtherRole>()) {
        other->ClearDestPosList();
    }
    StateOnAction::Cease();
}

}  // namespace lodestep
