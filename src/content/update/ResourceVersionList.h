// A set of downloadable resource files and its version, as ResVersion.xml describes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace lodestep {

struct VersionAssetData {
    std::string ID;    // The file name without extension.
    std::string Path;  // The sub-folder; may be empty.
    std::string Md5;
    int Size = 0;
    std::string Url;

    std::string Key() const { return Path + ID; }
    // Where the file lies below a root folder or URL.
    std::string Below(std::string_view root) const;
};

struct ResourceVersionList {
    static constexpr const char* RVL = "ResVersion.xml";
    static constexpr const char* Suffix = ".w";
    // Room for some 100,000 entries of a hundred-odd bytes.
    static constexpr size_t kLargestFile = size_t{16} << 20;

    // Nothing for a malformed list. Entries that would leave their root folder are skipped.
    static std::optional<ResourceVersionList> Parse(std::string_view xml);
    std::string ToXml() const;

    std::string m_Version;  // Empty, or a valid version.
    OrderedMap<std::string, VersionAssetData> m_Files;
};

}  // namespace lodestep
