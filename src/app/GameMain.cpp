/*
 * Drives the client from boot to quit, as a component on a node that outlives scenes. OnCreate
 * sets up managers and failure listeners, OnStart leads to the checks of the font and the
 * configuration, and StartGameLoop builds the game states and enters GameStart. From then on
 * Update runs the network, the scene and the current state each frame. ResetGame and ReloginGame
 * both go back to GameStart, the first unloading much more than the second. Faults that the game
 * cannot go on from end in Fail, which keeps the reason for Client::Play and quits.
 */
#include "app/GameMain.h"

#include <fmt/ranges.h>

#include "app/boot/BootSettings.h"
#include "app/states/GameBattle.h"
#include "app/states/GameMenu.h"
#include "app/states/GameStart.h"
#include "content/AudioManager.h"
#include "content/ResourcesManager.h"
#include "content/loading/DownloadManager.h"
#include "content/loading/OTADownloadManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/settings/ClientDesc.h"
#include "content/tables/settings/DefineManager.h"
#include "content/terrain/TerrainDescContainer.h"
#include "content/update/ResourcesUpdater.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/components/TimerDriver.h"
#include "core/debug/DebugOverlays.h"
#include "core/settings/QualityManager.h"
#include "engine/Application.h"
#include "engine/objects/Time.h"
#include "engine/platform/UserData.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/text/Font.h"
#include "net/HttpServer.h"
#include "net/NetLogicManager.h"
#include "net/NetMessageDispatcher.h"
#include "net/NetworkManager.h"
#include "presentation/Presentation.h"
#include "scene/SceneLogicManager.h"
#include "services/logic/BattleNetLogic.h"
#include "services/logic/CommonNetLogic.h"
#include "services/logic/LoginNetLogic.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "services/stores/DailyTaskManager.h"
#include "services/stores/MailManager.h"
#include "services/stores/TaskManager.h"
#include "ui/GUIManager.h"
#include "ui/UiDriver.h"
#include "ui/popups/MessagePopViews.h"
#include "ui/script/LuaManager.h"

