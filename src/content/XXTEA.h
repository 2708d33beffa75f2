// Deciphers content text: corrected block TEA, but on signed 64-bit words written in hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lodestep {

// Both operations give nothing for text that is not hexadecimal. A wrong key goes unnoticed.
class XXTEA {
public:
    static constexpr int64_t DELTA = 0x9E3779B9;
    static constexpr size_t MIN_LENGTH = 32;
    static constexpr char SPECIAL_CHAR = '\0';

    // Blank text comes back as it is.
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view key);
    // Blank text gives nothing.
    static std::optional<std::string> DecryptToByte(std::string_view data, std::string_view key);
};

}  // namespace lodestep
