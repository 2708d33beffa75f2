// The version configuration, which the boot fetches over HTTP.
#pragma once

#include <string>

#include "content/tables/reading/TableRow.h"

namespace lodestep {

// The "Test" values replace their namesakes while the local version is ahead of `m_Version`.
struct VersionDesc : TableRow<VersionDesc> {
    static constexpr TableFormat kFormat{"VersionConfig", "VersionDesc"};

    std::string m_Version;
    std::string m_DownloadUrl;
    std::string m_VersionLogUrl;
    bool m_ForceUpdate = false;
    std::string m_ResUrl;
    std::string m_TestResUrl;
    std::string m_ServerInfoUrl;
    std::string m_TestServerInfoUrl;
    std::string m_BugReportUrl;
    std::string m_SdkLoginUrl;
    std::string m_GiftUrl;
    std::string m_NoticeUrl;
    std::string m_TestNoticeUrl;
    bool m_ShowNotice = false;
    bool m_ScreenTimeOut = false;
    std::string m_AdsUnitId;
    std::string m_TestAdsUnitId;
    std::string m_AppCommentUrl;
    bool m_InMaintenance = false;
    std::string m_MaintenanceTip;

    void Read(const RowReader& row);
};

}  // namespace lodestep
