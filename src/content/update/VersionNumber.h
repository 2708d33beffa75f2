// A version of two to four dotted numbers. A missing part is the lowest, so 1.2 precedes 1.2.0.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lodestep {

struct VersionNumber {
    static std::optional<VersionNumber> Parse(std::string_view text);

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison the compiler writes.
    auto operator<=>(const VersionNumber&) const = default;

    std::vector<int> m_Parts;
};

}  // namespace lodestep
