// LZMA and gzip decoding of byte strings. Damaged, cut-off or absurdly large data gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lodestep {

constexpr size_t kLargestDecompressedSize = size_t{512} << 20;

// The "alone" layout: five property bytes, the plain size (64 bits, little-endian), the stream.
std::optional<std::string> DecompressLzma(std::string_view packed);

std::optional<std::string> DecompressGzip(std::string_view packed);

}  // namespace lodestep
