// What happens to an entity that is hit: a knock-back, a startle, a stun or its death.
#pragma once

#include "scene/behaviour/StateComponent.h"

namespace lodestep {

class CGameXSceneObject;

// Freezes, slides to a halt, and pauses. It is not a state: the slide adds to whatever the host
// is doing.
class CHitBackComponent : public CGameComponent {
public:
    CHitBackComponent() : CGameComponent(eComponentID::HitBack) {}

    void Update(float fDeltaTime) override;

private:
    enum class eHitBackStep { LockFrame, BackMove, Resume, Cease };

    void ActionSubscribe() override;
    void OnHitBack(const CHitBackAction& action);
    void OnLeaveScene(const CLeaveSceneAction&) { m_eStep = eHitBackStep::Cease; }
    void Slide(float fDeltaTime);
    void Advance(float fDeltaTime, float stepLength, eHitBackStep next);

    eHitBackStep m_eStep = eHitBackStep::Cease;
    float m_fElasped = 0;  // in the current step
    float m_fBackMoveTime = 0;
    float m_fBackSpeed = 0;
    Vector3 m_vHitBackDir{};
};

// The own role takes fright: it shows a mark, freezes, and runs off.
class CStartleComponent : public StateOnAction<CStartleAction> {
public:
    CStartleComponent() : StateOnAction(eComponentID::STARTLE, eStateDefine::STARTLE) {}

private:
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;
    void Cancel(eStateDefine next) override;

    float m_fElapsed = 0;
};

// A stun, or a bind by a scene object, which is destroyed when the host gets free.
class CStunComponent : public StateOnAction<CStunAction> {
public:
    CStunComponent() : StateOnAction(eComponentID::STUN, eStateDefine::STUN) {}

private:
    void ActionSubscribe() override;
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;
    void Cease() override;
    void OnCancelStun(const CCancelStunAction&) { Finish(); }
    CGameXSceneObject* Binder() const;

    float m_fElapsed = 0;
};

// Stays the current state after its time is up, but then lets any other take over.
class CDeathComponent : public StateOnAction<CDeathAction> {
public:
    CDeathComponent() : StateOnAction(eComponentID::DEATH, eStateDefine::DEATH) {}

private:
    void Begin() override { m_fElapsed = 0; }
    void ActionUpdate(float fDeltaTime) override;
    void Cease() override {}

    float m_fElapsed = 0;
};

}  // namespace lodestep
