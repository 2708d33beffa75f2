/*
 * Adds a fall to the host's movement while it is off the ground, and on landing checks the speed
 * gathered before zeroing it.
 */
#include "scene/behaviour/motion/GravityComponent.h"

#include "scene/SceneView.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kHardLandingSpeed = 4.0f;
constexpr float kHardLandingShake = 0.6f;

}  // namespace

void CGravityComponent::Update(float fDeltaTime) {
    switch (m_stEntity->GetState()) {
        case eStateDefine::JUMP:
        case eStateDefine::TRANSMIT:
        case eStateDefine::FALL_INTO_PIT:
        case eStateDefine::STUN:
            // The speed is kept, so a fall that one of these states interrupts goes on from it.
            return;
        case eStateDefine::FALL_DOWN:
            m_fSpeedY = 0;
            return;
        default:
            break;
    }
    if (!m_stEntity->IsOnGround()) {
        m_stEntity->ApplyMove({0, FallStep(m_fSpeedY, fDeltaTime), 0});
        return;
    }
    // From rest this speed takes over a second of fall, a drop of more than 2 units.
    if (m_fSpeedY < -kHardLandingSpeed && m_stEntity->Is<CGameXRole>()) {
        m_stEntity->ShowEffect(eEffectID::JUMPDOWNEFFECTID);
        m_stEntity->View().OnDoShake(kHardLandingShake);
    }
    m_fSpeedY = 0;
}

}  // namespace lodestep
