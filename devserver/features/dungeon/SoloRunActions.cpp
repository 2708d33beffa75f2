/*
 * Keeps the server's ledger of a solo run in step with the actions reported from the scene. Apply
 * sends each action to the handler for its type; the handlers look ids up in m_Entities, change
 * the entry or the role, and Emit events that tell of the result. Damage runs from TakeDamage,
 * which asks whose blow it is and how strong, to the handler for the kind of target. Tick moves
 * time on, ending buffs and bringing the role back from pits. Apply and Tick do nothing before the
 * run is loaded or once it is over.
 */
#include "devserver/features/dungeon/SoloRun.h"

#include "content/tables/Tables.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/math/CGameCommon.h"
#include "devserver/features/dungeon/SoloRunParts.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {

using namespace solo_run;

// ---- Solo actions ----

void SoloRun::Track(int id, EntityKind kind, int templateId, int host) {
    // Zero is not a usable id, and an id already in the ledger keeps its first entry. Without this
    // a repeated add would give a wounded monster its full HP back.
    if (id == 0 || m_Entities.contains(id)) {
        return;
    }
    // What a tracked host makes belongs to the host's room, which need not be the room the role is
    // in now. With no such host it goes to the current room.
    const auto hostEntity = m_Entities.find(host);
    const size_t room = hostEntity != m_Entities.end() ? hostEntity->second.m_Room : m_Current;
    RunEntity entity{.m_Kind = kind, .m_TemplateId = templateId, .m_Room = room, .m_Host = host};
    // Only monsters get HP here. A missing row, or one with HP below 1, gives 1, because
    // everywhere else 0 HP means the monster is already dead.
    if (kind == EntityKind::Monster) {
        const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(templateId);
        entity.m_Hp = entity.m_MaxHp = row ? std::max(1, row->m_iHP) : 1;
    }
    m_Entities[id] = entity;
}

void SoloRun::Apply(const CSoloSceneAction& action) {
    if (m_Over || !m_Loaded) {
        return;
    }
    // Erasing an id that is not in the ledger does nothing, so a deletion may be reported twice or
    // come late.
    const auto forget = [this](int id) { m_Entities.erase(id); };
    // There is no catch-all handler: an action type added to the variant won't compile until it
    // gets a handler here, which is why even ignored actions have an empty one.
    std::visit(
        Overloaded{
            [&](const CSoloSceneAddBullet& a) {
                // The host is kept because IsRoleSource and DamageFrom use it later to tell whose
                // shot it was.
                Track(a.m_shEntityID, EntityKind::Bullet, a.m_shTemplateID, a.m_shHostID);
            },
            [&](const CSoloSceneDeleteBullet& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneAddGeology& a) {
                Track(a.m_shEntityID, EntityKind::Geology, a.m_shTemplateID, kNoEntity);
            },
            [&](const CSoloSceneDeleteGeology& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneTakeDamage& a) { TakeDamage(a); },
            [&](const CSoloSceneDeleteSceneObject& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneDeleteBomb& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneFallIntoPit& a) { FallIntoPit(a.m_shEntityID, a.m_vPos); },
            [&](const CSoloSceneTransmit& a) { Transmit(a.m_lNewWaveID); },
            [&](const CSoloSceneAddMonster& a) {
                // Bombs come in through the same action as monsters, and only the template tells
                // them apart: 1014 or 1039 is tracked as a Bomb. That kind has no HP and is what
                // chests, hidden doors and hard objects test for.
                const bool isBomb = IsBombTemplate(a.m_shTemplateID);
                Track(a.m_shEntityID, isBomb ? EntityKind::Bomb : EntityKind::Monster,
                      a.m_shTemplateID, a.m_shHostID);
            },
            [&](const CSoloSceneItemOnGround& a) {
                // A report about an unknown id is dropped; it never creates an entry.
                if (const auto found = m_Entities.find(a.m_shEntityID); found != m_Entities.end()) {
                    found->second.m_Pos = a.m_vPos;
                }
            },
            [&](const CSoloSceneEntityDetonate& a) { Detonate(a.m_shEntityID); },
            [&](const CSoloSceneAddBuffer& a) { AddBuff(a.m_shDstEntityID, a.m_shBuffID); },
            [&](const CSoloSceneRemoveBuffer& a) { RemoveBuff(a.m_shDstEntityID, a.m_shBuffID); },
            [&](const CSoloSceneDeleteChest& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneDeleteItem& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneSpawnSceneObject& a) {
                AddSceneObject(m_Current, a.m_shTemplateID,
                               SpawnSpotOf(m_Current, a.m_shTemplateID), "", 0);
            },
            // An ordinary run has no revivals: a dead role stays dead.
            [&](const CSoloSceneRevive& a) { Revive(a); },
            // The loss itself is the feature's, which sends the balance.
            [&](const CSoloSceneGameBalance&) {},
            [&](const CSoloSceneJumpLand&) {},
            [&](const CSoloSceneCastSkill& a) { PlaceBomb(a.m_shBombEntityID); },
            [&](const CSoloSceneCondDrop&) {
                // The pool and the place of the drop both come from the current room's row;
                // ToWorld turns the row's position into one in the scene.
                const GamePlayDesc& row = *m_Rooms[m_Current].m_Row;
                Drop(row.m_dropID, m_Current, ToWorld(m_Current, row.m_dropPos));
            },
            [&](const CSoloSceneRelicAttack& a) {
                // Rewritten as a melee blow from the role itself, so that RoleDamage rolls it from
                // m_Melee and the usual checks on the target apply.
                TakeDamage({kMeleeSkill, m_Role.Id(), a.m_vSrcPos, a.m_shDstEntityID, a.m_vDstPos});
            },
            [&](const CSoloSceneMonsterTreat& a) {
                // A treatment that names no target heals the monster that cast it.
                TreatMonster(a.m_shDstEntityID == kNoEntity ? a.m_shSrcEntityID
                                                            : a.m_shDstEntityID);
            },
        },
        action);
}

