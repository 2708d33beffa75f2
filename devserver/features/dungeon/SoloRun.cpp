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
      m_Runner(runner),
      m_Hp(std::max(1, runner.m_Attributes.m_MaxHp)),
      m_MaxHp(m_Hp),
      m_Gold(runner.m_Gold),
      m_Bombs(runner.m_Bombs),
      m_Keys(runner.m_Keys),
      m_RepentCost(Rules::kFirstRepentCost) {
    if (runner.m_PetTemplateId != 0) {
        m_PetId = NewId();
        m_Entities[m_PetId] = {.m_Kind = EntityKind::Pet, .m_TemplateId = runner.m_PetTemplateId};
    }
}

void SoloRun::SetCounts(int gold, int bombs, int keys) {
    m_CountsChanged = m_CountsChanged || gold != m_Gold || bombs != m_Bombs || keys != m_Keys;
    m_Gold = std::max(gold, 0);
    m_Bombs = std::max(bombs, 0);
    m_Keys = std::max(keys, 0);
}

NotifyStartLoadScene SoloRun::StartLoad() const {
    NotifyStartLoadScene load{.m_iSceneType = m_Stage.m_Kind,
                              .m_iSceneMode = kSoloSceneMode,
                              .m_iChapterID = m_Stage.m_Chapter,
                              .m_iMapIndex = m_Stage.m_Index,
                              .m_iGold = m_Gold,
                              .m_iKey = m_Keys,
                              .m_iBomb = m_Bombs,
                              .m_listPotion = m_Potions,
                              .m_listRelic = m_Relics,
                              .m_listCurse = m_Curses};
    for (const LaidRoom& room : m_Rooms) {
        load.m_listGamePlay.push_back(room.m_Base);
    }
    return load;
}

GameEntity SoloRun::RoleEntity(const Vector3& pos, eDoorFace facing) const {
    return {.m_iEntityID = m_Runner.m_Id,
            .m_iUin = m_Runner.m_Uin,
            .m_strName = m_Runner.m_Name,
            .m_iTotalHP = m_MaxHp,
            .m_iCurHP = m_Hp,
            .m_vPos = pos,
            .m_cFacing = static_cast<int>(facing),
            .m_iTemplateID = m_Runner.m_TemplateId,
            .m_fMoveSpeed = Rules::kMoveSpeed,
            .m_fThrowGravity = Rules::kThrowGravity,
            .m_fThrowSpeed = Rules::kThrowSpeed,
            .m_shPetObjectID = m_PetId,
            .m_shPetTemplateID = m_PetId != 0 ? m_Runner.m_PetTemplateId : 0};
}

NotifyEnterScene SoloRun::Enter() {
    const GameEntity role = RoleEntity(FloorNear(0, Centre(0)), eDoorFace::Back);
    m_Loaded = true;
    Fill(0);
    return {m_SceneId, m_Runner.m_TemplateId, {role}};
}

// ---- Filling a room ----

void SoloRun::Fill(size_t room) {
    if (m_Filled[room]) {
        return;
    }
    m_Filled[room] = true;
    const GamePlayDesc& row = *m_Rooms[room].m_Row;
    for (const GamePlayDesc::Monster& monster : row.m_MonsterList) {
        AddMonster(room, monster.m_id, ToWorld(room, monster.m_pos));
    }
    const bool isShop = m_Rooms[room].m_Base.m_iRoomType == eRoomType::ShopRoom;
    for (const GamePlayDesc::Item& item : row.m_ItemList) {
        AddItem(room, item.m_id, ToWorld(room, item.m_pos), isShop);
    }
    if (isShop && row.m_ItemList.empty()) {
        AddShopGoods(room);
    }
    for (const GamePlayDesc::Chest& chest : row.m_ChestList) {
        AddChest(room, chest.m_id, ToWorld(room, chest.m_pos));
    }
    for (const GamePlayDesc::SceneObject& object : row.m_SceneObjectList) {
        const int id = AddSceneObject(room, row, object.m_id, ToWorld(room, object.m_pos),
                                      object.m_dropID, object.m_attack);
        if (id != 0 && !object.m_Directions.empty()) {
            CSceneEventSetWayPoints way{id};
            for (const Vector2 point : object.m_Directions) {
                way.m_aWayPoints.push_back(ToWorld(room, point));
            }
            Emit(way);
        }
    }
    for (const GamePlayDesc::Geology& geology : row.m_GeologyList) {
        const int id =
            AddGeology(room, geology.m_id, ToWorld(room, geology.m_pos), geology.m_attack);
        for (const GamePlayDesc::ParterInfo& partner : geology.m_ParterInfoList) {
            const int partnerId = AddGeology(room, partner.m_id, ToWorld(room, partner.m_pos), 0);
            if (id != 0 && partnerId != 0) {
                Emit(CSceneEventAddPartner{id, partnerId});
            }
        }
    }
    for (const GamePlayDesc::Random& slot : row.m_RandomList) {
        AddFromPool(room, slot.m_id, ToWorld(room, slot.m_pos));
    }
    OnFilled(room);
}

