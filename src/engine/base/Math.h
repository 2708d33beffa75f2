// Single-precision vectors, colours and rectangles, and the rules the game measures them by.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace lodestep {

// These start uninitialised unless written `Vector3 v{}`. Their `==` is exact: see NearlyEqual.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesToRadians = kPi / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / kPi;

// A vector this short has no direction, and two points this close are the same point.
constexpr float kVectorEpsilon = 1e-5f;

// Unlike std::clamp this accepts low > high: below low gives low, else above high gives high.
template <typename T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// `t` is clamped to 0..1.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Toward zero. Values beyond the range of int saturate, and NaN gives the lowest int.
int TruncateToInt(double value);
// To the nearest, halves to even; saturates like TruncateToInt.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float Dot(const Vector<N>& a, const Vector<N>& b) {
    return glm::dot(a, b);
}

template <int N>
float SqrLength(const Vector<N>& v) {
    return glm::dot(v, v);
}

template <int N>
float Length(const Vector<N>& v) {
    return std::sqrt(SqrLength(v));
}

template <int N>
float Distance(const Vector<N>& a, const Vector<N>& b) {
    return Length(a - b);
}

template <int N>
bool NearlyEqual(const Vector<N>& a, const Vector<N>& b) {
    return SqrLength(a - b) < kVectorEpsilon * kVectorEpsilon;
}

// Zero for a vector too short to have a direction.
template <int N>
Vector<N> Normalized(const Vector<N>& v) {
    const float length = Length(v);
    return length > kVectorEpsilon ? v / length : Vector<N>(0.0f);
}

template <int N>
Vector<N> MoveTowards(const Vector<N>& from, const Vector<N>& to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}

template <int N>
bool IsFinite(const Vector<N>& v) {
    return std::isfinite(SqrLength(v));
}

// In degrees, 0 to 180; 0 when either vector is zero.
float Angle(const Vector3& a, const Vector3& b);
float Angle(Vector2 a, Vector2 b);
// In degrees, counter-clockwise positive; 0 when either vector is zero.
float SignedAngle(Vector2 from, Vector2 to);
// Counter-clockwise.
Vector2 Rotated(Vector2 v, float degrees);

// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
}  // namespace colors

// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromCorners(Vector2 low, Vector2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// Maps one node's space into another's: any map in the plane, and a scale and shift in depth.
struct Affine {
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};
    float zScale = 1.0f;
    Vector3 origin{0.0f};

    static Affine From(const Vector3& position, float degrees, const Vector3& scale);

    Vector3 Direction(const Vector3& v) const { return {xAxis * v.x + yAxis * v.y, zScale * v.z}; }
    Vector3 Point(const Vector3& p) const { return origin + Direction(p); }
    Vector2 Point(Vector2 p) const { return Vector2(origin) + xAxis * p.x + yAxis * p.y; }
    // A collapsed axis cannot be undone and gives 0.
    Vector3 InversePoint(const Vector3& p) const;

    // Applies `inner` first.
    Affine operator*(const Affine& inner) const;
};

}  // namespace lodestep
