/*
 * Moves a view's body in four motions: a bob, gravity, a jump and a knock-back, each with its own
 * switch. Starting a jump or a knock-back turns off the other one and gravity, since all three
 * change the height of the same body. The ground is m_fBodyHight, and a player's landing turns
 * gravity on again.
 */
#include "presentation/objects/player/PhysicsComponent.h"

#include "core/CommonDefine.h"
#include "engine/objects/Time.h"
#include "presentation/objects/player/Player.h"
#include "services/guide/GuideManager.h"

namespace lodestep {

namespace {

constexpr float kFloatStep = 0.001f;  // a frame
constexpr float kFloatHeight = 0.04f;
constexpr float kGravity = 5;
constexpr float kJumpSpeed = 2;

void Shift(Node& node, const Vector3& step) {
    node.SetLocalPosition(node.LocalPosition() + step);
}

}  // namespace

// Returns the inner body to its origin both ways, so that no part of the bob is left behind.
void PhysicsComponent::SetActiveFloat(bool isActive) {
    if (m_battleObj.m_objPlayerBody) {
        m_battleObj.m_objPlayerBody->SetLocalPosition({});
    }
    m_bActiveFloat = isActive;
}

void PhysicsComponent::FloatComponent() {
    const Handle<Node> body = m_battleObj.m_objPlayerBody;
    if (!m_bActiveFloat || !body) {
        return;
    }
    Shift(*body, {0, m_bIsUp ? kFloatStep : -kFloatStep, 0});
    const float height = body->LocalPosition().y;
    // Turns only after passing a limit, 0.04 above or 0 below. The step is per frame, so the bob
    // slows with the frame rate.
    m_bIsUp = m_bIsUp ? height <= kFloatHeight : height < 0;
}

void PhysicsComponent::Lift(float height) {
    Shift(*m_battleObj.m_objBody, {0, height, 0});
}

void PhysicsComponent::Ground() {
    m_battleObj.m_objBody->SetLocalPosition({0, m_battleObj.m_fBodyHight, 0});
}

void PhysicsComponent::Fall(float& speed) {
    const float before = speed;
    speed -= kGravity * Time::DeltaTime();
    // The mean of the old and new speed is exact under constant gravity. From speed 2 over 0.1
    // seconds, speed becomes 1.5 and the lift 0.175.
    Lift((before + speed) / 2 * Time::DeltaTime());
}

void PhysicsComponent::GravityComponent() {
    if (!m_bActiveGravity) {
        return;
    }
    const float height = m_battleObj.BodyLift();
    if (height < 0) {
        Ground();
    } else if (height > 0) {
        Fall(m_fStartSpeed);
    } else {
        m_fStartSpeed = 0;
    }
}

void PhysicsComponent::InitJumpComponent() {
    m_bActiveBeHit = false;
    m_bActiveGravity = false;
    m_bActiveJump = true;
    // With kGravity this rises about 0.4 and lands after about 0.8 seconds.
    m_fJumpSpeed = kJumpSpeed;
}

void PhysicsComponent::JumpComponent() {
    if (!m_bActiveJump) {
        return;
    }
    Fall(m_fJumpSpeed);
    if (m_battleObj.BodyLift() <= 0) {
        Land();
    }
}

void PhysicsComponent::Land() {
    m_bActiveJump = false;
    m_fJumpSpeed = kJumpSpeed;
    Ground();
    // Other views end their jump here, with gravity still off.
    const auto* player = dynamic_cast<Player*>(&m_battleObj);
    if (!player) {
        return;
    }
    m_bActiveGravity = true;
    if (player->m_Control) {
        player->m_Control->AfterAction();
    }
    if (CommonDefine::IsGuideMode) {
        GuideManager::Instance().JumpEnd();
    }
}

void PhysicsComponent::InitBeHitEffectComponent(const Vector3& vecAmendDir, HitType hitType,
                                                const Vector3& vecSpeed, float continueTime) {
    m_bActiveJump = false;
    m_bActiveGravity = false;
    m_bActiveBeHit = true;
    m_fEffectTime = 0;
    m_vecAmendDir = vecAmendDir;
    m_iHitType = hitType;
    m_vecBeHitSpeed = vecSpeed;
    m_fHitLogicTime = continueTime;
}

void PhysicsComponent::BeHitEffectComponent() {
    if (!m_bActiveBeHit || m_fHitLogicTime <= 0) {
        return;
    }
    const float dt = Time::DeltaTime();
    m_fEffectTime += dt;
    // At the middle of this frame.
    const float progress = (m_fEffectTime - dt / 2) / m_fHitLogicTime;
    if (m_iHitType == HitType::Slide) {
        // Speed fades evenly to 0, covering half of speed times duration: 4 over 0.5 seconds moves
        // 1. Past the duration it would turn back, so the caller must switch it off in time.
        Shift(m_battleObj.GetNode(), GroundPoint(m_vecBeHitSpeed * dt * (1 - progress)));
    } else if (m_iHitType == HitType::Arc) {
        // Vertical speed runs from full to its opposite, so the rise and fall cancel out.
        const Vector3 speed = m_vecBeHitSpeed * Vector3(1, 1 - 2 * progress, 1);
        const Vector3 step = (speed + m_vecAmendDir / m_fHitLogicTime) * dt;
        Shift(m_battleObj.GetNode(), GroundPoint(step));
        Lift(step.y);
        if (m_battleObj.BodyLift() < 0) {
            Ground();
        }
    }
}

}  // namespace lodestep
