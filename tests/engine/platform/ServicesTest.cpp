/*
 * Checks decompression, MD5 digits and the filter on web addresses, mostly with input that must be
 * refused.
 */
#include <gmock/gmock.h>

#include "engine/platform/Compression.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Md5.h"
#include "support/BytesFromHex.h"

namespace lodestep {
namespace {

// Both hold "lodestep " 600 times, which is more than one output block.
const std::string kLzma = BytesFromHex(
    "5d00000400ffffffffffffffff00361bc8b05786dfa075fd3512d621e4c76c002b5eb8d2c73b8e82c1d2a3606308"
    "ccbb8eecba74f989edfffc5e3000");
const std::string kGzip = BytesFromHex(
    "1f8b0800000000000203edc6b10900300800b0573cae6e420bfa3f1ed2644add933df9a244444444444444444444"
    "fec802050779b218150000");

std::string Plain() {
    std::string plain;
    for (int i = 0; i < 600; ++i) {
        plain += "lodestep ";
    }
    return plain;
}

// An LZMA header has one byte of properties and four of dictionary size, then the unpacked size in
// eight bytes, lowest first; those eight are replaced.
std::string LzmaDeclaring(std::string_view sizeDigits) {
    return std::string(kLzma).replace(5, 8, BytesFromHex(sizeDigits));
}

TEST(Compression, Decodes) {
    EXPECT_EQ(DecompressGzip(kGzip), Plain());
    EXPECT_EQ(DecompressLzma(kLzma), Plain());
    // 0x1518 is 5400, the 600 times 9 characters of the plain text.
    EXPECT_EQ(DecompressLzma(LzmaDeclaring("1815000000000000")), Plain());
}

TEST(Compression, RefusesCutOffDataAndFalseSizes) {
    for (size_t length = 0; length < kGzip.size(); ++length) {
        // Starts at length 0, so empty input is refused too.
        EXPECT_FALSE(DecompressGzip(kGzip.substr(0, length))) << length;
    }
    for (size_t length = 0; length < kLzma.size(); ++length) {
        EXPECT_FALSE(DecompressLzma(kLzma.substr(0, length))) << length;
    }
    // One byte too many, 2^40 bytes, and a number with the top bit set, which is negative if read
    // as signed.
    for (const char* size : {"1915000000000000", "0000000000010000", "00000000000000f0"}) {
        EXPECT_FALSE(DecompressLzma(LzmaDeclaring(size))) << size;
    }
}

TEST(Md5, KeepsLeadingZeros) {
    // The first byte is 0x0c; printed without padding, the digest would be one digit short.
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Browser, OpensWebAddressesOnly) {
    std::vector<std::string> opened;
    Browser::Replace([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"", "file:///etc/passwd", "--help", "http://", "http://a b"}) {
        EXPECT_FALSE(Browser::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Browser::OpenUrl("HTTPS://localhost/?a=1&b=2"));
    Browser::Replace({});
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://localhost/?a=1&b=2"));
}

}  // namespace
}  // namespace lodestep
