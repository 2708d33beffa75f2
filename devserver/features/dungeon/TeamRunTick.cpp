/*
 * Moves a begun team run on in fixed steps. Tick cuts the time it is given into steps; Step first
 * brings members out of pits, then walks m_Things and hands monsters to Think, shots to Fly and
 * bombs to their fuse and Blast. Think walks a monster along a RoomPaths search or starts a skill,
 * which Strike lands some steps later as a blow or as shots that Shoot adds to m_Things. Spent
 * shots and bombs are only marked, and Step erases them after its loop, so the handlers must not
 * erase them themselves.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "content/tables/Tables.h"
#include "content/tables/battle/BulletDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "devserver/features/dungeon/SoloRunParts.h"
#include "devserver/features/dungeon/TeamRun.h"
#include "devserver/features/dungeon/TeamRunParts.h"
#include "engine/base/Log.h"

namespace lodestep::devserver {

using namespace solo_run;
using namespace team_run;

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(b.x - a.x, b.z - a.z));
}

// The angle that the clients turn (0, 0, 1) by to face along the step.
float AngleOf(const Vector3& step) {
    // A step along +x gives atan2(-1, 0), so -90 degrees. Its length does not matter, so callers
    // pass plain differences of positions.
    return std::atan2(-step.x, step.z) * kDegreesPerRadian;
}

bool IsPositionedShot(eBulletType type) {
    return type == eBulletType::Parabola || type == eBulletType::Laser ||
           type == eBulletType::WaterWave || type == eBulletType::Rockfall;
}

// The way through a room's cells, counted in steps from the target's cell.
class RoomPaths {
public:
    RoomPaths(const CSceneCollide& grid, const GamePlayBase& room, bool flies)
        : m_Grid(grid), m_Room(room), m_Flies(flies) {}

    // The cell whose centre lies nearest, within the room.
    Vector2Int CellOf(const Vector3& pos) const {
        const Vector2 min = m_Room.m_vecMinPos;
        // Rounding takes 2.4 cell sides from the least corner to cell 2 and 2.6 to cell 3. The
        // clamp puts a position past the edge in the outermost cell, so the result can index the
        // step array.
        return {std::clamp(static_cast<int>(std::round((pos.x - min.x) / kCellSide)), 0,
                           kRoomColumns - 1),
                std::clamp(static_cast<int>(std::round((pos.z - min.y) / kCellSide)), 0,
                           kRoomRows - 1)};
    }
    Vector3 CentreOf(Vector2Int cell) const { return CellCentre(m_Room, cell); }
    bool IsOpen(Vector2Int cell) const {
        if (cell.x < 0 || cell.y < 0 || cell.x >= kRoomColumns || cell.y >= kRoomRows) {
            return false;
        }
        const Vector3 centre = CentreOf(cell);
        const float height = m_Grid.GetBaseHeight(centre.x, centre.z);
        // A walker needs a height of exactly 0; a flier may also cross ground below 0.
        return m_Flies ? height <= 0.0f : height == 0.0f;
    }

    // Where a walker in `from` heads next on its way to `to`: the next cell's centre, or the
    // target itself once it is near or out of reach of the paths.
    Vector3 NextStop(const Vector3& from, const Vector3& to) const {
        const Vector2Int start = CellOf(from);
        const Vector2Int goal = CellOf(to);
        std::array<int, kRoomColumns * kRoomRows> steps;
        steps.fill(-1);
        const auto at = [&](Vector2Int cell) -> int& {
            return steps[static_cast<size_t>(cell.y) * kRoomColumns + static_cast<size_t>(cell.x)];
        };
        // The search spreads from the target until the walker's cell has a count. The goal is
        // entered without asking IsOpen, so a target on a closed cell can still be approached.
        std::deque<Vector2Int> open{goal};
        at(goal) = 0;
        constexpr std::array<Vector2Int, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        while (!open.empty() && at(start) < 0) {
            const Vector2Int cell = open.front();
            open.pop_front();
            for (const Vector2Int step : kNeighbours) {
                const Vector2Int next = cell + step;
                // IsOpen has to come first: it turns down cells outside the room, for which `at`
                // would index beyond the array.
                if (IsOpen(next) && at(next) < 0) {
                    at(next) = at(cell) + 1;
                    open.push_back(next);
                }
            }
        }
        // Covers -1 for no way found, 0 for the same cell and 1 for the next one.
        if (at(start) <= 1) {
            return to;
        }
        // Counts fall by one along a shortest way: from a cell with 3, a neighbour with 2 comes
        // next. Where two fit, the order of kNeighbours decides.
        for (const Vector2Int step : kNeighbours) {
            const Vector2Int next = start + step;
            if (IsOpen(next) && at(next) == at(start) - 1) {
                return CentreOf(next);
            }
        }
        return to;
    }

private:
    const CSceneCollide& m_Grid;
    const GamePlayBase& m_Room;
    bool m_Flies;
};

}  // namespace

void TeamRun::Tick(float seconds) {
    // A little short of a whole step still counts, so that float sums do not lose one.
    constexpr float kSlack = 1e-4f;
    // Given 0.12 seconds, two steps run and 0.02 stays for the next call.
    m_Unstepped += seconds;
    while (m_Unstepped >= kStep - kSlack) {
        m_Unstepped -= kStep;
        Step(kStep);
    }
    m_Unstepped = std::max(m_Unstepped, 0.0f);
}

void TeamRun::Step(float dt) {
    // Tick has already taken the time off, so what passes before the start is not made up
    // afterwards.
    if (!m_IsStarted || GetOutcome() != Outcome::Going) {
        return;
    }
    m_Seconds += dt;
    for (Member& member : m_Members) {
        // Below 0 means in no pit, so the first test keeps the countdown from running on. As this
        // comes before the monsters move, they can go for the member again in the same step.
        if (member.m_FallLeft >= 0 && (member.m_FallLeft -= dt) < 0) {
            member.m_Pos = member.m_FallReturn.m_Pos;
            Emit(CSceneEventFallDown{member.Id(), member.m_Pos,
                                     static_cast<int>(member.m_FallReturn.m_Face)});
        }
    }
    std::vector<int> gone;
    // Shots may be added to m_Things during this loop; a std::map keeps its iterators and
    // references through an insertion. A shot whose id sorts later already flies in this step.
    for (auto& [id, thing] : m_Things) {
        switch (thing.m_Kind) {
            case EntityKind::Monster:
                Think(id, thing, dt);
                break;
            case EntityKind::Bullet:
                Fly(id, thing, dt);
                break;
            case EntityKind::Bomb:
                // A bomb waits twice: first its fuse, with m_Hp above 0, then the 0.3 seconds that
                // Blast sets together with an m_Hp of 0.
                if ((thing.m_Wait -= dt) > 0) {
                    break;
                }
                if (thing.m_Hp > 0) {
                    Blast(id, thing);
                } else {
                    Emit(CSceneEventDeleteEntity{id});
                }
                break;
            default:
                break;
        }
        // Both tests are needed: just after Blast a bomb has m_Hp 0 but still waits, and must stay
        // until its deletion is sent. Dead monsters are not erased here.
        if ((thing.m_Kind == EntityKind::Bullet || thing.m_Kind == EntityKind::Bomb) &&
            thing.m_Wait <= 0 && thing.m_Hp <= 0) {
            gone.push_back(id);
        }
    }
    for (const int id : gone) {
        m_Things.erase(id);
    }
}

const TeamRun::Member* TeamRun::NearestTarget(const Thing& monster) const {
    const Member* nearest = nullptr;
    for (const Member& member : m_Members) {
        if (!member.IsTarget() || member.m_Room != monster.m_Room) {
            continue;
        }
        // Of two members equally near, the earlier in the team's order is kept.
        if (!nearest || FlatDistance(member.m_Pos, monster.m_Pos) <
                            FlatDistance(nearest->m_Pos, monster.m_Pos)) {
            nearest = &member;
        }
    }
    return nearest;
}

void TeamRun::Think(int id, Thing& monster, float dt) {
    if (monster.m_Hp <= 0) {
        return;
    }
    // With nobody to go for in its room the monster freezes: its wait, its cooldowns and a blow
    // under way stand still until there is a target again.
    const Member* target = NearestTarget(monster);
    if (!target) {
        StopWalking(id, monster);
        return;
    }
    if (monster.m_Wait > 0) {
        monster.m_Wait -= dt;
        return;
    }
    for (auto& [skill, left] : monster.m_Cooldowns) {
        left -= dt;
    }
    // A blow under way holds the monster in place and keeps it from choosing another skill. A
    // delay of 0 lands at the next step.
    if (monster.m_StrikeLeft >= 0) {
        if ((monster.m_StrikeLeft -= dt) < 0) {
            Strike(id, monster);
        }
        return;
    }
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(monster.m_TemplateId);
    const float distance = FlatDistance(monster.m_Pos, target->m_Pos);
    // Starts at 0.3 and can only shrink, so a long reach keeps no monster away: with one skill of
    // reach 2 it still closes in to 0.3 * 0.8 = 0.24 while that skill cools down.
    float closest = kPlainReach;
    for (const int skill : row ? row->m_aiSkillList : std::vector<int>{}) {
        const SkillDesc* desc = m_Tables.SkillContainer().GetSkillDescInfoByID(skill);
        if (!desc) {
            continue;
        }
        closest = std::min(closest, ReachOf(*desc));
        // The first skill in the row's order that is ready and reaches is taken. One not used
        // before is entered here with 0, so it is ready at once.
        if (monster.m_Cooldowns[skill] > 0 || distance > ReachOf(*desc)) {
            continue;
        }
        // No IDLE is sent, as the ATTACK below replaces MOVE; the next walk sends MOVE anew.
        monster.m_IsMoving = false;
        monster.m_Skill = skill;
        monster.m_Target = target->Id();
        monster.m_StrikeLeft = StrikeDelayOf(*desc);
        // Counts from the start of the skill, not from its blow: with a delay of 0.3 seconds and a
        // cooldown of 1, the skill is ready about 0.7 after it lands.
        monster.m_Cooldowns[skill] = std::max(desc->m_cdTime, kLeastCooldown);
        Emit(CSceneEventUpdateState{.m_iEntityID = id,
                                    .m_iState = eStateDefine::ATTACK,
                                    .m_iSkillID = skill,
                                    .m_fAngle = AngleOf(target->m_Pos - monster.m_Pos)});
        return;
    }
    if (distance > closest * kStandShare) {
        Walk(id, monster, *target, dt);
    } else {
        StopWalking(id, monster);
    }
}

void TeamRun::Strike(int id, Thing& monster) {
    monster.m_StrikeLeft = -1;
    const SkillDesc* skill = m_Tables.SkillContainer().GetSkillDescInfoByID(monster.m_Skill);
    Member* target = FindById(monster.m_Target);
    if (!skill) {
        return;
    }
    if (!skill->m_BulletList.empty()) {
        // Shots aim at where the target is now, not where it stood when the skill began, and leave
        // even if it has got out of reach.
        const Vector3 towards = target ? target->m_Pos : monster.m_Pos + Vector3(0, 0, -1);
        for (const SkillDesc::Bullet& bullet : skill->m_BulletList) {
            Shoot(id, monster, bullet, towards);
        }
        return;
    }
    // The delay gives the target time to get away: for a reach of 0.3 it is hit only if it is
    // still within 0.45.
    if (!target || !target->IsTarget() || target->m_Room != monster.m_Room ||
        FlatDistance(target->m_Pos, monster.m_Pos) > ReachOf(*skill) + kReachSlack) {
        return;
    }
    HurtMember(*target, MonsterBlow(monster.m_MaxHp), eDamageType::Normal);
    const Vector3 away = target->m_Pos - monster.m_Pos;
    const float length = FlatDistance(target->m_Pos, monster.m_Pos);
    // A target on the monster's own spot has no direction to be pushed in, and the division needs
    // a length. Only the event carries the push; m_Pos is not changed here.
    if (length > 0) {
        Emit(CSceneEventHitBack{target->Id(), Vector3(away.x, 0, away.z) / length, kHitBackSpeed,
                                kHitBackSeconds});
    }
}

void TeamRun::Walk(int id, Thing& monster, const Member& target, float dt) {
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(monster.m_TemplateId);
    const float speed = row && row->m_fTraceSpeed > 0 ? row->m_fTraceSpeed
                        : row && row->m_fSpeed > 0    ? row->m_fSpeed
                                                      : kPlainSpeed;
    const bool flies = row && row->m_fFlyHeight > 0;
    const RoomPaths paths(m_Grid, m_Rooms[monster.m_Room].m_Base, flies);
    const Vector3 stop = paths.NextStop(monster.m_Pos, target.m_Pos);
    const Vector3 way(stop.x - monster.m_Pos.x, 0, stop.z - monster.m_Pos.z);
    const float length = glm::length(way);
    if (length < kSmallestStep) {
        StopWalking(id, monster);
        return;
    }
    // At speed 0.3 a step of 0.05 seconds covers 0.015; taking the lesser of that and the length
    // keeps the monster from overshooting its stop.
    const Vector3 next = monster.m_Pos + way * (std::min(speed * dt, length) / length);
    // NextStop answers with the target itself when it finds no way, so the straight line may lead
    // into a closed cell; the monster halts before it.
    if (!paths.IsOpen(paths.CellOf(next))) {
        StopWalking(id, monster);
        return;
    }
    monster.m_Pos = next;
    Emit(CSceneEventUpdatePosition{id, monster.m_Pos, static_cast<int>(FaceAlong(way))});
    if (!monster.m_IsMoving) {
        monster.m_IsMoving = true;
        Emit(CSceneEventUpdateState{id, eStateDefine::MOVE});
    }
}

void TeamRun::StopWalking(int id, Thing& monster) {
    if (monster.m_IsMoving) {
        monster.m_IsMoving = false;
        Emit(CSceneEventUpdateState{id, eStateDefine::IDLE});
    }
}

void TeamRun::Shoot(int id, const Thing& monster, const SkillDesc::Bullet& bullet,
                    const Vector3& towards) {
    const int bulletTemplate = bullet.m_iBulletID;
    const BulletDesc* row = m_Tables.BulletContainer().GetBattleDecodeInfoByID(bulletTemplate);
    const int shotId = row ? NewId() : 0;
    if (shotId == 0) {
        return;
    }
    Vector3 direction(towards.x - monster.m_Pos.x, 0, towards.z - monster.m_Pos.z);
    const float length = glm::length(direction);
    // Flat and of length 1, so the shot keeps its height and flies at just the speed chosen below.
    direction = length > 0 ? direction / length : Vector3(0, 0, -1);
    const float speed = row->m_fSpeed > 0 ? row->m_fSpeed : kPlainShotSpeed;
    const Vector3 from = monster.m_Pos + Vector3(0, bullet.m_fHeight, 0);
    Thing shot{{.m_Kind = EntityKind::Bullet,
                .m_TemplateId = bulletTemplate,
                .m_Hp = 1,
                .m_Room = monster.m_Room,
                .m_Pos = from,
                .m_Host = id}};
    shot.m_Wait = row->m_fDurTime > 0 ? row->m_fDurTime : kPlainShotLife;
    shot.m_Velocity = direction * speed;
    shot.m_Radius = row->m_fRadius > 0 ? row->m_fRadius : kPlainShotRadius;
    shot.m_SendsPositions = IsPositionedShot(row->m_iType);
    m_Things[shotId] = shot;
    Emit(CSceneEventAddBullet{.m_iEntityID = shotId,
                              .m_iTemplateID = bulletTemplate,
                              .m_vPos = from,
                              .m_fAngle = AngleOf(direction),
                              .m_shHostID = id,
                              .m_vFireDirect = direction});
}

void TeamRun::Fly(int id, Thing& shot, float dt) {
    if (shot.m_Hp <= 0) {
        return;
    }
    shot.m_Pos += shot.m_Velocity * dt;
    shot.m_Wait -= dt;
    const bool hitsWall = m_Grid.GetBaseHeight(shot.m_Pos.x, shot.m_Pos.z) > 0.0f;
    Member* struck = nullptr;
    // One member at most is hit, the first in the team's order rather than the nearest. By the
    // plain numbers a step of 1.5 * 0.05 = 0.075 is shorter than the 0.05 + 0.08 = 0.13 at which a
    // shot hits, so it does not leap over a member in its path.
    for (Member& member : m_Members) {
        if (member.IsTarget() && member.m_Room == shot.m_Room &&
            FlatDistance(member.m_Pos, shot.m_Pos) <= shot.m_Radius + kRoleRadius) {
            struck = &member;
            break;
        }
    }
    if (struck) {
        // The damage comes from the shooter as it is when the shot hits, looked up by id since it
        // may no longer be in m_Things. The integer division can turn a small blow into 0, hence
        // the least of 1.
        const auto host = m_Things.find(shot.m_Host);
        const int blow =
            host != m_Things.end() ? MonsterBlow(host->second.m_MaxHp) : Rules::kPlainDamage;
        HurtMember(*struck, std::max(1, blow / Rules::kShotShare), eDamageType::Normal);
    }
    if (struck || hitsWall || shot.m_Wait <= 0) {
        shot.m_Hp = 0;
        shot.m_Wait = 0;
        Emit(CSceneEventDeleteBullet{id});
    } else if (shot.m_SendsPositions) {
        Emit(CSceneEventUpdateBullet{id, shot.m_Pos});
    }
}

// The bomb goes off: every monster of its room within the blast takes its placer's bomb damage.
void TeamRun::Blast(int id, Thing& bomb) {
    bomb.m_Hp = 0;
    bomb.m_Wait = kBlastShown;
    Emit(CSceneEventUpdateState{
        .m_iEntityID = id, .m_iState = eStateDefine::ATTACK, .m_iSkillID = bomb.m_Skill});
    Emit(CSceneEventDoShake{kBlastShake});
    Member* placer = FindById(bomb.m_Host);
    if (!placer) {
        return;
    }
    // The ids are gathered before any hit, so that HitMonster does not run inside this walk over
    // m_Things. Blow is then asked anew for each monster.
    std::vector<int> struck;
    for (const auto& [other, thing] : m_Things) {
        if (thing.m_Kind == EntityKind::Monster && thing.m_Hp > 0 && thing.m_Room == bomb.m_Room &&
            FlatDistance(thing.m_Pos, bomb.m_Pos) <= bomb.m_Radius) {
            struck.push_back(other);
        }
    }
    for (const int other : struck) {
        HitMonster(*placer, other, placer->Blow(placer->m_Runner.m_Attributes.m_Bomb, m_Dice),
                   eDamageType::Bomb);
    }
}

}  // namespace lodestep::devserver
