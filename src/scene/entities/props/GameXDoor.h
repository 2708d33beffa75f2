// A door between two rooms. It is not an entity: it only keeps its two cells of the collision grid
// and its view in step with its state.
#pragma once

#include "content/tables/battle/SkillDesc.h"
#include "engine/base/Math.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

class CSceneLogic;
struct DoorDesc;
struct stGameDoor;

class CGameXDoor {
public:
    void Initialize(const stGameDoor& stServerDoor, const DoorDesc& row, int64_t lWaveID);
    void OnEnterScene(CSceneLogic* stScene);
    void UpdateState(eDoorState state);

    // The room on the other side.
    int64_t GetFarWaveID() const;
    bool IsConnected(int64_t lOtherWaveID) const;
    // Whether a blast at that point reaches the door.
    bool AttackTest(const Vector3& vAttackPos, const SkillDesc::CSkillHitSize& stHitSize) const;

    int GetObjectID() const { return m_iObjectID; }
    int GetTemplateID() const { return m_iTemplateID; }
    eDoorState GetState() const { return m_iState; }
    const Vector3& GetPosition() const { return m_vPos; }
    int64_t GetWaveID() const { return m_lWaveID; }
    int GetFaceIndex() const { return static_cast<int>(m_eFace); }
    CSceneLogic* GetCurrentScene() const { return m_stScene; }

private:
    eDoorState AdapaterState(eDoorState state) const;
    void SetPassable(bool isPassable);

    int m_iTemplateID = 0;
    int m_iObjectID = 0;
    eDoorState m_iState{};
    eDoorFace m_eFace{};
    Vector3 m_vPos{};
    CSceneLogic* m_stScene = nullptr;
    int64_t m_lWaveID = 0;
};

}  // namespace lodestep
