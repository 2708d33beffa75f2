/*
 * Cuts, parses, formats and measures text held as UTF-8. The number parsers share ParseSigned and,
 * below it, ParseWhole, and refuse text with anything left over. Functions that count or classify
 * characters decode to UTF-32 first, so damaged bytes count as replacement characters, and those
 * that then return text encode it again. Split, SplitWords and Trim return views into their input,
 * which must outlive them.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace lodestep {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

template <typename Number, typename... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
    // Fails on empty text, on a number out of range and on anything left over, such as the x of
    // 12x.
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, options...);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

template <typename Number>
std::optional<Number> ParseSigned(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped here. +-5 keeps its plus and is refused,
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return ParseWhole<Number>(text);
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const size_t width = isShort ? 1 : 2;
    int channels[] = {255, 255, 255, 255};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        // An unsigned type makes from_chars refuse a minus sign, so -1 is no channel.
        const auto value = ParseWhole<uint8_t>(digits.substr(i * width, width), 16);
        if (!value) {
            return std::nullopt;
        }
        // A short digit is doubled: f is 15, and 15 * 17 = 255, the same as ff.
        channels[i] = isShort ? *value * 0x11 : *value;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

// Gives at least one piece: a,,b split at commas gives a, an empty piece and b, and empty text
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kGaps = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kGaps); start != text.npos;) {
        const size_t end = text.find_first_of(kGaps, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kGaps, end);
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. Replaced text is not searched again: aaa with
    // aa turned to b gives ba.
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change, so the bytes of longer UTF-8 characters pass untouched.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseSigned<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseSigned<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseSigned<float>(text);
    // from_chars also reads inf and nan, which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"white", "fff"},    {"black", "000"},   {"red", "f00"},       {"green", "008000"},
        {"blue", "00f"},     {"yellow", "ff0"},  {"cyan", "0ff"},      {"magenta", "f0f"},
        {"grey", "808080"},  {"gray", "808080"}, {"orange", "ffa500"}, {"purple", "800080"},
        {"brown", "a52a2a"}, {"lime", "0f0"},    {"clear", "0000"},
    };
    if (text.starts_with('#')) {
        return ParseHexColor(text.substr(1));
    }
    const std::string lower = ToLower(text);
    for (const auto& [name, digits] : kNames) {
        if (name == lower) {
            return ParseHexColor(digits);
        }
    }
    return std::nullopt;
}

std::string FormatFloat(float value) {
    // Catches -0 too, which would otherwise print its sign.
    if (value == 0.0f) {
        return "0";
    }
    std::string scientific = fmt::format("{:.6e}", value);
    if (!std::isfinite(value)) {
        return scientific;
    }
    const int exponent = ParseInt(scientific.substr(scientific.find('e') + 1)).value_or(0);
    const double rounded = ParseWhole<double>(scientific).value_or(value);
    // Digits are kept down to the seventh: 1234.5 has exponent 3, so three decimals give 1234.500,
    // trimmed to 1234.5. At least one decimal is printed, so that a point stops the trimming below
    // from eating the zeros of 100000000.
    std::string text = fmt::format("{:.{}f}", rounded, std::max(1, 6 - exponent));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    while (!text.empty()) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        // Everything before `invalid` has just been validated, which the unchecked decoder relies
        // on.
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(characters));
        if (invalid == text.end()) {
            break;
        }
        // Each bad byte costs one replacement, and decoding resumes at the byte after it.
        characters.push_back(kReplacement);
        text = std::string_view(invalid + 1, text.end());
    }
    return characters;
}

// Runs of ASCII, which most content is, are stepped over a word at a time.
std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    constexpr uint64_t kHighBits = 0x8080808080808080;
    size_t at = 0;
    while (at < text.size()) {
        uint64_t word = 0;
        // A word with no high bit set is eight ASCII bytes; memcpy reads it at any alignment.
        while (at + sizeof word <= text.size() &&
               (std::memcpy(&word, text.data() + at, sizeof word), (word & kHighBits) == 0)) {
            at += sizeof word;
        }
        while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
        }
        if (at == text.size()) {
            break;
        }
        auto next = text.begin() + static_cast<ptrdiff_t>(at);
        try {
            // Decodes one character and moves `next` past it; on a throw `at` still marks its
            // first byte.
            utf8::next(next, text.end());
        } catch (const utf8::exception&) {
            return at;
        }
        at = static_cast<size_t>(next - text.begin());
    }
    return std::nullopt;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    // Unchecked, so the caller must pass valid code points.
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

size_t CharacterCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

size_t Utf16Length(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    const auto needsPair = [](char32_t c) { return c > 0xFFFF; };
    // Characters above 0xFFFF take two UTF-16 units, so they are counted once more.
    return characters.size() + std::count_if(characters.begin(), characters.end(), needsPair);
}

std::string Substring(std::string_view text, size_t first, size_t count) {
    const std::u32string characters = DecodeUtf8(text);
    // substr throws when the start lies beyond the end, so `first` is capped and such a call gives
    // empty text.
    return EncodeUtf8(characters.substr(std::min(first, characters.size()), count));
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view kSpaces =
        U" \t\r\n\v\f\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return kSpaces.find(character) != kSpaces.npos || (character >= 0x2000 && character <= 0x200A);
}

bool IsBlank(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    // Empty text counts as blank, since all_of holds for no characters.
    return std::all_of(characters.begin(), characters.end(), IsWhiteSpace);
}

std::string WithoutWhiteSpace(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsWhiteSpace);
    return EncodeUtf8(characters);
}

}  // namespace lodestep
