/*
 * Moves a walker in three ways, each adding a step a frame to its host. Steering follows the stick
 * with a short ramp, navigation consumes a list of way points planned in Begin, and relayed
 * walking consumes a queue that Begin extends while it runs. Each finishes by itself when its
 * stick or its list runs out.
 */
#include "town/behaviour/LobbyWalks.h"

#include <algorithm>

#include "core/math/CGameExtention.h"
#include "scene/behaviour/motion/Gaits.h"
#include "town/LobbyLogic.h"
#include "town/ground/WayFinder.h"

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

// Added to a ramp from 0 to 1: the pace starts near 0.5, is 1 halfway through kAccelerateTime,
// nears 1.5 at its end and then drops to 1.
constexpr float kStartingPace = 0.5f;
constexpr float kArrivalDistance = 0.2f;
constexpr float kWayPointSnapSteps = 1.5f;
constexpr float kLegsASecond = 2;
constexpr float kSlowestLeg = 0.5f;

}  // namespace

void CLobbyMoveComponent::Update(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    const auto stick = m_stObject.Steering();
    if (!stick) {
        Finish();
        return;
    }
    // A centred stick keeps the walk running on the spot, and the clock goes on, so the ramp is
    // not replayed.
    if (CGameExtention::IsZero(*stick)) {
        return;
    }
    const Vector3 direction = Horizontal(*stick);
    m_stObject.SetFace(direction);
    // The ramp overshoots, so that a walk starts with a little dash.
    const float pace =
        m_fElapsed < kAccelerateTime ? m_fElapsed / kAccelerateTime + kStartingPace : 1;
    m_stObject.ApplyMove(FullStride(direction) * fDeltaTime * m_stObject.GetMoveSpeed() * pace);
}

void CLobbyNavigationComponent::Begin(const CNavigationAction& action) {
    const Vector3 position = m_stObject.GetPosition();
    m_vWayPosList = FindWay(m_stObject.GetLobby()->GetLobbyCollide(), {position.x, 0, position.z},
                            action.m_vDestPos);
    // An empty way is not refused here; HasArrived ends it on the next Update.
    if (!m_vWayPosList.empty()) {
        m_stObject.SetFace(m_vWayPosList.front() - position);
    }
}

bool CLobbyNavigationComponent::HasArrived() const {
    return m_vWayPosList.empty() || (m_vWayPosList.size() == 1 &&
                                     CGameExtention::Distance(m_stObject.GetPosition(),
                                                              m_vWayPosList[0]) < kArrivalDistance);
}

void CLobbyNavigationComponent::Update(float fDeltaTime) {
    // Any stick value ends the walk, even a centred one.
    if (m_stObject.Steering() || HasArrived()) {
        Finish();
        return;
    }
    // A copy, because the erase below would invalidate a reference while the new facing is still
    // measured from this point.
    const Vector3 target = m_vWayPosList.front();
    const Vector3 gap = target - m_stObject.GetPosition();
    const float step = m_stObject.GetMoveSpeed() * fDeltaTime;
    // Close points are reached exactly instead of being overshot: at speed 3 and 0.02 s a step is
    // 0.06, so the walker snaps from 0.09 away.
    if (CGameExtention::Magnitude(gap) > step * kWayPointSnapSteps) {
        m_stObject.ApplyMove(Horizontal(gap) * step);
        return;
    }
    m_stObject.ApplyMove(gap);
    m_vWayPosList.erase(m_vWayPosList.begin());
    if (!m_vWayPosList.empty()) {
        m_stObject.SetFace(m_vWayPosList.front() - target);
    }
}

void CLobbyOtherMoveComponent::Begin(const CLobbyOtherMoveAction& action) {
    m_vDestPosList.push_back(action.m_vDestPos);
    // With a leg already under way the new position just waits its turn.
    if (m_vDestPosList.size() == 1) {
        StartLeg();
    }
}

void CLobbyOtherMoveComponent::StartLeg() {
    const Vector3 leg = m_vDestPosList.front() - m_stObject.GetPosition();
    m_vMoveDir = Horizontal(leg);
    m_stObject.SetFace(m_vMoveDir);
    // Speed grows with length, so a leg takes half a second: 1 unit is walked at 2 a second. The
    // floor keeps short ones from crawling: 0.1 units go at 0.5, in 0.2 s.
    m_fSpeed = std::max(kLegsASecond * CGameExtention::Magnitude(leg), kSlowestLeg);
}

void CLobbyOtherMoveComponent::Update(float fDeltaTime) {
    const Vector3 gap = m_vDestPosList.front() - m_stObject.GetPosition();
    // The end is passed once it no longer lies ahead. The gap then leads back onto it, and a leg
    // of no length ends at once.
    if (Dot(gap, m_vMoveDir) > 0) {
        m_stObject.ApplyMove(m_vMoveDir * m_fSpeed * fDeltaTime);
        return;
    }
    m_stObject.ApplyMove(gap);
    m_vDestPosList.erase(m_vDestPosList.begin());
    if (m_vDestPosList.empty()) {
        Finish();
    } else {
        StartLeg();
    }
}

}  // namespace lodestep
