// The ways a role walks: by the joystick, after the server's positions, and by itself through a
// door into the next room.
#pragma once

#include "scene/behaviour/StateComponent.h"
#include "scene/behaviour/motion/CatchUp.h"

namespace lodestep {

constexpr float kTransmitSpeed = 0.7f;

// Runs until the role sends CIdleAction, when the joystick is released.
class CSelfRoleMoveComponent : public StateOnAction<CCharacterMoveAction> {
public:
    CSelfRoleMoveComponent() : StateOnAction(eComponentID::MOVE, eStateDefine::MOVE) {}

    bool AllowDelayAction() const override { return true; }

private:
    void Begin() override { m_fElapsed = 0; }
    void ActionUpdate(float fDeltaTime) override;

    float m_fElapsed = 0;
};

// Runs until the queue is empty and the server no longer says that the role moves.
class COtherRoleMoveComponent : public StateOnAction<COtherRoleMoveAction> {
public:
    COtherRoleMoveComponent() : StateOnAction(eComponentID::MOVE, eStateDefine::MOVE) {}

private:
    void ActionUpdate(float fDeltaTime) override;

    CatchUp m_catchUp;
};

// Walks to the target; in a short tail after that the player may steer, but not back.
class CTransmitComponent : public StateOnAction<CMoveTransmitAction> {
public:
    CTransmitComponent() : StateOnAction(eComponentID::TRANSMIT, eStateDefine::TRANSMIT) {}

private:
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;
    void Cease() override;
    void WalkToTarget(float fDeltaTime);
    void SteerInTail(float fDeltaTime);

    bool m_isDelayToEnd = false;
    float m_fDelayElasped = 0;
    Vector3 m_vTransmitDir{};
};

}  // namespace lodestep
