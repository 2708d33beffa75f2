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

TeamRun::TeamRun(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
                 const std::vector<Runner>& runners, std::vector<LaidRoom> rooms, int firstFreeId)
    : RunRooms(tables, std::move(dice), sceneId, stage, std::move(rooms), firstFreeId) {
    // Side by side in the start room, the captain in the middle.
    const Vector3 centre = Centre(0);
    for (size_t i = 0; i < runners.size(); ++i) {
        const Runner& runner = runners[i];
        const size_t step = (i + 1) / 2;
        const float offset = kStandApart * static_cast<float>(step) * (i % 2 ? 1.0f : -1.0f);
        Member member{.m_Runner = runner,
                      .m_Hp = std::max(1, runner.m_Attributes.m_MaxHp),
                      .m_Pos = FloorNear(0, centre + Vector3(offset, 0, 0)),
                      .m_Facing = static_cast<int>(eDoorFace::Back),
                      .m_Gold = runner.m_Gold,
                      .m_Bombs = runner.m_Bombs,
                      .m_Keys = runner.m_Keys};
        member.m_MaxHp = member.m_Hp;
        member.m_PetId = runner.m_PetTemplateId != 0 ? NewId() : 0;
        m_Members.push_back(member);
    }
}

TeamRun::Member* TeamRun::Find(int uin) {
    const auto found = std::ranges::find(
        m_Members, uin, [](const Member& member) { return member.m_Runner.m_Uin; });
    return found == m_Members.end() ? nullptr : &*found;
}

const TeamRun::Member* TeamRun::MemberOf(int uin) const {
    return const_cast<TeamRun*>(this)->Find(uin);
}

TeamRun::Member* TeamRun::FindById(int id) {
    const auto found = std::ranges::find(m_Members, id, &Member::Id);
    return found == m_Members.end() ? nullptr : &*found;
}

GameEntity TeamRun::Describe(const Member& member) const {
    const Runner& runner = member.m_Runner;
    return {.m_iEntityID = runner.m_Id,
            .m_iUin = runner.m_Uin,
            .m_strName = runner.m_Name,
            .m_iTotalHP = member.m_MaxHp,
            .m_iCurHP = member.m_Hp,
            .m_vPos = member.m_Pos,
            .m_cFacing = member.m_Facing,
            .m_iTemplateID = runner.m_TemplateId,
            .m_fMoveSpeed = Rules::kMoveSpeed,
            .m_fThrowGravity = Rules::kThrowGravity,
            .m_fThrowSpeed = Rules::kThrowSpeed,
            .m_shPetObjectID = member.m_PetId,
            .m_shPetTemplateID = member.m_PetId != 0 ? runner.m_PetTemplateId : 0};
}

NotifyStartLoadScene TeamRun::StartLoad(int uin) const {
    const Member* member = MemberOf(uin);
    NotifyStartLoadScene load{.m_iSceneType = m_Stage.m_Kind,
                              .m_iSceneMode = kServerSceneMode,
                              .m_iChapterID = m_Stage.m_Chapter,
                              .m_iMapIndex = m_Stage.m_Index,
                              .m_iGold = member ? member->m_Gold : 0,
                              .m_iKey = member ? member->m_Keys : 0,
                              .m_iBomb = member ? member->m_Bombs : 0};
    for (const LaidRoom& room : m_Rooms) {
        load.m_listGamePlay.push_back(room.m_Base);
    }
    return load;
}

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
    const bool everyone = std::ranges::all_of(
        m_Members, [&](const Member& member) { return member.m_IsLoaded || !waitedFor(member); });
    const bool anyone = std::ranges::any_of(
        m_Members, [&](const Member& member) { return member.m_IsLoaded && waitedFor(member); });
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
        enter.m_astPlayer.push_back(Describe(member));
    }
    return enter;
}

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
            replay.m_astPlayer.push_back(Describe(member));
        }
    }
    for (const auto& [id, thing] : m_Things) {
        if (thing.m_Kind == EntityKind::Monster && thing.m_Hp > 0) {
            replay.m_astMonster.push_back({.m_iEntityID = id,
                                           .m_iTotalHP = thing.m_MaxHp,
                                           .m_vPos = thing.m_Pos,
                                           .m_iTemplateID = thing.m_TemplateId});
        } else if (thing.m_Kind == EntityKind::Item) {
            replay.m_astItem.push_back({.m_iEntityID = id,
                                        .m_vPos = thing.m_Pos,
                                        .m_iTemplateID = thing.m_TemplateId,
                                        .m_shOwnerID = kNoEntity});
        }
    }
    return replay;
}

NotifyRoleData TeamRun::RoleData(const Member& member) const {
    return {member.m_Runner.m_Uin, member.m_Gold, member.m_Bombs, member.m_Keys};
}

