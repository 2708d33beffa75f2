/*
 * Parses table text in layers: the To functions convert one number or throw, the Str2 functions
 * first deal with empty or misshapen text, and the array and field helpers cut the text and hand
 * the pieces to a parser passed as a function pointer. That parser decides what a bad piece does:
 * Str2Int turns a word into 0, while ToInt throws. The flag m_bNotIgnoreDebug is shared by the
 * logging here and has no effect on the values returned. The functions at the end go the other
 * way, or round and cut numbers.
 */
#include "core/XmlHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Debuger.h"
#include "engine/base/Strings.h"

namespace lodestep::XmlHelper {
namespace {

constexpr char kElementSeparator = '|';
constexpr char kComponentSeparator = ',';
constexpr char kFieldSeparator = '#';

// Unwraps the result of a parse; str and kind serve only the message of the exception.
template <class T>
T Require(std::optional<T> number, std::string_view str, const char* kind) {
    if (!number) {
        throw ConversionError(fmt::format("\"{}\" is not {}", str, kind));
    }
    return *number;
}

bool IsDigits(std::string_view str) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The test for empty text is needed because all_of is true for an empty range.
    return !str.empty() && std::all_of(str.begin(), str.end(), isDigit);
}

// Returns whether the text is empty even when logging is off, so callers can use it as their
// guard.
bool ReportIfEmpty(std::string_view str, const char* parser) {
    if (str.empty() && m_bNotIgnoreDebug) {
        Debuger::LogError("Error: {}@ string is null...", parser);
    }
    return str.empty();
}

void ReportBadFormat(std::string_view str, const char* parser) {
    if (m_bNotIgnoreDebug) {
        Debuger::LogError("Error: {} {}@ string format is error", str, parser);
    }
}

template <int N>
Vector<N> ParseVector(std::string_view str, const char* parser) {
    // Starts at zero, so both early returns below give the zero vector.
    Vector<N> vector(0.0f);
    if (ReportIfEmpty(str, parser)) {
        return vector;
    }
    const auto pieces = Split(str, kComponentSeparator);
    // The count must match exactly: "1,2" read as three components gives (0,0,0), not (1,2,0).
    if (pieces.size() != N) {
        ReportBadFormat(str, parser);
        return vector;
    }
    for (int i = 0; i < N; ++i) {
        vector[i] = ToFloat(pieces[static_cast<size_t>(i)]);
    }
    return vector;
}

template <class Key>
std::pair<Key, int> ParsePair(std::string_view str, const char* parser,
                              Key (*parseKey)(std::string_view)) {
    if (ReportIfEmpty(str, parser)) {
        return {};
    }
    const auto pieces = Split(str, kFieldSeparator);
    // Two pieces are the minimum and further ones are ignored: "5#2#9" gives 5 and 2, while "5"
    // alone is logged and gives the default pair.
    if (pieces.size() < 2) {
        ReportBadFormat(str, parser);
        return {};
    }
    return {parseKey(pieces[0]), Str2Int(pieces[1])};
}

// Empty text never reaches Split or the parser, so it gives no elements. An exception from the
// parser leaves the function, and the elements read so far are lost.
template <class T>
std::vector<T> ParseArray(std::string_view str, T (*parse)(std::string_view)) {
    std::vector<T> elements;
    if (!str.empty()) {
        for (const std::string_view piece : Split(str, kElementSeparator)) {
            elements.push_back(parse(piece));
        }
    }
    return elements;
}

template <class T>
std::vector<T> ParseRequiredArray(std::string_view str, const char* parser,
                                  T (*parse)(std::string_view)) {
    // The result is dropped on purpose: this call only logs, and ParseArray handles empty text
    // itself.
    ReportIfEmpty(str, parser);
    return ParseArray(str, parse);
}

// Reads one piece by position: "7#3#9" with index 1 gives 3. An index out of range gives T{}
// without calling the parser, so nothing is logged for it.
template <class T>
T ParseField(std::string_view str, int index, T (*parse)(std::string_view),
             char symbol = kFieldSeparator) {
    const auto pieces = Split(str, symbol);
    // A negative index becomes a huge unsigned number, so the one comparison below covers both
    // ends.
    const auto position = static_cast<size_t>(index);
    return position < pieces.size() ? parse(pieces[position]) : T{};
}

std::string Unchanged(std::string_view str) {
    return std::string(str);
}

// Scales, rounds to a whole number and scales back: with two decimals 1.256 becomes 125.6, then
// 126, then 1.26. The rounding follows the current floating-point mode, by default to even on a
// tie, so 2.5 with no decimals gives 2.
template <int N>
Vector<N> Round(Vector<N> vector, int decimals) {
    const double factor = std::pow(10.0, decimals);
    for (int i = 0; i < N; ++i) {
        vector[i] = static_cast<float>(std::nearbyint(vector[i] * factor) / factor);
    }
    return vector;
}

}  // namespace

int ToInt(std::string_view str) {
    return Require(ParseInt(str), str, "a 32-bit integer");
}
int64_t ToLong(std::string_view str) {
    return Require(ParseInt64(str), str, "a 64-bit integer");
}
float ToFloat(std::string_view str) {
    return Require(ParseFloat(str), str, "a number");
}

