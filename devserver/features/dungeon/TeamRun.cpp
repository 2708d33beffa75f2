/*
 * Runs a stage for several players at once, taking what their clients report and answering with
 * scene events. Reports are matched to a member by m_Uin and have no effect before the run has
 * started or once the member is dead. The start waits in BeginOnceLoaded, which Load, GoOffline
 * and Leave all call, since each of them can settle the last member waited for. Crossing into an
 * unfilled room brings the living team along. Nothing stores the result: GetOutcome works it out
 * from the members and the cleared rooms at each call.
 */
#include "devserver/features/dungeon/TeamRun.h"

#include <algorithm>
#include <cmath>

#include "content/tables/Tables.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "devserver/features/dungeon/SoloRunParts.h"
#include "devserver/features/dungeon/TeamRunParts.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {

using namespace solo_run;
using namespace team_run;

// There must be at least one runner, because Enter and Replay read the first member without a
// check.
TeamRun::TeamRun(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
                 const std::vector<Runner>& runners, std::vector<LaidRoom> rooms, int firstFreeId)
    : RunRooms(tables, std::move(dice), sceneId, stage, std::move(rooms), firstFreeId) {
    // Side by side in the start room, the captain in the middle.
    const Vector3 centre = Centre(0);
    for (size_t i = 0; i < runners.size(); ++i) {
        Member member{RunRole(runners[i])};
        // 0 stands for no pet, which the pet action in Act relies on.
        member.m_PetId = runners[i].m_PetTemplateId != 0 ? NewId() : 0;
        member.m_Pos = FloorNear(0, centre + Vector3(OffsetInRow(i), 0, 0));
        member.m_Facing = static_cast<int>(eDoorFace::Back);
        m_Members.push_back(member);
    }
}

// Members who have left stay in the list and are still found, so callers that care test m_HasLeft.
// Null for a uin that is not in the team.
TeamRun::Member* TeamRun::Find(int uin) {
    const auto found = std::ranges::find(
        m_Members, uin, [](const Member& member) { return member.m_Runner.m_Uin; });
    return found == m_Members.end() ? nullptr : &*found;
}

const TeamRun::Member* TeamRun::MemberOf(int uin) const {
    return const_cast<TeamRun*>(this)->Find(uin);
}

// Searches by the entity id that scene events carry, not by the uin that requests come with.
TeamRun::Member* TeamRun::FindById(int id) {
    const auto found = std::ranges::find(m_Members, id, &Member::Id);
    return found == m_Members.end() ? nullptr : &*found;
}

NotifyStartLoadScene TeamRun::StartLoad(int uin) const {
    // A uin outside the team still gets the stage and its rooms, with counts of 0.
    const Member* member = MemberOf(uin);
    NotifyStartLoadScene load{.m_iSceneType = m_Stage.m_Kind,
                              .m_iSceneMode = kServerSceneMode,
                              .m_iChapterID = m_Stage.m_Chapter,
                              .m_iMapIndex = m_Stage.m_Index,
                              .m_iGold = member ? member->m_Gold : 0,
                              .m_iKey = member ? member->m_Keys : 0,
                              .m_iBomb = member ? member->m_Bombs : 0,
                              .m_listGamePlay = RoomBases()};
    return load;
}

// True just for the call that starts the run. A second report from the same member, or one after
// the start, changes nothing.
bool TeamRun::Load(int uin) {
    Member* member = Find(uin);
    if (!member || member->m_IsLoaded || m_IsStarted) {
        return false;
    }
    member->m_IsLoaded = true;
    return BeginOnceLoaded();
}

// Nobody waits for a member who has left or dropped before loading; with nobody loaded there is
// nobody to begin for.
bool TeamRun::BeginOnceLoaded() {
    const auto waitedFor = [](const Member& member) {
        return !member.m_HasLeft && member.m_IsOnline;
    };
    // Say A has loaded, B is offline and C is still loading: the run waits for C. If C drops as
    // well, GoOffline comes back here and the run begins for A.
    const bool everyone = std::ranges::all_of(
        m_Members, [&](const Member& member) { return member.m_IsLoaded || !waitedFor(member); });
    const bool anyone = std::ranges::any_of(
        m_Members, [&](const Member& member) { return member.m_IsLoaded && waitedFor(member); });
    // The test of m_IsStarted lets GoOffline and Leave call this at any time in a run without
    // filling the start room again.
    if (m_IsStarted || !everyone || !anyone) {
        return false;
    }
    m_IsStarted = true;
    Fill(0);
    return true;
}