void TeamRun::SetCounts(Member& member, int gold, int bombs, int keys) {
    if (gold != member.m_Gold || bombs != member.m_Bombs || keys != member.m_Keys) {
        m_CountsChanged.push_back(member.m_Runner.m_Uin);
    }
    member.m_Gold = std::max(gold, 0);
    member.m_Bombs = std::max(bombs, 0);
    member.m_Keys = std::max(keys, 0);
}

// ---- Rooms ----

// The room whose cells hold the point; `near` where none does. A cell is centred on its corner.
size_t TeamRun::RoomAt(Vector3 pos, size_t near) const {
    const Vector2 size = kCellSide * Vector2(kRoomColumns, kRoomRows);
    for (size_t room = 0; room < m_Rooms.size(); ++room) {
        const Vector2 min = m_Rooms[room].m_Base.m_vecMinPos - Vector2(kCellSide / 2);
        if (pos.x >= min.x && pos.z >= min.y && pos.x < min.x + size.x && pos.z < min.y + size.y) {
            return room;
        }
    }
    return near;
}

void TeamRun::Fill(size_t room) {
    if (m_Filled[room]) {
        return;
    }
    m_Filled[room] = true;
    const GamePlayDesc& row = *m_Rooms[room].m_Row;
    for (const GamePlayDesc::Monster& monster : row.m_MonsterList) {
        AddMonster(room, monster.m_id, ToWorld(room, monster.m_pos));
    }
    for (const GamePlayDesc::Item& item : row.m_ItemList) {
        if (m_Rooms[room].m_Base.m_iRoomType != eRoomType::ShopRoom) {
            AddLoot(room, item.m_id, ToWorld(room, item.m_pos));
        }
    }
    for (const GamePlayDesc::Random& slot : row.m_RandomList) {
        const RandomDesc* pick =
            Pick(m_Tables.RandomContainer().GetRandomInfoByID(slot.m_id), m_Dice);
        if (pick && pick->m_type == "monster") {
            AddMonster(room, ParseInt(pick->m_templateId).value_or(0), ToWorld(room, slot.m_pos));
        }
    }
    CloseUntilCleared(room);
}

int TeamRun::AddMonster(size_t room, int templateId, const Vector3& pos) {
    const MonsterDesc* row = MonsterRowFor(room, templateId);
    const int id = row ? NewId() : 0;
    if (id == 0) {
        return 0;
    }
    const int hp = std::max(1, row->m_iHP);
    Thing monster{.m_Kind = EntityKind::Monster,
                  .m_TemplateId = templateId,
                  .m_Hp = hp,
                  .m_MaxHp = hp,
                  .m_Room = room,
                  .m_Pos = pos,
                  .m_Wait = kWakeUpSeconds};
    for (const int skill : row->m_aiSkillList) {
        if (const SkillDesc* desc = m_Tables.SkillContainer().GetSkillDescInfoByID(skill)) {
            monster.m_Cooldowns[skill] = desc->m_initCDTime;
        }
    }
    m_Things[id] = monster;
    Emit(CSceneEventAddMonster{
        {.m_iEntityID = id, .m_iTotalHP = hp, .m_vPos = pos, .m_iTemplateID = templateId}});
    return id;
}

int TeamRun::AddLoot(size_t room, int templateId, const Vector3& pos) {
    const ItemDesc* row = m_Tables.ItemContainer().GetItemData(templateId);
    const int id = row ? NewId() : 0;
    if (id == 0) {
        return 0;
    }
    m_Things[id] = {
        .m_Kind = EntityKind::Item, .m_TemplateId = templateId, .m_Room = room, .m_Pos = pos};
    Emit(ItemOnFloor(id, *row, pos));
    return id;
}

bool TeamRun::HoldsLivingMonster(size_t room) const {
    return std::ranges::any_of(m_Things, [&](const auto& entry) {
        const Thing& thing = entry.second;
        return thing.m_Kind == EntityKind::Monster && thing.m_Room == room && thing.m_Hp > 0 &&
               !IsInvincible(thing.m_TemplateId);
    });
}

