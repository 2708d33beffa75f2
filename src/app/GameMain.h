// The entry component: it starts the game, runs the main loop and switches between game states.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/states/GameState.h"
#include "core/GameFlow.h"
#include "engine/objects/Component.h"

namespace lodestep {

class ResourcesUpdater;

class GameMain final : public Component, public GameFlow {
public:
    // Throws while there is none.
    static GameMain& Instance() { return *m_Instance; }

    // `versionUrl` takes the place of the client configuration's.
    explicit GameMain(std::optional<std::string> versionUrl = {})
        : m_versionUrl(std::move(versionUrl)) {}

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    // Hands what the servers sent to its handlers, and keeps the connections alive: the first step
    // of every frame, and between frames while the boot waits for the servers.
    static void UpdateNetwork();
    void OnDestroy() override;

    GameState* CurrentState() const { return m_CurGameState.get(); }
    GameState* LastGameState() const { return m_LastGameState.get(); }
    // Null, and logged, before the states are built.
    template <class T>
    T* GetGameState() const {
        return static_cast<T*>(FindGameState(T::kId).get());
    }
    // Entering the current state leaves it first, and loads its scene again.
    void EnterGameState(GameStateId state) override;
    bool IsGameState(GameStateId state) const override;
    bool IsLoadFinished(GameStateId state) const override;
    void ConnectGameServer() override;

    // Boots again, with the net logics, the tables and the scripts loaded anew.
    void ResetGame() override;
    // Goes straight back to the account prompt.
    void ReloginGame() override;
    // Drops the account model and everything else that belongs to the player who was logged in.
    static void ForgetLogin();

    void QuitApplication() override;
    void QuitGame() { QuitApplication(); }
    // Logs why the game cannot start, or go on with a load, and quits.
    void Fail(std::string_view reason);
    bool HasFailed() const { return !m_failure.empty(); }
    // What Fail logged; empty unless it was called.
    const std::string& Failure() const { return m_failure; }

    // Applies the define table's debug switch.
    void SetDebugEnvironment();

    // Empty until asked for, and again once it has found nothing left to update.
    Handle<ResourcesUpdater> ResUpdater() const { return m_ResUpdater; }
    ResourcesUpdater& InitResUpdater();

    // The start through a platform's login kit, of which the desktop has none.
    void InitSDK();
    void OnInitSDKFinish(bool isSucess);

private:
    void AddManagers();
    void FollowApplication();
    void PrepareGameLoop();
    bool ParseClientConfig();
    void StartGameLoop();
    void InitGameStates();
    template <class T>
    void AddGameSate();
    std::shared_ptr<GameState> FindGameState(GameStateId id) const;
    // The boot, or a load until its place's logic has started and while a loading screen covers
    // it: a template that is missing or cannot be read then is one that the game cannot do without.
    bool IsStarting() const;

    static inline Handle<GameMain> m_Instance;

    // Shared, because a reset replaces the list while the current state has yet to exit.
    std::vector<std::shared_ptr<GameState>> m_GlobalGameStates;
    std::shared_ptr<GameState> m_CurGameState;
    std::shared_ptr<GameState> m_LastGameState;
    Handle<ResourcesUpdater> m_ResUpdater;
    std::optional<std::string> m_versionUrl;
    std::string m_failure;
};

}  // namespace lodestep