NotifyEnterScene TeamRun::Enter() const {
    NotifyEnterScene enter{m_SceneId, m_Members.front().m_Runner.m_TemplateId, {}};
    for (const Member& member : m_Members) {
        enter.m_astPlayer.push_back(member.Describe());
    }
    return enter;
}

// A snapshot of the scene as it stands: the doors of the rooms, the members who have not left,
// living monsters and items on the floor. Dead monsters and lit bombs are not in it.
NotifyGameReplay TeamRun::Replay() const {
    NotifyGameReplay replay{.m_iSceneID = m_SceneId,
                            .m_iTemplateID = m_Members.front().m_Runner.m_TemplateId};
    for (const LaidRoom& room : m_Rooms) {
        for (const stGameDoor& door : room.m_Base.m_ListGameDoors) {
            replay.m_ListGameDoors.push_back(door);
        }
    }
    for (const Member& member : m_Members) {
        if (!member.m_HasLeft) {
            replay.m_astPlayer.push_back(member.Describe());
        }
    }
    for (const auto& [id, thing] : m_Things) {
        if (thing.m_Kind == EntityKind::Monster && thing.m_Hp > 0) {
            replay.m_astMonster.push_back({.m_iEntityID = id,
                                           .m_iTotalHP = thing.m_MaxHp,
                                           .m_vPos = thing.m_Pos,
                                           .m_iTemplateID = thing.m_TemplateId});
        } else if (thing.m_Kind == EntityKind::Item) {
            // No owner, in keeping with PickUp, which lets any living member in the room take an
            // item.
            replay.m_astItem.push_back({.m_iEntityID = id,
                                        .m_vPos = thing.m_Pos,
                                        .m_iTemplateID = thing.m_TemplateId,
                                        .m_shOwnerID = kNoEntity});
        }
    }
    return replay;
}

// Change the counts through here rather than on the member itself, or the uin is not put on
// m_CountsChanged. Several changes can list the same uin more than once.
void TeamRun::SetCounts(Member& member, int gold, int bombs, int keys) {
    if (member.SetCounts(gold, bombs, keys)) {
        m_CountsChanged.push_back(member.m_Runner.m_Uin);
    }
}

// ---- Rooms ----

// The room whose cells hold the point; `near` where none does. A room's edge lies half a cell
// before the centre of its first cell.
size_t TeamRun::RoomAt(Vector3 pos, size_t near) const {
    const Vector2 size = kCellSide * Vector2(kRoomColumns, kRoomRows);
    for (size_t room = 0; room < m_Rooms.size(); ++room) {
        const Vector2 min = m_Rooms[room].m_Base.m_vecMinPos - Vector2(kCellSide / 2);
        // The y of the 2D vectors holds the scene's z. The lower edges belong to the room and the
        // upper ones do not, so a point on the edge between two rooms falls into one of them.
        if (pos.x >= min.x && pos.z >= min.y && pos.x < min.x + size.x && pos.z < min.y + size.y) {
            return room;
        }
    }
    return near;
}

// Returns the new entity id, or 0 when there is no row for the template or no id to be had. It
// sends no event itself.
int TeamRun::AddMonster(size_t room, int templateId, const Vector3& pos) {
    const MonsterDesc* row = MonsterRowFor(room, templateId);
    const int id = row ? NewId() : 0;
    if (id == 0) {
        return 0;
    }
    Thing monster{NewMonster(id, *row, room, pos)};
    monster.m_Wait = kWakeUpSeconds;
    for (const int skill : row->m_aiSkillList) {
        if (const SkillDesc* desc = m_Tables.SkillContainer().GetSkillDescInfoByID(skill)) {
            // Each skill starts on its initial cooldown rather than ready; a skill id without a
            // row gets no entry.
            monster.m_Cooldowns[skill] = desc->m_initCDTime;
        }
    }
    m_Things[id] = monster;
    return id;
}

