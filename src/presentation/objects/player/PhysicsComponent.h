// Moves the body of a view for looks only: the simulation never sees this motion.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class BattleObj;

// Each step is to be called once a frame, and acts while it is switched on.
class PhysicsComponent {
public:
    enum class HitType { None, Slide, Arc };

    explicit PhysicsComponent(BattleObj& battleObj) : m_battleObj(battleObj) {}

    // The slow bob of the inner body.
    bool ActiveFloat() const { return m_bActiveFloat; }
    void SetActiveFloat(bool isActive);
    void FloatComponent();
    void Update() { FloatComponent(); }

    bool ActiveGravity() const { return m_bActiveGravity; }
    void SetActiveGravity(bool isActive) { m_bActiveGravity = isActive; }
    void GravityComponent();

    bool ActiveJump() const { return m_bActiveJump; }
    void SetActiveJump(bool isActive) { m_bActiveJump = isActive; }
    float CurrentJumpSpeed() const { return m_fJumpSpeed; }
    void InitJumpComponent();
    void JumpComponent();

    // A knock-back never switches itself off. Its vectors are in the simulation's axes.
    bool ActiveBeHit() const { return m_bActiveBeHit; }
    void SetActiveBeHit(bool isActive) { m_bActiveBeHit = isActive; }
    void InitBeHitEffectComponent(const Vector3& vecAmendDir, HitType hitType,
                                  const Vector3& vecSpeed, float continueTime);
    void BeHitEffectComponent();

private:
    void Fall(float& speed);
    void Lift(float height);
    void Ground();
    void Land();

    BattleObj& m_battleObj;

    bool m_bActiveFloat = false;
    bool m_bIsUp = true;

    bool m_bActiveGravity = false;
    float m_fStartSpeed = 0;
    bool m_bActiveJump = false;
    float m_fJumpSpeed = 0;

    bool m_bActiveBeHit = false;
    HitType m_iHitType = HitType::None;
    Vector3 m_vecAmendDir{};  // a correction, spread over the whole knock-back
    Vector3 m_vecBeHitSpeed{};
    float m_fHitLogicTime = 0;
    float m_fEffectTime = 0;
};

}  // namespace lodestep
