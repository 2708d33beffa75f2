/*
 * Copies one row of the build table into a record, column by column, without checking or combining
 * values. The column names are spelled out here and need not match the field names by any rule, so
 * a column renamed in the table has to be renamed here too.
 */
#include "content/tables/settings/BuildDesc.h"

namespace lodestep {

void BuildDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("name", m_name);
    row("serveKey", m_serveKey);
    row("appKey", m_appKey);
    row("clientSkey", m_clientSkey);
    row("localVersion", m_localVersion);
    row("protoVersion", m_protoVersion);
    row("channelConfigUrl", m_channelConfigUrl);
    row("backChannelUrl1", m_backChannelUrl1);
    row("backChannelUrl2", m_backChannelUrl2);
    row("obbDownloadUrl", m_obbDownloadUrl);
    row("abSrcPath", m_abSrcPath);
    row("scriptDefineSymbols", m_scriptDefineSymbols);
    row("companyName", m_companyName);
    row("productName", m_productName);
    row("bundleIdentifier", m_bundleIdentifier);
    row("iosBundleIdentifier", m_iosBundleIdentifier);
    row("sdkSrcPath", m_sdkSrcPath);
    row("sdkDestPath", m_sdkDestPath);
    // Both bundle versions stay text, so a form such as "1.2.0" is kept as written; the version
    // code after them is read as a number.
    row("bundleVerion", m_bundleVerion);
    row("shortBundleVersion", m_shortBundleVersion);
    row("versionCode", m_versionCode);
    row("useAPKExpansionFiles", m_useAPKExpansionFiles);
    row("projectName", m_projectName);
    row("iosIcon", m_iosIcon);
    row("androidIcon", m_androidIcon);
    row("splashImage", m_splashImage);
}

}  // namespace lodestep
