/*
 * Works out other targets for a blocked step, cut down to one axis or bent round a circle, without
 * testing whether they are free.
 */
#include "scene/behaviour/motion/Sliding.h"

#include <utility>

#include "core/math/CGameExtention.h"

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

constexpr float kContactMargin = 0.01f;
constexpr float kSlideSpeedRatio = 0.7f;  // around a pillar or a corner
constexpr float kSteepestSlide = 4;       // a step more head-on than 4 to 1 does not slide

}  // namespace

std::array<std::optional<Vector3>, 2> GetReplacePos(const Vector3& ori, const Vector3& next) {
    Vector3 major{ori.x, next.y, next.z};
    Vector3 minor{next.x, next.y, ori.z};
    float majorLength = std::abs(next.z - ori.z);
    float minorLength = std::abs(next.x - ori.x);
    if (minorLength > majorLength) {
        std::swap(major, minor);
        std::swap(majorLength, minorLength);
    }
    // A step of 1 by 3 gets both axes, one of 1 by 4 only the longer. A step along a single axis
    // has a minor length of 0 and gets itself back.
    if (majorLength < kSteepestSlide * minorLength) {
        return {major, minor};
    }
    return {major, std::nullopt};
}

Vector3 AdapaterCirclePosition(const Vector3& ori, const Vector3& next, const Vector3& centre,
                               float radius) {
    const float length = CGameExtention::Distance(ori, next);
    Vector3 result = ori;
    // With a radius of 0.5 only a walker nearer than 0.49 counts as inside; at the rim it slides
    // instead.
    if (CGameExtention::Distance(ori, centre) + kContactMargin < radius) {
        result += Horizontal(ori - centre) * length;
    } else {
        const Vector3 toCentre = centre - ori;
        const bool clockwise =
            CGameExtention::Clockwise(Horizontal(toCentre), Horizontal(next - ori));
        // A quarter turn from the line to the centre; the side of that line on which the step
        // points picks the sign.
        const Vector3 tangent = CGameExtention::HorizontalRotate(toCentre, clockwise ? 90 : -90);
        result += Horizontal(tangent) * length * kSlideSpeedRatio;
    }
    result.y = next.y;
    return result;
}

}  // namespace lodestep
