// What the lower layers may ask of the application: switch the game state, start over, quit.
#pragma once

namespace lodestep {

enum class GameStateId { GameStart, GameMenu, GameBattle };

class GameFlow {
public:
    // The connected flow. Without one, no state is current and every request logs an error.
    static GameFlow& Instance();
    // `flow` serves until it is destroyed or another is connected.
    static void Connect(GameFlow& flow);

    GameFlow() = default;
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;
    virtual ~GameFlow();

    virtual void EnterGameState(GameStateId state) = 0;
    virtual bool IsGameState(GameStateId state) const = 0;
    // Whether the state's logic has started since it was last entered.
    virtual bool IsLoadFinished(GameStateId state) const = 0;
    // Has the boot state connect to CommonDefine::Server_GAME_ADRESS and log in there.
    virtual void ConnectGameServer() = 0;
    virtual void ResetGame() = 0;
    virtual void ReloginGame() = 0;
    virtual void QuitApplication() = 0;
};

}  // namespace lodestep
