/*
 * Turns a wanted step into an allowed one, trying the gentlest correction first: the step itself,
 * a slide along one axis, then a push out of the single shape in the way.
 */
#include "town/ground/WallSliding.h"

#include <algorithm>

#include "core/GameConst.h"
#include "scene/behaviour/motion/Sliding.h"
#include "town/ground/LobbyCollide.h"

namespace lodestep {

namespace {

constexpr float kWalkerRadius = 0.05f;

// The nearer of a rectangle's two sides across one axis.
struct Side {
    float distance;
    float restingPlace;  // of a walker that leans on it
};

// Between x 1 and 2, a walker at 1.03 is nearer the lower side and rests at 0.95, its radius clear
// of it.
Side NearerSide(float at, float min, float max) {
    const float toMin = std::abs(at - min);
    const float toMax = std::abs(at - max);
    return toMin < toMax ? Side{toMin, min - kWalkerRadius} : Side{toMax, max + kWalkerRadius};
}

Vector3 PushOutOf(const CRect& rect, const Vector3& next) {
    const Side x = NearerSide(next.x, rect.m_fMinX, rect.m_fMaxX);
    const Side z = NearerSide(next.z, rect.m_fMinZ, rect.m_fMaxZ);
    return z.distance <= x.distance ? Vector3(next.x, next.y, z.restingPlace)
                                    : Vector3(x.restingPlace, next.y, next.z);
}

}  // namespace

Vector3 AdapaterPosition(const CLobbyCollide& shapes, const Vector3& ori, const Vector3& next) {
    // The higher end counts, so a walker dropping from above an obstacle's top is not blocked by
    // it in that step.
    const float height = std::max(ori.y, next.y) + GameConst::epsilon;
    const auto contactAt = [&](const Vector3& to) {
        return shapes.CheckCollideDirect(to, height, kWalkerRadius);
    };
    const auto isFree = [&](const Vector3& to) { return contactAt(to).m_iCount == 0; };

    const CLobbyCollide::Contact contact = contactAt(next);
    if (contact.m_iCount == 0) {
        return next;
    }
    if (const auto slide = SlideAlongAxis(ori, next, isFree)) {
        return *slide;
    }
    // Being pushed out of one shape could lead into another, so the walker keeps its place and
    // only its height changes. Off the map the count is 100 and both pointers are null, so this
    // must come before they are used.
    if (contact.m_iCount > 1) {
        return {ori.x, next.y, ori.z};
    }
    if (contact.m_stBlockRect) {
        return PushOutOf(*contact.m_stBlockRect, next);
    }
    const CCircle& circle = *contact.m_stBlockCircle;
    return AdapaterCirclePosition(ori, next, OnGround(circle.m_vCentrePos), circle.m_fRadius);
}

}  // namespace lodestep
