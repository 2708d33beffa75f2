#include "scene/behaviour/motion/PhysicalComponent.h"

#include "core/math/CGameExtention.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/entities/props/GameXItem.h"

namespace lodestep {

namespace {

constexpr float kSlowestBounce = 1.0f;  // an item that lands faster than this bounces
constexpr float kBounceRatio = 0.25f;

}  // namespace

void CPhysicalComponent::OnAttachToHost(CGameXEntity& host) {
    m_canRebound = host.Is<CGameXItem>();
    CGameComponent::OnAttachToHost(host);
}

void CPhysicalComponent::ActionSubscribe() {
    RegisterAction(&CPhysicalComponent::OnGround);
    RegisterAction(&CPhysicalComponent::OnAddForce);
    RegisterAction(&CPhysicalComponent::OnLeaveScene);
}

void CPhysicalComponent::Update(float fDeltaTime) {
    // A flyer, or a body pushed along the floor, never leaves the ground and so never lands.
    // It stops where its arc would have ended.
    const bool onGround = m_stEntity->IsOnGround();
    if (m_stEntity->GetPosition().y < 0 || (onGround && m_fRise < 0)) {
        Launch({});
        return;
    }
    if (onGround && NearlyEqual(m_vSpeed, Vector3{})) {
        return;
    }
    const float rise = FallStep(m_vSpeed.y, fDeltaTime);
    m_fRise += rise;
    m_stEntity->ApplyMove({m_vSpeed.x * fDeltaTime, rise, m_vSpeed.z * fDeltaTime});
}

bool CPhysicalComponent::CanBePickedUp() const {
    return CGameExtention::IsZero(m_vSpeed);
}

void CPhysicalComponent::OnGround(const COnGroundAction&) {
    const bool bounces = m_canRebound && m_vSpeed.y < -kSlowestBounce;
    Launch({0, bounces ? -kBounceRatio * m_vSpeed.y : 0, 0});
}

void CPhysicalComponent::Launch(const Vector3& speed) {
    m_vSpeed = speed;
    m_fRise = 0;
}

}  // namespace lodestep