// A scene object that blows up leaves its drop where it stood.
void SoloRun::Detonate(int id) {
    // Only scene objects drop here; other kinds are just forgotten. A bomb bucket gets its drop at
    // this point because HitObject leaves it out. The drop must come before the erase, which ends
    // the entry it reads from.
    const auto found = m_Entities.find(id);
    if (found != m_Entities.end() && found->second.m_Kind == EntityKind::SceneObject) {
        Drop(found->second.m_Drop, found->second.m_Room, found->second.m_Pos);
    }
    m_Entities.erase(id);
}

// A bomb cast by the role, of the kind its relics make; it costs one of the role's bombs.
void SoloRun::PlaceBomb(int id) {
    if (id == kNoEntity || id == 0) {
        return;
    }
    // The last match in kBombRelics wins, whatever order the relics were taken in: with 1048 and
    // then 1025 held, the bomb is still 1040.
    int bomb = kDefaultBomb;
    for (const auto& [relic, template_] : kBombRelics) {
        if (std::find(m_Relics.begin(), m_Relics.end(), relic) != m_Relics.end()) {
            bomb = template_;
        }
    }
    // The role is the host, which is how IsRoleSource later credits the blast to the role and
    // spares it from its own bomb.
    Track(id, EntityKind::Bomb, bomb, m_Role.Id());
    // SetCounts takes new totals for gold, bombs and keys, not differences, so the unchanged ones
    // are passed as they are.
    SetCounts(m_Role.m_Gold, m_Role.m_Bombs - 1, m_Role.m_Keys);
}

