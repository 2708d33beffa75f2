// Something that lives in the town: its identity, place and facing, the components it hosts, and
// what it has last told the view.
#pragma once

#include <optional>

#include "town/behaviour/LobbyStateMachine.h"

namespace lodestep {

class CLobbyLogic;
class SceneView;

// A class holds its components as members, and attaches them in its constructor.
class CLobbyXObject {
public:
    CLobbyXObject();
    virtual ~CLobbyXObject() = default;

    virtual void OnEnterLobby(CLobbyLogic& stLobby);
    // Takes its view away, if it is in the town.
    virtual void OnLeaveLobby();
    // The running behaviour, then gravity and the AI where there are any.
    virtual void Update(float fDeltaTime);

    // Null while it is not in the town.
    CLobbyLogic* GetLobby() const { return m_stLobby; }
    // The town's view, or one that shows nothing while the object is not in the town.
    SceneView& View() const;
    // Where the player steers, on the ground plane.
    std::optional<Vector3> Steering() const;

    int GetObjectID() const { return m_iObjectID; }
    void SetObjectID(int id) { m_iObjectID = id; }
    int GetTemplateID() const { return m_iTemplateID; }
    void SetTemplateID(int id) { m_iTemplateID = id; }
    const Vector3& GetPosition() const { return m_vPos; }
    void SetPosition(const Vector3& position) { m_vPos = position; }
    bool IsOnGround() const { return m_isOnGround; }

    virtual float GetMoveSpeed() const { return 0; }
    // Adds to the movement of this frame.
    void ApplyMove(const Vector3& vMoveDelta) { m_vMovement += vMoveDelta; }

    // Turns to the nearest of the four faces.
    virtual void SetFace(const Vector3& vFaceDirect);
    void SetFaceIndex(int iFaceIndex) { m_iFaceIndex = iFaceIndex; }
    int GetFaceIndex() const { return m_iFaceIndex; }
    const Vector3& GetFace() const;

    CLobbyStateMachine& GetMachine() { return m_stMachine; }
    eStateDefine GetState() const { return m_stMachine.GetCurrentState(); }
    CLobbyComponent* GetComponent(eComponentID id) const;
    void EnableComponent(eComponentID id) { SetComponentEnabled(id, true); }
    void DisableComponent(eComponentID id) { SetComponentEnabled(id, false); }
    void EnableGravity() { EnableComponent(eComponentID::GRAVITY); }
    void DisableGravity() { DisableComponent(eComponentID::GRAVITY); }

    // Its handler runs before this returns, and may dispatch in turn.
    void DispatchAction(CComponentAction stAction);
    // A behaviour has ended by itself: the moment for a request that was waiting.
    virtual void CheckDelayAction() {}

protected:
    // In place of any other of its kind.
    void AttachComponent(CLobbyComponent& component);
    void DetachComponent(eComponentID id);

    Vector3 TakeMovement() { return std::exchange(m_vMovement, Vector3{}); }

    // These tell the view what has changed since they last did.
    void SyncEntityPosition();
    void SyncEntityFace();
    // Each skill counts as a state of its own, so that every blow of a combo is shown.
    void SyncEntityState(int skillID = 0);

    int m_iObjectID = 0;
    int m_iTemplateID = 0;
    Vector3 m_vPos{};
    bool m_isOnGround = false;

private:
    void SetComponentEnabled(eComponentID id, bool enabled);

    CLobbyIdleComponent m_stIdle{*this};
    CLobbyStateMachine m_stMachine{*this, m_stIdle};
    std::vector<CLobbyComponent*> m_stComponentList;
    CLobbyLogic* m_stLobby = nullptr;
    Vector3 m_vMovement{};
    int m_iFaceIndex = 0;

    Vector3 m_vLastSyncPos{};
    Vector3 m_vLastSyncFacing{};
    eStateDefine m_eLastState = eStateDefine::IDLE;
    int m_iLastSkillID = 0;
};

}  // namespace lodestep