namespace lodestep {

namespace {

constexpr int kFrameRate = 60;

// Part of ResetGame; a relogin keeps these logics loaded. The dispatcher is emptied before the
// logics are unloaded.
void UnloadNetModule() {
    Debuger::Log("UnloadNetModule...");
    NetMessageDispatcher::Instance().Clear();
    NetLogicManager& logics = NetLogicManager::Instance();
    logics.UnloadNetLogic<LoginNetLogic>();
    logics.UnloadNetLogic<CommonNetLogic>();
    logics.UnloadNetLogic<PlayerNetLogic>();
    logics.UnloadNetLogic<BattleNetLogic>();
}

// Nothing of the scene being left may run again: its views and the account are about to go.
void StopEverything() {
    SceneLogicManager::Instance().Stop();
    TimerManager::Instance().Clear();
    LogicEventDispatcher::Instance().Dispose();
    GUIManager::Instance().Release();
}

// Both flags are needed: the scene stands still only in guide mode with the monsters suspended.
bool IsTutorialHoldingStill() {
    return CommonDefine::IsGuideMode && CommonDefine::IsSuspendMonster;
}

// A saved file that could not be read was set aside as the program opened it: the player learns
// what starts afresh and where the file went, on a message that stays until a click takes it.
void TellSetAsideSaves() {
    std::vector<std::string> lines;
    const auto tell = [&lines](const std::optional<std::filesystem::path>& target,
                               std::string_view what, std::string_view then) {
        if (target) {
            lines.push_back(fmt::format("{}无法读取，已另存为 {}，{}。", what,
                                        target->filename().string(), then));
        }
    };
    // Each file is asked separately. If both were set aside, one message carries two lines; if
    // neither was, none is sent.
    tell(UserData::Prefs().SetAsideAs(), "设置文件", "设置恢复为默认");
    tell(UserData::Secrets().SetAsideAs(), "保存的登录信息", "请重新登录");
    if (!lines.empty()) {
        SendLogicEventForce<MaskPopView>(LogicEventType::PopMask,
                                         {fmt::format("{}", fmt::join(lines, "\n"))});
    }
}

}  // namespace

void GameMain::OnCreate() {
    m_Instance = this;
    GameFlow::Connect(*this);
    // A scene change would otherwise destroy the node, and with it the managers added below and
    // the object that Client reads after the loop.
    GetNode().KeepAcrossScenes();
    Time::SetTargetFrameRate(kFrameRate);
    QualityManager::Instance().InitQuality();
    AddManagers();
    FollowApplication();
    // While the game starts, a broken template can leave the player with nothing to act on, so it
    // is fatal; later the same fault is let pass here.
    const auto failWhileStarting = [this](const std::string& fault) {
        if (IsStarting()) {
            Fail(fault);
        }
    };
    Templates::OnUnreadable().AddListener(*this, failWhileStarting);
    GUIManager::Instance().OnTemplateMissing().AddListener(*this, failWhileStarting);
    // Without it the town would be a void, or a room a wall all over.
    TerrainDescContainer::OnUnreadable().AddListener(
        *this, [this](const std::string& fault) { Fail(fault); });
}

void GameMain::AddManagers() {
    Node& entry = GetNode();
    entry.AddComponent<DownloadManager>();
    entry.AddComponent<OTADownloadManager>();
    entry.AddComponent<HttpServer>();
    entry.AddComponent<TimerDriver>();
    entry.AddComponent<UiDriver>();
    AudioManager::Instance().SetMusicHost(entry);
}

void GameMain::FollowApplication() {
    Application::OnPause().AddListener(*this, [](bool isPaused) {
        if (isPaused) {
            NetworkManager::Instance().OnPauseBackground();
        } else {
            NetworkManager::Instance().OnResumeBackground();
        }
    });
    Application::OnQuit().AddListener(*this, [] { NetworkManager::Instance().ExitGame(); });
}

void GameMain::OnStart() {
    GetNode().AddComponent<DebugBox>();
    ReadDeviceSettings();
    PrepareGameLoop();
}

void GameMain::PrepareGameLoop() {
    Debuger::Log("GameMain@PrepareGameLoop...");
    // Checked before any view opens, since without a usable font a view could not even say what is
    // wrong.
    if (const std::optional<std::string>& fault = Font::Default().Fault()) {
        Fail(fmt::format("no text can be shown: {}", *fault));
        return;
    }
    GUIManager::Instance().ShowView(ViewId::InitView);
    TellSetAsideSaves();
    // When this gives false, Fail has already asked to quit, so no state is entered.
    if (ParseClientConfig()) {
        StartGameLoop();
    }
}

bool GameMain::ParseClientConfig() {
    Debuger::Log("GameMain: Init@ ParseClientConfig...");
    try {
        ApplyClientConfig(ClientDesc::ParseFirst(ResourcesManager::Instance().GetClientConfig()));
    } catch (const TableError& error) {
        Fail(fmt::format("the client configuration is unusable: {}", error.what()));
        return false;
    }
    // Runs after ApplyClientConfig, so that a URL from the command line has the last word.
    CommonDefine::VersionConfigUrl = m_versionUrl.value_or(CommonDefine::VersionConfigUrl);
    return true;
}

void GameMain::StartGameLoop() {
    Debuger::Log("GameMain: Init@ StartGameLoop...");
    GamePlayer::LoadClientCacheData();
    // Has to precede EnterGameState, which looks the state up in the list built here.
    InitGameStates();
    NetworkManager::Instance().Init();
    EnterGameState(GameStateId::GameStart);
}

void GameMain::UpdateNetwork() {
    NetworkManager::Instance().Update();
    NetLogicManager::Instance().Update();
}

void GameMain::Update() {
    // Until StartGameLoop has set up the network, neither it nor the scene is updated; the current
    // state below does not depend on this.
    if (NetworkManager::Instance().IsInit()) {
        UpdateNetwork();
        // The connection is still served while the tutorial holds the scene, so messages go on
        // being handled.
        if (!IsTutorialHoldingStill()) {
            SceneLogicManager::Instance().Update(Time::DeltaTime());
        }
    }
    if (m_CurGameState) {
        m_CurGameState->Update();
    }
}

void GameMain::OnDestroy() {
    Debuger::Log("GameMain is over...");
    m_Instance = nullptr;
}

template <class T>
void GameMain::AddGameSate() {
    const auto isSame = [](const auto& state) { return state->Id() == T::kId; };
    // States are told apart by kId alone, so a second one with the same id is logged and ignored.
    if (std::any_of(m_GlobalGameStates.begin(), m_GlobalGameStates.end(), isSame)) {
        Debuger::Log("GameMain: GameState is already exist...");
        return;
    }
    Debuger::Log("GameMain: add GameState@ {}", NameOf(T::kId));
    m_GlobalGameStates.push_back(std::make_shared<T>());
}

// Makes fresh state objects, so nothing held in them carries over from the last login.
// m_CurGameState is left alone: it keeps the old object alive until EnterGameState has called its
// Exit.
void GameMain::InitGameStates() {
    m_LastGameState = nullptr;
    m_GlobalGameStates.clear();
    AddGameSate<GameStart>();
    AddGameSate<GameMenu>();
    AddGameSate<GameBattle>();
}

std::shared_ptr<GameState> GameMain::FindGameState(GameStateId id) const {
    for (const auto& state : m_GlobalGameStates) {
        if (state->Id() == id) {
            return state;
        }
    }
    Debuger::Log("GameMain: GameState is not add GameMain@ {}", NameOf(id));
    return nullptr;
}

void GameMain::EnterGameState(GameStateId state) {
    if (m_CurGameState) {
        // Also keeps the old state alive when this call comes from within its own Update, after
        // InitGameStates has emptied the list.
        m_LastGameState = m_CurGameState;
        m_CurGameState->Exit();
    }
    if (const std::shared_ptr<GameState> next = FindGameState(state)) {
        // Set before Enter, so that IsGameState and IsStarting already answer for the new state
        // while it is being entered.
        m_CurGameState = next;
        next->Enter();
    }
}

bool GameMain::IsGameState(GameStateId state) const {
    return m_CurGameState && m_CurGameState->Id() == state;
}

bool GameMain::IsLoadFinished(GameStateId state) const {
    const std::shared_ptr<GameState> found = FindGameState(state);
    return found && found->IsLoadFinished();
}

void GameMain::ConnectGameServer() {
    GameStart::ConnectGameServer();
}

// The thorough way back to GameStart: the network logics, the tables and the Lua state all go, and
// the boot has to load them again.
void GameMain::ResetGame() {
    Debuger::Log("GameMain: Reset@ ResetGame... ");
    // A relogin that could not connect would have the boot skip what is unloaded here.
    CommonDefine::IsReloginGame = false;
    UnloadNetModule();
    NetworkManager::Instance().Disconnect();
    StopEverything();
    DataManager::Instance().Reset();
    LuaManager::Instance().Restart();
    InitGameStates();
    EnterGameState(GameStateId::GameStart);
    // Comes last, so the player data still exists while the old state's Exit and the Enter of
    // GameStart run.
    GamePlayer::DestroyInstance();
}

// The light way back to GameStart: tables, Lua and network logics stay loaded, and only the game
// connection is closed. The flag has to be set before EnterGameState, as the boot goes by it in
// deciding what to skip.
void GameMain::ReloginGame() {
    Debuger::Log("GameMain: ReloginGame... ");
    CommonDefine::IsReloginGame = true;
    StopEverything();
    NetworkManager::Instance().GameNet().Disconnect();
    InitGameStates();
    EnterGameState(GameStateId::GameStart);
    ForgetLogin();
}

// Also called by Client's destructor once the application is gone, so it must work without a live
// GameMain. The stores are process-wide; one left out would show the next account the tasks, chat
// or mail of the previous one.
void GameMain::ForgetLogin() {
    GamePlayer::DestroyInstance();
    ForgetPresentation();
    DailyTaskManager::Instance().Reset();
    TaskManager::Instance().Reset();
    ChatManage::Instance().Reset();
    MailManager::Instance().Reset();
}

void GameMain::QuitApplication() {
    Application::Quit();
}

bool GameMain::IsStarting() const {
    const GUIManager& views = GUIManager::Instance();
    // A later state that is still loading, or a loading view on screen, counts as starting too, so
    // this can become true again long after the boot.
    return !m_CurGameState || m_CurGameState->Id() == GameStateId::GameStart ||
           m_CurGameState->IsLoading() || views.IsViewEnabled(ViewId::LoadingView) ||
           views.IsViewEnabled(ViewId::LoadingGoView);
}

void GameMain::Fail(std::string_view reason) {
    // The first reason is kept; a fault reported while the quit is under way cannot replace it.
    if (HasFailed()) {
        return;
    }
    // Narrower than IsStarting: a state after GameStart no longer counts as booting, even while it
    // loads.
    const bool isBooting = !m_CurGameState || m_CurGameState->Id() == GameStateId::GameStart;
    m_failure = Application::TellFailure(reason, !isBooting);
    QuitApplication();
}

// Each boot applies the debug switch again; one frame-rate overlay serves them all, where a new one
// each time would stack copies over each other.
void GameMain::SetDebugEnvironment() {
    Debuger::EnableLog = DefineManager::Instance().IsDebug();
    if (Debuger::EnableLog) {
        GetNode().GetOrAddComponent<ShowFps>();
    }
}

// An updater added by an earlier boot is reused, so repeated resets do not pile up components on
// the node.
ResourcesUpdater& GameMain::InitResUpdater() {
    m_ResUpdater = GetNode().GetOrAddComponent<ResourcesUpdater>();
    return *m_ResUpdater;
}

void GameMain::InitSDK() {
    Debuger::Log("GameMain: Init@ InitSDK...");
    CommonDefine::SDKEnvironment = SDK_ENVIRONMENT::SyncLoginCer;
    // The boot view gets true here and false from OnInitSDKFinish, whether or not the start
    // succeeded.
    TellBootView(LogicEventType::InitSDK, {true});
}

void GameMain::OnInitSDKFinish(bool isSucess) {
    Debuger::Log("GameMain: Init@ Init sdk finish...");
    TellBootView(LogicEventType::InitSDK, {false});
    if (isSucess) {
        StartGameLoop();
    } else {
        // The view is handed the way out as a callback, which looks the instance up when it runs
        // and so holds no pointer to this object.
        TellBootView(LogicEventType::InitSDKFailed, {[] { Instance().QuitGame(); }});
    }
}

}  // namespace lodestep