// A shop room leaves out the items that its layout names; in other rooms they become plain loot.
void TeamRun::AddLayoutItem(size_t room, int templateId, const Vector3& pos) {
    if (m_Rooms[room].m_Base.m_iRoomType != eRoomType::ShopRoom) {
        AddLoot(room, templateId, pos);
    }
}

// Like AddMonster, it looks for the row first, so an unknown template uses up no id, and 0 tells
// that nothing was placed.
int TeamRun::AddLoot(size_t room, int templateId, const Vector3& pos) {
    const ItemDesc* row = m_Tables.ItemContainer().GetItemData(templateId);
    const int id = row ? NewId() : 0;
    if (id != 0) {
        m_Things[id] = {NewLoot(id, *row, room, pos)};
    }
    return id;
}

// A fight room is fought by the whole team: those alive elsewhere are brought in with the one who
// opened it, before its doors close behind them. They may stand far from the door, so they are put
// in at once: their own client is told where it stands, the others see them arrive.
void TeamRun::Cross(Member& member, size_t room, const Vector3& entry) {
    // Taken before the loop, while the room still counts as unfilled; Fill comes at the end. In a
    // room filled earlier, the crosser goes alone.
    const bool bringsTeam = !m_Filled[room];
    size_t brought = 0;
    for (Member& each : m_Members) {
        const bool isCrosser = &each == &member;
        if (!isCrosser && !(bringsTeam && each.IsAlive() && each.m_Room != room)) {
            continue;
        }
        Vector3 spot = entry;
        if (!isCrosser) {
            // Counted up before use, so that the middle place, offset 0, stays with the crosser;
            // those brought take places 1, 2 and so on.
            const float side = OffsetInRow(++brought);
            // The row lies across the way the member comes. From (12, 4) to an entry at (20, 5),
            // the way is 8 along x and 1 along z, so the places spread along z. It needs the old
            // position and must run before m_Pos is set.
            const Vector3 along =
                std::abs(entry.x - each.m_Pos.x) > std::abs(entry.z - each.m_Pos.z)
                    ? Vector3(0, 0, side)
                    : Vector3(side, 0, 0);
            spot = FloorNear(room, entry + along);
            m_Amendments.push_back({each.m_Runner.m_Uin, spot});
        }
        each.m_Room = room;
        each.m_Pos = spot;
        each.m_IsMoving = false;
        // Ends a fall under way, since m_FallReturn would still name a spot in the room just left.
        each.m_FallLeft = -1;
        if (!isCrosser) {
            EmitToOthers(each, CSceneEventRevive{each.Describe()});
        }
        Emit(CSceneEventTransmit{each.Id(), spot});
    }
    // Comes after everyone has been placed. It is called for each crossing, into rooms filled
    // before too, so Fill has to bear being repeated.
    Fill(room);
}

// ---- What the members report ----

void TeamRun::Move(int uin, const RequestMoveOperation& move) {
    Member* member = Find(uin);
    // While m_FallLeft is 0 or more the member is in a pit, and moves are ignored until the fall
    // is over.
    if (!m_IsStarted || !member || !member->IsAlive() || member->m_FallLeft >= 0) {
        return;
    }
    // The room follows from the reported point. When it is another room, the point itself is
    // dropped: Cross puts the member at the entry that CrossTo gives, and without a crossing the
    // member stays at the last position.
    const size_t room = RoomAt(move.m_vDestPos, member->m_Room);
    if (room != member->m_Room) {
        const Vector2Int to{m_Rooms[room].m_Base.m_iPosX, m_Rooms[room].m_Base.m_iPosZ};
        if (const auto crossing = CrossTo(m_Grid, m_Rooms, member->m_Room, to)) {
            Cross(*member, crossing->m_Room, crossing->m_Entry);
        }
        return;
    }
    member->m_Pos = move.m_vDestPos;
    member->m_Facing = move.m_cDestFacing;
    Emit(CSceneEventUpdatePosition{member->Id(), member->m_Pos, member->m_Facing});
    // The position goes out with each move, the state just when walking starts or stops.
    const bool moving = move.m_isTerminus == 0;
    if (moving != member->m_IsMoving) {
        member->m_IsMoving = moving;
        Emit(
            CSceneEventUpdateState{member->Id(), moving ? eStateDefine::MOVE : eStateDefine::IDLE});
    }
}

