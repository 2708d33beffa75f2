// The own role off the ground in the town: its roll, its jump and its fall.
#pragma once

#include "town/behaviour/LobbyComponent.h"

namespace lodestep {

class CLobbyXRole;

class CLobbyGravityComponent : public CLobbyComponent {
public:
    explicit CLobbyGravityComponent(CLobbyXObject& host)
        : CLobbyComponent(host, eComponentID::GRAVITY) {}

    void Update(float fDeltaTime) override;

private:
    float m_fSpeedY = 0;
};

// Ends after a fixed time; nothing interrupts it.
class CLobbyRollComponent : public LobbyState<CRollAction> {
public:
    explicit CLobbyRollComponent(CLobbyXObject& host)
        : LobbyState(host, eComponentID::Roll, eStateDefine::Roll) {}

    void Update(float fDeltaTime) override;

private:
    void Begin(const CRollAction& action) override;
    void Cease() override;
    float GroundSpeed() const;

    float m_fElapsed = 0;
    float m_fSpeedY = 0;
    Vector3 m_vRollDir{};
};

// Ends on landing; nothing interrupts it.
class CLobbyJumpComponent : public LobbyState<CCharacterJumpAction> {
public:
    explicit CLobbyJumpComponent(CLobbyXRole& role);

    bool AllowDelayAction() const override { return m_fSpeedY < 0; }
    void Update(float fDeltaTime) override;

private:
    void Begin(const CCharacterJumpAction&) override;
    void OnGround(const COnGroundAction&) { Finish(); }
    void Cease() override;

    CLobbyXRole& m_role;
    float m_fSpeedY = 0;
};

}  // namespace lodestep
