#include "content/update/VersionNumber.h"

#include "engine/base/Strings.h"

namespace lodestep {

constexpr size_t kFewestParts = 2;
constexpr size_t kMostParts = 4;

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    for (const std::string_view piece : Split(text, '.')) {
        const std::optional<int> part = ParseInt(piece);
        if (!part || *part < 0) {
            return std::nullopt;
        }
        version.m_Parts.push_back(*part);
    }
    if (version.m_Parts.size() < kFewestParts || version.m_Parts.size() > kMostParts) {
        return std::nullopt;
    }
    return version;
}

}  // namespace lodestep
