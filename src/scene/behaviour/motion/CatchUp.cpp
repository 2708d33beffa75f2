/*
 * Turns queued positions into one movement a frame, with a tick count that the paths share and
 * Snap sets back to zero.
 */
#include "scene/behaviour/motion/CatchUp.h"

namespace lodestep {

namespace {

constexpr size_t kLongQueue = 6;
constexpr size_t kMediumQueue = 3;

}  // namespace

// A long queue loses two positions in three frames.
Vector3 CatchUp::RoleStep(PositionQueue& queue, const Vector3& position) {
    if (queue.size() < kLongQueue) {
        return Approach(queue, position);
    }
    switch (++m_iTickCount) {
        case 1:
            return (queue.front() - position) * 0.67f;
        case 2:
            queue.erase(queue.begin());
            return (queue.front() - position) * 0.33f;
        default:
            return Snap(queue, position);
    }
}

Vector3 CatchUp::PuppetStep(PositionQueue& queue, const Vector3& position) {
    return queue.size() < kLongQueue ? Approach(queue, position) : Snap(queue, position);
}

// The queue must not be empty.
Vector3 CatchUp::Snap(PositionQueue& queue, const Vector3& position) {
    const Vector3 gap = queue.front() - position;
    queue.erase(queue.begin());
    m_iTickCount = 0;
    return gap;
}

// Two frames a position for a medium queue, three for a short one.
Vector3 CatchUp::Approach(PositionQueue& queue, const Vector3& position) {
    if (queue.empty()) {
        return {};
    }
    const int frames = queue.size() >= kMediumQueue ? 2 : 3;
    const int framesLeft = frames - ++m_iTickCount;
    // Below zero when a longer queue left the count high: RoleStep with 6 entries drops one on
    // tick 2, and if none arrives the next frame counts 3 against 2 frames.
    if (framesLeft <= 0) {
        return Snap(queue, position);
    }
    // In a short queue, a gap of 9 gives 2.97, then half of the remaining 6.03, and Snap takes the
    // last 3.015.
    return (queue.front() - position) * (framesLeft == 1 ? 0.5f : 0.33f);
}

}  // namespace lodestep
