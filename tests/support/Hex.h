// Byte strings written as hexadecimal text, for pinning wire layouts.
#pragma once

#include "protocol/codec/Wire.h"

#include <string>
#include <string_view>

namespace lodestep {

// Blanks may group the digits freely.
inline Bytes FromHex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace lodestep
