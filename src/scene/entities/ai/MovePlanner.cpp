/*
 * Turns a wish to move into one move or jump action, after testing the way against the scene's
 * collision grid. A false answer means that nothing was dispatched, so the caller may try
 * something else. Walkers chase along routes with corners, jumpers make hops of a fixed time, and
 * flyers try the straight way and then slanting ones. Besides the way of moving, the only state
 * kept between calls is the last direction, which the searches set and TryKeepMove repeats.
 */
#include "scene/entities/ai/MovePlanner.h"

#include "core/GameConst.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"

#include <algorithm>
#include <optional>

namespace lodestep {

using CGameCommon::g_fourDirectList;
using CGameCommon::g_sixteenDirect;

namespace {

constexpr float kHopSpeed = 1.6f;  // upward
constexpr float kHopTime = 0.8f;
constexpr float kSideSteps[] = {0.2f, 0.4f, 0.6f};
constexpr float kSteepestCorner = 3;  // a target further off the diagonal than 3 to 1 has none

const CSceneCollide& GridOf(const CGameXMonster& monster) {
    return monster.GetCurrentScene()->GetSceneCollide();
}

// Allows for rounding: a way that is free up to 1 - epsilon counts as wholly free.
bool IsFree(float fraction) {
    return fraction + GameConst::epsilon >= 1;
}

// The sixteen directions, once round from a random one.
std::array<Vector3, 16> DirectionsFromRandom() {
    auto directions = g_sixteenDirect;
    // The callers take the first direction that is free, so a fixed start would favour those
    // listed first.
    const int first = CGameRandom::Instance().RandInt(static_cast<int>(directions.size()));
    std::rotate(directions.begin(), directions.begin() + first, directions.end());
    return directions;
}

// The nearest of the sixteen directions; zero for a vector without one.
Vector3 AdapaterMoveDirect(const Vector3& vFace) {
    Vector3 nearest{};
    float best = 0;
    for (const Vector3& direction : g_sixteenDirect) {
        if (const float alignment = Dot(direction, vFace); alignment > best) {
            best = alignment;
            nearest = direction;
        }
    }
    return nearest;
}

// The answer is true in every case, so that a check and the dispatch can be joined by && into one
// result.
bool Move(CGameXMonster& monster, const Vector3& end, int targetID = kNoEntity) {
    monster.DispatchAction(CMonsterMoveAction{monster.GetMoveSpeed(), end, targetID});
    return true;
}

// Finds a walker's way to its target: straight, round a corner, or a step aside first.
class ChaseRoute {
public:
    // The goal is put at the walker's own height, so the segments tested run level.
    ChaseRoute(const CSceneCollide& grid, const Vector3& from, const Vector3& target)
        : m_grid(grid), m_from(from), m_goal(target.x, from.y, target.z) {}

    std::optional<MovePath> Find(float speed, float seconds) {
        const Vector3 direction = AdapaterMoveDirect(m_goal - m_from);
        // One leg long, whatever the distance to the target; the routes with corners below run all
        // the way to the goal instead.
        const Vector3 end = m_from + direction * speed * seconds;
        if (IsOpen(m_from, end)) {
            return MovePath(end);
        }
        const float dx = std::abs(direction.x);
        const float dz = std::abs(direction.z);
        // For components 0.9 and 0.4, 0.4 * 3 = 1.2 exceeds 0.9 and corners are tried; for 0.98
        // and 0.2, 0.6 does not exceed 0.98 and they are skipped.
        if (dx * kSteepestCorner > dz && dz * kSteepestCorner > dx) {
            if (const auto corner = FindCorner(m_from)) {
                return MovePath(*corner, m_goal);
            }
        }
        // IsOpen hands m_lastFraction to each grid query, so this reads the result for the segment
        // tested last, which may be a leg of a corner. It must be read before FindSideStep tests
        // more segments.
        const bool isPressedAgainstObstacle = m_lastFraction == 0;
        return isPressedAgainstObstacle ? FindSideStep() : std::nullopt;
    }

private:
    bool IsOpen(const Vector3& from, const Vector3& to) {
        return !m_grid.MoveCollide(from, to, m_lastFraction);
    }

    // Along x first, or else along z first.
    std::optional<Vector3> FindCorner(const Vector3& from) {
        for (const Vector3& corner :
             {Vector3{m_goal.x, from.y, from.z}, Vector3{from.x, from.y, m_goal.z}}) {
            if (IsOpen(from, corner) && IsOpen(corner, m_goal)) {
                return corner;
            }
        }
        return std::nullopt;
    }

    std::optional<MovePath> FindSideStep() {
        // Shorter steps come first, so the smallest detour wins. A search that fails can cost up
        // to 3 * 4 * 5 = 60 grid queries: for each step, one for itself and four for its two
        // corners.
        for (const float length : kSideSteps) {
            for (const Vector3& direction : g_fourDirectList) {
                const Vector3 side = m_from + direction * length;
                if (!IsOpen(m_from, side)) {
                    continue;
                }
                if (const auto corner = FindCorner(side)) {
                    return MovePath(side, *corner, m_goal);
                }
            }
        }
        return std::nullopt;
    }

