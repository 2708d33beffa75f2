/*
 * Converts doubles to int without overflow, measures and applies angles in degrees, and builds,
 * inverts and chains Affine maps. The rounding functions end in TruncateToInt, and the Vector2
 * angles rest on the Vector3 one.
 */
#include "engine/base/Math.h"

#include <limits>

namespace lodestep {

int TruncateToInt(double value) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    // NaN fails both of Clamp's comparisons and would reach the cast, whose result is then
    // undefined.
    if (std::isnan(value)) {
        return kLowest;
    }
    return static_cast<int>(Clamp<double>(value, kLowest, kHighest));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Angle(const Vector3& a, const Vector3& b) {
    constexpr float kShortest = 1e-15f;
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < kShortest) {
        return 0.0f;
    }
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

float Angle(Vector2 a, Vector2 b) {
    return Angle(Vector3(a, 0.0f), Vector3(b, 0.0f));
}

float SignedAngle(Vector2 from, Vector2 to) {
    const float angle = Angle(from, to);
    // The cross product's sign gives the turn: from (1, 0) to (0, 1) it is 1, so 90; the other way
    // it is -1, so -90.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Vector2 Rotated(Vector2 v, float degrees) {
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Affine Affine::From(const Vector3& position, float degrees, const Vector3& scale) {
    const Vector2 right = degrees == 0.0f ? Vector2(1.0f, 0.0f) : Rotated({1.0f, 0.0f}, degrees);
    // The y axis is the x axis turned a quarter counter-clockwise: at 90 degrees they are (0, 1)
    // and (-1, 0) before scaling.
    return {right * scale.x, Vector2(-right.y, right.x) * scale.y, scale.z, position};
}

Vector3 Affine::InversePoint(const Vector3& p) const {
    const Vector3 offset = p - origin;
    Vector3 result(0.0f);
    // Solves offset = xAxis * x + yAxis * y. The determinant is 0 when the axes are parallel or
    // one is zero, and then both x and y stay 0.
    if (const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x; area != 0.0f) {
        result.x = (offset.x * yAxis.y - offset.y * yAxis.x) / area;
        result.y = (offset.y * xAxis.x - offset.x * xAxis.y) / area;
    }
    if (zScale != 0.0f) {
        result.z = offset.z / zScale;
    }
    return result;
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, zScale * inner.zScale,
            Point(inner.origin)};
}

}  // namespace lodestep
