/*
 * Finds where a step may end when something stands in its way. AdapaterPosition tries the round
 * obstacles at the target first, then the cells along the path, then a slide along one axis, and
 * falls back to stopping or to rounding a single cell. The functions keep no state, and the same
 * margins serve every query of a step.
 */
#include "scene/entities/roles/RoleCollision.h"

#include "scene/behaviour/motion/Sliding.h"
#include "scene/grid/SceneCollide.h"

#include <algorithm>
#include <optional>

namespace lodestep {

namespace {

constexpr float kHalfCell = 0.1f;
constexpr float kHopClearance = 0.15f;  // a rising role passes over anything lower
constexpr float kHeightMargin = 0.0001f;

// One step of the role, with the margins that it keeps from obstacles.
struct Step {
    Vector3 ori;
    Vector3 next;
    float fMinDis;
    float fMinY;  // anything lower is stepped over
};

float StepOverHeight(const Vector3& ori, const Vector3& next) {
    // Rising from 0 to 0.03 clears anything below 0.15. Walking level at 0 gives 0.0001, so the
    // floor itself is no obstacle.
    const bool hops = next.y > ori.y && next.y < kHopClearance;
    return hops ? kHopClearance : std::max(ori.y, next.y) + kHeightMargin;
}

Vector3 StopAtWall(const Step& step, const Vector3& cell) {
    Vector3 result = step.next;
    // The axis with the larger gap is the side that was hit. For a cell at (1, 2), a target of
    // (1.12, 2.05) and a distance of 0.15, x is moved out to 1.15 and z stays 2.05.
    const int axis = std::abs(result.x - cell.x) > std::abs(result.z - cell.z) ? 0 : 2;
    result[axis] = cell[axis] + (result[axis] < cell[axis] ? -step.fMinDis : step.fMinDis);
    return result;
}

}  // namespace

Vector3 AdapaterPosition(const CSceneCollide& grid, const Vector3& ori, const Vector3& next,
                         float radius, bool maySlide) {
    const Step step{ori, next, radius + kHalfCell, StepOverHeight(ori, next)};
    if (const CCircle* circle = grid.CheckCollideCircle(next, step.fMinY)) {
        return AdapaterCirclePosition(
            ori, next, {circle->m_vCentrePos.x, 0, circle->m_vCentrePos.y}, step.fMinDis);
    }
    const auto blocks = grid.CheckCollideDirect(ori, next, step.fMinDis, step.fMinY);
    if (blocks.m_iCount == 0) {
        return next;
    }
    // Only the horizontal step is given up; a jump against a wall still rises and falls.
    const Vector3 standstill{ori.x, next.y, ori.z};
    if (!maySlide) {
        return standstill;
    }
    const auto isFree = [&](const Vector3& to) {
        return grid.CheckCollideDirect(ori, to, step.fMinDis, step.fMinY).m_iCount == 0;
    };
    if (const auto slide = SlideAlongAxis(ori, next, isFree)) {
        return *slide;
    }
    // Several blocking cells form a corner or a wall front, with no single centre to move away
    // from.
    if (blocks.m_iCount > 1) {
        return standstill;
    }
    return blocks.m_fBlockY == NearObstacles::kWallBlock
               ? StopAtWall(step, blocks.m_vBlockPos)
               : AdapaterCirclePosition(ori, next, blocks.m_vBlockPos, step.fMinDis);
}

}  // namespace lodestep