// A living monster healed by another: a share of its most, never past it.
void SoloRun::TreatMonster(int id) {
    const auto found = m_Entities.find(id);
    // Dead monsters stay in the ledger, so the HP test is what keeps a treatment from reviving
    // one.
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Monster ||
        found->second.m_Hp <= 0) {
        return;
    }
    RunEntity& monster = found->second;
    // If kTreatPercent were 20, a monster at 95 of 100 HP would gain min(5, 20) = 5. The inner max
    // gives monsters with few HP at least 1, where the integer division would yield 0. At full HP
    // the gain is 0 and the event still goes out.
    const int gain = std::min(monster.m_MaxHp - monster.m_Hp,
                              std::max(1, monster.m_MaxHp * Rules::kTreatPercent / kPercent));
    monster.m_Hp += gain;
    Emit(CSceneEventUpdateHP{id, gain, monster.m_Hp, eDamageType::HPRecover});
}

bool SoloRun::IsRoleSource(int id) const {
    // The role, its pet and its boomerang are known by id; anything else is the role's only if its
    // ledger entry names the role as host. The host is followed one step, not through a chain, and
    // an entry already erased can't be credited.
    if (id == m_Role.Id() || id == m_Role.m_PetId || id == m_Role.BoomerangId()) {
        return true;
    }
    const auto found = m_Entities.find(id);
    return found != m_Entities.end() && found->second.m_Host == m_Role.Id();
}

int SoloRun::RoleDamage(int skillId, int source) {
    const Attributes& attributes = m_Role.m_Runner.m_Attributes;
    const auto found = m_Entities.find(source);
    const bool isBomb = found != m_Entities.end() && found->second.m_Kind == EntityKind::Bomb;
    // A bullet counts as a throw whatever skill the hit names, so a melee skill id with a bullet
    // as its source still uses m_Throw. A bomb is tested first and outranks both.
    const bool isThrow = skillId == kThrowSkill || source == m_Role.BoomerangId() ||
                         (found != m_Entities.end() && found->second.m_Kind == EntityKind::Bullet);
    return m_Role.Blow(isBomb    ? attributes.m_Bomb
                       : isThrow ? attributes.m_Throw
                                 : attributes.m_Melee,
                       m_Dice);
}

// What a blow of anything but the role takes.
int SoloRun::DamageFrom(int source) const {
    const auto found = m_Entities.find(source);
    // A monster's shot deals a share of that monster's own blow, at least 1. The call goes one
    // level deep, since the host is known to be a Monster. A shooter killed in the meantime is
    // still in the ledger, so its shots keep their strength; with no monster as host the damage is
    // plain.
    if (found != m_Entities.end() && found->second.m_Kind == EntityKind::Bullet) {
        const auto host = m_Entities.find(found->second.m_Host);
        const bool isMonsters =
            host != m_Entities.end() && host->second.m_Kind == EntityKind::Monster;
        return isMonsters ? std::max(1, DamageFrom(host->first) / Rules::kShotShare)
                          : Rules::kPlainDamage;
    }
    if (found == m_Entities.end()) {
        return Rules::kPlainDamage;
    }
    const RunEntity& entity = found->second;
    // What its placement says, else its row.
    const auto attackOf = [&](const auto* row) {
        // Zero or less counts as not set at each step: a placement of 0 with a row of 3 gives 3,
        // and 0 with 0 gives kPlainDamage.
        const int attack = entity.m_Attack > 0 ? entity.m_Attack : row ? row->m_iAttack : 0;
        return attack > 0 ? attack : Rules::kPlainDamage;
    };
    switch (entity.m_Kind) {
        case EntityKind::Monster:
            // Taken from the most HP, not what is left, so a wounded monster hits as hard as a
            // fresh one.
            return MonsterBlow(entity.m_MaxHp);
        case EntityKind::Geology:
            return attackOf(m_Tables.GeologyContianer().GetGeologyByID(entity.m_TemplateId));
        case EntityKind::SceneObject:
            return attackOf(
                m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(entity.m_TemplateId));
        default:
            return Rules::kPlainDamage;
    }
}

