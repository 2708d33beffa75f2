#include "core/CommonDefine.h"

#include <functional>

namespace lodestep::CommonDefine {
namespace {

std::vector<std::function<void()>>& Resetters() {
    static std::vector<std::function<void()>> resetters;
    return resetters;
}

// Gives a variable its first value and remembers that value for Reset.
template <class T>
T Initial(T& variable, std::type_identity_t<T> value = {}) {
    Resetters().emplace_back([&variable, value] { variable = value; });
    return value;
}

}  // namespace

std::string KEY_OF_TEA = Initial(KEY_OF_TEA, LODESTEP_CONTENT_KEY);

int LoginPort = Initial(LoginPort, 443);
std::string PlaceholderPassword = Initial(PlaceholderPassword, "0");
bool TutorialEnabled = Initial(TutorialEnabled);

std::string LocalVersion = Initial(LocalVersion);
std::string ProtoVersion = Initial(ProtoVersion);
std::string Psp = Initial(Psp);
std::string ServerKey = Initial(ServerKey);
std::string AppId = Initial(AppId);
std::string ChannelConfigUrl = Initial(ChannelConfigUrl);
std::string BackChannelUrl1 = Initial(BackChannelUrl1);
std::string BackChannelUrl2 = Initial(BackChannelUrl2);
std::string VersionConfigUrl = Initial(VersionConfigUrl);
std::string GameIP = Initial(GameIP);
std::string QuestionnaireUrl = Initial(QuestionnaireUrl);
std::string LoginType = Initial(LoginType, "1");
bool ConfigIsCompress = Initial(ConfigIsCompress);

bool SuperEnter = Initial(SuperEnter);
bool ForceUpdate = Initial(ForceUpdate, true);
bool InMaintenance = Initial(InMaintenance);
bool ShowNotice = Initial(ShowNotice, true);
bool ScreenTimeOut = Initial(ScreenTimeOut, true);
std::string NewVersion = Initial(NewVersion);
std::string AppDownloadUrl = Initial(AppDownloadUrl);
std::string VersionLogUrl = Initial(VersionLogUrl);
std::string ResUrl = Initial(ResUrl);
std::string ServerInfoReqUrl = Initial(ServerInfoReqUrl);
std::string BugReportUrl = Initial(BugReportUrl);
std::string MaintenanceTip = Initial(MaintenanceTip);
std::string SdkLoginUrl = Initial(SdkLoginUrl);
std::string GiftUrl = Initial(GiftUrl);
std::string NoticeUrl = Initial(NoticeUrl);
std::string AdMobUnitId = Initial(AdMobUnitId);
std::string AppCommentUrl = Initial(AppCommentUrl);

SDK_ENVIRONMENT SDKEnvironment = Initial(SDKEnvironment);
std::vector<uint8_t> ClientSkey = Initial(ClientSkey);
NetworkAdresss Server_GAME_ADRESS = Initial(Server_GAME_ADRESS);
bool IsReloginGame = Initial(IsReloginGame);
std::string NICK_NAME = Initial(NICK_NAME);

bool IsGuideMode = Initial(IsGuideMode);
bool IsSuspendMonster = Initial(IsSuspendMonster);

std::string SYSTEM_INFO_DEVICE_MODE = Initial(SYSTEM_INFO_DEVICE_MODE);
std::string SYSTEM_INFO_DEVICE_NAME = Initial(SYSTEM_INFO_DEVICE_NAME);
std::string SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER = Initial(SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER);
float SCREEN_SAFT_AREA_MINX = Initial(SCREEN_SAFT_AREA_MINX);
float SCREEN_SAFT_AREA_MAXX = Initial(SCREEN_SAFT_AREA_MAXX);

std::array<Vector2, 6> LoadingCloudVec = Initial(LoadingCloudVec);

std::string DeviceId = Initial(DeviceId);
std::string ObbDownloadKey = Initial(ObbDownloadKey);
NetworkAdresss Server_BATTLE_ADRESS = Initial(Server_BATTLE_ADRESS);
int Server_BATTLE_UDP_Port = Initial(Server_BATTLE_UDP_Port);
NetworkAdresss Server_CHAT_ADRESS = Initial(Server_CHAT_ADRESS);
bool IsWatching = Initial(IsWatching);
std::string WatchId = Initial(WatchId);

void Reset() {
    for (const auto& reset : Resetters()) {
        reset();
    }
}

}  // namespace lodestep::CommonDefine