// A fight room is fought by the whole team: those alive elsewhere are brought in with the one who
// opened it, before its doors close behind them. They may stand far from the door, so they are put
// in at once: their own client is told where it stands, the others see them arrive.
void TeamRun::Cross(Member& member, size_t room, const Vector3& entry) {
    const bool bringsTeam = !m_Filled[room];
    int brought = 0;
    for (Member& each : m_Members) {
        const bool isCrosser = &each == &member;
        if (!isCrosser && !(bringsTeam && each.IsAlive() && each.m_Room != room)) {
            continue;
        }
        Vector3 spot = entry;
        if (!isCrosser) {
            ++brought;
            const int step = (brought + 1) / 2;
            const float side =
                kStandApart * static_cast<float>(step) * (brought % 2 ? 1.0f : -1.0f);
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
        each.m_FallLeft = -1;
        if (!isCrosser) {
            EmitToOthers(each, CSceneEventRevive{Describe(each)});
        }
        Emit(CSceneEventTransmit{each.Id(), spot});
    }
    Fill(room);
}

// ---- What the members report ----

void TeamRun::Move(int uin, const RequestMoveOperation& move) {
    Member* member = Find(uin);
    if (!m_IsStarted || !member || !member->IsAlive() || member->m_FallLeft >= 0) {
        return;
    }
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
    const bool moving = move.m_isTerminus == 0;
    if (moving != member->m_IsMoving) {
        member->m_IsMoving = moving;
        Emit(
            CSceneEventUpdateState{member->Id(), moving ? eStateDefine::MOVE : eStateDefine::IDLE});
    }
}

void TeamRun::Roll(int uin) {
    if (Member* member = Find(uin); m_IsStarted && member && member->IsAlive()) {
        Emit(CSceneEventUpdateState{member->Id(), eStateDefine::Roll});
    }
}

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
                HitByMember(member, a.m_shTargetID, MemberDamage(member, attributes.m_Melee),
                            eDamageType::Normal);
            },
            [&](const CServerAddBoomerangAction& a) {
                if (a.m_shHostID == member.Id()) {
                    member.m_Boomerangs.insert(a.m_shEntityID);
                }
            },
            [&](const CServerDeleteBoomerangAction& a) {
                member.m_Boomerangs.erase(a.m_shEntityID);
            },
            // Every client reports every boomerang that it sees hit: only the thrower's counts.
            [&](const CServerBoomerangAttackAction& a) {
                const bool isOwn =
                    member.m_Boomerangs.contains(a.m_shSrcEntityID) ||
                    a.m_shSrcEntityID == static_cast<int16_t>(member.Id() + kBoomerangIDOffset);
                if (isOwn) {
                    HitByMember(member, a.m_shDstEntityID, MemberDamage(member, attributes.m_Throw),
                                eDamageType::Normal);
                }
            },
            [&](const CServerFallIntoPitAction& a) {
                if (a.m_shEntityID == member.Id()) {
                    FallIntoPit(member, a.m_vPos);
                }
            },
            [&](const CServerSceneRelicAttack& a) {
                HitByMember(member, a.m_shDstEntityID, MemberDamage(member, attributes.m_Melee),
                            eDamageType::Normal);
            },
            [&](const CServerScenePetAttack& a) {
                if (a.m_shPetID != member.m_PetId || member.m_PetId == 0) {
                    return;
                }
                Emit(CSceneEventPetAttack{a.m_shPetID, a.m_shSkillID, a.m_shDstEntityID,
                                          a.m_vPetPos});
            },
        },
        action);
}

void TeamRun::CastSkill(Member& member, const CServerCastSkillAction& cast) {
    if (cast.m_iSkillID == kBombSkill) {
        PlaceBomb(member, cast.m_vCastPos);
        return;
    }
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
    if (id == 0 || !row) {
        return;
    }
    SetCounts(member, member.m_Gold, member.m_Bombs - 1, member.m_Keys);
    const SkillDesc* blast =
        row->m_aiSkillList.empty()
            ? nullptr
            : m_Tables.SkillContainer().GetSkillDescInfoByID(row->m_aiSkillList.front());
    m_Things[id] = {.m_Kind = EntityKind::Bomb,
                    .m_TemplateId = kDefaultBomb,
                    .m_Hp = 1,
                    .m_MaxHp = 1,
                    .m_Room = member.m_Room,
                    .m_Pos = pos,
                    .m_Host = member.Id(),
                    .m_Wait = blast && blast->m_initCDTime > 0 ? blast->m_initCDTime : kBombFuse,
                    .m_Skill = blast ? blast->m_id : 0,
                    .m_Radius = BlastRadius(blast)};
    Emit(CSceneEventAddMonster{
        {.m_iEntityID = id, .m_iTotalHP = 1, .m_vPos = pos, .m_iTemplateID = kDefaultBomb}});
}

int TeamRun::MemberDamage(const Member& member, int attack) const {
    const Attributes& attributes = member.m_Runner.m_Attributes;
    int damage = attack;
    if (attributes.m_Crit > 0 && m_Dice(1, kPermille) <= attributes.m_Crit) {
        damage += damage * attributes.m_CritHurt / kPermille;
    }
    return std::max(1, damage);
}

