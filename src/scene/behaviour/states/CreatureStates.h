// The states that carry out what the AI of a monster or pet has decided.
#pragma once

#include "scene/behaviour/StateComponent.h"

#include <optional>

namespace lodestep {

// Walks or flies along way points, and waits while the monster is in the air.
class CMonsterMoveComponent : public StateOnAction<CMonsterMoveAction> {
public:
    CMonsterMoveComponent() : StateOnAction(eComponentID::MOVE, eStateDefine::MOVE) {}

private:
    void Begin() override { HeadFor(0); }
    void ActionUpdate(float fDeltaTime) override;
    void HeadFor(size_t index);

    size_t m_iDestIndex = 0;
};

class CMonsterJumpComponent : public StateOnAction<CMonsterJumpAction> {
public:
    CMonsterJumpComponent() : StateOnAction(eComponentID::JUMP, eStateDefine::JUMP) {}

private:
    void ActionSubscribe() override;
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;
    void OnGround(const COnGroundAction&);

    Vector3 m_vMoveSpeed{};
    float m_fSpeedY = 0;
};

// Flies to the latest place given. A pet at rest hesitates before it sets off.
class CPetMoveComponent : public StateOnAction<CPetMoveAction> {
public:
    CPetMoveComponent() : StateOnAction(eComponentID::MOVE, eStateDefine::MOVE) {}

private:
    void Begin() override;
    void ActionUpdate(float fDeltaTime) override;

    bool m_isUnderWay = false;
    float m_fDelayTime = 0;
};

// A waking monster is invincible, and does nothing else.
class CAwakeComponent : public StateOnAction<CAwakeAction> {
public:
    CAwakeComponent() : StateOnAction(eComponentID::Awake, eStateDefine::AWAKE) {}

private:
    void Begin() override { m_fElapsed = 0; }
    void ActionUpdate(float fDeltaTime) override;

    float m_fElapsed = 0;
};

}  // namespace lodestep
