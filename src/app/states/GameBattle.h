// The state of being on a dungeon run.
#pragma once

#include "app/states/GameState.h"

namespace lodestep {

class GameBattle final : public GameState {
public:
    static constexpr GameStateId kId = GameStateId::GameBattle;

    GameBattle() : GameState(kId) {}

    void Update() override;

private:
    void PreLoad() override;
    void OnLogicStart() override;

    bool m_IsLoadingScreenLeaving = false;
};

}  // namespace lodestep
