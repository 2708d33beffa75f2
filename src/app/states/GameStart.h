// The state of booting and logging in: tables, the version check, and the two connections.
#pragma once

#include "app/states/GameState.h"
#include "core/LogicEventType.h"

namespace lodestep {

enum class ErrorState;
enum class ResState;
struct NetworkAdresss;

// Opens the boot screen if need be.
void TellBootView(LogicEventType eventType, Args args = {});

class GameStart final : public GameState {
public:
    static constexpr GameStateId kId = GameStateId::GameStart;

    GameStart() : GameState(kId) {}

    void Exit() override;

    // Connects to the game server that the login server named, and logs in there.
    static void ConnectGameServer();

    // Ways through the boot that the shipped chain does not take; see GameStartDetours.cpp.
    // Updates the downloadable resources, and then goes on to the login.
    void PrepareResources();
    // Takes the channel configuration. No channel is known, so either answer stops the boot.
    static void ParseChannelConfig(const Args& args);
    // Connects to the login server that a web service has named.
    static void OnLoginServerInfoResponse(const std::string& response);

    void Update() override;

private:
    void PreLoad() override;
    void LoadSceneFinished() override;
    void OnLogicStart() override;

    void InitConfigFinished();
    void LoadVersionConfig();
    void ReTryLoadVersionConfig();
    void ParseVersionConfig(const Args& args);
    void PrepareGameLogic();
    void EnterLogin();
    static void ConnectLoginServer(const NetworkAdresss& address);

    void OnResUnCompressFinished();
    void CheckResVersion();
    void ReTryResUpdate();
    void OnResCheckStateResult(ResState state);
    void OnResUpdateError(ErrorState errorState);
    void InitDownloadManager();

    // The visit that follows the resource updater, if one does.
    Object::Id m_updaterListener;
    bool m_IsTownPrepared = false;
};

}  // namespace lodestep
