#include "content/tables/room/RoomRules.h"

namespace lodestep::RoomRules {
namespace {

// The row types, as the game-play table numbers them.
constexpr int kStart = 1;
constexpr int kFight = 3;
constexpr int kAltar = 7;
constexpr int kBoss = 8;

}  // namespace

int FewestOpenSides(int rowType) {
    if (rowType == kFight || rowType == kBoss) {
        return 2;
    }
    return rowType >= kStart && rowType <= kAltar ? 1 : 0;
}

}  // namespace lodestep::RoomRules
