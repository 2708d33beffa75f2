/*
 * Copies the device's facts and the two configurations into the globals of CommonDefine, which the
 * later steps of the boot read. ApplyClientConfig has to run before ApplyVersionConfig, which
 * compares LocalVersion with the published version and names VersionConfigUrl in its warnings.
 * ApplyVersionConfig reads and compares first and copies afterwards, so an answer it cannot use
 * leaves the globals as they were. Its verdict tells the caller how the boot goes on.
 */
#include "app/boot/BootSettings.h"

#include "content/tables/settings/ClientDesc.h"
#include "content/tables/settings/VersionDesc.h"
#include "content/update/VersionNumber.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/TcpClient.h"

namespace lodestep {

using namespace CommonDefine;

namespace {

// Through the log itself, as the define table may have switched `Debuger` off before a reset: a
// file that came malformed is the publisher's to mend, a server that did not answer is not.
std::optional<VersionDesc> ReadVersionConfig(std::string_view answer,
                                             const std::optional<std::string>& failure) {
    // A failure counts before the text does: whatever came along with it is not parsed.
    if (failure) {
        Log::Warning("The version configuration from {} cannot be fetched: {}", VersionConfigUrl,
                     *failure);
        return std::nullopt;
    }
    if (answer.empty()) {
        Log::Warning("The version configuration from {} is empty", VersionConfigUrl);
        return std::nullopt;
    }
    // Only a TableError makes the answer unusable; an exception of another type goes on to the
    // caller.
    try {
        return VersionDesc::ParseFirst(answer);
    } catch (const TableError& error) {
        Log::Warning("The version configuration from {} is unusable: {}", VersionConfigUrl,
                     error.what());
        return std::nullopt;
    }
}

// The fields are copied as they stand, so one that is empty in the configuration empties its
// global too. AdoptTestSettings relies on these values being in place already.
void AdoptPublishedSettings(const VersionDesc& config) {
    AppDownloadUrl = config.m_DownloadUrl;
    VersionLogUrl = config.m_VersionLogUrl;
    ResUrl = config.m_ResUrl;
    ServerInfoReqUrl = config.m_ServerInfoUrl;
    BugReportUrl = config.m_BugReportUrl;
    SdkLoginUrl = config.m_SdkLoginUrl;
    GiftUrl = config.m_GiftUrl;
    NoticeUrl = config.m_NoticeUrl;
    ShowNotice = config.m_ShowNotice;
    ForceUpdate = config.m_ForceUpdate;
    AdMobUnitId = config.m_AdsUnitId;
    AppCommentUrl = config.m_AppCommentUrl;
    InMaintenance = config.m_InMaintenance;
    MaintenanceTip = config.m_MaintenanceTip;

    // A screen setting that the player has made wins over the published one.
    const PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    ScreenTimeOut = prefs.HasSetBlackScreen() ? prefs.GetAutoBlackScreen() : config.m_ScreenTimeOut;
}

// Runs after AdoptPublishedSettings and overrides part of it. A test address that is empty leaves
// the published one in force, while the ad unit is replaced even by an empty one.
void AdoptTestSettings(const VersionDesc& config) {
    const auto replaceIfGiven = [](std::string& url, const std::string& testUrl) {
        if (!testUrl.empty()) {
            url = testUrl;
        }
    };
    AdMobUnitId = config.m_TestAdsUnitId;
    replaceIfGiven(ServerInfoReqUrl, config.m_TestServerInfoUrl);
    replaceIfGiven(ResUrl, config.m_TestResUrl);
    replaceIfGiven(NoticeUrl, config.m_TestNoticeUrl);
}

}  // namespace

void ReadDeviceSettings() {
    SYSTEM_INFO_DEVICE_MODE = Device::Model();
    SYSTEM_INFO_DEVICE_NAME = Device::Name();
    SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER = Device::UniqueId();
    Debuger::Log("设备模型：{}\n设备名称：{}\n设备唯一标识符：{}", SYSTEM_INFO_DEVICE_MODE,
                 SYSTEM_INFO_DEVICE_NAME, SYSTEM_INFO_DEVICE_UNIQUE_IDENTIFIER);

    // Only the horizontal edges are kept: an area with x 44 and width 2248 gives a minimum of 44
    // and a maximum of 2292.
    const Rect area = Screen::SafeArea();
    SCREEN_SAFT_AREA_MINX = area.x;
    SCREEN_SAFT_AREA_MAXX = area.x + area.width;
    Debuger::Log(
        "屏幕安全区域最小值:{}\n屏幕安全区域最大值:{}\n安全区域:(x:{}, y:{}, width:{}, height:{})",
        SCREEN_SAFT_AREA_MINX, SCREEN_SAFT_AREA_MAXX, area.x, area.y, area.width, area.height);
}

// The address is checked last, so the globals already hold the new values when this throws.
void ApplyClientConfig(const ClientDesc& config) {
    LocalVersion = config.m_LocalVersion;
    ProtoVersion = config.m_ProtoVersion;
    ServerKey = config.m_ServerKey;
    AppId = config.m_AppKey;
    QuestionnaireUrl = config.m_QuestionnaireUrl;
    ChannelConfigUrl = config.m_ChannelConfigUrl;
    BackChannelUrl1 = config.m_BackChannelUrl1;
    BackChannelUrl2 = config.m_BackChannelUrl2;
    Psp = config.m_DevAndroidPsp;
    GameIP = config.GameIP();
    LoginType = config.m_LoginType;
    VersionConfigUrl = config.m_DevAndroidConfigUrl;
    // Without it the boot could only stall, or tell the player that the network is down.
    if (!IsHostAddress(GameIP)) {
        throw TableError(fmt::format(
            "ClientConfig.xml: {} \"{}\" is no address, so the login server cannot be reached",
            config.GameIPColumn(), GameIP));
    }
}

// Only the versions decide; the configuration's own ForceUpdate flag plays no part.
VersionVerdict ApplyVersionConfig(std::string_view answer,
                                  const std::optional<std::string>& failure) {
    const std::optional<VersionDesc> config = ReadVersionConfig(answer, failure);
    if (!config) {
        return VersionVerdict::Unusable;
    }
    // Both versions must parse before anything is adopted; otherwise an Unusable verdict would
    // leave half of the settings changed.
    const auto local = VersionNumber::Parse(LocalVersion);
    const auto published = VersionNumber::Parse(config->m_Version);
    if (!local || !published) {
        Debuger::LogWarning("Version \"{}\" cannot be compared with \"{}\"", LocalVersion,
                            config->m_Version);
        return VersionVerdict::Unusable;
    }
    AdoptPublishedSettings(*config);
    // Assigned on every usable answer, so a true from before a reset does not linger. A client
    // newer than the published version gets the test settings and plays, an equal one plays with
    // the published settings, and an older one must update.
    SuperEnter = *local > *published;
    if (SuperEnter) {
        AdoptTestSettings(*config);
    } else if (*local < *published) {
        // Written for this verdict alone; after the others it keeps its former value.
        NewVersion = config->m_Version;
        return VersionVerdict::MustUpdate;
    }
    return VersionVerdict::MayPlay;
}

}  // namespace lodestep
