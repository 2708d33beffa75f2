#include "scene/entities/roles/RoleCollision.h"

#include "core/math/CGameExtention.h"
#include "scene/grid/SceneCollide.h"

#include <algorithm>
#include <optional>

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

constexpr float kHalfCell = 0.1f;
constexpr float kHopClearance = 0.15f;  // a rising role passes over anything lower
constexpr float kHeightMargin = 0.0001f;
constexpr float kContactMargin = 0.01f;
constexpr float kSlideSpeedRatio = 0.7f;  // around a pillar or a corner
constexpr float kSteepestSlide = 4;       // a step more head-on than 4 to 1 does not slide

// One step of the role, with the margins that it keeps from obstacles.
struct Step {
    Vector3 ori;
    Vector3 next;
    float fMinDis;
    float fMinY;  // anything lower is stepped over
};

float StepOverHeight(const Vector3& ori, const Vector3& next) {
    const bool hops = next.y > ori.y && next.y < kHopClearance;
    return hops ? kHopClearance : std::max(ori.y, next.y) + kHeightMargin;
}

// Backs out of a round obstacle that the role is already in, or else slips past it.
Vector3 AdapaterCirclePosition(const Step& step, const Vector3& block) {
    const float length = CGameExtention::Distance(step.ori, step.next);
    Vector3 result = step.ori;
    if (CGameExtention::Distance(step.ori, block) + kContactMargin < step.fMinDis) {
        result += Horizontal(step.ori - block) * length;
    } else {
        const Vector3 toBlock = block - step.ori;
        const bool clockwise =
            CGameExtention::Clockwise(Horizontal(toBlock), Horizontal(step.next - step.ori));
        const Vector3 tangent = CGameExtention::HorizontalRotate(toBlock, clockwise ? 90 : -90);
        result += Horizontal(tangent) * length * kSlideSpeedRatio;
    }
    result.y = step.next.y;
    return result;
}

// Tries the longer of the step's two axes alone, then the shorter.
std::optional<Vector3> SlideAlongAxis(const CSceneCollide& grid, const Step& step) {
    const auto isFree = [&](const Vector3& to) {
        return grid.CheckCollideDirect(step.ori, to, step.fMinDis, step.fMinY).m_iCount == 0;
    };
    Vector3 major{step.ori.x, step.next.y, step.next.z};
    Vector3 minor{step.next.x, step.next.y, step.ori.z};
    float majorLength = std::abs(step.next.z - step.ori.z);
    float minorLength = std::abs(step.next.x - step.ori.x);
    if (minorLength > majorLength) {
        std::swap(major, minor);
        std::swap(majorLength, minorLength);
    }
    if (isFree(major)) {
        return major;
    }
    if (majorLength < kSteepestSlide * minorLength && isFree(minor)) {
        return minor;
    }
    return std::nullopt;
}

Vector3 StopAtWall(const Step& step, const Vector3& cell) {
    Vector3 result = step.next;
    const int axis = std::abs(result.x - cell.x) > std::abs(result.z - cell.z) ? 0 : 2;
    result[axis] = cell[axis] + (result[axis] < cell[axis] ? -step.fMinDis : step.fMinDis);
    return result;
}

}  // namespace

Vector3 AdapaterPosition(const CSceneCollide& grid, const Vector3& ori, const Vector3& next,
                         float radius, bool maySlide) {
    const Step step{ori, next, radius + kHalfCell, StepOverHeight(ori, next)};
    if (const CCircle* circle = grid.CheckCollideCircle(next, step.fMinY)) {
        return AdapaterCirclePosition(step, {circle->m_vCentrePos.x, 0, circle->m_vCentrePos.y});
    }
    const auto blocks = grid.CheckCollideDirect(ori, next, step.fMinDis, step.fMinY);
    if (blocks.m_iCount == 0) {
        return next;
    }
    const Vector3 standstill{ori.x, next.y, ori.z};
    if (!maySlide) {
        return standstill;
    }
    if (const auto slide = SlideAlongAxis(grid, step)) {
        return *slide;
    }
    if (blocks.m_iCount > 1) {
        return standstill;
    }
    return blocks.m_fBlockY == NearObstacles::kWallBlock
               ? StopAtWall(step, blocks.m_vBlockPos)
               : AdapaterCirclePosition(step, blocks.m_vBlockPos);
}

}  // namespace lodestep
