// The ways a player walks in the town: by the joystick, by itself to a destination, and after the
// positions that the server relays.
#pragma once

#include <vector>

#include "town/behaviour/LobbyComponent.h"

namespace lodestep {

// Runs for as long as the player steers.
class CLobbyMoveComponent : public LobbyMoveState<CCharacterMoveAction> {
public:
    using LobbyMoveState::LobbyMoveState;

    void Update(float fDeltaTime) override;

private:
    void Begin(const CCharacterMoveAction&) override { m_fElapsed = 0; }

    float m_fElapsed = 0;
};

// Plans the whole way at once, and walks it until it is nearly there or the player steers.
class CLobbyNavigationComponent : public LobbyMoveState<CNavigationAction> {
public:
    explicit CLobbyNavigationComponent(CLobbyXObject& host)
        : LobbyMoveState(host, eComponentID::Navigation) {}

    void Update(float fDeltaTime) override;

private:
    void Begin(const CNavigationAction& action) override;
    bool HasArrived() const;

    std::vector<Vector3> m_vWayPosList;  // still to walk
};

// Queues the reported positions, and walks each leg in about the time between two reports.
class CLobbyOtherMoveComponent : public LobbyMoveState<CLobbyOtherMoveAction> {
public:
    using LobbyMoveState::LobbyMoveState;

    void Update(float fDeltaTime) override;

private:
    void Begin(const CLobbyOtherMoveAction& action) override;
    void Cancel() override { m_vDestPosList.clear(); }
    void StartLeg();

    std::vector<Vector3> m_vDestPosList;  // the first ends the current leg
    Vector3 m_vMoveDir{};
    float m_fSpeed = 0;
};

}  // namespace lodestep
