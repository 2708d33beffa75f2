// Deciphering content: any text is deciphered or refused without harm, and what was enciphered
// with a key comes back with it.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "content/XXTEA.h"
#include "fuzz/FuzzInput.h"

namespace lodestep {
namespace {

using Word = uint64_t;

Word ShiftRight(Word word, int bits) {
    return static_cast<Word>(static_cast<int64_t>(word) >> bits);
}

Word Mix(Word y, Word z, Word sum, Word keyWord) {
    return ((ShiftRight(z, 5) ^ (y << 2)) + (ShiftRight(y, 3) ^ (z << 4))) ^
           ((sum ^ y) + (keyWord ^ z));
}

// The content tools' side, written from the format: words of eight bytes, lowest first, and the
// key's first 32 bytes padded with zeros.
std::string Encipher(std::string_view plain, std::string_view keyText) {
    std::vector<Word> words((plain.size() + sizeof(Word) - 1) / sizeof(Word));
    for (size_t i = 0; i < plain.size(); ++i) {
        words[i / sizeof(Word)] |= Word{static_cast<uint8_t>(plain[i])} << (i % sizeof(Word) * 8);
    }
    Word key[4] = {};
    for (size_t i = 0; i < std::min(keyText.size(), XXTEA::MIN_LENGTH); ++i) {
        key[i / sizeof(Word)] |= Word{static_cast<uint8_t>(keyText[i])} << (i % sizeof(Word) * 8);
    }
    const size_t n = words.size();
    Word sum = 0;
    Word z = words.back();
    for (Word rounds = 6 + 52 / n; rounds > 0; --rounds) {
        sum += XXTEA::DELTA;
        const size_t e = (sum >> 2) & 3;
        for (size_t p = 0; p < n; ++p) {
            const Word y = words[(p + 1) % n];
            words[p] += Mix(y, z, sum, key[(p & 3) ^ e]);
            z = words[p];
        }
    }
    std::string digits;
    for (const Word word : words) {
        digits += fmt::format("{:016x}", word);
    }
    return digits;
}

}  // namespace
}  // namespace lodestep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    FuzzInput input(data, size);
    const std::string_view key = FuzzInput::Text(input.Bytes(input.Byte() % 40));
    const std::string_view text = FuzzInput::Text(input.Rest());

    (void)XXTEA::Decrypt(text, key);
    (void)XXTEA::DecryptToByte(text, key);

    std::string plain(text);
    plain.erase(plain.find_last_not_of('\0') + 1);
    // A single word cannot be enciphered reversibly, so the format has at least two.
    if (plain.size() > sizeof(Word)) {
        const std::optional<std::string> back = XXTEA::DecryptToByte(Encipher(plain, key), key);
        if (back != plain) {
            std::fprintf(stderr, "decipher: enciphered text did not come back\n");
            std::abort();
        }
    }
    return 0;
}
