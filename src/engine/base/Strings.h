// Splitting, locale-free numbers and UTF-8. No input, however broken, makes these fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

// Keeps empty pieces, so "" gives one piece. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs of text between ASCII blanks or commas.
std::vector<std::string_view> SplitWords(std::string_view text);
// Without leading and trailing ASCII blanks.
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);

// These allow surrounding blanks and a sign, and give nothing for anything else or on overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// Finite values only.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common colour name.
std::optional<Color> ParseColor(std::string_view text);

// Seven significant digits, no trailing zeros and no exponent: 15 is "15", 0.1f is "0.1".
std::string FormatFloat(float value);

// Invalid sequences read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Where the first invalid sequence begins; nothing when the text is valid UTF-8.
std::optional<size_t> FindInvalidUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t CharacterCount(std::string_view text);
// Counts a character beyond U+FFFF twice.
size_t Utf16Length(std::string_view text);
// Positions count characters and are clamped to the text.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);
// Unicode blanks, the ideographic space included.
bool IsWhiteSpace(char32_t character);
// Empty, or nothing but Unicode blanks.
bool IsBlank(std::string_view text);
std::string WithoutWhiteSpace(std::string_view text);

}  // namespace lodestep
