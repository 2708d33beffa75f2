// A game flow that stands in one game state, loaded, and goes nowhere: what a measured frame needs.
#pragma once

#include "core/GameFlow.h"

namespace lodestep {

class StandingFlow : public GameFlow {
public:
    explicit StandingFlow(GameStateId state) : m_State(state) { Connect(*this); }

    bool IsGameState(GameStateId state) const override { return state == m_State; }
    bool IsLoadFinished(GameStateId) const override { return true; }
    void EnterGameState(GameStateId) override {}
    void ConnectGameServer() override {}
    void ResetGame() override {}
    void ReloginGame() override {}
    void QuitApplication() override {}

private:
    GameStateId m_State;
};

}  // namespace lodestep
