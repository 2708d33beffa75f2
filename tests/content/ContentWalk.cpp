/*
 * Each visit looks one reference up in the tables or the assets, then either records a miss or
 * passes what the row names to Add. No visit calls another: Add puts a new (kind, key) at the back
 * of the queue and Run takes from the front, so rows that lead back to one another are still
 * walked once. On the way the visits fill the public sets of types, kinds and skill phases. Those
 * sets and m_missing are complete only when Run has emptied the queue.
 */
#include "ContentWalk.h"

#include <fmt/core.h>

#include "content/tables/battle/BulletDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/PetDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/templates/Templates.h"

namespace lodestep {
namespace {

// Monster ids that VisitMonster treats apart: the first two widen the list of triggers it looks
// for, the third skips that check.
constexpr int kPharaoh = 1016;
constexpr int kSlithice = 1034;
constexpr int kTownBird = 1054;

}  // namespace

// The message starts with the whole trail, such as "7 > 1020 > Prefabs/BreakItemTop/Bat: no such
// template". As a (kind, key) is visited once, a thing that several rows name is reported under
// the first trail only.
void ContentWalk::Miss(const Reference& at, std::string_view what) {
    m_missing.push_back(fmt::format("{}: {}", at.m_trail, what));
}

// Each case returns and there is no default, so a kind added to the enum without a case here would
// leave the queue unchecked.
void ContentWalk::Visit(const Reference& at) {
    switch (at.m_kind) {
        case Kind::Room:
            return VisitRoom(at);
        case Kind::Terrain:
            return VisitTerrain(at);
        case Kind::Template:
            return VisitTemplate(at);
        case Kind::Monster:
            return VisitMonster(at);
        case Kind::Skill:
            return VisitSkill(at);
        case Kind::Bullet:
            return VisitBullet(at);
        case Kind::Effect:
            // No row or asset is looked up for an effect; the sign of its id is the whole check.
            // -12 passes, 12 is a miss.
            if (at.Id() >= 0) {
                Miss(at, "a skill's effect has a negative id");
            }
            return;
        case Kind::Sound:
            if (!Assets::Find("Audio/" + at.m_key, {".ogg", ".wav"})) {
                Miss(at, "no such sound");
            }
            return;
        case Kind::Item:
            return VisitItem(at);
        case Kind::Prop:
            // Either table will do, and nothing is queued. An item reached as a Prop is therefore
            // not followed to its template or baked item unless something also names it as an
            // Item.
            if (!m_data.PropContainer().GetPropDescById(at.Id()) &&
                !m_data.ItemContainer().GetItemData(at.Id())) {
                Miss(at, "neither a prop nor an item");
            }
            return;
        case Kind::Chest:
            return VisitChest(at);
        case Kind::Object:
            return VisitObject(at);
        case Kind::Hazard:
            return VisitHazard(at);
        case Kind::Door:
            if (const DoorDesc* row = m_data.DoorContainer().GetDoorInfoByID(at.Id())) {
                // A door's m_res is already the whole template path, while the NPC case below has
                // to put a folder in front.
                Add(Kind::Template, row->m_res, at.m_trail);
            } else {
                Miss(at, "no door row");
            }
            return;
        case Kind::Npc:
            if (const NpcDesc* row = m_data.NpcContainer().GetNpcDescById(at.Id())) {
                Add(Kind::Template, "Prefabs/Npc/" + row->m_res, at.m_trail);
            } else {
                Miss(at, "no NPC row");
            }
            return;
        case Kind::RandomPool:
            return VisitRandomPool(at);
        case Kind::RewardPool:
            return VisitRewardPool(at);
        case Kind::Pet:
            if (const PetDesc* row = m_data.PetContainer().GetPetDescById(at.Id())) {
                for (const int skill : row->m_skills) {
                    Add(Kind::Skill, skill, at.m_trail);
                }
            } else {
                Miss(at, "no pet row");
            }
            return;
    }
}

// All that the row names is queued under the room's own trail, so even a hazard's partner or an
// object's drop shows in a message as a direct child of the room.
void ContentWalk::VisitRoom(const Reference& at) {
    const GamePlayDesc* row = m_data.GamePlayContainer().GetGamePlayByID(at.Id());
    if (!row) {
        return Miss(at, "no game-play row");
    }
    Add(Kind::Terrain, row->m_terrainId, at.m_trail);
    for (const auto& monster : row->m_MonsterList) {
        Add(Kind::Monster, monster.m_id, at.m_trail);
    }
    for (const auto& item : row->m_ItemList) {
        Add(Kind::Item, item.m_id, at.m_trail);
    }
    for (const auto& chest : row->m_ChestList) {
        Add(Kind::Chest, chest.m_id, at.m_trail);
    }
    for (const auto& object : row->m_SceneObjectList) {
        Add(Kind::Object, object.m_id, at.m_trail);
        AddPool(object.m_dropID, at.m_trail);
    }
    for (const auto& hazard : row->m_GeologyList) {
        Add(Kind::Hazard, hazard.m_id, at.m_trail);
        for (const auto& partner : hazard.m_ParterInfoList) {
            // A partner's id does not say which table it belongs to. If a hazard row has it, it is
            // a Hazard; otherwise it goes on as an Object, so an id found in neither table is
            // reported as a missing scene object.
            const bool isHazard = m_data.GeologyContianer().GetGeologyByID(partner.m_id);
            Add(isHazard ? Kind::Hazard : Kind::Object, partner.m_id, at.m_trail);
        }
    }
    for (const auto& [side, door] : row->m_DoorDic) {
        Add(Kind::Door, door.m_id, at.m_trail);
    }
    for (const auto& slot : row->m_RandomList) {
        Add(Kind::RandomPool, slot.m_id, at.m_trail);
    }
    for (const auto& task : row->m_TaskList) {
        AddPool(task.m_dropID, at.m_trail);
        // 0 means that the task names no object; without the check it would be looked up as scene
        // object 0.
        if (task.m_templateID != 0) {
            Add(Kind::Object, task.m_templateID, at.m_trail);
        }
    }
    for (const auto& npc : row->m_NpcList) {
        Add(Kind::Npc, npc.m_id, at.m_trail);
    }
    // A room's drop of "0" also means no pool. It is handed on as an empty key, which AddPool
    // skips, and not queued as a pool called "0".
    AddPool(row->m_dropID == "0" ? "" : row->m_dropID, at.m_trail);
}

void ContentWalk::AddPool(const std::string& pool, const std::string& trail) {
    if (!pool.empty()) {
        Add(Kind::RewardPool, pool, trail);
    }
}

void ContentWalk::VisitTerrain(const Reference& at) {
    const auto terrain = m_data.TerrainContainer().GetMapDecodeInfoByID(at.Id());
    if (!terrain) {
        return Miss(at, "no terrain file");
    }
    // The three layers hold the same piece type, so the loop runs over pointers to the lists and
    // copies none of them. A path used by many cells is queued once, because Add drops repeats.
    for (const auto* pieces :
         {&terrain->m_BackGroundList, &terrain->m_MapTextureList, &terrain->m_DecorateList}) {
        for (const MapItemInfo& piece : *pieces) {
            Add(Kind::Template, piece.m_strPath, at.m_trail);
        }
    }
}

void ContentWalk::VisitTemplate(const Reference& at) {
    // Loading is the whole check. What a template contains is looked at only for monsters, in
    // VisitMonster.
    if (!Templates::Load(at.m_key)) {
        Miss(at, "no such template");
    }
}

void ContentWalk::VisitMonster(const Reference& at) {
    const MonsterDesc* row = m_data.MonsterContainer().GetMonsterData(at.Id());
    if (!row) {
        return Miss(at, "no monster row");
    }
    m_aiTemplates.insert(row->m_id);
    const std::string path = "Prefabs/BreakItemTop/" + row->m_res;
    Add(Kind::Template, path, at.m_trail);
    for (const int skill : row->m_aiSkillList) {
        Add(Kind::Skill, skill, at.m_trail);
    }
    // The template is loaded here although it was queued above, because the animator inside it is
    // needed now. If it fails to load, this check ends silently and VisitTemplate makes the
    // report, so one absent file does not give two messages. A view without a Body or an Animator
    // is passed over as well.
    const Handle<Node> view = Templates::Load(path);
    const Handle<Node> body = view ? view->Find("Body") : nullptr;
    const Animator* animator = body ? body->FindComponent<Animator>() : nullptr;
    if (!animator || row->m_id == kTownBird) {
        return;
    }
    // The view triggers these; a boss's moves go by the skill's id.
    std::vector<std::string> triggers = {"Attack", "Death"};
    // If one of these two had skills 11 and 12, its animator would need the parameters Attack,
    // Death, 11 and 12; another monster with the same skills needs only the first two.
    if (row->m_id == kPharaoh || row->m_id == kSlithice) {
        for (const int skill : row->m_aiSkillList) {
            triggers.push_back(std::to_string(skill));
        }
    }
    for (const std::string& trigger : triggers) {
        if (!animator->HasParameter(trigger)) {
            Miss(at, fmt::format("the animator of {} has no parameter {}", path, trigger));
        }
    }
}

// A template because each list has its own element type, though only its emptiness matters. It can
// be defined in this file since its callers are here too. The name goes in by emplace, because a
// string_view does not turn into a std::string implicitly, as insert would require.
template <class Phase>
void ContentWalk::NotePhase(const std::vector<Phase>& phases, std::string_view name) {
    if (!phases.empty()) {
        m_phases.emplace(name);
    }
}

void ContentWalk::VisitSkill(const Reference& at) {
    const SkillDesc* row = m_data.SkillContainer().GetSkillDescInfoByID(at.Id());
    if (!row) {
        return Miss(at, "no skill row");
    }
    if (!row->m_audio.empty()) {
        Add(Kind::Sound, row->m_audio, at.m_trail);
    }
    // Effects are followed from the plain, jump and bomb hits; bullets and summons lead on to rows
    // of their own.
    for (const auto& hit : row->m_HitList) {
        AddEffect(hit.m_iEffectID, at.m_trail);
    }
    for (const auto& hit : row->m_JumpHitList) {
        AddEffect(hit.m_iEffectID, at.m_trail);
    }
    for (const auto& hit : row->m_BombHitList) {
        AddEffect(hit.m_iEffectID, at.m_trail);
    }
    for (const auto& bullet : row->m_BulletList) {
        Add(Kind::Bullet, bullet.m_iBulletID, at.m_trail);
    }
    for (const auto& summon : row->m_SummonList) {
        Add(Kind::Monster, summon.m_iMonsterID, at.m_trail);
    }
    // This notes which phases occur in any skill reached, apart from what they refer to. Lists
    // such as m_TreatList and m_PickUpList queue nothing and appear in the findings by name alone.
    NotePhase(row->m_HitList, "Hit");
    NotePhase(row->m_BulletList, "Bullet");
    NotePhase(row->m_SummonList, "Summon");
    NotePhase(row->m_JumpHitList, "JumpHit");
    NotePhase(row->m_DashHitList, "DashHit");
    NotePhase(row->m_BombHitList, "BombHit");
    NotePhase(row->m_InvisibleList, "Invisible");
    NotePhase(row->m_StabHitList, "StabHit");
    NotePhase(row->m_PickUpList, "PickUp");
    NotePhase(row->m_TreatList, "Treat");
}

// 0 stands for a hit without an effect. Queued, it would be reported, since the Effect case
// accepts nothing but negative ids.
void ContentWalk::AddEffect(int id, const std::string& trail) {
    if (id != 0) {
        Add(Kind::Effect, id, trail);
    }
}

void ContentWalk::VisitBullet(const Reference& at) {
    const BulletDesc* row = m_data.BulletContainer().GetBattleDecodeInfoByID(at.Id());
    if (!row) {
        return Miss(at, "no bullet row");
    }
    m_bulletTypes.insert(static_cast<int>(row->m_iType));
    Add(Kind::Template, "Prefabs/Summoned/" + row->m_res, at.m_trail);
    // A bullet can bring in a monster whose skills fire that same bullet again; m_seen ends the
    // circle.
    if (row->m_iSummonID != 0) {
        Add(Kind::Monster, row->m_iSummonID, at.m_trail);
    }
}

void ContentWalk::VisitItem(const Reference& at) {
    const ItemDesc* row = m_data.ItemContainer().GetItemData(at.Id());
    if (!row) {
        return Miss(at, "no item row");
    }
    m_itemTypes.insert(static_cast<int>(row->m_type));
    Add(Kind::Template, "Prefabs/Item/" + row->m_res, at.m_trail);
    // 0 means no baked form. Otherwise the baked item gets this same visit, so a chain of baked
    // items is followed to its end.
    if (row->m_iBakedID != 0) {
        Add(Kind::Item, row->m_iBakedID, at.m_trail);
    }
}

void ContentWalk::VisitChest(const Reference& at) {
    const ChestDesc* row = m_data.ChestContainer().GetChestDecodeInfoByID(at.Id());
    if (!row) {
        return Miss(at, "no chest row");
    }
    Add(Kind::Template, "Prefabs/Chest/" + row->m_res, at.m_trail);
    AddPool(row->m_rewardId, at.m_trail);
}

void ContentWalk::VisitObject(const Reference& at) {
    const SceneObjectDesc* row = m_data.SceneObjectContainer().GetSceneObjectInfoByID(at.Id());
    if (!row) {
        return Miss(at, "no scene-object row");
    }
    m_objectTypes.insert(static_cast<int>(row->m_iType));
    Add(Kind::Template, "Prefabs/BreakItemTop/" + row->m_res, at.m_trail);
    AddPool(row->m_rewardId, at.m_trail);
    // What the pillars throw and the pot lets out.
    if (row->m_iType == eSceneObjectType::FireballPillar) {
        Add(Kind::Bullet, 3006, at.m_trail);
    } else if (row->m_iType == eSceneObjectType::MonkeyGrass) {
        Add(Kind::Bullet, 3016, at.m_trail);
    } else if (row->m_iType == eSceneObjectType::BombBucket) {
        Add(Kind::Bullet, 3005, at.m_trail);
    } else if (row->m_iType == eSceneObjectType::SnakePot) {
        Add(Kind::Monster, 1003, at.m_trail);
    }
}

void ContentWalk::VisitHazard(const Reference& at) {
    const GeologyDesc* row = m_data.GeologyContianer().GetGeologyByID(at.Id());
    if (!row) {
        return Miss(at, "no hazard row");
    }
    m_hazardTypes.insert(static_cast<int>(row->m_iType));
    using enum eGeologyType;
    // The kind is kept by group, so that kind 2 of a thorn and kind 2 of a trap are not mixed up.
    // For other types it is not recorded.
    if (row->m_iType == Thorn || row->m_iType == Common) {
        m_thornKinds.insert(row->m_iKind);
    } else if (row->m_iType == Trap || row->m_iType == AutoTrap) {
        m_shooterKinds.insert(row->m_iKind);
    }
    Add(Kind::Template, "Prefabs/Geology/" + row->m_res, at.m_trail);
    if (row->m_iBulletID != 0) {
        Add(Kind::Bullet, row->m_iBulletID, at.m_trail);
    }
    // Oil leads to the row with the next id, not to one named in a field: oil 40 makes hazard 41
    // required too.
    if (row->m_iType == eGeologyType::Oil) {
        Add(Kind::Hazard, row->m_id + 1, at.m_trail);
    }
}

void ContentWalk::VisitRandomPool(const Reference& at) {
    // Pools are looked up by the key's text. Id() would turn a key that is not a number into 0.
    const auto* rows = m_data.RandomContainer().GetRandomInfoByID(at.m_key);
    if (!rows) {
        return Miss(at, "no random pool");
    }
    for (const RandomDesc* row : *rows) {
        // Whatever is not one of the three named types counts as an item, so a misspelt type
        // usually surfaces as a missing item row.
        const Kind kind = row->m_type == "chest"         ? Kind::Chest
                          : row->m_type == "sceneObject" ? Kind::Object
                          : row->m_type == "monster"     ? Kind::Monster
                                                         : Kind::Item;
        Add(kind, row->m_templateId, at.m_trail);
    }
}

void ContentWalk::VisitRewardPool(const Reference& at) {
    const auto* rows = m_data.RewardContainer().GetRewardDescByID(at.m_key);
    if (!rows) {
        return Miss(at, "no reward pool");
    }
    for (const RewardDesc* row : *rows) {
        // For rows of other types m_templateId is not followed, so they cannot cause a miss here.
        if (row->m_type == "item") {
            Add(Kind::Item, row->m_templateId, at.m_trail);
        }
    }
}

}  // namespace lodestep