// Passed on to the clients and nothing more: the member keeps no state of a roll.
void TeamRun::Roll(int uin) {
    if (Member* member = Find(uin); m_IsStarted && member && member->IsAlive()) {
        Emit(CSceneEventUpdateState{member->Id(), eStateDefine::Roll});
    }
}

// One check at the top covers all the actions below. They then differ in what the member may speak
// for: boomerangs, falls and pets are compared with the member's own ids.
void TeamRun::Act(int uin, const CServerSceneAction& action) {
    Member* found = Find(uin);
    if (!m_IsStarted || !found || !found->IsAlive()) {
        return;
    }
    Member& member = *found;
    const Attributes& attributes = member.m_Runner.m_Attributes;
    std::visit(
        Overloaded{
            [&](const CServerCastSkillAction& a) { CastSkill(member, a); },
            [&](const CServerCharacterAttackAction& a) {
                // The blow is worked out before HitByMember looks at the target, so a hit that is
                // then refused may still have used the dice.
                HitByMember(member, a.m_shTargetID, member.Blow(attributes.m_Melee, m_Dice),
                            eDamageType::Normal);
            },
            [&](const CServerAddBoomerangAction& a) {
                // Remembers the member's own boomerangs, which the attack below is checked
                // against.
                if (a.m_shHostID == member.Id()) {
                    member.m_Boomerangs.insert(a.m_shEntityID);
                }
            },
            [&](const CServerDeleteBoomerangAction& a) {
                member.m_Boomerangs.erase(a.m_shEntityID);
            },
            // Every client reports every boomerang that it sees hit: only the thrower's counts.
            [&](const CServerBoomerangAttackAction& a) {
                // The member's BoomerangId counts even if no add action came first.
                const bool isOwn = member.m_Boomerangs.contains(a.m_shSrcEntityID) ||
                                   a.m_shSrcEntityID == member.BoomerangId();
                if (isOwn) {
                    HitByMember(member, a.m_shDstEntityID, member.Blow(attributes.m_Throw, m_Dice),
                                eDamageType::Normal);
                }
            },
            [&](const CServerFallIntoPitAction& a) {
                if (a.m_shEntityID == member.Id()) {
                    FallIntoPit(member, a.m_vPos);
                }
            },
            [&](const CServerSceneRelicAttack& a) {
                HitByMember(member, a.m_shDstEntityID, member.Blow(attributes.m_Melee, m_Dice),
                            eDamageType::Normal);
            },
            [&](const CServerScenePetAttack& a) {
                // Without the test for 0, a report with pet id 0 would match a member who has no
                // pet. The attack is shown to the clients and takes no HP here.
                if (a.m_shPetID != member.m_PetId || member.m_PetId == 0) {
                    return;
                }
                Emit(CSceneEventPetAttack{a.m_shPetID, a.m_shSkillID, a.m_shDstEntityID,
                                          a.m_vPetPos});
            },
        },
        action);
}

// A bomb is the one skill that changes the scene here; other casts are passed on as an attack
// state with its angle.
void TeamRun::CastSkill(Member& member, const CServerCastSkillAction& cast) {
    if (cast.m_iSkillID == kBombSkill) {
        PlaceBomb(member, cast.m_vCastPos);
        return;
    }
    // The angle is 0 along (0, 1), -90 along (1, 0) and 90 along (-1, 0).
    const float angle = std::atan2(-cast.m_vCastDirect.x, cast.m_vCastDirect.y) * kDegreesPerRadian;
    Emit(CSceneEventUpdateState{.m_iEntityID = member.Id(),
                                .m_iState = eStateDefine::ATTACK,
                                .m_iSkillID = cast.m_iSkillID,
                                .m_fAngle = angle});
}

