/*
 * Hashes the whole input with OpenSSL and spells each byte as two digits, so that 0x0a gives "0a"
 * and the length is fixed.
 */
#include "engine/platform/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <stdexcept>

namespace lodestep {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    // EVP_Digest returns 0 where the system's configuration has MD5 switched off.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace lodestep
