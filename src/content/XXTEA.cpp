/*
 * Deciphers hexadecimal text with an XXTEA scheme on 64-bit words. The digits become words,
 * TEADecrypt works on them in place, and ToByteArray writes them out as bytes. Only malformed or
 * blank input can fail; a wrong key yields other bytes, so callers must check the result.
 */
#include "content/XXTEA.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

#include "engine/base/Strings.h"

namespace lodestep {
namespace {

// Unsigned so that sums wrap; only the right shifts treat a word as signed.
using Word = uint64_t;
using Key = std::array<Word, XXTEA::MIN_LENGTH / sizeof(Word)>;

constexpr size_t kDigitsPerWord = 16;

Word ShiftRight(Word word, int bits) {
    return static_cast<Word>(static_cast<int64_t>(word) >> bits);
}

std::optional<std::vector<Word>> ToLongArray(std::string_view digits) {
    // Digits beyond the last full 16 are not read: 40 digits give two words.
    std::vector<Word> words(digits.size() / kDigitsPerWord);
    const char* first = digits.data();
    for (Word& word : words) {
        const char* last = first + kDigitsPerWord;
        if (std::from_chars(first, last, word, 16).ptr != last) {
            return std::nullopt;
        }
        first = last;
    }
    return words;
}

Key ToKeyWords(std::string_view text) {
    std::string bytes(text);
    // Cuts a long key and pads a short one, so the key always fills its words.
    bytes.resize(XXTEA::MIN_LENGTH, XXTEA::SPECIAL_CHAR);
    Key key{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        key[i / sizeof(Word)] |= Word{static_cast<uint8_t>(bytes[i])} << (i % sizeof(Word) * 8);
    }
    return key;
}

Word Mix(Word y, Word z, Word sum, Word keyWord) {
    return ((ShiftRight(z, 5) ^ (y << 2)) + (ShiftRight(y, 3) ^ (z << 4))) ^
           ((sum ^ y) + (keyWord ^ z));
}

void TEADecrypt(std::span<Word> words, const Key& key) {
    if (words.empty()) {
        return;
    }
    // Short texts get more rounds: 2 words give 32, 60 words give 6.
    const Word rounds = 6 + 52 / words.size();
    Word y = words.front();
    for (Word sum = rounds * XXTEA::DELTA; sum != 0; sum -= XXTEA::DELTA) {
        const size_t e = (sum >> 2) & 3;
        // Runs from last to first, so y is the right neighbour already deciphered and z the left
        // one still enciphered. The ends wrap round.
        for (size_t p = words.size(); p-- > 0;) {
            const Word z = p > 0 ? words[p - 1] : words.back();
            words[p] -= Mix(y, z, sum, key[(p & 3) ^ e]);
            y = words[p];
        }
    }
}

std::string ToByteArray(std::span<const Word> words) {
    std::string bytes;
    bytes.reserve(words.size_bytes());
    for (const Word word : words) {
        for (size_t i = 0; i < sizeof(Word); ++i) {
            bytes += static_cast<char>(word >> (i * 8));
        }
    }
    // Removes the zero padding of the last word: "0000000000000041" becomes "A". Text of zeros
    // alone becomes empty, as npos + 1 is 0.
    bytes.erase(bytes.find_last_not_of('\0') + 1);
    return bytes;
}

}  // namespace

std::optional<std::string> XXTEA::Decrypt(std::string_view data, std::string_view key) {
    return IsBlank(data) ? std::string(data) : DecryptToByte(data, key);
}

std::optional<std::string> XXTEA::DecryptToByte(std::string_view data, std::string_view key) {
    std::optional<std::vector<Word>> words = ToLongArray(data);
    // Without the blank test, a few spaces would make no words and pass as empty text.
    if (!words || IsBlank(data)) {
        return std::nullopt;
    }
    TEADecrypt(*words, ToKeyWords(key));
    return ToByteArray(*words);
}

}  // namespace lodestep