eDamageType SoloRun::DamageTypeOf(int source) const {
    const auto found = m_Entities.find(source);
    if (found == m_Entities.end()) {
        return eDamageType::Normal;
    }
    if (found->second.m_Kind == EntityKind::Bomb) {
        return eDamageType::Bomb;
    }
    if (found->second.m_Kind == EntityKind::Geology) {
        const GeologyDesc* row =
            m_Tables.GeologyContianer().GetGeologyByID(found->second.m_TemplateId);
        // Geology burns either by its type or by the buff it gives. The result matters beyond the
        // event, since TakeDamage bakes food only with Fire. Bullets don't inherit a type from
        // their host and stay Normal.
        if (row && (row->m_iType == eGeologyType::Fire || row->m_strBuffID == "fire")) {
            return eDamageType::Fire;
        }
    }
    return eDamageType::Normal;
}

void SoloRun::TakeDamage(const CSoloSceneTakeDamage& hit) {
    const int target = hit.m_shDstEntityID;
    const int source = hit.m_shSrcEntityID;
    // The role's HP is kept in m_Role, so it is handled before the ledger is searched. Blows from
    // its own side neither hurt it nor count as hits.
    if (target == m_Role.Id()) {
        if (m_Role.m_Hp > 0 && !IsRoleSource(source)) {
            ++m_Role.m_Hits;
            HurtRole(DamageFrom(source), DamageTypeOf(source));
        }
        return;
    }
    const auto found = m_Entities.find(target);
    // Doors have no entry in m_Entities, so an id not found there is tried as a door.
    if (found == m_Entities.end()) {
        HitDoor(target, source);
        return;
    }
    RunEntity& entity = found->second;
    switch (entity.m_Kind) {
        case EntityKind::Monster:
            // The HP test makes later hits on a dead monster do nothing; otherwise it would be
            // counted in m_Kills again.
            if (entity.m_Hp > 0 && !IsInvincible(entity.m_TemplateId)) {
                const bool byRole = IsRoleSource(source);
                Hurt(target, entity,
                     byRole ? RoleDamage(hit.m_shSkillID, source) : DamageFrom(source),
                     DamageTypeOf(source));
            }
            break;
        case EntityKind::SceneObject:
            HitObject(target, entity, source);
            break;
        case EntityKind::Chest: {
            const auto by = m_Entities.find(source);
            const bool byBomb = by != m_Entities.end() && by->second.m_Kind == EntityKind::Bomb;
            // Only a blocked chest reacts, and only to a bomb that is still in the ledger. Marking
            // it opened before the drop means a second blast finds nothing to break.
            if (entity.m_State == static_cast<int>(kStateBlocked) && byBomb) {
                entity.m_State = static_cast<int>(kStateOpened);
                Emit(CSceneEventUpdateState{target, kStateOpened});
                Drop(entity.m_Drop, entity.m_Room, entity.m_Pos);
            }
            break;
        }
        case EntityKind::Item: {
            const ItemDesc* row = m_Tables.ItemContainer().GetItemData(entity.m_TemplateId);
            // The baked item's row must exist before the template is changed, because PickUp gives
            // nothing for an item without a row. The entity keeps its id, and the baked food can
            // bake again only if its own row names a further one.
            if (row && row->m_type == eItemType::Food && row->m_iBakedID != 0 &&
                DamageTypeOf(source) == eDamageType::Fire &&
                m_Tables.ItemContainer().GetItemData(row->m_iBakedID)) {
                entity.m_TemplateId = row->m_iBakedID;
                Emit(CSceneEventBakeFood{target, row->m_iBakedID});
            }
            break;
        }
        default:
            break;
    }
}

void SoloRun::HurtRole(int amount, eDamageType type) {
    // Death is announced but does not end the run here; m_Over is set in Finish, and until then
    // actions are still applied.
    if (TakeHp(m_Role.Id(), m_Role.m_Hp, amount, type)) {
        Emit(CSceneEventUpdateState{m_Role.Id(), eStateDefine::DEATH});
    }
}

void SoloRun::Heal(int amount) {
    // A negative amount becomes 0, so healing never lowers HP, and the gain stops at the maximum:
    // 3 points at 5 of 6 HP give 1. The event carries the real gain.
    amount = std::clamp(amount, 0, m_Role.m_MaxHp - m_Role.m_Hp);
    m_Role.m_Hp += amount;
    Emit(CSceneEventUpdateHP{m_Role.Id(), amount, m_Role.m_Hp, eDamageType::HPRecover});
}

