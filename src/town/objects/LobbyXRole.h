// The player's own figure in the town: the one that is steered, collides and reports its position.
#pragma once

#include "town/behaviour/LobbyLeaps.h"
#include "town/behaviour/LobbySkillComponent.h"
#include "town/behaviour/LobbyWalks.h"
#include "town/objects/LobbyReporter.h"
#include "town/objects/LobbyXPlayer.h"
#include "town/objects/RoleRequests.h"

namespace lodestep {

// It must be in the town before it is updated or asked to do anything.
class CLobbyXRole final : public CLobbyXPlayer {
public:
    CLobbyXRole();

    void Initialize(const CLobbyPlayer& stPlayer) override;
    void Update(float fDeltaTime) override;
    // The turn reaches the view at once.
    void SetFace(const Vector3& vFaceDirect) override;
    void CheckDelayAction() override { m_requests.CheckDelayAction(); }

    RoleRequests& Requests() { return m_requests; }
    CLobbySkillComponent& Skill() { return m_stSkill; }
    // Ignored while the player steers.
    void NavigateToPosition(Vector2 vDestPos);
    void CreateBoomerang(const Vector3& vCastDirect);

    float GetMoveSpeed() const override { return m_fSpeed; }
    void UpdateSpeed(float speed) { m_fSpeed = speed; }
    float GetThrowSpeed() const { return m_fThrowSpeed.value_or(0); }
    float GetThrowGravity() const { return m_fThrowGravity; }

private:
    void UpdateMove();
    // False when an obstacle leaves it where it was.
    bool TryStep(const Vector3& movement);
    void TouchGround(Vector3& position);

    CLobbyMoveComponent m_stMove{*this};
    CLobbyJumpComponent m_stJump{*this};
    CLobbyGravityComponent m_stGravity{*this};
    CLobbySkillComponent m_stSkill{*this};
    CLobbyRollComponent m_stRoll{*this};
    CLobbyNavigationComponent m_stNavigation{*this};
    RoleRequests m_requests{*this};
    LobbyReporter m_reporter;
    float m_fSpeed = 0;
    float m_fThrowGravity = 0;
    std::optional<float> m_fThrowSpeed;  // none without the boomerang's row
};

}  // namespace lodestep
