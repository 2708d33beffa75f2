/*
 * Makes the core services callable from scripts by registering them, under string names, in a
 * ScriptState. BindCore is the one entry point and passes the same state to a helper for each
 * area. Most entries hand over the address of a C++ function; a lambda stands in where the
 * script's arguments differ from those of the C++ call. The strings are what scripts look up,
 * while the C++ names beside them are checked by the compiler alone, so a C++ rename can leave the
 * string as it is, but a changed string breaks the scripts that use it.
 */
#include "content/AudioManager.h"
#include "core/CommonDefine.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "core/TimerManager.h"
#include "core/settings/PlayerPrefsManager.h"
#include "core/settings/QualityManager.h"
#include "ui/script/ScriptBinder.h"
#include "ui/script/UiBindings.h"

namespace lodestep {
namespace {

void BindLog(ScriptState& state) {
    // The lambdas settle on the form with one argument, as the log functions are also called with
    // a format and values, as in the views. They take a Value and pass on its Text(), so the
    // conversion to text happens here and not in the script.
    ScriptModule(state, "Debuger")
        .Function("Log", [](const Value& message) { Debuger::Log(message.Text()); })
        .Function("LogWarning", [](const Value& message) { Debuger::LogWarning(message.Text()); })
        .Function("LogError", [](const Value& message) { Debuger::LogError(message.Text()); });
}

void BindEvents(ScriptState& state) {
    // A script view is handed logic events too, and these two entries give it the names by which
    // it reads the type and the arguments of a package. A field added to EventPackage stays out of
    // reach of scripts until it is listed here.
    ScriptClass<EventPackage>(state)
        .Field("EventType", &EventPackage::EventType)
        .Field("EventObject", &EventPackage::EventObject);
    // SendLogicEvent is a free function; the module name only groups it for scripts.
    ScriptModule(state, "LogicEventDispatcher").Function("SendLogicEvent", &SendLogicEvent);
}

// A script's timer is owned by an object, its view as a rule, and is handed the total time.
auto TimerAdder(decltype(&TimerManager::AddTimer) add) {
    // Adapts one of the Add functions of TimerManager to what a script passes. The parameter has
    // the type of AddTimer's address, so each function given here must have exactly that
    // signature. The manager is fetched when the script calls, not when the binding is made. The
    // handler is captured by copy, because the reference ends with this call while the timer fires
    // later. The timer's own arguments are passed empty and ignored; the total time becomes the
    // single argument instead, so a timer that reports 2.5 calls handler({2.5}).
    return [add](std::string_view key, float duration, Object& owner,
                 const CommonObjectDelegate& handler) {
        (TimerManager::Instance().*add)(
            key, duration, &owner,
            [handler](float totalTime, const Args&) { handler({totalTime}); }, {});
    };
}

void BindTimers(ScriptState& state) {
    // The four Add functions go through TimerAdder, since their C++ handler takes a float and an
    // Args, while a script's handler takes one argument list. The other entries need no such
    // change and are bound directly. A new kind of timer with the same signature needs only one
    // more TimerAdder line.
    ScriptModule(state, "TimerManager")
        .Function("AddTimer", TimerAdder(&TimerManager::AddTimer))
        .Function("AddTimerRepeat", TimerAdder(&TimerManager::AddTimerRepeat))
        .Function("AddRealTimer", TimerAdder(&TimerManager::AddRealTimer))
        .Function("AddRealTimerRepeat", TimerAdder(&TimerManager::AddRealTimerRepeat))
        .Function("Paused", &TimerManager::Paused)
        .Function("SetScale", &TimerManager::SetScale)
        .Function("Destroy", &TimerManager::Destroy)
        .Function("DestroyByTarget", &TimerManager::DestroyByTarget)
        .Function("ClearTimerWithPrefix", &TimerManager::ClearTimerWithPrefix);
}

void BindSettings(ScriptState& state) {
    // The strings repeat the C++ names exactly, and these follow no single pattern: besides Get
    // and Set there are Cache, Clear, Save and Has, and GetOlvaneAccount stands next to
    // SetOlvaneAccountData. Look a name up here before using it in a script, instead of deriving
    // it from its neighbour.
    ScriptModule(state, "PlayerPrefsManager")
        .Function("GetLoginWay", &PlayerPrefsManager::GetLoginWay)
        .Function("SetLoginWay", &PlayerPrefsManager::SetLoginWay)
        .Function("GetUniqueGuestId", &PlayerPrefsManager::GetUniqueGuestId)
        .Function("CacheUniqueGuestId", &PlayerPrefsManager::CacheUniqueGuestId)
        .Function("ClearGuestId", &PlayerPrefsManager::ClearGuestId)
        .Function("GetPlayerAccount", &PlayerPrefsManager::GetPlayerAccount)
        .Function("CachePlayerAccount", &PlayerPrefsManager::CachePlayerAccount)
        .Function("GetFirstTime", &PlayerPrefsManager::GetFirstTime)
        .Function("SetFirstTime", &PlayerPrefsManager::SetFirstTime)
        .Function("GetMobileNum", &PlayerPrefsManager::GetMobileNum)
        .Function("SetMobileNum", &PlayerPrefsManager::SetMobileNum)
        .Function("GetPlayerPassword", &PlayerPrefsManager::GetPlayerPassword)
        .Function("CachePlayerPassword", &PlayerPrefsManager::CachePlayerPassword)
        .Function("GetLoginToken", &PlayerPrefsManager::GetLoginToken)
        .Function("SetLoginToken", &PlayerPrefsManager::SetLoginToken)
        .Function("GetOlvaneAccount", &PlayerPrefsManager::GetOlvaneAccount)
        .Function("SetOlvaneAccountData", &PlayerPrefsManager::SetOlvaneAccountData)
        .Function("GetMusic", &PlayerPrefsManager::GetMusic)
        .Function("SetMusic", &PlayerPrefsManager::SetMusic)
        .Function("GetSound", &PlayerPrefsManager::GetSound)
        .Function("SetSound", &PlayerPrefsManager::SetSound)
        .Function("GetDynamicJoystick", &PlayerPrefsManager::GetDynamicJoystick)
        .Function("SetDynamicJoystick", &PlayerPrefsManager::SetDynamicJoystick)
        .Function("GetFollowJoystick", &PlayerPrefsManager::GetFollowJoystick)
        .Function("SetFollowJoystick", &PlayerPrefsManager::SetFollowJoystick)
        .Function("GetOperate", &PlayerPrefsManager::GetOperate)
        .Function("SetOperate", &PlayerPrefsManager::SetOperate)
        .Function("GetQualityLevel", &PlayerPrefsManager::GetQualityLevel)
        .Function("SetQualityLevel", &PlayerPrefsManager::SetQualityLevel)
        .Function("HasSetBlackScreen", &PlayerPrefsManager::HasSetBlackScreen)
        .Function("GetAutoBlackScreen", &PlayerPrefsManager::GetAutoBlackScreen)
        .Function("SaveAutoBlackScreen", &PlayerPrefsManager::SaveAutoBlackScreen)
        .Function("GetCustomBtnPos", &PlayerPrefsManager::GetCustomBtnPos)
        .Function("SetCustomBtnPos", &PlayerPrefsManager::SetCustomBtnPos)
        .Function("GetBindMobileTime", &PlayerPrefsManager::GetBindMobileTime)
        .Function("SetBindMobileTime", &PlayerPrefsManager::SetBindMobileTime)
        .Function("GetLoginMobileTime", &PlayerPrefsManager::GetLoginMobileTime)
        .Function("SetLoginMobileTime", &PlayerPrefsManager::SetLoginMobileTime)
        .Function("GetChangeMobileTime1", &PlayerPrefsManager::GetChangeMobileTime1)
        .Function("SetChangeMobileTime1", &PlayerPrefsManager::SetChangeMobileTime1)
        .Function("GetChangeMobileTime2", &PlayerPrefsManager::GetChangeMobileTime2)
        .Function("SetChangeMobileTime2", &PlayerPrefsManager::SetChangeMobileTime2)
        .Function("GetRefreshRoomList", &PlayerPrefsManager::GetRefreshRoomList)
        .Function("SetRefreshRoomList", &PlayerPrefsManager::SetRefreshRoomList)
        .Function("GetSeeNoticeTime", &PlayerPrefsManager::GetSeeNoticeTime)
        .Function("SetSeeNoticeTime", &PlayerPrefsManager::SetSeeNoticeTime);
    // PlayerPrefsManager above has a SetQualityLevel as well. The two are separate functions under
    // separate modules, and nothing in these bindings links them, so a script has to choose the
    // module it means.
    ScriptModule(state, "QualityManager")
        .Function("QualityLevel", &QualityManager::QualityLevel)
        .Function("SetQualityLevel", &QualityManager::SetQualityLevel);
}

void BindConfiguration(ScriptState& state) {
    // Registers the struct by its fields, so that a script can reach the ip, port and url of such
    // a value by name. As with EventPackage, a new field needs its own line.
    ScriptClass<NetworkAdresss>(state)
        .Field("ip", &NetworkAdresss::ip)
        .Field("port", &NetworkAdresss::port)
        .Field("url", &NetworkAdresss::url);
    // Variable takes the variable itself, where Function takes an address. The strings keep the
    // spelling of the C++ names, odd ones included, such as Server_GAME_ADRESS and
    // SCREEN_SAFT_AREA_MINX; tidying a string here means changing each script that reads it in the
    // same step. The mix of upper and mixed case matters too, since Lua names are case-sensitive.
    ScriptModule(state, "CommonDefine")
        .Variable("LoginPort", CommonDefine::LoginPort)
        .Variable("PlaceholderPassword", CommonDefine::PlaceholderPassword)
        .Variable("TutorialEnabled", CommonDefine::TutorialEnabled)
        .Variable("LocalVersion", CommonDefine::LocalVersion)
        .Variable("ProtoVersion", CommonDefine::ProtoVersion)
        .Variable("Psp", CommonDefine::Psp)
        .Variable("ServerKey", CommonDefine::ServerKey)
        .Variable("AppId", CommonDefine::AppId)
        .Variable("ChannelConfigUrl", CommonDefine::ChannelConfigUrl)
        .Variable("BackChannelUrl1", CommonDefine::BackChannelUrl1)
        .Variable("BackChannelUrl2", CommonDefine::BackChannelUrl2)
        .Variable("VersionConfigUrl", CommonDefine::VersionConfigUrl)
        .Variable("GameIP", CommonDefine::GameIP)
        .Variable("QuestionnaireUrl", CommonDefine::QuestionnaireUrl)
        .Variable("LoginType", CommonDefine::LoginType)
        .Variable("ConfigIsCompress", CommonDefine::ConfigIsCompress)
        .Variable("SuperEnter", CommonDefine::SuperEnter)
        .Variable("ForceUpdate", CommonDefine::ForceUpdate)
        .Variable("InMaintenance", CommonDefine::InMaintenance)
        .Variable("ShowNotice", CommonDefine::ShowNotice)
        .Variable("ScreenTimeOut", CommonDefine::ScreenTimeOut)
        .Variable("NewVersion", CommonDefine::NewVersion)
        .Variable("AppDownloadUrl", CommonDefine::AppDownloadUrl)
        .Variable("VersionLogUrl", CommonDefine::VersionLogUrl)
        .Variable("ResUrl", CommonDefine::ResUrl)
        .Variable("ServerInfoReqUrl", CommonDefine::ServerInfoReqUrl)
        .Variable("BugReportUrl", CommonDefine::BugReportUrl)
        .Variable("MaintenanceTip", CommonDefine::MaintenanceTip)
        .Variable("SdkLoginUrl", CommonDefine::SdkLoginUrl)
        .Variable("GiftUrl", CommonDefine::GiftUrl)
        .Variable("NoticeUrl", CommonDefine::NoticeUrl)
        .Variable("AdMobUnitId", CommonDefine::AdMobUnitId)
        .Variable("AppCommentUrl", CommonDefine::AppCommentUrl)
        .Variable("SDKEnvironment", CommonDefine::SDKEnvironment)
        .Variable("Server_GAME_ADRESS", CommonDefine::Server_GAME_ADRESS)
        .Variable("IsReloginGame", CommonDefine::IsReloginGame)
        .Variable("NICK_NAME", CommonDefine::NICK_NAME)
        .Variable("IsGuideMode", CommonDefine::IsGuideMode)
        .Variable("IsSuspendMonster", CommonDefine::IsSuspendMonster)
        .Variable("SYSTEM_INFO_DEVICE_MODE", CommonDefine::SYSTEM_INFO_DEVICE_MODE)
        .Variable("SYSTEM_INFO_DEVICE_NAME", CommonDefine::SYSTEM_INFO_DEVICE_NAME)
        .Variable("SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER",
                  CommonDefine::SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER)
        .Variable("SCREEN_SAFT_AREA_MINX", CommonDefine::SCREEN_SAFT_AREA_MINX)
        .Variable("SCREEN_SAFT_AREA_MAXX", CommonDefine::SCREEN_SAFT_AREA_MAXX)
        .Variable("DeviceId", CommonDefine::DeviceId)
        .Variable("ObbDownloadKey", CommonDefine::ObbDownloadKey)
        .Variable("Server_BATTLE_ADRESS", CommonDefine::Server_BATTLE_ADRESS)
        .Variable("Server_BATTLE_UDP_Port", CommonDefine::Server_BATTLE_UDP_Port)
        .Variable("Server_CHAT_ADRESS", CommonDefine::Server_CHAT_ADRESS)
        .Variable("IsWatching", CommonDefine::IsWatching)
        .Variable("WatchId", CommonDefine::WatchId);
}

void BindLogin(ScriptState& state) {
    // Readers here carry no Get prefix, unlike those of PlayerPrefsManager: PlayerID reads and
    // SetPlayerID writes. GameUserSign and GameUserSignLen come without a setter in this module,
    // so a script can only read them through it. The account, the password and the login token
    // have entries in both modules; these bindings do not connect them, so a call to one module is
    // not passed on to the other from here.
    ScriptModule(state, "GamePlayer")
        .Function("PlayerAccount", &GamePlayer::PlayerAccount)
        .Function("SetPlayerAccount", &GamePlayer::SetPlayerAccount)
        .Function("PlayerPassword", &GamePlayer::PlayerPassword)
        .Function("SetPlayerPassword", &GamePlayer::SetPlayerPassword)
        .Function("LoginToken", &GamePlayer::LoginToken)
        .Function("SetLoginToken", &GamePlayer::SetLoginToken)
        .Function("ClientUniqueUserId", &GamePlayer::ClientUniqueUserId)
        .Function("SetClientUniqueUserId", &GamePlayer::SetClientUniqueUserId)
        .Function("PlayerID", &GamePlayer::PlayerID)
        .Function("SetPlayerID", &GamePlayer::SetPlayerID)
        .Function("SceneID", &GamePlayer::SceneID)
        .Function("SetSceneID", &GamePlayer::SetSceneID)
        .Function("GameUserSign", &GamePlayer::GameUserSign)
        .Function("GameUserSignLen", &GamePlayer::GameUserSignLen)
        .Function("BattleUserSign", &GamePlayer::BattleUserSign)
        .Function("SetBattleUserSign", &GamePlayer::SetBattleUserSign)
        .Function("ChatUserSign", &GamePlayer::ChatUserSign)
        .Function("SetChatUserSign", &GamePlayer::SetChatUserSign)
        .Function("LoadClientCacheData", &GamePlayer::LoadClientCacheData);
    // Scripts know this module as GameMain, although the class behind it is GameFlow. Searching
    // the scripts for GameFlow will therefore miss the calls that end up here: GameMain's
    // ResetGame runs GameFlow::ResetGame.
    ScriptModule(state, "GameMain")
        .Function("EnterGameState", &GameFlow::EnterGameState)
        .Function("IsGameState", &GameFlow::IsGameState)
        .Function("ResetGame", &GameFlow::ResetGame)
        .Function("ReloginGame", &GameFlow::ReloginGame)
        .Function("QuitApplication", &GameFlow::QuitApplication);
}

void BindHelpers(ScriptState& state) {
    // Taking a bare address works while each name stands for a single function. An overload added
    // to one of these would leave the compiler unable to choose, and the entry would then need a
    // cast or a lambda, as in BindAudio. GetTimeFormat and GetTimeFormat2 are separate entries
    // under separate strings. SafeReadAllBytes, which the script views use to read their files, is
    // not among the entries of this module.
    ScriptModule(state, "CommonHelper")
        .Function("ServerTimestamp", &CommonHelper::ServerTimestamp)
        .Function("GetCurrentDateTimeToLong", &CommonHelper::GetCurrentDateTimeToLong)
        .Function("GetUnixTimeStamp", &CommonHelper::GetUnixTimeStamp)
        .Function("GetTimeFormat", &CommonHelper::GetTimeFormat)
        .Function("GetTimeFormat2", &CommonHelper::GetTimeFormat2)
        .Function("GetTimeNamgChange", &CommonHelper::GetTimeNamgChange)
        .Function("GetSizeText", &CommonHelper::GetSizeText)
        .Function("GetMD5Code", &CommonHelper::GetMD5Code)
        .Function("ConvertUnicodeToChinese", &CommonHelper::ConvertUnicodeToChinese)
        .Function("IsValidString", &CommonHelper::IsValidString)
        .Function("CopyTextClipboard", &CommonHelper::CopyTextClipboard);
}

void BindAudio(ScriptState& state) {
    // PlayMusic and Play2DSound are wrapped so that a script passes a name and nothing else. The
    // wrappers fetch the manager on each call and hold no pointer to it, so they can be registered
    // before it is first used. The name is a string_view that goes straight on to the manager
    // within the call.
    ScriptModule(state, "AudioManager")
        .Function("PlayMusic",
                  [](std::string_view name) { AudioManager::Instance().PlayMusic(name); })
        .Function("Play2DSound",
                  [](std::string_view name) { AudioManager::Instance().Play2DSound(name); })
        .Function("MuteMusic", &AudioManager::MuteMusic)
        .Function("StopMusic", &AudioManager::StopMusic)
        .Function("SetMusicVolume", &AudioManager::SetMusicVolume)
        .Function("PlayLoop2DSound", &AudioManager::PlayLoop2DSound)
        .Function("Stop2DSound", &AudioManager::Stop2DSound)
        .Function("StopLoop2DSound", &AudioManager::StopLoop2DSound)
        .Function("GetSoundLength", &AudioManager::GetSoundLength)
        .Function("SetVolume", &AudioManager::SetVolume)
        .Function("GetVolume", &AudioManager::GetVolume);
}

}  // namespace

// The helpers above are local to this source, so a new one has no effect until it is called here.
// They share nothing but the state, and none takes a result from another.
void BindCore(ScriptState& state) {
    BindLog(state);
    BindEvents(state);
    BindTimers(state);
    BindSettings(state);
    BindConfiguration(state);
    BindLogin(state);
    BindHelpers(state);
    BindAudio(state);
}

}  // namespace lodestep