void TeamRun::PlaceBomb(Member& member, const Vector3& pos) {
    if (member.m_Bombs < 1) {
        return;
    }
    const int id = NewId();
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(kDefaultBomb);
    // Checked before the count goes down, so that a bomb that cannot be placed costs nothing.
    if (id == 0 || !row) {
        return;
    }
    SetCounts(member, member.m_Gold, member.m_Bombs - 1, member.m_Keys);
    // The first skill of the bomb's row sets fuse and blast. It may be null, and then the fuse is
    // kBombFuse and the skill 0.
    const SkillDesc* blast =
        row->m_aiSkillList.empty()
            ? nullptr
            : m_Tables.SkillContainer().GetSkillDescInfoByID(row->m_aiSkillList.front());
    Thing bomb{{.m_Kind = EntityKind::Bomb,
                .m_TemplateId = kDefaultBomb,
                .m_Hp = 1,
                .m_MaxHp = 1,
                .m_Room = member.m_Room,
                .m_Pos = pos,
                .m_Host = member.Id()}};
    bomb.m_Wait = blast && blast->m_initCDTime > 0 ? blast->m_initCDTime : kBombFuse;
    bomb.m_Skill = blast ? blast->m_id : 0;
    bomb.m_Radius = BlastRadius(blast);
    m_Things[id] = bomb;
    // Clients get the bomb as a monster with 1 HP. In m_Things it is of kind Bomb, so HitMonster
    // does not touch it.
    Emit(CSceneEventAddMonster{
        {.m_iEntityID = id, .m_iTotalHP = 1, .m_vPos = pos, .m_iTemplateID = kDefaultBomb}});
}

// Only a living monster of the member's own room can be hit.
void TeamRun::HitByMember(Member& member, int target, int damage, eDamageType type) {
    // Target ids come from the clients and may name something already gone. HitMonster looks them
    // up with at(), which throws for an unknown id, so reported hits have to pass through here.
    const auto found = m_Things.find(target);
    if (found != m_Things.end() && found->second.m_Room == member.m_Room) {
        HitMonster(member, target, damage, type);
    }
}

void TeamRun::HitMonster(Member& member, int target, int damage, eDamageType type) {
    Thing& monster = m_Things.at(target);
    // A monster without HP is turned away, so a late hit cannot count the same kill twice.
    if (monster.m_Kind != EntityKind::Monster || monster.m_Hp <= 0 ||
        IsInvincible(monster.m_TemplateId)) {
        return;
    }
    // True when the blow took the last HP; a monster that survives needs nothing more here.
    if (!TakeHp(target, monster.m_Hp, damage, type)) {
        return;
    }
    monster.m_IsMoving = false;
    ++member.m_Kills;
    Killed(target, monster);
}

void TeamRun::HurtMember(Member& member, int amount, eDamageType type) {
    if (!member.IsAlive()) {
        return;
    }
    // Counts blows, not HP. A fall counts as one too, since FallIntoPit takes its damage through
    // here, and a member already dead collects no more.
    ++member.m_Hits;
    if (TakeHp(member.Id(), member.m_Hp, amount, type)) {
        member.m_IsMoving = false;
        Emit(CSceneEventUpdateState{member.Id(), eStateDefine::DEATH});
    }
}

void TeamRun::FallIntoPit(Member& member, const Vector3& pos) {
    // A second report during the same fall would otherwise take the damage again and restart the
    // delay.
    if (member.m_FallLeft >= 0) {
        return;
    }
    Emit(CSceneEventFallIntoPit{member.Id(), pos});
    HurtMember(member, Rules::kPitDamage, eDamageType::Normal);
    member.m_FallLeft = kFallDownDelay;
    // Worked out from the member's room and the reported point while both still belong to this
    // fall; Cross drops the fall if it moves the member elsewhere.
    member.m_FallReturn = ReturnFromPit(member.m_Room, pos);
}

