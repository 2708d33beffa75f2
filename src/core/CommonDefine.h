// Process-wide configuration and state, filled in during start-up and read everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/NetworkAdresss.h"
#include "engine/base/Math.h"

namespace lodestep {

enum class SDK_ENVIRONMENT { None = 0, SyncLoginCer = 1 };

namespace CommonDefine {

inline constexpr std::string_view CROPTEMP = "cropTemp";
inline constexpr int NICK_NAME_MAX_LENGTH = 12;
inline constexpr float CAMERA_DIS_PLAYER = 0.3f;
inline constexpr float ANIMATION_FRAME_TIME = 0.15f;
inline constexpr float SYNCHRONISM_PLAYER_TIME = 0.05f;
inline constexpr float SYNCHRONISM_OTHERTIME = 0.05f;

// The key of enciphered content: the build setting LODESTEP_CONTENT_KEY.
extern std::string KEY_OF_TEA;

// Settings of the client, which the command line may change.
extern int LoginPort;
// The login server asks for no password, and is sent this in its place.
extern std::string PlaceholderPassword;
// Takes the tutorial's progress from the server, instead of counting the tutorial as finished.
extern bool TutorialEnabled;

// From the client configuration.
extern std::string LocalVersion;
extern std::string ProtoVersion;
extern std::string Psp;
extern std::string ServerKey;
extern std::string AppId;
extern std::string ChannelConfigUrl;
extern std::string BackChannelUrl1;
extern std::string BackChannelUrl2;
extern std::string VersionConfigUrl;
extern std::string GameIP;
extern std::string QuestionnaireUrl;
extern std::string LoginType;
extern bool ConfigIsCompress;  // content text is enciphered

// From the version configuration.
extern bool SuperEnter;  // this build is newer than the published one
extern bool ForceUpdate;
extern bool InMaintenance;
extern bool ShowNotice;
extern bool ScreenTimeOut;
extern std::string NewVersion;
extern std::string AppDownloadUrl;
extern std::string VersionLogUrl;
extern std::string ResUrl;
extern std::string ServerInfoReqUrl;
extern std::string BugReportUrl;
extern std::string MaintenanceTip;
extern std::string SdkLoginUrl;
extern std::string GiftUrl;
extern std::string NoticeUrl;
extern std::string AdMobUnitId;
extern std::string AppCommentUrl;

// From the login.
extern SDK_ENVIRONMENT SDKEnvironment;
extern std::vector<uint8_t> ClientSkey;
extern NetworkAdresss Server_GAME_ADRESS;
extern bool IsReloginGame;
extern std::string NICK_NAME;

// The tutorial; the simulation stands still while both are set.
extern bool IsGuideMode;
extern bool IsSuspendMonster;

// The device; the safe area's edges are in pixels.
extern std::string SYSTEM_INFO_DEVICE_MODE;
extern std::string SYSTEM_INFO_DEVICE_NAME;
extern std::string SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER;
extern float SCREEN_SAFT_AREA_MINX;
extern float SCREEN_SAFT_AREA_MAXX;

// Where the last loading screen left its clouds.
extern std::array<Vector2, 6> LoadingCloudVec;

// Kept for scripts.
extern std::string DeviceId;
extern std::string ObbDownloadKey;
extern NetworkAdresss Server_BATTLE_ADRESS;
extern int Server_BATTLE_UDP_Port;
extern NetworkAdresss Server_CHAT_ADRESS;
extern bool IsWatching;
extern std::string WatchId;

// Back to the values of process start, for tests. A game reset does not call this.
void Reset();

}  // namespace CommonDefine
}  // namespace lodestep
