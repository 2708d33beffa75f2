// Byte strings written as hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace lodestep {

inline std::string BytesFromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

}  // namespace lodestep
