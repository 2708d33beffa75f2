// Turns the attribute texts of the data tables into values, and back.
//
// Arrays are joined by '|', vector components by ',', pairs and records by '#'. Empty text or text
// of the wrong shape gives zero and a log line; a number that is none throws ConversionError.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

using Vector4 = glm::vec4;

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace XmlHelper {

// Whether empty and misshapen texts are logged.
inline bool m_bNotIgnoreDebug = true;

// The lenient conversions: blanks around the number and a sign are accepted, all else throws.
int ToInt(std::string_view str);
int64_t ToLong(std::string_view str);
float ToFloat(std::string_view str);

// Strict: an optional '-' and digits; other text gives a warning and 0.
int Str2Int(std::string_view str);
// Whether the text has the form that Str2Int reads.
bool IsInt(std::string_view str);
int64_t Str2Long(std::string_view str);
float Str2Float(std::string_view str);
// Digits are true unless 0; a word is true when it starts with 'T' or 't'.
bool Str2Bool(std::string_view str);
Vector2 Str2Vector2(std::string_view str);
Vector3 Str2Vector3(std::string_view str);
Vector4 Str2Vector4(std::string_view str);
std::pair<int, int> Str2IntToInt(std::string_view str);
std::pair<std::string, int> Str2StringToInt(std::string_view str);

// These two read empty text as an empty array without a word.
std::vector<int> Str2IntArray(std::string_view str);
std::vector<std::string> Str2StrArray(std::string_view str);
// Overwrites the leading elements with the '#' pieces; an empty array takes all of them.
void Str2StrArray(std::string_view str, std::vector<std::string>& array);
std::vector<Vector3> Str2Vector3Array(std::string_view str);
std::vector<Vector4> Str2Vector4Array(std::string_view str);
std::vector<std::pair<int, int>> Str2IntToIntArray(std::string_view str);
std::vector<std::pair<std::string, int>> Str2StringToIntArray(std::string_view str);

// One field of a record; zero for an index out of range.
int GetIntValue(std::string_view str, int index, char symbol = '#');
std::string GetStrValue(std::string_view str, int index);
float GetFloatValue(std::string_view str, int index);
bool GetBoolValue(std::string_view str, int index);
Vector3 GetVector3Value(std::string_view str, int index);

std::string StrArray2Str(std::span<const std::string> strArray);
std::string Vector2ToString(Vector2 vec);
std::string Vector3ToString(const Vector3& vec);
// Halves go to the even neighbour.
Vector2 Vector2ToRound(Vector2 vec, int decimals);
Vector3 Vector3ToRound(const Vector3& vec, int decimals);
// Cuts toward zero after four decimals.
float ToFloat4(float number);
// "mm:ss"; the minutes are not wrapped into hours.
std::string GetTimeStr(int second);

}  // namespace XmlHelper
}  // namespace lodestep