    const CSceneCollide& m_grid;
    Vector3 m_from;
    Vector3 m_goal;
    float m_lastFraction = 1;
};

bool WalkToTarget(CGameXMonster& monster, const CGameXEntity& target, float seconds) {
    // A walker chases at its trace speed, but wanders at its move speed.
    const float speed = monster.GetTraceSpeed();
    ChaseRoute route(GridOf(monster), monster.GetPosition(), target.GetPosition());
    const auto path = route.Find(speed, seconds);
    if (path) {
        monster.DispatchAction(CMonsterMoveAction{speed, *path, target.GetObjectID()});
    }
    return path.has_value();
}

Vector3 LandingSpot(const CGameXMonster& monster, const Vector3& direction) {
    // A move speed of 2 lands 2 * 0.8 = 1.6 away; the time until the next decision plays no part
    // in a hop.
    return monster.GetPosition() + direction * (monster.GetMoveSpeed() * kHopTime);
}

bool CanLandOn(const CGameXMonster& monster, const Vector3& spot) {
    const CSceneCollide& grid = GridOf(monster);
    return !grid.StandCollide(spot) && !grid.FlyerMoveCollide(monster.GetPosition(), spot);
}

bool Hop(CGameXMonster& monster, const Vector3& direction) {
    monster.DispatchAction(CMonsterJumpAction{direction, kHopSpeed});
    return true;
}

bool TryHop(CGameXMonster& monster, const Vector3& direction) {
    return CanLandOn(monster, LandingSpot(monster, direction)) && Hop(monster, direction);
}

bool TryRandomJump(CGameXMonster& monster) {
    // any_of stops at the first true, so no more than one hop is dispatched.
    return std::ranges::any_of(DirectionsFromRandom(), [&](const Vector3& direction) {
        return TryHop(monster, direction);
    });
}

// A hop toward the target goes ahead if there is floor at, or a cell beside, where it lands.
bool JumpToTarget(CGameXMonster& monster, const CGameXEntity& target) {
    const Vector3 direction = AdapaterMoveDirect(target.GetPosition() - monster.GetPosition());
    const Vector3 spot = LandingSpot(monster, direction);
    const auto hasFloorAt = [&](const Vector3& side) {
        return CanLandOn(monster, spot + side * CSceneCollide::kSide);
    };
    const CSceneCollide& grid = GridOf(monster);
    // The flight to the spot itself must be clear in either case; a neighbouring cell only makes
    // up for missing floor.
    if (!grid.FlyerMoveCollide(monster.GetPosition(), spot) &&
        (!grid.StandCollide(spot) || std::ranges::any_of(g_fourDirectList, hasFloorAt))) {
        return Hop(monster, direction);
    }
    // The straight hop has failed, so one sideways hop is tried: along z toward the target, or to
    // -z if direction.z is 0. Without an x part, the hop goes to -x instead.
    if (direction.x != 0) {
        return TryHop(monster, {0, 0, direction.z > 0 ? 1 : -1});
    }
    return direction.z == 0 ? TryRandomJump(monster) : TryHop(monster, {-1, 0, 0});
}

}  // namespace

float MovePlanner::FreeFraction(const CGameXMonster& monster, const Vector3& end) const {
    return GridOf(monster).TryLineCollide(monster.GetPosition(), end,
                                          m_eMoveType == eMonsterMoveType::Fly);
}

bool MovePlanner::TryKeepMove(CGameXMonster& monster, float seconds) {
    // A zero direction means that none was chosen since Reset, or that the last random search
    // found every way shut.
    if (m_eMoveType == eMonsterMoveType::Jump || m_vLastMoveDirect == Vector3{}) {
        return false;
    }
    const Vector3 end =
        monster.GetPosition() + m_vLastMoveDirect * (monster.GetMoveSpeed() * seconds);
    return IsFree(FreeFraction(monster, end)) && Move(monster, end);
}

// Takes the first free direction or, when boxed in, the free part of the most open one.
bool MovePlanner::TryRandomMove(CGameXMonster& monster, float seconds) {
    if (m_eMoveType == eMonsterMoveType::Jump) {
        return TryRandomJump(monster);
    }
    const Vector3 position = monster.GetPosition();
    const float length = monster.GetMoveSpeed() * seconds;
    float best = 0;
    // Cleared first, so that a search with no way out leaves nothing for TryKeepMove to repeat.
    m_vLastMoveDirect = {};
    for (const Vector3& direction : DirectionsFromRandom()) {
        const float fraction = FreeFraction(monster, position + direction * length);
        if (IsFree(fraction)) {
            m_vLastMoveDirect = direction;
            return Move(monster, position + direction * length);
        }
        if (fraction > best) {
            best = fraction;
            m_vLastMoveDirect = direction;
        }
    }
    // With a best fraction of 0.4 and a length of 2, the move is 0.8 long.
    return best > 0 && Move(monster, position + m_vLastMoveDirect * (best * length));
}

bool MovePlanner::MoveToTarget(CGameXMonster& monster, const CGameXEntity& target, float seconds) {
    switch (m_eMoveType) {
        case eMonsterMoveType::Walk:
            return WalkToTarget(monster, target, seconds);
        case eMonsterMoveType::Jump:
            return JumpToTarget(monster, target);
        case eMonsterMoveType::Fly:
            return FlyToTarget(monster, target, seconds);
    }
    return false;
}

// Where the straight way is blocked, any that leads somewhat nearer will do.
bool MovePlanner::FlyToTarget(CGameXMonster& monster, const CGameXEntity& target, float seconds) {
    const auto tryFly = [&](const Vector3& direction) {
        const Vector3 end = monster.GetPosition() + direction * (monster.GetMoveSpeed() * seconds);
        return IsFree(FreeFraction(monster, end)) && Move(monster, end, target.GetObjectID());
    };
    const Vector3 straight = AdapaterMoveDirect(target.GetPosition() - monster.GetPosition());
    if (tryFly(straight)) {
        return true;
    }
    for (const Vector3& direction : DirectionsFromRandom()) {
        m_vLastMoveDirect = direction;
        // A positive dot product admits only directions less than ninety degrees off the straight
        // one.
        if (Dot(direction, straight) > 0 && tryFly(direction)) {
            return true;
        }
    }
    return false;
}

}  // namespace lodestep
