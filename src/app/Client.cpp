/*
 * Builds the client up in layers and takes it down in an order that lets another follow in the
 * same process. The constructor applies the options, opens the audio and the application,
 * registers types and hooks, and then adds GameMain, which does the booting once frames run. Play
 * runs those frames and turns GameMain's outcome into an exit status. Much of the state sits in
 * process-wide singletons, so the destructor has to reset them by hand.
 */
#include "app/Client.h"

#include <cstdlib>

#include "app/ClientOptions.h"
#include "app/GameMain.h"
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/objects/Node.h"
#include "engine/objects/World.h"
#include "engine/platform/UserData.h"
#include "net/NetLogicManager.h"
#include "net/NetworkManager.h"
#include "presentation/Presentation.h"
#include "scene/SceneLogicManager.h"
#include "screens/frontend/FrontendScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/social/SocialScreens.h"
#include "services/AccountManager.h"
#include "services/guide/GuideManager.h"
#include "services/script/ServiceBindings.h"
#include "town/LobbyLogic.h"
#include "ui/GUIManager.h"
#include "ui/UiComponents.h"
#include "ui/script/LuaManager.h"

namespace lodestep {

namespace {

void ApplyOptions(const ClientOptions& options) {
    if (options.m_Content) {
        Assets::SetFolder(*options.m_Content);
    }
    if (options.m_DataFolder) {
        UserData::Open(*options.m_DataFolder);
    } else {
        UserData::OpenDefault();
    }
    // An unset option falls back on the value already there, so the default stays in one place,
    // CommonDefine.
    CommonDefine::LoginPort = options.m_LoginPort.value_or(CommonDefine::LoginPort);
    CommonDefine::PlaceholderPassword =
        options.m_PlaceholderPassword.value_or(CommonDefine::PlaceholderPassword);
    CommonDefine::TutorialEnabled = options.m_Tutorial;
}

void ConnectLayers() {
    LuaManager::Instance().AddBindings(BindNetLogics);
    LuaManager::Instance().AddBindings(BindAccountServices);
    ConnectPresentation();
    SceneLogicManager::Instance().SetTown(std::make_unique<CLobbyLogic>());
}

// These singletons outlive the Client, so state that is reset neither here nor in ForgetLogin
// would show up in the next one.
void ForgetProcessState() {
    NetLogicManager::Instance().Reset();
    SceneLogicManager::Instance().Reset();
    GuideManager::Instance().Reset();
    AccountManager::Instance().Reset();
    LogicEventDispatcher::Instance().Dispose();
    DataManager::Instance().Reset();
    ResourcesManager::Instance().UnloadAllAssets();
    GamePlayer::Reset();
    CommonDefine::Reset();
    // GameMain sets this from the debug switch and may have left it off.
    Debuger::EnableLog = true;
}

}  // namespace

void RegisterGameTypes() {
    RegisterUiComponents();
    RegisterPresentation();
    RegisterSocialScreens();
    RegisterProgressionScreens();
    RegisterFrontendScreens();
}

Client::Client(const ClientOptions& options, const ApplicationOptions& display)
    : m_WindowTitle(display.headless ? "" : display.title) {
    // Ahead of everything else, so that what is opened below finds the chosen content and data
    // folders.
    ApplyOptions(options);
    // Before the window, which may be opened on another thread: SDL starts one part at a time.
    if (!display.headless) {
        AudioDevice::Open();
    }
    m_Application.emplace(display);
    RegisterGameTypes();
    ConnectLayers();
    m_Main = Node::Create("GameMain").AddComponent<GameMain>(options.m_VersionUrl);
}

// Views and scene objects go first, as they may use the managers and the models on their way out.
Client::~Client() {
    NetworkManager::Instance().ExitGame();
    GUIManager::Instance().Release();
    World::Current().BeginScene("");
    AudioDevice::Close();
    m_Application.reset();
    GameMain::ForgetLogin();
    ForgetProcessState();
}

int Client::Play() {
    m_Application->Run();
    // GameMain::Fail ends the loop by quitting, as an ordinary exit does, so the two have to be
    // told apart here.
    if (!HasFailed()) {
        return EXIT_SUCCESS;
    }
    if (!m_WindowTitle.empty()) {
        Application::ShowFailure(m_WindowTitle, m_Main->Failure());
    }
    return EXIT_FAILURE;
}

bool Client::HasFailed() const {
    return m_Main->HasFailed();
}

}  // namespace lodestep
