// The view of the pet that follows a player.
#pragma once

#include "presentation/objects/BattleObj.h"

namespace lodestep {

struct PetDesc;

class PetObj final : public BattleObj {
public:
    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override { StandAt(pos); }
    void Update() override { ScaleShadow(BodyLift()); }

    const PetDesc* m_desc = nullptr;
};

}  // namespace lodestep
