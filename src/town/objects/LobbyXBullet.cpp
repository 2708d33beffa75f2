/*
 * Flies a boomerang in two phases, out and back, with m_isGoBack choosing which of the two moves
 * it in a frame. Initialize has to come before OnEnterLobby, which picks the first phase from the
 * position and creates the view under the new id. The lobby pointer doubles as the sign of life:
 * the catch clears it, so Update tests it again before it tells the view the position.
 */
#include "town/objects/LobbyXBullet.h"

#include <algorithm>

#include "core/math/CGameExtention.h"
#include "scene/SceneView.h"
#include "town/LobbyLogic.h"

namespace lodestep {

namespace {

constexpr float kClearance = 3;  // it flies through the town's walls, which are lower
constexpr float kSinkSpeed = 0.5f;
constexpr float kReboundRatio = 0.7f;
constexpr float kReturnPull = 1.2f;  // times the deceleration of the way out
constexpr float kCatchDistance = 0.05f;

}  // namespace

void CLobbyXBullet::Initialize(const Vector3& vPos, const Vector3& vMoveDir, CLobbyXRole& stHost) {
    ++m_iObjectID;
    m_vPos = vPos;
    m_vMoveDir = vMoveDir;
    m_fInitSpeed = m_fSpeed = stHost.GetThrowSpeed();
    m_fThrowGravity = stHost.GetThrowGravity();
    m_stHost = &stHost;
}

void CLobbyXBullet::OnEnterLobby(CLobbyLogic& stLobby) {
    m_stLobby = &stLobby;
    // Also clears the flag of the last flight. A throw that starts inside a tall obstacle comes
    // straight back.
    m_isGoBack = IsInTallObstacle();
    stLobby.View().CreatBullet(m_iObjectID, kTemplateID, m_vPos, 0);
}

void CLobbyXBullet::OnLeaveLobby() {
    if (!IsDead()) {
        std::exchange(m_stLobby, nullptr)->View().DeletObject(m_iObjectID);
    }
}

void CLobbyXBullet::Update(float fDeltaTime) {
    if (IsDead()) {
        return;
    }
    if (m_isGoBack) {
        UpdateGoBack(fDeltaTime);
    } else {
        UpdateGoForward(fDeltaTime);
    }
    if (!IsDead()) {
        m_stLobby->View().UpdatePosition(m_iObjectID, m_vPos);
    }
}

void CLobbyXBullet::UpdateGoForward(float fDeltaTime) {
    m_vPos += m_vMoveDir * m_fSpeed * fDeltaTime;
    m_vPos.y = std::max(m_vPos.y - kSinkSpeed * fDeltaTime, kHeight);
    m_fSpeed -= m_fThrowGravity * fDeltaTime;
    if (IsInTallObstacle()) {
        m_isGoBack = true;
        m_fSpeed *= kReboundRatio;
        m_stLobby->View().CreateEffect(eEffectID::NEARHITEFFECTID, m_vPos, 1);
    } else if (m_fSpeed <= 0) {
        m_isGoBack = true;
        // The speed has just dropped to or below zero, so the flip gives the way back a small
        // positive start: -0.02 becomes 0.02.
        m_fSpeed = -m_fSpeed;
    }
}

void CLobbyXBullet::UpdateGoBack(float fDeltaTime) {
    const Vector3 gap = m_stHost->GetPosition() + Vector3(0, kHeight, 0) - m_vPos;
    const Vector3 step = Normalized(gap) * m_fSpeed * fDeltaTime;
    // Caught as soon as the next step would bring it within reach, so it cannot overshoot the hand
    // and circle it. With a step of 0.06, a gap of 0.1 is enough.
    if (CGameExtention::Magnitude(gap) <= CGameExtention::Magnitude(step) + kCatchDistance) {
        // The flight ends first, so that IsDead() already holds when the thrower tries its waiting
        // request.
        OnLeaveLobby();
        m_stHost->CheckDelayAction();
        return;
    }
    m_vPos += step;
    m_fSpeed += m_fThrowGravity * fDeltaTime * kReturnPull;
}

bool CLobbyXBullet::IsInTallObstacle() const {
    return m_stLobby->GetLobbyCollide().GetHeight(m_vPos) > kClearance;
}

bool CLobbyXBullet::AllowDelayAction() const {
    // Thrown at 4, it qualifies on the way back above 2; a rebound at 3.5 leaves 2.45 and
    // qualifies at once.
    return IsDead() || (m_isGoBack && m_fSpeed > m_fInitSpeed * 0.5f);
}

}  // namespace lodestep
