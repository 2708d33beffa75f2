/*
 * Pairs each field of the version configuration with the name it has in the data and hands both to
 * the row reader. The strings are the file's own names, so a renamed member must keep its string
 * or the value will no longer be found.
 */
#include "content/tables/settings/VersionDesc.h"

namespace lodestep {

void VersionDesc::Read(const RowReader& row) {
    row("Version", m_Version);
    row("DownloadUrl", m_DownloadUrl);
    row("VersionLogUrl", m_VersionLogUrl);
    row("ForceUpdate", m_ForceUpdate);
    row("ResUrl", m_ResUrl);
    row("TestResUrl", m_TestResUrl);
    row("ServerInfoUrl", m_ServerInfoUrl);
    row("TestServerInfoUrl", m_TestServerInfoUrl);
    row("BugReportUrl", m_BugReportUrl);
    row("SdkLoginUrl", m_SdkLoginUrl);
    row("GiftUrl", m_GiftUrl);
    row("NoticeUrl", m_NoticeUrl);
    row("TestNoticeUrl", m_TestNoticeUrl);
    row("ShowNotice", m_ShowNotice);
    row("ScreenTimeOut", m_ScreenTimeOut);
    row("AdsUnitId", m_AdsUnitId);
    row("TestAdsUnitId", m_TestAdsUnitId);
    row("AppCommentUrl", m_AppCommentUrl);
    row("InMaintenance", m_InMaintenance);
    row("MaintenanceTip", m_MaintenanceTip);
}

}  // namespace lodestep
