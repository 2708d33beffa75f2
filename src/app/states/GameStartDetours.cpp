// The steps of the boot for a deployment with a resource server, channels or a server directory.
#include "app/GameMain.h"
#include "app/states/GameStart.h"
#include "content/loading/DownloadManager.h"
#include "content/update/ResourcesUpdater.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/base/Strings.h"
#include "net/JsonFields.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

// The names count from 1: a state of 1 gives ServerRVLError and 6 gives NetError. A state of 0
// wraps round to a huge index, for which at() throws.
std::string_view NameOf(ErrorState state) {
    constexpr std::array kNames{"ServerRVLError",  "LocalRVLError",  "WriteFileError",
                                "DeleteFileError", "FileMD5InValid", "NetError"};
    return kNames.at(static_cast<size_t>(state) - 1);
}

// There is nowhere to fetch a channel configuration from.
void LoadChannelConfig() {}

void ReTryLoadChannelConfig() {
    LoadChannelConfig();
}

// The server directory is asked once; confirming its failure leaves the boot where it is.
void GetLoginServerInfo() {}

void ReportLookupFailure(std::string_view languageKey) {
    PopUIManager::Instance().ShowMode(languageKey, GetLoginServerInfo);
}

}  // namespace

// Begins a chain driven by the updater's events: unpacking finished leads to CheckResVersion,
// whose result either starts the update or, with nothing left to do, leads to InitDownloadManager
// and on to the login. An error offers a retry that comes back here.
void GameStart::PrepareResources() {
    Debuger::Log("GameStart: Start@ PrepareResources...");
    ResourcesUpdater& updater = GameMain::Instance().InitResUpdater();
    // The updater may have outlived an earlier visit, whose listeners ended with it.
    if (!m_updaterListener.IsAlive()) {
        // Keeps the visit's id as the sign that this visit is listening, so a retry within it does
        // not add the listeners twice and handle each event twice.
        m_updaterListener = Visit().ObjectId();
        updater.MoveResFinishedEvent.AddListener(Visit(), [this] { OnResUnCompressFinished(); });
        updater.CheckUpdateEvent.AddListener(
            Visit(), [this](ResState state) { OnResCheckStateResult(state); });
        updater.UpdateErrorEvent.AddListener(Visit(),
                                             [this](ErrorState state) { OnResUpdateError(state); });
    }
    // The listeners are added and the view is told before the work begins, so an event raised
    // inside PrepareResource finds them ready.
    TellBootView(LogicEventType::ResourcesPrepare, {&updater});
    updater.PrepareResource();
}

void GameStart::OnResUnCompressFinished() {
    Debuger::Log("GameStart: Start@ ResPrepareFinished...");
    CheckResVersion();
}

// Needs the updater that PrepareResources set up, and ResUrl as the version configuration left it:
// the published address, or the test one for a client that is ahead.
void GameStart::CheckResVersion() {
    TellBootView(LogicEventType::GetResVersionConfig, {true});
    ResourcesUpdater& updater = *GameMain::Instance().ResUpdater();
    updater.SetResServerUrl(CommonDefine::ResUrl);
    updater.CheckUpdater();
}

// The states other than these two need no step here and are passed over.
void GameStart::OnResCheckStateResult(ResState state) {
    if (state == ResState::NeedUpdate) {
        GameMain::Instance().ResUpdater()->StartUpdate();
    } else if (state == ResState::None) {
        // The visit is still alive, so with the id left in place a later PrepareResources would
        // take the new updater for one it already listens to, and would hear nothing from it.
        m_updaterListener = {};  // it removes itself now
        TellBootView(LogicEventType::GetResVersionConfig, {false});
        InitDownloadManager();
    }
}

// Success joins the usual boot at OnLogicStart, which starts the scripts and the login. On failure
// the view gets a callback that resets the whole game; it uses nothing of this state, so it needs
// no WhileCurrent.
void GameStart::InitDownloadManager() {
    if (DownloadManager::Instance().Init()) {
        OnLogicStart();
        return;
    }
    Log::Error("DownloadManager init failed...");
    TellBootView(LogicEventType::DownloadManagerInitError,
                 {[] { GameMain::Instance().ResetGame(); }});
}

// The retry is bound to this visit, so a press after the state has exited does nothing.
void GameStart::OnResUpdateError(ErrorState errorState) {
    Debuger::LogWarning("ResUpdaterError: {}", NameOf(errorState));
    TellBootView(LogicEventType::ResUpdateError,
                 {WhileCurrent([this] { ReTryResUpdate(); }), errorState});
}

void GameStart::ReTryResUpdate() {
    PrepareResources();
}

void GameStart::ParseChannelConfig(const Args& args) {
    TellBootView(LogicEventType::GetChannelConfig, {false});
    const CommonObjectDelegate retry = ReTryLoadChannelConfig;
    if (args[0].Text().empty()) {
        TellBootView(LogicEventType::ChannelGetFailed, {retry});
    } else {
        TellBootView(LogicEventType::ChannelNotDefine, {retry, CommonDefine::Psp});
    }
}

void GameStart::OnLoginServerInfoResponse(const std::string& response) {
    Debuger::Log("OnLoginServerInfoResponse: {}", response);
    if (response.empty()) {
        ReportLookupFailure("ReqLoginServerInfoFailed");
        return;
    }
    const std::optional<JsonFields> answer = JsonFields::Parse(response);
    if (!answer) {
        return;
    }
    // A port that does not parse becomes 0. The address is built before the result is looked at,
    // but it is used only after the checks below have passed.
    const NetworkAdresss address{answer->Text("ip"), ParseInt(answer->Text("port")).value_or(0),
                                 answer->Text("url")};
    if (!answer->Has("result")) {
        ReportLookupFailure("ReqLoginServerInfoError");
    } else if (ParseInt(answer->Text("result")) != 0) {
        // Only a result of 0 passes. Text that is no number gives an empty optional, which is
        // unequal to 0 and so counts as a server error too.
        ReportLookupFailure("LoginServerError");
    } else if (!address.Valid()) {
        ReportLookupFailure("LoginServerNotExist");
    } else {
        TellBootView(LogicEventType::ConnectLoginServer);
        ConnectLoginServer(address);
    }
}

}  // namespace lodestep
