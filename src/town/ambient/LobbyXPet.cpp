/*
 * Lets a pet trail its owner. OnHostMove turns the owner's position and face into a spot beside it
 * and dispatches that as a move action; the move component steps towards the latest spot, and
 * CLobbyXPet::Update applies the step, settles the height and informs the view.
 */
#include "town/ambient/LobbyXPet.h"

#include "content/tables/battle/PetDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneView.h"
#include "scene/entities/Faces.h"
#include "town/TownIds.h"

namespace lodestep {

namespace {

constexpr float kStartDelay = 0.25f;
constexpr float kSpeed = 0.7f;
constexpr float kHurryBeyond = 0.5f;  // from farther off it comes twice as fast
constexpr float kClimbSpeed = 0.5f;

// How far to its owner's right it stays, by the owner's face index.
constexpr float kSideOffsets[kFaceCount] = {0, 0.15f, -0.15f, 0.15f, -0.15f};

}  // namespace

void CLobbyPetMoveComponent::Begin(const CPetMoveAction& action) {
    // Only a pet at rest has no destination, so only then does the delay apply; a new spot given
    // on the way just replaces the old one.
    if (!m_vDestPos) {
        m_fDelayTime = kStartDelay;
    }
    m_vDestPos = action.m_vDestPos;
    m_stObject.SetFace(action.m_vDestPos - m_stObject.GetPosition());
}

void CLobbyPetMoveComponent::Update(float fDeltaTime) {
    if (m_fDelayTime > 0) {
        m_fDelayTime -= fDeltaTime;
        return;
    }
    if (!m_vDestPos) {
        Finish();
        return;
    }
    const Vector3 gap = *m_vDestPos - m_stObject.GetPosition();
    const float distance = CGameExtention::Magnitude(gap);
    // At 0.02 seconds a frame the stride is 0.014, or 0.028 from beyond 0.5.
    const float stride = (distance > kHurryBeyond ? 2 * kSpeed : kSpeed) * fDeltaTime;
    const float climb = kClimbSpeed * fDeltaTime;
    const Vector3 step = distance > stride ? CGameExtention::Horizontal(gap) * stride : gap;
    // Height closes at its own pace, at most 0.01 in such a frame, whatever the stride.
    m_stObject.ApplyMove({step.x, Clamp(gap.y, -climb, climb), step.z});
    // Arriving sideways is not enough: a pet still off its height keeps moving. IsOnGround() tells
    // of the frame before, since the pet updates it after this component has run.
    if (distance <= stride && m_stObject.IsOnGround() &&
        std::abs(gap.y) < climb + GameConst::epsilon) {
        m_vDestPos.reset();
        Finish();
    }
}

CLobbyXPet::CLobbyXPet(const PetDesc& row, const CLobbyXObject& owner)
    : m_flyHeight(row.m_flyHeight) {
    AttachComponent(m_stMove);
    m_iObjectID = owner.GetObjectID() + TownIds::kPetOffset;
    m_iTemplateID = row.m_id;
    m_vPos = PlaceBeside(owner.GetPosition(), owner.GetFaceIndex());
    m_isOnGround = true;
    SetFaceIndex(owner.GetFaceIndex());
}

Vector3 CLobbyXPet::PlaceBeside(const Vector3& hostPos, int hostFace) const {
    // An unknown face index gives the owner's own position, without side offset or flying height.
    const bool isFace = hostFace >= 0 && hostFace < kFaceCount;
    return isFace ? hostPos + Vector3(kSideOffsets[hostFace], m_flyHeight, 0) : hostPos;
}

void CLobbyXPet::OnEnterLobby(CLobbyLogic& stLobby) {
    CLobbyXObject::OnEnterLobby(stLobby);
    View().AddPet(m_iObjectID, m_vPos, m_iTemplateID, GetFaceIndex());
}

void CLobbyXPet::OnHostMove(const Vector3& hostPos, int hostFace) {
    DispatchAction(CPetMoveAction{PlaceBeside(hostPos, hostFace)});
}

void CLobbyXPet::Update(float fDeltaTime) {
    CLobbyXObject::Update(fDeltaTime);
    // Comes before the early return, so that a change of state is passed on in a frame without
    // movement too.
    SyncEntityState();
    const Vector3 movement = TakeMovement();
    if (CGameExtention::IsZero(movement)) {
        return;
    }
    m_vPos += movement;
    // Whatever is at or below the flying height is set exactly to it, so small errors do not add
    // up.
    m_isOnGround = m_vPos.y < m_flyHeight + GameConst::epsilon;
    if (m_isOnGround) {
        m_vPos.y = m_flyHeight;
    }
    SyncEntityPosition();
}

}  // namespace lodestep
