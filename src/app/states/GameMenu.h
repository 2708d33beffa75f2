// The state of being in the town.
#pragma once

#include "app/states/GameState.h"

namespace lodestep {

class GameMenu final : public GameState {
public:
    static constexpr GameStateId kId = GameStateId::GameMenu;

    GameMenu() : GameState(kId) {}

private:
    void OnLogicStart() override;
};

}  // namespace lodestep
