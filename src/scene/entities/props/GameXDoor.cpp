/*
 * Keeps a door's state in step with the collision grid and the view. Entering a scene sets the
 * grid from the stored state; after that UpdateState adapts each reported state, ignores repeats,
 * and changes grid and view together. The door also works out which room lies behind it and
 * whether an attack reaches it.
 */
#include "scene/entities/props/GameXDoor.h"

#include "content/tables/room/DoorDesc.h"
#include "core/math/CGameCommon.h"
#include "protocol/scene/SceneRecords.h"
#include "scene/SceneLogic.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kHalfWidth = 0.2f;
constexpr float kHalfThickness = 0.1f;

bool IsOpen(eDoorState state) {
    return state == eDoorState::Opened || state == eDoorState::Destory;
}

}  // namespace

void CGameXDoor::Initialize(const stGameDoor& stServerDoor, const DoorDesc& row, int64_t lWaveID) {
    m_iTemplateID = stServerDoor.m_iTemplateID;
    m_iObjectID = stServerDoor.m_iEntityID;
    m_iState = stServerDoor.m_cState;
    m_eFace = static_cast<eDoorFace>(row.m_direct);
    m_vPos = stServerDoor.m_vPos;
    m_lWaveID = lWaveID;
}

void CGameXDoor::OnEnterScene(CSceneLogic* stScene) {
    m_stScene = stScene;
    SetPassable(IsOpen(m_iState));
}

void CGameXDoor::UpdateState(eDoorState state) {
    // Adapted before the comparison, so a tutorial door kept closed sees a refused opening as no
    // change.
    state = AdapaterState(state);
    if (state == m_iState) {
        return;
    }
    m_iState = state;
    // A half-open door lets the role in, but not out.
    const bool letsIn =
        state == eDoorState::HalfOpened && m_lWaveID != m_stScene->GetSelfRole().GetWaveID();
    SetPassable(IsOpen(state) || letsIn);
    m_stScene->View().UpdateDoorState(m_iObjectID, state);
}

// The tutorial never opens the way back.
eDoorState CGameXDoor::AdapaterState(eDoorState state) const {
    const bool leadsBack = m_stScene->GetChapterID() == kTutorialChapter &&
                           IsConnected(m_stScene->GetSelfRole().GetLastWaveID());
    return state == eDoorState::Opened && leadsBack ? eDoorState::Closed : state;
}

void CGameXDoor::SetPassable(bool isPassable) {
    CSceneCollide& grid = m_stScene->GetSceneCollide();
    if (isPassable) {
        grid.OpenDoor(m_vPos, GetFaceIndex());
    } else {
        grid.CloseDoor(m_vPos, GetFaceIndex());
    }
}

int64_t CGameXDoor::GetFarWaveID() const {
    int x = 0;
    int z = 0;
    CGameCommon::parse_int64_key(m_lWaveID, x, z);
    // Each comparison counts as 0 or 1: a Right door of room (2, 3) leads to (3, 3), a Back door
    // to (2, 2).
    x += (m_eFace == eDoorFace::Right) - (m_eFace == eDoorFace::Left);
    z += (m_eFace == eDoorFace::Forward) - (m_eFace == eDoorFace::Back);
    return CGameCommon::get_int64_key(x, z);
}

bool CGameXDoor::IsConnected(int64_t lOtherWaveID) const {
    // A face that is none of the four would give the door's own room, which the first test rules
    // out.
    return lOtherWaveID != m_lWaveID && lOtherWaveID == GetFarWaveID();
}

bool CGameXDoor::AttackTest(const Vector3& vAttackPos,
                            const SkillDesc::CSkillHitSize& stHitSize) const {
    // A door in a side wall is thin in x and wide in z. With a hit radius of 0.1 its reach is 0.2
    // in x and 0.3 in z, so an attack 0.25 away hits along z but misses along x. Height plays no
    // part.
    const bool isInSideWall = m_eFace == eDoorFace::Left || m_eFace == eDoorFace::Right;
    const float reachX = (isInSideWall ? kHalfThickness : kHalfWidth) + stHitSize.m_fRadius;
    const float reachZ = (isInSideWall ? kHalfWidth : kHalfThickness) + stHitSize.m_fRadius;
    return std::abs(vAttackPos.x - m_vPos.x) < reachX && std::abs(vAttackPos.z - m_vPos.z) < reachZ;
}

}  // namespace lodestep
