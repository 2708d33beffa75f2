// The one boomerang of the town. It slows on its way out, homes on its thrower on the way back,
// and hits nothing but scene objects.
#pragma once

#include "engine/base/Math.h"
#include "town/TownIds.h"

namespace lodestep {

class CLobbyLogic;
class CLobbyXRole;

class CLobbyXBullet {
public:
    static constexpr int kTemplateID = 3001;
    static constexpr float kHeight = 0.15f;  // of the hand that throws and catches it

    // Each throw takes a new id, and so a new view.
    void Initialize(const Vector3& vPos, const Vector3& vMoveDir, CLobbyXRole& stHost);
    void OnEnterLobby(CLobbyLogic& stLobby);
    // Ends a flight, if there is one.
    void OnLeaveLobby();
    void Update(float fDeltaTime);

    // Whether it is far enough along for the next throw to wait for it.
    bool AllowDelayAction() const;
    bool IsDead() const { return m_stLobby == nullptr; }
    int GetObjectID() const { return m_iObjectID; }
    int GetTemplateID() const { return kTemplateID; }
    const Vector3& GetPosition() const { return m_vPos; }

private:
    void UpdateGoForward(float fDeltaTime);
    void UpdateGoBack(float fDeltaTime);
    bool IsInTallObstacle() const;

    int m_iObjectID = TownIds::kFirstBoomerang - 1;
    Vector3 m_vPos{};
    Vector3 m_vMoveDir{};  // of the way out
    float m_fInitSpeed = 0;
    float m_fSpeed = 0;
    float m_fThrowGravity = 0;  // the deceleration on the way out
    CLobbyXRole* m_stHost = nullptr;
    CLobbyLogic* m_stLobby = nullptr;  // while it flies
    bool m_isGoBack = false;
};

}  // namespace lodestep