bool IsInt(std::string_view str) {
    // Skips at most one minus. A lone "-" leaves empty text, which IsDigits rejects; "+5" is
    // rejected too, although ToInt accepts a sign.
    return IsDigits(str.substr(str.starts_with('-') ? 1 : 0));
}

int Str2Int(std::string_view str) {
    if (ReportIfEmpty(str, "Str2Int")) {
        return 0;
    }
    // Checking the form first is what turns a word into 0 instead of an exception. Digits that do
    // not fit an int pass this check and still throw in ToInt.
    if (IsInt(str)) {
        return ToInt(str);
    }
    if (m_bNotIgnoreDebug) {
        Debuger::LogWarning("format error: int----{}", str);
    }
    return 0;
}

int64_t Str2Long(std::string_view str) {
    // Only empty text is forgiven here; unlike in Str2Int, a word throws.
    return ReportIfEmpty(str, "Str2Long") ? 0 : ToLong(str);
}
float Str2Float(std::string_view str) {
    return ReportIfEmpty(str, "Str2Float") ? 0.0f : ToFloat(str);
}

bool Str2Bool(std::string_view str) {
    if (ReportIfEmpty(str, "Str2Bool")) {
        return false;
    }
    // Text of digits alone counts as a number, so "00" is false and "12" is true. "-1" is not all
    // digits and starts with no T, so it is false. Reading the front is valid because empty text
    // has returned above.
    return IsDigits(str) ? ToInt(str) != 0 : str.front() == 'T' || str.front() == 't';
}

Vector2 Str2Vector2(std::string_view str) {
    return ParseVector<2>(str, "Str2Vector2");
}
Vector3 Str2Vector3(std::string_view str) {
    return ParseVector<3>(str, "Str2Vector3");
}
Vector4 Str2Vector4(std::string_view str) {
    return ParseVector<4>(str, "Str2Vector4");
}

std::pair<int, int> Str2IntToInt(std::string_view str) {
    return ParsePair(str, "Str2IntToInt", Str2Int);
}
std::pair<std::string, int> Str2StringToInt(std::string_view str) {
    return ParsePair(str, "Str2StringToInt", Unchanged);
}

std::vector<int> Str2IntArray(std::string_view str) {
    // Uses ToInt, not Str2Int, so one bad element throws instead of becoming 0.
    return ParseArray(str, ToInt);
}
std::vector<std::string> Str2StrArray(std::string_view str) {
    return ParseArray(str, Unchanged);
}

void Str2StrArray(std::string_view str, std::vector<std::string>& array) {
    if (str.empty()) {
        return;
    }
    const auto pieces = Split(str, kFieldSeparator);
    if (array.empty()) {
        // Only an empty array takes its size from the text. Otherwise the size stays: with three
        // elements, "a#b" replaces the first two and keeps the third, and "a#b#c#d" loses its last
        // piece.
        array.resize(pieces.size());
    }
    std::copy_n(pieces.begin(), std::min(pieces.size(), array.size()), array.begin());
}

std::vector<Vector3> Str2Vector3Array(std::string_view str) {
    return ParseRequiredArray(str, "Str2Vector3Array", Str2Vector3);
}
std::vector<Vector4> Str2Vector4Array(std::string_view str) {
    return ParseRequiredArray(str, "Str2Vector4Array", Str2Vector4);
}
std::vector<std::pair<int, int>> Str2IntToIntArray(std::string_view str) {
    return ParseRequiredArray(str, "Str2IntToIntArray", Str2IntToInt);
}
std::vector<std::pair<std::string, int>> Str2StringToIntArray(std::string_view str) {
    return ParseRequiredArray(str, "Str2StringToIntArray", Str2StringToInt);
}

int GetIntValue(std::string_view str, int index, char symbol) {
    return ParseField(str, index, Str2Int, symbol);
}
std::string GetStrValue(std::string_view str, int index) {
    return ParseField(str, index, Unchanged);
}
float GetFloatValue(std::string_view str, int index) {
    return ParseField(str, index, Str2Float);
}
bool GetBoolValue(std::string_view str, int index) {
    return ParseField(str, index, Str2Bool);
}
Vector3 GetVector3Value(std::string_view str, int index) {
    // The two separators nest: in "4#1,2,3" the field at index 1 is the vector (1,2,3).
    return ParseField(str, index, Str2Vector3);
}

std::string StrArray2Str(std::span<const std::string> strArray) {
    // Joined by the field separator, so GetStrValue can pick the pieces out again; the
    // Str2StrArray that returns an array cuts at '|' instead.
    return fmt::to_string(fmt::join(strArray, "#"));
}
std::string Vector2ToString(Vector2 vec) {
    return fmt::format("{0},{1}", vec.x, vec.y);
}
std::string Vector3ToString(const Vector3& vec) {
    return fmt::format("{0},{1},{2}", vec.x, vec.y, vec.z);
}
Vector2 Vector2ToRound(Vector2 vec, int decimals) {
    return Round(vec, decimals);
}
Vector3 Vector3ToRound(const Vector3& vec, int decimals) {
    return Round(vec, decimals);
}
float ToFloat4(float number) {
    // Truncates instead of rounding: 1.23456 gives about 1.2345, and -1.23456 about -1.2345.
    return std::trunc(number * 10000.0f) / 10000.0f;
}
std::string GetTimeStr(int second) {
    // 125 gives "02:05" and 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

}  // namespace lodestep::XmlHelper
