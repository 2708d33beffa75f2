/*
 * Runs the boot as a chain in which each step starts the next when its answer arrives: tables,
 * version configuration, scripts, and then the login server. A relogin skips to the last of these.
 * Callbacks that use the state go through WhileCurrent, so an answer that arrives after Exit does
 * nothing. The connection to the game server is a separate step, which is called from outside the
 * chain.
 */
#include "app/states/GameStart.h"

#include "app/GameMain.h"
#include "app/boot/BootSettings.h"
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/Application.h"
#include "engine/platform/Desktop.h"
#include "net/HttpServer.h"
#include "net/NetLogicManager.h"
#include "net/NetworkManager.h"
#include "presentation/ViewFactory.h"
#include "presentation/builders/town/TownScenery.h"
#include "services/logic/BattleNetLogic.h"
#include "services/logic/CommonNetLogic.h"
#include "services/logic/LoginNetLogic.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/script/LuaManager.h"

namespace lodestep {

namespace {

void InitNetModule() {
    Debuger::Log("InitNetModule...");
    NetLogicManager& logics = NetLogicManager::Instance();
    logics.LoadNetLogic<LoginNetLogic>();
    logics.LoadNetLogic<CommonNetLogic>();
    logics.LoadNetLogic<BattleNetLogic>();
    logics.LoadNetLogic<PlayerNetLogic>();
}

void ReloadGame() {
    GameMain::Instance().ResetGame();
}

// After a relogin the player is asked for an account, even though one is stored.
void OnConnectLoginServer() {
    // The flag is cleared here and not earlier, because LoadSceneFinished and EnterLogin read it
    // on the way. A later connection then takes the other branch.
    if (std::exchange(CommonDefine::IsReloginGame, false)) {
        GUIManager::Instance().ShowView(ViewId::LoginView);
    } else {
        NetLogic<LoginNetLogic>().ReqEnterLoginServer();
    }
}

void OnConnectGameServer() {
    NetLogic<LoginNetLogic>().ReqEnterGameServer();
}

}  // namespace

void TellBootView(LogicEventType eventType, Args args) {
    SendLogicEventForce(ViewId::InitView, eventType, std::move(args));
}

void GameStart::PreLoad() {
    // The same state object is entered again after a reset or a relogin, so what belongs to one
    // visit starts over here.
    m_IsTownPrepared = false;
    GUIManager::Instance().ShowView(ViewId::InitView);
}

// The boot's frames have room to spare while the tables load, one a frame.
void GameStart::Update() {
    if (!m_IsTownPrepared && HasTownTables()) {
        m_IsTownPrepared = true;
        PrepareTown(Visit());
    }
}

// The listener comes off first because it is found by Visit(), which throws once GameState::Exit
// has ended the visit. The assets go last, after the views have been released.
void GameStart::Exit() {
    Application::BetweenFrames().RemoveListeners(Visit());
    GUIManager::Instance().HideView(ViewId::InitView);
    GameState::Exit();
    ResourcesManager::Instance().UnloadAllAssets();
}

void GameStart::LoadSceneFinished() {
    if (CommonDefine::IsReloginGame) {
        EnterLogin();
        return;
    }
    // Reached on a full boot only: a relogin returns above and keeps the net logics and tables it
    // has.
    InitNetModule();
    const CommonObjectDelegate finished = WhileCurrent([this] { InitConfigFinished(); });
    DataManager::Instance().InitConfig(
        finished, [](const std::string& fault) { GameMain::Instance().Fail(fault); });
}

void GameStart::InitConfigFinished() {
    Debuger::Log("GameStart: InitConfigFinished...");
    ViewFactory::CheckMonsterTemplates();
    LoadVersionConfig();
}

// The boot view hears true when the request starts and false when ParseVersionConfig gets the
// answer, so a retry sends the pair again.
void GameStart::LoadVersionConfig() {
    Debuger::Log("GameStart: LoadVersionConfig...");
    TellBootView(LogicEventType::GetVersionConfig, {true});
    HttpServer::Instance()->LoadHttpConfig(
        CommonDefine::VersionConfigUrl,
        WhileCurrent([this](const Args& args) { ParseVersionConfig(args); }));
}

void GameStart::ReTryLoadVersionConfig() {
    LoadVersionConfig();
}

void GameStart::ParseVersionConfig(const Args& args) {
    TellBootView(LogicEventType::GetVersionConfig, {false});
    // The first argument is the text and must be there even on a failure; a second one, if
    // present, is the reason the fetch failed.
    const std::optional<std::string> failure =
        args.size() > 1 ? std::optional(args[1].Text()) : std::nullopt;
    switch (ApplyVersionConfig(args[0].Text(), failure)) {
        case VersionVerdict::Unusable:
            // The view is handed the retry, and the chain rests until the view calls it.
            TellBootView(LogicEventType::GetVersionConfigFailed,
                         {WhileCurrent([this] { ReTryLoadVersionConfig(); })});
            break;
        // The chain ends here: neither the scripts nor the login are started.
        case VersionVerdict::MustUpdate:
            TellBootView(LogicEventType::ForceUpdate);
            break;
        case VersionVerdict::MayPlay:
            PrepareGameLogic();
            break;
    }
}

void GameStart::PrepareGameLogic() {
    // ScreenTimeOut has its value from ApplyVersionConfig, so this has to follow the verdict.
    Device::AllowScreenSaver(CommonDefine::ScreenTimeOut);
    OnLogicStart();
}

// The base version is not called: it would hide LoadingView, whereas this state's PreLoad puts up
// InitView, which stays until Exit.
void GameStart::OnLogicStart() {
    m_IsLoadFinished = true;
    LuaManager::Instance().Restart();
    // Scripts that fail to start end the boot before any connection is made.
    if (const std::string& failure = LuaManager::Instance().StartFailure(); !failure.empty()) {
        GameMain::Instance().Fail(failure);
        return;
    }
    EnterLogin();
}

void GameStart::EnterLogin() {
    if (!CommonDefine::IsReloginGame) {
        GameMain::Instance().SetDebugEnvironment();
    }
    // The logins are a chain of answers, each asking the next question: taken as they come rather
    // than a frame each, they are over in a frame or two.
    Application::BetweenFrames().RemoveListeners(Visit());
    // Removed before it is added, so that a second call within one visit leaves one listener and
    // not two.
    Application::BetweenFrames().AddListener(Visit(), GameMain::UpdateNetwork);
    const NetworkAdresss address{CommonDefine::GameIP, CommonDefine::LoginPort};
    // Nothing is connected during maintenance. Answering the message resets the game, which
    // fetches the version configuration again and so learns whether maintenance is over.
    if (CommonDefine::InMaintenance) {
        PopUIManager::Instance().ShowMode(CommonDefine::MaintenanceTip, ReloadGame);
    } else if (address.Valid()) {
        ConnectLoginServer(address);
    }
}

void GameStart::ConnectLoginServer(const NetworkAdresss& address) {
    Debuger::Log("Start connect login server: {}", address.ToString());
    NetworkManager::Instance().LoginNet().ConnectToServer(address, OnConnectLoginServer);
}

// The address is read at the moment of the call, so the login must have stored it in CommonDefine
// before.
void GameStart::ConnectGameServer() {
    NetworkManager::Instance().GameNet().ConnectToServer(CommonDefine::Server_GAME_ADRESS,
                                                         OnConnectGameServer);
}

}  // namespace lodestep
