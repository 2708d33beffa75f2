#include "presentation/objects/figures/MonsterLook.h"

namespace lodestep {

namespace {

// Where starting in a look and turning into one agree: the slimes and the raging bear king.
std::optional<int> SharedLook(eMonsterID id) {
    switch (id) {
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

}  // namespace

std::optional<int> StartingLook(eMonsterID id) {
    if (id == eMonsterID::BubbleFish || id == eMonsterID::KingBear) {
        return 0;
    }
    return SharedLook(id);
}

std::optional<int> TurnedIntoLook(eMonsterID id) {
    if (id == eMonsterID::BubbleFish2) {
        return 1;
    }
    return SharedLook(id);
}

}  // namespace lodestep