// The view removes what dies by itself; the ledger keeps the dead monster so that its id is not
// reused and later hits on it are ignored.
void SoloRun::Hurt(int id, RunEntity& target, int amount, eDamageType type) {
    // Every monster killed by damage counts as a kill, whoever dealt the blow.
    if (TakeHp(id, target.m_Hp, amount, type)) {
        ++m_Role.m_Kills;
        Killed(id, target);
    }
}

void SoloRun::HitObject(int id, RunEntity& object, int source) {
    const SceneObjectDesc* row =
        m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(object.m_TemplateId);
    // A broken object stays in the ledger in the DEATH state, and this test keeps it from dropping
    // twice.
    if (!row || object.m_State == static_cast<int>(eStateDefine::DEATH)) {
        return;
    }
    // A torch is lit by the first blow of any source and never breaks, whatever its hardness;
    // ATTACK is its lit state.
    if (row->m_iType == eSceneObjectType::Torch) {
        if (object.m_State != static_cast<int>(eStateDefine::ATTACK)) {
            object.m_State = static_cast<int>(eStateDefine::ATTACK);
            Emit(CSceneEventUpdateState{id, eStateDefine::ATTACK});
        }
        return;
    }
    const auto by = m_Entities.find(source);
    const bool byBomb = by != m_Entities.end() && by->second.m_Kind == EntityKind::Bomb;
    // Any hardness other than these two withstands every blow, bombs included.
    const bool breaks =
        row->m_iHardness == kSoftObject || (row->m_iHardness == kBombableObject && byBomb);
    if (!breaks) {
        return;
    }
    object.m_State = static_cast<int>(eStateDefine::DEATH);
    Emit(CSceneEventUpdateState{id, eStateDefine::DEATH});
    // A bucket blasts on the client and reports itself gone; anything else drops now.
    if (row->m_iType != eSceneObjectType::BombBucket) {
        Drop(object.m_Drop, object.m_Room, object.m_Pos);
    }
}

// A hidden door gives way to a bomb, on both sides of its passage.
void SoloRun::HitDoor(int id, int source) {
    const auto by = m_Entities.find(source);
    if (by == m_Entities.end() || by->second.m_Kind != EntityKind::Bomb) {
        return;
    }
    for (const LaidRoom& room : m_Rooms) {
        for (size_t i = 0; i < room.m_Passages.size(); ++i) {
            const Passage& passage = room.m_Passages[i];
            // m_Passages and m_ListGameDoors run in parallel: the same index means the same door.
            // OpenDoor relies on this too.
            const eDoorState state = room.m_Base.m_ListGameDoors[i].m_cState;
            if (passage.m_Door == id && (state == eDoorState::Hided || state == eDoorState::Tips)) {
                SetPassage(passage, eDoorState::Destory);
                return;
            }
        }
    }
}

void SoloRun::FallIntoPit(int id, const Vector3& pos) {
    if (id == m_Role.Id()) {
        if (m_Role.m_Hp <= 0) {
            return;
        }
        // The fall is sent before the HP loss it causes. The way back waits in m_Falls until Tick
        // sends it.
        Emit(CSceneEventFallIntoPit{id, pos});
        ++m_Role.m_Hits;
        HurtRole(Rules::kPitDamage, eDamageType::Normal);
        // The return spot is worked out at once, from the room of the fall. With ticks of 0.25 s
        // the 0.6 s delay goes 0.35, 0.10, -0.15, so the role is put back on the third tick.
        m_Falls.push_back({ReturnFromPit(m_Current, pos), kFallDownDelay});
        return;
    }
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() ||
        (found->second.m_Kind != EntityKind::Monster && found->second.m_Kind != EntityKind::Item)) {
        return;
    }
    Emit(CSceneEventFallIntoPit{id, pos});
    const size_t room = found->second.m_Room;
    // A pit kills outright without passing through Hurt, so the kill and the check for a cleared
    // room are done here. The dead monster keeps its entry, while an item is lost for good.
    if (found->second.m_Kind == EntityKind::Monster && found->second.m_Hp > 0) {
        found->second.m_Hp = 0;
        ++m_Role.m_Kills;
        CheckCleared(room);
    } else if (found->second.m_Kind == EntityKind::Item) {
        m_Entities.erase(found);
    }
}

