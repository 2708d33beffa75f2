// The jump and the roll of a role. The own role's follow the joystick; a team-mate's follow the
// positions from the server. A room change that arrives in mid-air waits for the landing.
#pragma once

#include "scene/behaviour/StateComponent.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/behaviour/motion/CatchUp.h"

#include <optional>

namespace lodestep {

// A state that runs its own vertical motion, with the host's free fall switched off.
class CLeapComponent : public CStateComponent {
public:
    using CStateComponent::CStateComponent;

protected:
    // Starts the state, if it is permitted, with this upward speed.
    bool TakeOff(float speedY);
    // Moves by the x and z of `horizontal`, and along the arc.
    void Fly(const Vector3& horizontal, float fDeltaTime);
    void Cease() override;

    float m_fElapsed = 0;
    float m_fSpeedY = 0;
    std::optional<Vector3> m_vTransmitPos;
};

// Ends on landing.
class CRoleJumpComponent : public CLeapComponent {
public:
    CRoleJumpComponent() : CLeapComponent(eComponentID::JUMP, eStateDefine::JUMP) {}

protected:
    void ActionSubscribe() override;
    bool Jump(int jumpType);
    virtual void OnJumpTransmit(const CJumpTransmitAction& action);

private:
    void OnGround(const COnGroundAction&);
};

class CCharacterJumpComponent : public CRoleJumpComponent {
public:
    bool AllowDelayAction() const override;

private:
    void ActionSubscribe() override;
    void OnAction(const CCharacterJumpAction& action);
    void OnJumpTransmit(const CJumpTransmitAction& action) override;
    void ActionUpdate(float fDeltaTime) override;

    Vector3 m_vLockedDir{};  // toward the transmit target, while there is one
};

class COtherRoleJumpComponent : public CRoleJumpComponent {
private:
    void ActionSubscribe() override;
    void OnAction(const COtherRoleJumpAction& action);
    void ActionUpdate(float fDeltaTime) override;

    CatchUp m_catchUp;
};

// Ends after a fixed time.
class CRoleRollComponent : public CLeapComponent {
public:
    CRoleRollComponent() : CLeapComponent(eComponentID::Roll, eStateDefine::Roll) {}

protected:
    virtual void OnRoll(const CRollAction& action) = 0;
    void Land();

private:
    void ActionSubscribe() override;
    void OnAction(const CRollAction& action);
    void OnRollTransmit(const CRollTransmitAction& action) { m_vTransmitPos = action.m_vDestPos; }
};

class CRollComponent : public CRoleRollComponent {
private:
    void OnRoll(const CRollAction& action) override;
    void ActionUpdate(float fDeltaTime) override;
    Vector3 RollStep(float fDeltaTime) const;

    Vector3 m_vRollDir{};
};

class COtherRollComponent : public CRoleRollComponent {
private:
    void OnRoll(const CRollAction&) override { m_catchUp.Reset(); }
    void ActionUpdate(float fDeltaTime) override;

    CatchUp m_catchUp;
};

}  // namespace lodestep
