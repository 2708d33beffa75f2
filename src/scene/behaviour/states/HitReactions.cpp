/*
 * Plays what an entity goes through when it is knocked back, startled, stunned or killed. The
 * knock-back is started by an event and steps through freeze, slide and recovery, with movement
 * disabled until the recovery ends. The others are states that count time up to the duration in
 * their action and then finish. Startle and stun also put a mark on the view, which they take off
 * on their way out.
 */
#include "scene/behaviour/states/HitReactions.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/entities/props/GameXSceneObject.h"

namespace lodestep {

namespace {

constexpr float kLockFrameTime = 0.1f;  // the freeze that sells a hit
constexpr float kResumeTime = 0.1f;

}  // namespace

void CHitBackComponent::ActionSubscribe() {
    RegisterAction(&CHitBackComponent::OnHitBack);
    RegisterAction(&CHitBackComponent::OnLeaveScene);
}

// A new hit during a knock-back starts it over from the freeze, with the new speed and direction.
void CHitBackComponent::OnHitBack(const CHitBackAction& action) {
    m_eStep = eHitBackStep::LockFrame;
    m_fElasped = 0;
    m_fBackSpeed = action.m_fSpeed;
    m_fBackMoveTime = action.m_fDurTime > 0 ? action.m_fDurTime : 0;
    m_vHitBackDir = CGameExtention::Horizontal(action.m_vHitBackDir);
    m_stEntity->DisableMove();
}

void CHitBackComponent::Update(float fDeltaTime) {
    switch (m_eStep) {
        case eHitBackStep::LockFrame:
            Advance(fDeltaTime, kLockFrameTime, eHitBackStep::BackMove);
            break;
        case eHitBackStep::BackMove:
            // Slide needs the time at the start of the frame, so it must come before Advance,
            // which adds the frame and may reset the clock.
            Slide(fDeltaTime);
            Advance(fDeltaTime, m_fBackMoveTime, eHitBackStep::Resume);
            break;
        case eHitBackStep::Resume:
            Advance(fDeltaTime, kResumeTime, eHitBackStep::Cease);
            // True only in the frame of the change, so movement is enabled once for each completed
            // knock-back.
            if (m_eStep == eHitBackStep::Cease) {
                m_stEntity->EnableMove();
            }
            break;
        case eHitBackStep::Cease:
            break;
    }
}

// The distance covered in this frame by a speed that falls evenly to zero.
void CHitBackComponent::Slide(float fDeltaTime) {
    if (m_fBackMoveTime <= 0) {
        return;
    }
    const float speed = m_fBackSpeed * (1 - m_fElasped / m_fBackMoveTime);
    // Takes off half of the speed lost in this frame, which gives the average. With a speed of 4,
    // a time of 0.2 and frames of 0.1, the moves are 0.3 and 0.1, together the 0.4 of an even
    // slowdown.
    const float distance =
        (speed - 0.5f * m_fBackSpeed * fDeltaTime / m_fBackMoveTime) * fDeltaTime;
    m_stEntity->ApplyMove(m_vHitBackDir * distance);
}

void CHitBackComponent::Advance(float fDeltaTime, float stepLength, eHitBackStep next) {
    m_fElasped += fDeltaTime;
    if (m_fElasped >= stepLength) {
        // Time beyond the step's end is dropped, so each step takes at least one update, even at
        // length zero.
        m_fElasped = 0;
        m_eStep = next;
    }
}

void CStartleComponent::Begin() {
    m_fElapsed = 0;
    m_stEntity->SetFace(m_stAction.m_vStartleDir);
    m_stEntity->View().AddBuffer(m_stEntity->GetObjectID(), eBufferResID::Fera);
}

void CStartleComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < kLockFrameTime) {
        return;
    }
    if (m_fElapsed <= kLockFrameTime + m_stAction.m_fDurTime) {
        // The direction is used as given, so its length also scales the speed.
        m_stEntity->ApplyMove(m_stAction.m_vStartleDir * m_stAction.m_fSpeed * fDeltaTime);
    } else {
        Finish();
    }
}

// Finishing passes through here too, on the way back to idle.
void CStartleComponent::Cancel(eStateDefine next) {
    // Removed here and not in ActionUpdate, so that an interrupted startle loses its mark as well.
    m_stEntity->View().DeleteBuffer(m_stEntity->GetObjectID(), eBufferResID::Fera);
    StateOnAction::Cancel(next);
}

void CStunComponent::ActionSubscribe() {
    RegisterAction(&CStunComponent::OnCancelStun);
    StateOnAction::ActionSubscribe();
}

// Looked up by ID on each call and never kept, because the object can be destroyed while the stun
// lasts.
CGameXSceneObject* CStunComponent::Binder() const {
    const CSceneLogic* scene = m_stEntity->GetCurrentScene();
    return scene && m_stAction.m_iEntityID > 0 ? scene->GetSceneObject(m_stAction.m_iEntityID)
                                               : nullptr;
}

void CStunComponent::Begin() {
    m_fElapsed = 0;
    if (Binder()) {
        m_stEntity->View().AddBuffer(m_stEntity->GetObjectID(), eBufferResID::Bind);
    }
}

void CStunComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed >= m_stAction.m_fDurTime) {
        Finish();
    }
}

void CStunComponent::Cease() {
    SceneView& view = m_stEntity->View();
    view.ShowState(m_stEntity->GetObjectID(), eStateDefine::IDLE);
    // The mark goes even if something else has destroyed the binding object meanwhile.
    if (m_stAction.m_iEntityID > 0) {
        view.DeleteBuffer(m_stEntity->GetObjectID(), eBufferResID::Bind);
    }
    // The end of the stun also breaks the object that caused it, if it is still there.
    if (CGameXSceneObject* binder = Binder()) {
        binder->Shatter();
    }
    StateOnAction::Cease();
}

void CDeathComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    // A duration of zero ends the state on its first update.
    if (m_fElapsed >= m_stAction.m_fDurTime) {
        Finish();
    }
}

}  // namespace lodestep
