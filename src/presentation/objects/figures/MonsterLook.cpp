#include "presentation/objects/figures/MonsterLook.h"

namespace lodestep {

std::optional<int> StartingLook(eMonsterID id) {
    switch (id) {
        case eMonsterID::BubbleFish:
        case eMonsterID::KingBear:
            return 0;
        case eMonsterID::KingRedBear:
        case eMonsterID::SlimeWater:
            return 1;
        case eMonsterID::SlimeOil:
            return 2;
        case eMonsterID::SlimeFire:
            return 3;
        default:
            return std::nullopt;
    }
}

}  // namespace lodestep
