/*
 * A bird alternates between resting and flying. While it is idle its AI runs two clocks, one to
 * the next decision and one to the next flight; a decision either picks a pastime or trades
 * perches and dispatches a CPetMoveAction. The fly component acts on it, turning the way left into
 * movement each frame until it finishes and the bird is idle again. CLobbyXBird::Update then takes
 * up that movement, changes the position and tells the view.
 */
#include "town/ambient/LobbyXBird.h"

#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneView.h"
#include "scene/entities/EntityDefine.h"
#include "scene/entities/Faces.h"
#include "town/ambient/Perches.h"

namespace lodestep {

namespace {

constexpr float kHeight = 0.4f;  // on a perch and in flight
constexpr float kFlightSpeed = 1;
constexpr int kHP = 100;

constexpr float kDecisionTime = 2;
constexpr float kDecisionSpread = 0.2f;  // either way
constexpr float kShortestFirstRest = 5;
constexpr float kLongestFirstRest = 25;
constexpr float kShortestRest = 15;
constexpr float kLongestRest = 30;
constexpr float kKeepAnimationChance = 0.6f;

constexpr int kPerched = 10540;
constexpr int kFlights[] = {10545, 10546};
constexpr int kPastimes[] = {10541, 10542, 10543, 10547};  // the last is the song

void ShowAnimation(const CLobbyXObject& bird, int skillID) {
    bird.View().UpdateState(bird.GetObjectID(), eStateDefine::ATTACK, skillID, 0);
}

void ShowFlight(const CLobbyXObject& bird) {
    // The lowest bit of the id picks the animation, so a bird flies the same way each time: 200002
    // gets 10545, 200003 gets 10546.
    ShowAnimation(bird, kFlights[bird.GetObjectID() & 1]);
}

}  // namespace

void CLobbyBirdFlyComponent::Begin(const CPetMoveAction& action) {
    m_vDestPos = action.m_vDestPos;
    m_stObject.SetFace(m_vDestPos - m_stObject.GetPosition());
    ShowFlight(m_stObject);
}

void CLobbyBirdFlyComponent::Update(float fDeltaTime) {
    const Vector3 gap = m_vDestPos - m_stObject.GetPosition();
    const float stride = kFlightSpeed * fDeltaTime;
    // A stride longer than the way left would overshoot, so the last step is the gap itself. Its y
    // is left out: perches start on the ground plane, while the bird stays at its own height.
    if (stride > CGameExtention::Magnitude(gap)) {
        m_stObject.ApplyMove({gap.x, 0, gap.z});
        Finish();
    } else {
        m_stObject.ApplyMove(CGameExtention::Horizontal(gap) * stride);
    }
}

void CLobbyBirdFlyComponent::Cease() {
    LobbyMoveState::Cease();
    ShowAnimation(m_stObject, kPerched);
}

CLobbyBirdAI::CLobbyBirdAI(CLobbyXObject& bird, Perches& perches)
    : CLobbyComponent(bird, eComponentID::AI),
      m_perches(perches),
      m_fNextDecisionTime(kDecisionTime),
      m_fFlyCDTime(CGameRandom::Instance().RandFloat(kShortestFirstRest, kLongestFirstRest)),
      m_iCurSkillID(kPerched) {}

void CLobbyBirdAI::Update(float fDeltaTime) {
    // Both clocks stand still in flight, so a rest is counted in idle time alone.
    if (m_stObject.GetState() != eStateDefine::IDLE) {
        return;
    }
    m_fFlyCDTime -= fDeltaTime;
    m_fElapsed += fDeltaTime;
    if (m_fElapsed <= m_fNextDecisionTime) {
        return;
    }
    m_fElapsed = 0;
    m_fNextDecisionTime =
        kDecisionTime * CGameRandom::Instance().RandFloat(1 - kDecisionSpread, 1 + kDecisionSpread);
    // The flight clock is looked at only when a decision is due. If it has 0.5 seconds left now,
    // the bird takes off at the next decision, 1.6 to 2.4 seconds later.
    if (m_fFlyCDTime <= 0) {
        Fly();
    } else {
        ChooseIdleAnimation();
    }
}

void CLobbyBirdAI::Fly() {
    m_fFlyCDTime = CGameRandom::Instance().RandFloat(kShortestRest, kLongestRest);
    // The perches are traded at takeoff, so no other bird can pick the target meanwhile. If the
    // bird's own position comes back, the flight ends on its first step of any length.
    m_stObject.DispatchAction(CPetMoveAction{m_perches.ChooseNextPos(m_stObject.GetPosition())});
}

void CLobbyBirdAI::ChooseIdleAnimation() {
    CGameRandom& random = CGameRandom::Instance();
    // The plain perched animation is never kept and is not among the pastimes, so the first choice
    // always shows. Later, with even draws, 0.4 times 3/4 gives a change in about three decisions
    // of ten.
    if (m_iCurSkillID != kPerched && random.RandFloat() < kKeepAnimationChance) {
        return;
    }
    const int choice = random.Choose(kPastimes);
    if (std::exchange(m_iCurSkillID, choice) != choice) {
        ShowAnimation(m_stObject, choice);
    }
}

CLobbyXBird::CLobbyXBird(int id, Perches& perches) : m_stAI(*this, perches) {
    AttachComponent(m_stFly);
    AttachComponent(m_stAI);
    m_iObjectID = id;
    m_iTemplateID = RowID(eMonsterID::LobbyBird);
    m_vPos = perches.Take() + Vector3(0, kHeight, 0);
}

void CLobbyXBird::OnEnterLobby(CLobbyLogic& stLobby) {
    CLobbyXObject::OnEnterLobby(stLobby);
    View().AddMonster(m_iObjectID, kHP, m_vPos, m_iTemplateID);
    SyncEntityFace();
    // AddMonster makes the entity anew, but Begin does not run again for a flight already under
    // way, so its animation has to be sent again.
    if (GetState() == eStateDefine::MOVE) {
        ShowFlight(*this);
    }
}

void CLobbyXBird::Update(float fDeltaTime) {
    CLobbyXObject::Update(fDeltaTime);
    const Vector3 movement = TakeMovement();
    if (CGameExtention::IsZero(movement)) {
        return;
    }
    m_vPos += movement;
    // Once landed it is drawn at the same spot, but with its feet on something.
    const bool hasLanded = GetState() == eStateDefine::IDLE;
    View().UpdatePosition(m_iObjectID,
                          hasLanded ? Vector3(m_vPos.x, 0, m_vPos.y + m_vPos.z) : m_vPos);
}

void CLobbyXBird::SetFace(const Vector3& vFaceDirect) {
    SetFaceIndex(NearestFace(vFaceDirect, kFaceLeft));
    SyncEntityFace();
}

}  // namespace lodestep
