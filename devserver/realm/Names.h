// The test that account and role names must pass.
#pragma once

#include <algorithm>

#include "engine/base/Strings.h"

namespace lodestep::devserver {

// Valid UTF-8 of at most `longest` characters, not blank, and without control characters.
inline bool IsFitName(std::string_view name, size_t longest) {
    const std::u32string characters = DecodeUtf8(name);
    return !IsBlank(name) && characters.size() <= longest && EncodeUtf8(characters) == name &&
           std::none_of(characters.begin(), characters.end(), [](char32_t c) { return c < U' '; });
}

}  // namespace lodestep::devserver