// Only a living monster of the member's own room can be hit.
void TeamRun::HitByMember(Member& member, int target, int damage, eDamageType type) {
    const auto found = m_Things.find(target);
    if (found != m_Things.end() && found->second.m_Room == member.m_Room) {
        HitMonster(member, target, damage, type);
    }
}

void TeamRun::HitMonster(Member& member, int target, int damage, eDamageType type) {
    Thing& monster = m_Things.at(target);
    if (monster.m_Kind != EntityKind::Monster || monster.m_Hp <= 0 ||
        IsInvincible(monster.m_TemplateId)) {
        return;
    }
    const int amount = std::min(damage, monster.m_Hp);
    monster.m_Hp -= amount;
    Emit(CSceneEventUpdateHP{target, -amount, monster.m_Hp, type});
    if (monster.m_Hp > 0) {
        return;
    }
    monster.m_IsMoving = false;
    Emit(CSceneEventUpdateState{target, eStateDefine::DEATH});
    ++member.m_Kills;
    if (m_Rooms[monster.m_Room].m_Base.m_iRoomType != eRoomType::BossRoom) {
        Drop(std::string(Rules::kMonsterDrop), monster.m_Room, monster.m_Pos);
    }
    CheckCleared(monster.m_Room);
}

void TeamRun::HurtMember(Member& member, int amount, eDamageType type) {
    if (!member.IsAlive()) {
        return;
    }
    amount = std::min(amount, member.m_Hp);
    member.m_Hp -= amount;
    ++member.m_Hits;
    Emit(CSceneEventUpdateHP{member.Id(), -amount, member.m_Hp, type});
    if (member.m_Hp == 0) {
        member.m_IsMoving = false;
        Emit(CSceneEventUpdateState{member.Id(), eStateDefine::DEATH});
    }
}

void TeamRun::FallIntoPit(Member& member, const Vector3& pos) {
    if (member.m_FallLeft >= 0) {
        return;
    }
    Emit(CSceneEventFallIntoPit{member.Id(), pos});
    HurtMember(member, Rules::kPitDamage, eDamageType::Normal);
    member.m_FallLeft = kFallDownDelay;
    member.m_FallPos = FloorNear(member.m_Room, pos);
}

// Gold goes to the one who picks it up, as do the other counts and the healing.
std::vector<int> TeamRun::PickUp(int uin, const std::vector<int>& ids) {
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
        if (const int healing = std::min(HealingIn(m_Tables, *row), member->m_MaxHp - member->m_Hp);
            healing > 0) {
            member->m_Hp += healing;
            Emit(CSceneEventUpdateHP{member->Id(), healing, member->m_Hp, eDamageType::HPRecover});
        }
        SetCounts(*member, member->m_Gold + gold,
                  member->m_Bombs + MoneyIn(m_Tables, *row, MoneyType::Bomb),
                  member->m_Keys + MoneyIn(m_Tables, *row, MoneyType::Key));
        taken.push_back(id);
    }
    return taken;
}

// ---- Coming and going ----

bool TeamRun::GoOffline(int uin) {
    if (Member* member = Find(uin); member && member->m_IsOnline && !member->m_HasLeft) {
        member->m_IsOnline = false;
        member->m_IsMoving = false;
        Emit(CSceneEventDeleteEntity{member->Id()});
    }
    return BeginOnceLoaded();
}

void TeamRun::ComeBack(int uin) {
    if (Member* member = Find(uin); member && !member->m_HasLeft) {
        member->m_IsOnline = true;
        Emit(CSceneEventAddRole{Describe(*member)});
    }
}

bool TeamRun::Leave(int uin) {
    if (Member* member = Find(uin); member && !member->m_HasLeft) {
        member->m_HasLeft = true;
        member->m_IsOnline = false;
        Emit(CSceneEventDeleteEntity{member->Id()});
    }
    return BeginOnceLoaded();
}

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
        if (type == eRoomType::BossRoom && !m_Cleared[room]) {
            return Outcome::Going;
        }
        reachedWayOut = reachedWayOut || (type == eRoomType::NextRoom && m_Cleared[room]);
    }
    return reachedWayOut ? Outcome::Won : Outcome::Going;
}

RunResult TeamRun::ResultOf(int uin, bool won) const {
    const Member* member = MemberOf(uin);
    if (!member) {
        return {};
    }
    return {.m_Won = won,
            .m_Seconds = static_cast<int>(m_Seconds),
            .m_Hp = member->m_Hp,
            .m_MaxHp = member->m_MaxHp,
            .m_Hits = member->m_Hits,
            .m_Gold = member->m_Gold,
            .m_Bombs = member->m_Bombs,
            .m_Keys = member->m_Keys,
            .m_Kills = member->m_Kills};
}

}  // namespace lodestep::devserver