// Gold goes to the one who picks it up, as do the other counts and the healing.
std::vector<int> TeamRun::PickUp(int uin, const std::vector<int>& ids) {
    // Collects the ids that were really taken; ids that are unknown, no item or in another room
    // are passed over without stopping the rest.
    std::vector<int> taken;
    Member* member = Find(uin);
    if (!m_IsStarted || !member || !member->IsAlive()) {
        return taken;
    }
    for (const int id : ids) {
        const auto found = m_Things.find(id);
        if (found == m_Things.end() || found->second.m_Kind != EntityKind::Item ||
            found->second.m_Room != member->m_Room) {
            continue;
        }
        const ItemDesc* row = m_Tables.ItemContainer().GetItemData(found->second.m_TemplateId);
        // Erased before anything is given, so an id listed twice is taken once. The template is
        // read on the line before because found is no longer valid after this.
        m_Things.erase(found);
        if (!row) {
            continue;
        }
        const int gold = MoneyIn(m_Tables, *row, MoneyType::Gold);
        std::vector<GoldShare> shares;
        if (row->m_type == eItemType::Gold) {
            shares.push_back({member->Id(), gold});
        }
        Emit(CSceneEventPickUpItem{id, static_cast<int>(row->m_type), shares});
        // Capped at what is lost: healing of 25 at 90 of 100 HP gives 10. At full HP no event goes
        // out, yet the item is used up.
        if (const int healing = std::min(HealingIn(m_Tables, *row), member->m_MaxHp - member->m_Hp);
            healing > 0) {
            member->m_Hp += healing;
            Emit(CSceneEventUpdateHP{member->Id(), healing, member->m_Hp, eDamageType::HPRecover});
        }
        // The three counts are set in one call, so one item puts the uin on the list at most once.
        SetCounts(*member, member->m_Gold + gold,
                  member->m_Bombs + MoneyIn(m_Tables, *row, MoneyType::Bomb),
                  member->m_Keys + MoneyIn(m_Tables, *row, MoneyType::Key));
        taken.push_back(id);
    }
    return taken;
}

// ---- Coming and going ----

bool TeamRun::GoOffline(int uin) {
    // The member keeps the place in the team and can return through ComeBack. The test of
    // m_IsOnline keeps a repeated report from sending the delete event again.
    if (Member* member = Find(uin); member && member->m_IsOnline && !member->m_HasLeft) {
        member->m_IsOnline = false;
        member->m_IsMoving = false;
        Emit(CSceneEventDeleteEntity{member->Id()});
    }
    return BeginOnceLoaded();
}

// True when the run has started and this member had not loaded before, as after dropping out
// during the loading. A member who was in the scene already gets false.
bool TeamRun::ComeBack(int uin) {
    Member* member = Find(uin);
    if (!member || member->m_HasLeft) {
        return false;
    }
    member->m_IsOnline = true;
    // Before the start the member is simply waited for again and still has to report through Load.
    if (!m_IsStarted) {
        return false;
    }
    // Marks the member as loaded and keeps the old value, which tells a first entry from a return.
    const bool entered = std::exchange(member->m_IsLoaded, true);
    Emit(CSceneEventAddRole{member->Describe()});
    return !entered;
}

// Final, unlike GoOffline: ComeBack refuses a member who has left. True when this was the last one
// waited for and the run now begins for the others.
bool TeamRun::Leave(int uin) {
    if (Member* member = Find(uin); member && !member->m_HasLeft) {
        member->m_HasLeft = true;
        member->m_IsOnline = false;
        Emit(CSceneEventDeleteEntity{member->Id()});
    }
    return BeginOnceLoaded();
}

// The order of the checks decides: an empty team is Abandoned before anything else, and a team
// with nobody alive has Lost even if the way out is cleared.
TeamRun::Outcome TeamRun::GetOutcome() const {
    const bool anyStays =
        std::ranges::any_of(m_Members, [](const Member& m) { return !m.m_HasLeft; });
    if (!anyStays) {
        return Outcome::Abandoned;
    }
    const bool anyAlive = std::ranges::any_of(m_Members, &Member::IsAlive);
    if (!anyAlive) {
        return Outcome::Lost;
    }
    // Won in the way-out room, once it and the boss's room are cleared.
    bool reachedWayOut = false;
    for (size_t room = 0; room < m_Rooms.size(); ++room) {
        const eRoomType type = m_Rooms[room].m_Base.m_iRoomType;
        // Returns at once, so an uncleared boss room holds back the win wherever it stands in the
        // list, even after a cleared way out.
        if (type == eRoomType::BossRoom && !m_Cleared[room]) {
            return Outcome::Going;
        }
        reachedWayOut = reachedWayOut || (type == eRoomType::NextRoom && m_Cleared[room]);
    }
    return reachedWayOut ? Outcome::Won : Outcome::Going;
}

// The time is the run's, the same for each member, while the rest comes from the member. A uin
// outside the team gets an empty result.
RunResult TeamRun::ResultOf(int uin, bool won) const {
    const Member* member = MemberOf(uin);
    return member ? member->Result(won, m_Seconds) : RunResult{};
}

}  // namespace lodestep::devserver
