// A file that holds several assets by name. docs/resources.md gives its format.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/AssetTypes.h"

namespace lodestep {

class AssetBundle {
public:
    // Several times all the sample content together (15 MiB); a bundle holds a part of it.
    static constexpr size_t kLargestFile = size_t{64} << 20;

    // Nothing when the file is missing or damaged. One larger than kLargestFile is set aside.
    static std::optional<AssetBundle> Open(const std::string& file);

    // By file name, with or without its extension. The asset outlives the bundle.
    AnyAsset Load(AssetType type, const std::string& name) const;

private:
    bool TakeEntry(std::string_view& rest);

    std::map<std::string, std::string> m_Entries;
};

}  // namespace lodestep
