/*
 * Passes requests from the lower layers to the flow connected last, which is held by a plain
 * pointer and not owned. Before the first Connect, and after the connected flow is destroyed, a
 * built-in flow answers instead, so Instance always has something to return.
 */
#include "core/GameFlow.h"

#include "core/Debuger.h"

namespace lodestep {
namespace {

class UnconnectedFlow final : public GameFlow {
public:
    void EnterGameState(GameStateId) override { Refuse("EnterGameState"); }
    bool IsGameState(GameStateId) const override { return false; }
    bool IsLoadFinished(GameStateId) const override { return false; }
    void ConnectGameServer() override { Refuse("ConnectGameServer"); }
    void ResetGame() override { Refuse("ResetGame"); }
    void ReloginGame() override { Refuse("ReloginGame"); }
    void QuitApplication() override { Refuse("QuitApplication"); }

private:
    static void Refuse(const char* request) {
        Debuger::LogError("GameFlow: {} was asked for, but no application is connected", request);
    }
};

GameFlow* g_connected = nullptr;

}  // namespace

GameFlow& GameFlow::Instance() {
    static UnconnectedFlow unconnected;
    return g_connected != nullptr ? *g_connected : unconnected;
}

void GameFlow::Connect(GameFlow& flow) {
    g_connected = &flow;
}

// Only the current flow clears the pointer: if B was connected after A, destroying A leaves B in
// service.
GameFlow::~GameFlow() {
    if (g_connected == this) {
        g_connected = nullptr;
    }
}

}  // namespace lodestep
