// The effects that return themselves to the pool a fixed time after each activation.
#pragma once

#include "presentation/objects/BattleObj.h"

namespace lodestep {

// The effect goes back under `effectID`, unless its scene has ended by then.
void RecoverEffectAfter(Node& effect, int effectID, float seconds);

// The dust of a take-off or a landing.
class JumpEffect final : public Component {
public:
    explicit JumpEffect(bool isJumpUp = true) : m_bJumpUp(isJumpUp) {}

    void DescribeFields(Fields& fields) override;
    void OnEnable() override;

private:
    bool m_bJumpUp;
};

// The scorch that a bomb leaves.
class MarkEffect final : public Component {
public:
    void OnEnable() override;
};

// A bolt that stays stretched between two views.
class LightningEffect final : public BattleObj {
public:
    void OnEnable() override;
    void Update() override;

    Handle<BattleObj> m_objSrc;
    Handle<BattleObj> m_objDst;
};

}  // namespace lodestep