void SoloRun::Transmit(int64_t roomKey) {
    int x = 0;
    int z = 0;
    CGameCommon::parse_int64_key(roomKey, x, z);
    // The key holds the grid place of the wanted room. CrossTo decides whether an open way leads
    // there from the current room; if not, the role stays and nothing is sent.
    const std::optional<Crossing> crossing = CrossTo(m_Grid, m_Rooms, m_Current, {x, z});
    if (!crossing) {
        Log::Info("Run {}: no open way from room {} to ({}, {})", m_SceneId, m_Current, x, z);
        return;
    }
    // m_Current must change before Fill, since Track puts new entities without a host into the
    // current room.
    m_Current = crossing->m_Room;
    Emit(CSceneEventTransmit{m_Role.Id(), crossing->m_Entry});
    Fill(m_Current);
}

// The time of the first buff row with that look, or the rules' time.
float SoloRun::SecondsOf(eBufferResID look) const {
    for (const BufferDesc& row : m_Tables.BufferContainer().Rows()) {
        // A time that is missing, unreadable or 0 becomes 0 and the row is passed over, so a later
        // row with the same look may still supply the time.
        const float seconds = ParseFloat(row.m_durTime).value_or(0.0f);
        if (ParseInt(row.m_res) == static_cast<int>(look) && seconds > 0) {
            return seconds;
        }
    }
    return Rules::kBuffSeconds;
}

void SoloRun::AddBuff(int entity, eBufferResID look) {
    // An entity holds each look at most once. Adding it again neither restarts nor extends its
    // time.
    for (const Buff& buff : m_Buffs) {
        if (buff.m_Entity == entity && buff.m_Look == look) {
            return;
        }
    }
    const float seconds = SecondsOf(look);
    m_Buffs.push_back({entity, look, seconds});
    Emit(CSceneEventAddBuffer{entity, look});
    if (entity == m_Role.Id()) {
        Emit(CSceneEventShowBuffer{entity, look, 1, seconds});
    }
}

void SoloRun::RemoveBuff(int entity, eBufferResID look) {
    const auto removed = std::erase_if(
        m_Buffs, [&](const Buff& buff) { return buff.m_Entity == entity && buff.m_Look == look; });
    // Nothing is sent if the buff was already gone, as when Tick has ended it before the scene
    // reports its removal.
    if (removed > 0) {
        Emit(CSceneEventDeleteBuffer{entity, look});
    }
}

void SoloRun::Tick(float seconds) {
    if (!m_Loaded || m_Over) {
        return;
    }
    m_Seconds += seconds;
    // Ended buffs are copied out first, because RemoveBuff erases from m_Buffs and would break a
    // loop still running over it.
    std::vector<Buff> due;
    for (Buff& buff : m_Buffs) {
        buff.m_Left -= seconds;
        if (buff.m_Left <= 0) {
            due.push_back(buff);
        }
    }
    for (const Buff& buff : due) {
        RemoveBuff(buff.m_Entity, buff.m_Look);
    }
    for (PendingFall& fall : m_Falls) {
        fall.m_Left -= seconds;
        if (fall.m_Left <= 0) {
            Emit(CSceneEventFallDown{m_Role.Id(), fall.m_Return.m_Pos,
                                     static_cast<int>(fall.m_Return.m_Face)});
        }
    }
    // Uses the same test as the loop above, so each fall is sent once and then dropped.
    std::erase_if(m_Falls, [](const PendingFall& fall) { return fall.m_Left <= 0; });
}

}  // namespace lodestep::devserver
