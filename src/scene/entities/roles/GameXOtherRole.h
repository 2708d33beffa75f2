// A team-mate's role. It is not simulated: it replays the positions and states from the server.
#pragma once

#include "scene/behaviour/motion/CatchUp.h"
#include "scene/entities/pets/GameXPet.h"
#include "scene/entities/roles/GameXPlayer.h"

namespace lodestep {

struct CSceneEventUpdateState;

class CGameXOtherRole final : public CGameXPlayer {
public:
    static constexpr eEntityKind kKind = eEntityKind::OtherRole;

    CGameXOtherRole();

    void Initialize(const GameEntity& stRole);
    void OnEnterScene(CSceneLogic* stScene) override;
    void OnLeaveScene() override;
    void Update(float fDeltaTime) override;
    void UpdateAfterJump() override;

    void OnUpdateStateEvent(const CSceneEventUpdateState& stEvent);
    void OnTransmit(const Vector3& vDestPos) override;
    void OnTransmitEnd() override;

    // Queues a position from the server, and sets off if the role stands idle.
    void OnUpdatePosition(const Vector3& vPos, int iFacing);
    // This frame's movement along the queue. It may sink, but never rises.
    Vector3 FollowDestPosList(CatchUp& catchUp);
    bool IsDestPosListEmpty() const { return m_vDestPosList.empty(); }
    int GetDestPosCount() const { return static_cast<int>(m_vDestPosList.size()); }
    void ClearDestPosList() { m_vDestPosList.clear(); }

    int GetUid() const { return m_iUid; }
    eStateDefine GetServerState() const { return m_iServerState; }
    void SetServerState(eStateDefine state) { m_iServerState = state; }
    CGameXOtherPet* GetPet() { return m_stPet.IsPresent() ? &m_stPet : nullptr; }
    void ResetWaveID(int64_t lWaveID) { m_lWaveID = lWaveID; }

private:
    void MoveTo(Vector3 next);

    int m_iUid = 0;
    eStateDefine m_iServerState = eStateDefine::IDLE;
    PositionQueue m_vDestPosList;
    CGameXOtherPet m_stPet{*this};
};

}  // namespace lodestep
