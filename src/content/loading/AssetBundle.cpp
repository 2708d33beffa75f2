/*
 * Reads a whole bundle file into a map from file name to raw bytes, and decodes an asset only when
 * Load asks for it. Open checks the signature, then lets TakeEntry cut one entry at a time off the
 * front until nothing is left.
 */
#include "content/loading/AssetBundle.h"

#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace lodestep {

constexpr std::string_view kSignature = "lodestep-bundle 1\n";

std::optional<AssetBundle> AssetBundle::Open(const std::string& file) {
    const std::string bytes = ReadSavedFile(file, kLargestFile).value_or("");
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    AssetBundle bundle;
    std::string_view rest = std::string_view(bytes).substr(kSignature.size());
    while (!rest.empty()) {
        if (!bundle.TakeEntry(rest)) {
            return std::nullopt;
        }
    }
    return bundle;
}

// An entry is "<size> <file name>\n<bytes>\n".
bool AssetBundle::TakeEntry(std::string_view& rest) {
    const size_t blank = rest.find(' ');
    const size_t lineEnd = rest.find('\n');
    // A missing blank is npos, which is greater than lineEnd, so this catches it too.
    if (lineEnd == rest.npos || blank > lineEnd) {
        return false;
    }
    const int size = ParseInt(rest.substr(0, blank)).value_or(-1);
    const std::string_view name = rest.substr(blank + 1, lineEnd - blank - 1);
    rest.remove_prefix(lineEnd + 1);
    // For "5 a.txt\nhello\n" the rest is now "hello\n": 5 is below its 6 characters, and the
    // closing newline is at index 5.
    if (size < 0 || static_cast<size_t>(size) >= rest.size() || rest[size] != '\n') {
        return false;
    }
    m_Entries.emplace(name, rest.substr(0, size));
    rest.remove_prefix(static_cast<size_t>(size) + 1);
    return true;
}

AnyAsset AssetBundle::Load(AssetType type, const std::string& name) const {
    for (const auto& [file, bytes] : m_Entries) {
        if (file != name && file.substr(0, file.rfind('.')) != name) {
            continue;
        }
        // Bytes that do not decode as this type are passed over, so files that differ only in
        // extension can share a name.
        if (AnyAsset asset = DecodeAsset(type, name, bytes); !IsNull(asset)) {
            return asset;
        }
    }
    return {};
}

}  // namespace lodestep
