// The description of one build of the application. The game itself does not load it.
#pragma once

#include <string>

#include "content/tables/reading/TableRow.h"

namespace lodestep {

// Holds one build's settings as plain values. No container or index is declared for it here, so
// code that wants a certain build has to pick the row by `m_id` itself.
struct BuildDesc : TableRow<BuildDesc> {
    static constexpr TableFormat kFormat{"BuildConfig", "BuildDesc"};

    std::string m_id;
    std::string m_name;
    std::string m_serveKey;
    std::string m_appKey;
    std::string m_clientSkey;
    std::string m_localVersion;
    std::string m_protoVersion;
    std::string m_channelConfigUrl;
    std::string m_backChannelUrl1;
    std::string m_backChannelUrl2;
    std::string m_obbDownloadUrl;
    std::string m_abSrcPath;
    std::string m_scriptDefineSymbols;
    std::string m_companyName;
    std::string m_productName;
    std::string m_bundleIdentifier;
    // Kept apart from `m_bundleIdentifier`; neither is filled from the other when it is empty.
    std::string m_iosBundleIdentifier;
    std::string m_sdkSrcPath;
    std::string m_sdkDestPath;
    std::string m_bundleVerion;
    std::string m_shortBundleVersion;
    // A whole number, as Android compares version codes as integers, while the versions above are
    // text.
    int m_versionCode = 0;
    bool m_useAPKExpansionFiles = false;
    std::string m_projectName;
    std::string m_iosIcon;
    std::string m_androidIcon;
    std::string m_splashImage;

    void Read(const RowReader& row);
};

}  // namespace lodestep
