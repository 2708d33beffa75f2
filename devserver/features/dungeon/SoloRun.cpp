/*
 * Sets up a solo run and supplies the hooks through which RunRooms fills its rooms. StartLoad
 * describes the rooms and what the role carries, and Enter then places the role and fills room 0.
 * Each Add method looks up the table row, takes an id, stores a record in m_Entities and queues
 * the event that shows the thing to the client. Without a row no id is spent, and without an id
 * nothing is stored or sent, so 0 tells the caller that nothing was placed.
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

SoloRun::SoloRun(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
                 const Runner& runner, std::vector<LaidRoom> rooms, int firstFreeId)
    : RunRooms(tables, std::move(dice), sceneId, stage, std::move(rooms), firstFreeId),
      m_Role(runner),
      m_RepentCost(Rules::kFirstRepentCost) {
    // The pet draws from the same ids as everything else, before any room is filled. It is only
    // recorded here, with no event, and its kind keeps it out of the count of living monsters,
    // although its room stays at the default 0.
    if (runner.m_PetTemplateId != 0) {
        m_Role.m_PetId = NewId();
        m_Entities[m_Role.m_PetId] = {.m_Kind = EntityKind::Pet,
                                      .m_TemplateId = runner.m_PetTemplateId};
    }
}

void SoloRun::SetCounts(int gold, int bombs, int keys) {
    // The role's call stands on the left so that it runs even when the flag is already set; the
    // other way round, the short circuit would skip the new counts. The flag then holds until
    // TakeCountsChanged clears it.
    m_CountsChanged = m_Role.SetCounts(gold, bombs, keys) || m_CountsChanged;
}

NotifyStartLoadScene SoloRun::StartLoad() const {
    NotifyStartLoadScene load{.m_iSceneType = m_Stage.m_Kind,
                              .m_iSceneMode = kSoloSceneMode,
                              .m_iChapterID = m_Stage.m_Chapter,
                              .m_iMapIndex = m_Stage.m_Index,
                              .m_iGold = m_Role.m_Gold,
                              .m_iKey = m_Role.m_Keys,
                              .m_iBomb = m_Role.m_Bombs,
                              .m_listPotion = m_Potions,
                              .m_listRelic = m_Relics,
                              .m_listCurse = m_Curses};
    // Copied from the live rooms, so the doors are listed in the state they have at the time of
    // the call.
    load.m_listGamePlay = RoomBases();
    return load;
}

GameEntity SoloRun::RoleEntity(const Vector3& pos, eDoorFace facing) const {
    return m_Role.Entity(pos, static_cast<int>(facing));
}

NotifyEnterScene SoloRun::Enter() {
    const GameEntity role = RoleEntity(FloorNear(0, Centre(0)), eDoorFace::Back);
    m_Loaded = true;
    // What this places goes into the event queue and not into the returned notice, so the caller
    // can send the notice first. A repeated call places nothing more, as Fill acts once for each
    // room.
    Fill(0);
    return {m_SceneId, m_Role.m_Runner.m_TemplateId, {role}};
}

// ---- Filling a room ----

Vector3 SoloRun::SpawnSpotOf(size_t room, int) const {
    return FloorNear(room, Centre(room));
}

int SoloRun::AddMonster(size_t room, int templateId, const Vector3& pos) {
    const MonsterDesc* row = MonsterRowFor(room, templateId);
    const int id = row ? NewId() : 0;
    if (id != 0) {
        m_Entities[id] = NewMonster(id, *row, room, pos);
    }
    return id;
}

int SoloRun::AddItem(size_t room, int templateId, const Vector3& pos, bool asGoods) {
    const ItemDesc* row =
        Known(room, m_Tables.ItemContainer().GetItemData(templateId), "item", templateId);
    const int id = row ? NewId() : 0;
    // Goods and loot share the lookup and the id but differ in kind: only goods carry a price, and
    // the record and the event get the same one.
    if (id != 0 && asGoods) {
        m_Entities[id] = {.m_Kind = EntityKind::Goods,
                          .m_TemplateId = templateId,
                          .m_Room = room,
                          .m_Pos = pos,
                          .m_Price = PriceOf(*row)};
        Emit(CSceneEventAddGoods{{id, pos, templateId, PriceOf(*row)}});
    } else if (id != 0) {
        m_Entities[id] = NewLoot(id, *row, room, pos);
    }
    return id;
}

int SoloRun::AddChest(size_t room, int templateId, const Vector3& pos) {
    const ChestDesc* row = Known(room, m_Tables.ChestContainer().GetChestDecodeInfoByID(templateId),
                                 "chest", templateId);
    const int id = row ? NewId() : 0;
    if (id != 0) {
        // A bomb chest starts blocked and the others at 0. The record and the event are both given
        // this value, so server and client begin in the same state.
        const int state = row->m_type == kBombChest ? static_cast<int>(kStateBlocked) : 0;
        m_Entities[id] = {.m_Kind = EntityKind::Chest,
                          .m_TemplateId = templateId,
                          .m_Room = room,
                          .m_Pos = pos,
                          .m_Drop = row->m_rewardId,
                          .m_State = state};
        Emit(CSceneEventAddGameChest{{.m_iEntityID = id,
                                      .m_vPos = pos,
                                      .m_iTemplateID = templateId,
                                      .m_cState = static_cast<eStateDefine>(state)}});
    }
    return id;
}

int SoloRun::AddSceneObject(size_t room, int templateId, const Vector3& pos,
                            const std::string& drop, float attack) {
    const SceneObjectDesc* row =
        Known(room, m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(templateId),
              "scene object", templateId);
    const int id = row ? NewId() : 0;
    if (id != 0) {
        // HP is taken from the row as it is, without the minimum of 1 that monsters get. The
        // attack loses its fraction, so 2.7 is kept as 2, and a drop pool named by the placement
        // goes before the row's reward.
        m_Entities[id] = {.m_Kind = EntityKind::SceneObject,
                          .m_TemplateId = templateId,
                          .m_Hp = row->m_iHP,
                          .m_MaxHp = row->m_iHP,
                          .m_Room = room,
                          .m_Pos = pos,
                          .m_Attack = static_cast<int>(attack),
                          .m_Drop = drop.empty() ? row->m_rewardId : drop};
        Emit(CSceneEventAddSceneObject{
            {.m_iEntityID = id, .m_vPos = pos, .m_iTemplateID = templateId}});
    }
    return id;
}

int SoloRun::AddGeology(size_t room, int templateId, const Vector3& pos, float attack) {
    const GeologyDesc* row =
        Known(room, m_Tables.GeologyContianer().GetGeologyByID(templateId), "hazard", templateId);
    const int id = row ? NewId() : 0;
    if (id != 0) {
        // The attack is kept only in the record, cut to a whole number; the event does not carry
        // it. Partners and hazards from a random pool come with 0.
        m_Entities[id] = {.m_Kind = EntityKind::Geology,
                          .m_TemplateId = templateId,
                          .m_Room = room,
                          .m_Pos = pos,
                          .m_Attack = static_cast<int>(attack)};
        Emit(CSceneEventAddGameGeology{
            {.m_iEntityID = id, .m_vPos = pos, .m_iTemplateID = templateId}});
    }
    return id;
}

// From the shop's pool.
void SoloRun::AddShopGoods(size_t room) {
    const auto* pool = m_Tables.RewardContainer().GetRewardDescByID(Rules::kShopGoods);
    const Vector3 centre = Centre(room);
    for (int i = 0; i < Rules::kShopGoodsCount; ++i) {
        // Each place draws on its own from the same pool, so an item can appear twice. A draw that
        // is empty or not an item leaves a gap in the row, with no second try.
        const RewardDesc* pick = Pick(pool, m_Dice);
        if (pick && pick->m_type == "item") {
            // Spreads the goods along x around the centre, 0.6 apart: a count of 3 would give
            // -0.6, 0 and 0.6. An even count leans to the negative side, as 4 would run from -1.2
            // to 0.6. FloorNear then settles the final spot.
            const int fromMiddle = i - Rules::kShopGoodsCount / 2;
            const float offset = static_cast<float>(fromMiddle) * 0.6f;
            const Vector3 spot = FloorNear(room, centre + Vector3(offset, 0, 0));
            AddItem(room, ParseInt(pick->m_templateId).value_or(0), spot, true);
        }
    }
}

}  // namespace lodestep::devserver
