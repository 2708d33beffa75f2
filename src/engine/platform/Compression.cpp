#include "engine/platform/Compression.h"

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace lodestep {

namespace {

constexpr size_t kBlockSize = 4096;
constexpr int kGzipWindowBits = MAX_WBITS + 16;

enum class Progress { More, Finished, Failed };

// Runs either library's stream to its end. The output grows with what is really decoded, never
// by what a header claims.
template <class Stream, class Step>
std::optional<std::string> Drain(Stream& stream, std::string_view packed, Step step) {
    using Count = decltype(stream.avail_in);
    if (packed.size() > std::numeric_limits<Count>::max()) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<const uint8_t*>(packed.data());
    stream.avail_in = static_cast<Count>(packed.size());

    std::string plain;
    std::array<char, kBlockSize> block;
    Progress progress = Progress::More;
    while (progress == Progress::More && plain.size() <= kLargestDecompressedSize) {
        stream.next_out = reinterpret_cast<uint8_t*>(block.data());
        stream.avail_out = kBlockSize;
        progress = step();
        plain.append(block.data(), kBlockSize - stream.avail_out);
    }
    if (progress != Progress::Finished) {
        return std::nullopt;
    }
    return plain;
}

template <class Code>
Progress ToProgress(Code code, Code more, Code finished) {
    if (code == finished) {
        return Progress::Finished;
    }
    return code == more ? Progress::More : Progress::Failed;
}

}  // namespace

std::optional<std::string> DecompressLzma(std::string_view packed) {
    lzma_stream stream{};
    if (lzma_alone_decoder(&stream, kLargestDecompressedSize) != LZMA_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> ender(&stream, lzma_end);
    return Drain(stream, packed, [&] {
        return ToProgress(lzma_code(&stream, LZMA_FINISH), LZMA_OK, LZMA_STREAM_END);
    });
}

std::optional<std::string> DecompressGzip(std::string_view packed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ender(&stream, inflateEnd);
    return Drain(stream, packed,
                 [&] { return ToProgress(inflate(&stream, Z_NO_FLUSH), Z_OK, Z_STREAM_END); });
}

}  // namespace lodestep