// The doors close until the room's monsters are dead.
void SoloRun::OnFilled(size_t room) {
    CloseUntilCleared(room);
}

Vector3 SoloRun::SpawnSpotOf(size_t room, int) const {
    return FloorNear(room, Centre(room));
}

int SoloRun::AddMonster(size_t room, int templateId, const Vector3& pos) {
    const MonsterDesc* row = MonsterRowFor(room, templateId);
    const int id = row ? NewId() : 0;
    if (row && id != 0) {
        const int hp = std::max(1, row->m_iHP);
        m_Entities[id] = {.m_Kind = EntityKind::Monster,
                          .m_TemplateId = templateId,
                          .m_Hp = hp,
                          .m_MaxHp = hp,
                          .m_Room = room,
                          .m_Pos = pos};
        Emit(CSceneEventAddMonster{
            {.m_iEntityID = id, .m_iTotalHP = hp, .m_vPos = pos, .m_iTemplateID = templateId}});
    }
    return id;
}

int SoloRun::AddItem(size_t room, int templateId, const Vector3& pos, bool asGoods) {
    const ItemDesc* row = m_Tables.ItemContainer().GetItemData(templateId);
    const int id = row ? NewId() : 0;
    if (!row) {
        Log::Warning("Room layout {} places unknown item {}", m_Rooms[room].m_Row->m_id,
                     templateId);
    } else if (id != 0 && asGoods) {
        m_Entities[id] = {.m_Kind = EntityKind::Goods,
                          .m_TemplateId = templateId,
                          .m_Room = room,
                          .m_Pos = pos,
                          .m_Price = PriceOf(*row)};
        Emit(CSceneEventAddGoods{{id, pos, templateId, PriceOf(*row)}});
    } else if (id != 0) {
        m_Entities[id] = {
            .m_Kind = EntityKind::Item, .m_TemplateId = templateId, .m_Room = room, .m_Pos = pos};
        Emit(ItemOnFloor(id, *row, pos));
    }
    return id;
}

int SoloRun::AddChest(size_t room, int templateId, const Vector3& pos) {
    const ChestDesc* row = m_Tables.ChestContainer().GetChestDecodeInfoByID(templateId);
    const int id = row ? NewId() : 0;
    if (!row) {
        Log::Warning("Room layout {} places unknown chest {}", m_Rooms[room].m_Row->m_id,
                     templateId);
    } else if (id != 0) {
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

int SoloRun::AddSceneObject(size_t room, const GamePlayDesc& layout, int templateId,
                            const Vector3& pos, const std::string& drop, float attack) {
    const SceneObjectDesc* row = m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(templateId);
    const int id = row ? NewId() : 0;
    if (!row) {
        Log::Warning("Room layout {} places unknown scene object {}", layout.m_id, templateId);
    } else if (id != 0) {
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
    const GeologyDesc* row = m_Tables.GeologyContianer().GetGeologyByID(templateId);
    const int id = row ? NewId() : 0;
    if (!row) {
        Log::Warning("Room layout {} places unknown hazard {}", m_Rooms[room].m_Row->m_id,
                     templateId);
    } else if (id != 0) {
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

void SoloRun::AddFromPool(size_t room, const std::string& pool, const Vector3& pos) {
    const RandomDesc* pick = Pick(m_Tables.RandomContainer().GetRandomInfoByID(pool), m_Dice);
    if (!pick) {
        Log::Warning("Room layout {} names the empty or unknown random pool \"{}\"",
                     m_Rooms[room].m_Row->m_id, pool);
        return;
    }
    const int templateId = ParseInt(pick->m_templateId).value_or(0);
    const std::string_view table = pick->m_type;
    if (table == "monster") {
        AddMonster(room, templateId, pos);
    } else if (table == "chest") {
        AddChest(room, templateId, pos);
    } else if (table == "sceneObject") {
        AddSceneObject(room, *m_Rooms[room].m_Row, templateId, pos, "", 0);
    } else if (table == "geology") {
        AddGeology(room, templateId, pos, 0);
    } else if (templateId != 0) {
        AddItem(room, templateId, pos, m_Rooms[room].m_Base.m_iRoomType == eRoomType::ShopRoom);
    }
}

// A shop whose layout shows no goods of its own lays out some from the shop's pool.
void SoloRun::AddShopGoods(size_t room) {
    const auto* pool = m_Tables.RewardContainer().GetRewardDescByID(Rules::kShopGoods);
    const Vector3 centre =
        ToWorld(room, {kCellSide * (kRoomColumns - 1) / 2.0f, kCellSide * (kRoomRows - 1) / 2.0f});
    for (int i = 0; i < Rules::kShopGoodsCount; ++i) {
        const RewardDesc* pick = Pick(pool, m_Dice);
        if (pick && pick->m_type == "item") {
            const float offset = static_cast<float>(i - Rules::kShopGoodsCount / 2) * 0.6f;
            const Vector3 spot = FloorNear(room, centre + Vector3(offset, 0, 0));
            AddItem(room, ParseInt(pick->m_templateId).value_or(0), spot, true);
        }
    }
}

}  // namespace lodestep::devserver
