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
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {
namespace {

constexpr int kLastId = 19999;
constexpr int kMeleeSkill = 1;
constexpr int kThrowSkill = 2;
// How far inside a room the role lands after crossing, and at least stands.
constexpr float kEntryDepth = 0.5f;
constexpr float kInnerMargin = 0.3f;
constexpr float kFallDownDelay = 0.6f;
constexpr float kTossSpeed = 0.6f;
constexpr int kPermille = 1000;
constexpr int kPercent = 100;

// Chest types: 0 opens freely, 1 takes a key, 2 only a bomb breaks.
constexpr int kKeyChest = 1;
constexpr int kBombChest = 2;
// Hardness: 1 gives way to any blow, 2 to bombs only.
constexpr int kSoftObject = 1;
constexpr int kBombableObject = 2;

constexpr int kDefaultBomb = 1014;
// A relic that swaps the role's bomb, and the bomb it gives.
constexpr std::array<std::pair<int, int>, 3> kBombRelics{
    {{1025, 1038}, {1047, 1039}, {1048, 1040}}};

bool IsBombTemplate(int templateId) {
    return templateId == kDefaultBomb ||
           std::any_of(kBombRelics.begin(), kBombRelics.end(),
                       [&](const auto& relic) { return relic.second == templateId; });
}

Vector3 OnFloor(Vector2 pos) {
    return {pos.x, 0.0f, pos.y};
}

// The row of a weighted pool that a roll picks; null for an empty or weightless pool.
template <class Row>
const Row* Pick(const RowList<Row>* rows, const Dice& dice) {
    if (!rows) {
        return nullptr;
    }
    int total = 0;
    for (const Row* row : *rows) {
        total += std::max(row->m_weight, 0);
    }
    if (total <= 0) {
        return nullptr;
    }
    int roll = dice(1, total);
    for (const Row* row : *rows) {
        roll -= std::max(row->m_weight, 0);
        if (roll <= 0) {
            return row;
        }
    }
    return nullptr;
}

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

int PriceOf(const ItemDesc& row) {
    return std::max(0, ParseInt(row.m_price).value_or(0));
}

}  // namespace

SoloRun::SoloRun(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
                 const Runner& runner, std::vector<LaidRoom> rooms, int firstFreeId)
    : m_Tables(tables),
      m_Dice(std::move(dice)),
      m_SceneId(sceneId),
      m_Stage(stage),
      m_Runner(runner),
      m_Rooms(std::move(rooms)),
      m_Filled(m_Rooms.size(), false),
      m_Cleared(m_Rooms.size(), false),
      m_NextId(firstFreeId),
      m_Hp(std::max(1, runner.m_Attributes.m_MaxHp)),
      m_MaxHp(m_Hp),
      m_Gold(runner.m_Gold),
      m_Bombs(runner.m_Bombs),
      m_Keys(runner.m_Keys),
      m_RepentCost(Rules::kFirstRepentCost) {
    std::vector<GamePlayBase> bases;
    for (const LaidRoom& room : m_Rooms) {
        bases.push_back(room.m_Base);
    }
    m_Grid.Initialize(bases, tables.TerrainContainer());
    if (runner.m_PetTemplateId != 0) {
        m_PetId = NewId();
        m_Entities[m_PetId] = {.m_Kind = EntityKind::Pet, .m_TemplateId = runner.m_PetTemplateId};
    }
}

int SoloRun::NewId() {
    if (m_NextId > kLastId) {
        Log::Warning("Run {} has used up its object ids", m_SceneId);
        return 0;
    }
    return m_NextId++;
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

NotifyEnterScene SoloRun::Enter() {
    const Vector3 centre =
        ToWorld(0, {kCellSide * (kRoomColumns - 1) / 2.0f, kCellSide * (kRoomRows - 1) / 2.0f});
    const GameEntity role{.m_iEntityID = m_Runner.m_Id,
                          .m_iUin = m_Runner.m_Uin,
                          .m_strName = m_Runner.m_Name,
                          .m_iTotalHP = m_MaxHp,
                          .m_iCurHP = m_Hp,
                          .m_vPos = FloorNear(0, centre),
                          .m_cFacing = static_cast<int>(eDoorFace::Back),
                          .m_iTemplateID = m_Runner.m_TemplateId,
                          .m_fMoveSpeed = Rules::kMoveSpeed,
                          .m_fThrowGravity = Rules::kThrowGravity,
                          .m_fThrowSpeed = Rules::kThrowSpeed,
                          .m_shPetObjectID = m_PetId,
                          .m_shPetTemplateID = m_PetId != 0 ? m_Runner.m_PetTemplateId : 0};
    m_Loaded = true;
    Fill(0);
    return {m_SceneId, m_Runner.m_TemplateId, {role}};
}

Vector3 SoloRun::ToWorld(size_t room, Vector2 local) const {
    return OnFloor(m_Rooms[room].m_Base.m_vecMinPos + local);
}

Vector3 SoloRun::Centre(size_t room) const {
    return ToWorld(room, kCellSide * Vector2(kRoomColumns - 1, kRoomRows - 1) / 2.0f);
}

// The floor cell nearest to `near` that lies well inside the room; `near` itself where the room
// has no floor at all.
Vector3 SoloRun::FloorNear(size_t room, Vector3 near) const {
    const Vector2 min = m_Rooms[room].m_Base.m_vecMinPos;
    std::optional<Vector3> best;
    float bestDistance = 0;
    for (int row = 0; row < kRoomRows; ++row) {
        for (int column = 0; column < kRoomColumns; ++column) {
            const Vector3 cell = OnFloor(min + kCellSide * Vector2(column, row));
            const Vector2 local = Vector2(cell.x, cell.z) - min + Vector2(kCellSide / 2);
            const bool isInner = local.x >= kInnerMargin && local.y >= kInnerMargin &&
                                 local.x <= kCellSide * kRoomColumns - kInnerMargin &&
                                 local.y <= kCellSide * kRoomRows - kInnerMargin;
            if (!isInner || m_Grid.GetBaseHeight(cell.x, cell.z) != 0.0f) {
                continue;
            }
            const float distance = glm::distance(cell, near);
            if (!best || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    return best.value_or(near);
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
    CheckCleared(room);
    if (!m_Cleared[room]) {
        SetDoors(room, eDoorState::Opened, eDoorState::Closed);
    }
}

int SoloRun::AddMonster(size_t room, int templateId, const Vector3& pos) {
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(templateId);
    const int id = row ? NewId() : 0;
    if (!row) {
        Log::Warning("Room layout {} places unknown monster {}", m_Rooms[room].m_Row->m_id,
                     templateId);
    } else if (id != 0) {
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
        const bool isGold = row->m_type == eItemType::Gold;
        Emit(CSceneEventAddGameItem{{.m_iEntityID = id,
                                     .m_vPos = pos,
                                     .m_iTemplateID = templateId,
                                     .m_shOwnerID = kNoEntity,
                                     .m_fLifeTime = isGold ? Rules::kGoldLifeTime : 0.0f}});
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

// ---- Doors ----

void SoloRun::SetPassage(const Passage& passage, eDoorState state) {
    for (const int door : {passage.m_Door, passage.m_OtherDoor}) {
        Emit(CSceneEventUpdateDoor{door, state});
    }
    for (LaidRoom& room : m_Rooms) {
        for (stGameDoor& door : room.m_Base.m_ListGameDoors) {
            if (door.m_iEntityID == passage.m_Door || door.m_iEntityID == passage.m_OtherDoor) {
                door.m_cState = state;
            }
        }
    }
}

// Each passage of the room whose door is in state `from`.
void SoloRun::SetDoors(size_t room, eDoorState from, eDoorState to) {
    for (const Passage& passage : m_Rooms[room].m_Passages) {
        const auto& doors = m_Rooms[room].m_Base.m_ListGameDoors;
        const auto door = std::find_if(doors.begin(), doors.end(), [&](const stGameDoor& d) {
            return d.m_iEntityID == passage.m_Door;
        });
        if (door != doors.end() && door->m_cState == from) {
            SetPassage(passage, to);
        }
    }
}

// What no blow harms; a room does not wait for it.
bool SoloRun::IsInvincible(const RunEntity& monster) const {
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(monster.m_TemplateId);
    return row && row->m_isInvincible;
}

void SoloRun::CheckCleared(size_t room) {
    if (m_Cleared[room]) {
        return;
    }
    for (const auto& [id, entity] : m_Entities) {
        if (entity.m_Kind == EntityKind::Monster && entity.m_Room == room && entity.m_Hp > 0 &&
            !IsInvincible(entity)) {
            return;
        }
    }
    m_Cleared[room] = true;
    if (!m_Filled[room]) {
        return;
    }
    SetDoors(room, eDoorState::Closed, eDoorState::Opened);
    // The boss's loot falls where its room's layout says.
    if (m_Rooms[room].m_Base.m_iRoomType == eRoomType::BossRoom) {
        const GamePlayDesc& layout = *m_Rooms[room].m_Row;
        Drop(layout.m_dropID, room, ToWorld(room, layout.m_dropPos));
    }
}

// ---- Solo actions ----

void SoloRun::Track(int id, EntityKind kind, int templateId, int host) {
    if (id == 0 || m_Entities.contains(id)) {
        return;
    }
    const auto hostEntity = m_Entities.find(host);
    const size_t room = hostEntity != m_Entities.end() ? hostEntity->second.m_Room : m_Current;
    RunEntity entity{.m_Kind = kind, .m_TemplateId = templateId, .m_Room = room, .m_Host = host};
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
    const auto forget = [this](int id) { m_Entities.erase(id); };
    std::visit(
        Overloaded{
            [&](const CSoloSceneAddBullet& a) {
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
                const bool isBomb = IsBombTemplate(a.m_shTemplateID);
                Track(a.m_shEntityID, isBomb ? EntityKind::Bomb : EntityKind::Monster,
                      a.m_shTemplateID, a.m_shHostID);
            },
            [&](const CSoloSceneItemOnGround& a) {
                if (const auto found = m_Entities.find(a.m_shEntityID); found != m_Entities.end()) {
                    found->second.m_Pos = a.m_vPos;
                }
            },
            [&](const CSoloSceneEntityDetonate& a) {
                const auto found = m_Entities.find(a.m_shEntityID);
                if (found != m_Entities.end() && found->second.m_Kind == EntityKind::SceneObject) {
                    Drop(found->second.m_Drop, found->second.m_Room, found->second.m_Pos);
                }
                forget(a.m_shEntityID);
            },
            [&](const CSoloSceneAddBuffer& a) { AddBuff(a.m_shDstEntityID, a.m_shBuffID); },
            [&](const CSoloSceneRemoveBuffer& a) { RemoveBuff(a.m_shDstEntityID, a.m_shBuffID); },
            [&](const CSoloSceneDeleteChest& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneDeleteItem& a) { forget(a.m_shEntityID); },
            [&](const CSoloSceneSpawnSceneObject& a) {
                const Vector3 spot = FloorNear(m_Current, Centre(m_Current));
                AddSceneObject(m_Current, *m_Rooms[m_Current].m_Row, a.m_shTemplateID, spot, "", 0);
            },
            // The run has no revivals: a dead role stays dead.
            [&](const CSoloSceneRevive&) {},
            // The loss itself is the feature's, which sends the balance.
            [&](const CSoloSceneGameBalance&) {},
            [&](const CSoloSceneJumpLand&) {},
            [&](const CSoloSceneCastSkill& a) {
                if (a.m_shBombEntityID == kNoEntity || a.m_shBombEntityID == 0) {
                    return;
                }
                int bomb = kDefaultBomb;
                for (const auto& [relic, template_] : kBombRelics) {
                    if (std::find(m_Relics.begin(), m_Relics.end(), relic) != m_Relics.end()) {
                        bomb = template_;
                    }
                }
                Track(a.m_shBombEntityID, EntityKind::Bomb, bomb, m_Runner.m_Id);
                SetCounts(m_Gold, m_Bombs - 1, m_Keys);
            },
            [&](const CSoloSceneCondDrop&) {
                const GamePlayDesc& row = *m_Rooms[m_Current].m_Row;
                Drop(row.m_dropID, m_Current, ToWorld(m_Current, row.m_dropPos));
            },
            [&](const CSoloSceneRelicAttack& a) {
                TakeDamage(
                    {kMeleeSkill, m_Runner.m_Id, a.m_vSrcPos, a.m_shDstEntityID, a.m_vDstPos});
            },
            [&](const CSoloSceneMonsterTreat& a) {
                const int target =
                    a.m_shDstEntityID == kNoEntity ? a.m_shSrcEntityID : a.m_shDstEntityID;
                const auto found = m_Entities.find(target);
                if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Monster ||
                    found->second.m_Hp <= 0) {
                    return;
                }
                RunEntity& monster = found->second;
                const int gain =
                    std::min(monster.m_MaxHp - monster.m_Hp,
                             std::max(1, monster.m_MaxHp * Rules::kTreatPercent / kPercent));
                monster.m_Hp += gain;
                Emit(CSceneEventUpdateHP{target, gain, monster.m_Hp, eDamageType::HPRecover});
            },
        },
        action);
}

bool SoloRun::IsRoleSource(int id) const {
    if (id == m_Runner.m_Id || id == m_PetId ||
        id == static_cast<int16_t>(m_Runner.m_Id + kBoomerangIDOffset)) {
        return true;
    }
    const auto found = m_Entities.find(id);
    return found != m_Entities.end() && found->second.m_Host == m_Runner.m_Id;
}

int SoloRun::RoleDamage(int skillId, int source) {
    const Attributes& attributes = m_Runner.m_Attributes;
    const auto found = m_Entities.find(source);
    const bool isBomb = found != m_Entities.end() && found->second.m_Kind == EntityKind::Bomb;
    const bool isThrow = skillId == kThrowSkill ||
                         source == static_cast<int16_t>(m_Runner.m_Id + kBoomerangIDOffset) ||
                         (found != m_Entities.end() && found->second.m_Kind == EntityKind::Bullet);
    int damage = isBomb ? attributes.m_Bomb : isThrow ? attributes.m_Throw : attributes.m_Melee;
    if (attributes.m_Crit > 0 && m_Dice(1, kPermille) <= attributes.m_Crit) {
        damage += damage * attributes.m_CritHurt / kPermille;
    }
    return std::max(1, damage);
}

// What a blow of anything but the role takes.
int SoloRun::DamageFrom(int source) const {
    auto found = m_Entities.find(source);
    if (found != m_Entities.end() && found->second.m_Kind == EntityKind::Bullet) {
        found = m_Entities.find(found->second.m_Host);
    }
    if (found == m_Entities.end()) {
        return Rules::kPlainDamage;
    }
    const RunEntity& entity = found->second;
    switch (entity.m_Kind) {
        case EntityKind::Monster:
            return Clamp(entity.m_MaxHp / Rules::kMonsterHpPerDamage, Rules::kFewestMonsterDamage,
                         Rules::kMostMonsterDamage);
        case EntityKind::Geology: {
            const GeologyDesc* row =
                m_Tables.GeologyContianer().GetGeologyByID(entity.m_TemplateId);
            const int attack = entity.m_Attack > 0 ? entity.m_Attack : row ? row->m_iAttack : 0;
            return attack > 0 ? attack : Rules::kPlainDamage;
        }
        case EntityKind::SceneObject: {
            const SceneObjectDesc* row =
                m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(entity.m_TemplateId);
            const int attack = entity.m_Attack > 0 ? entity.m_Attack : row ? row->m_iAttack : 0;
            return attack > 0 ? attack : Rules::kPlainDamage;
        }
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
        if (row && (row->m_iType == eGeologyType::Fire || row->m_strBuffID == "fire")) {
            return eDamageType::Fire;
        }
    }
    return eDamageType::Normal;
}

void SoloRun::TakeDamage(const CSoloSceneTakeDamage& hit) {
    const int target = hit.m_shDstEntityID;
    const int source = hit.m_shSrcEntityID;
    if (target == m_Runner.m_Id) {
        if (m_Hp > 0 && !IsRoleSource(source)) {
            ++m_Hits;
            HurtRole(DamageFrom(source), DamageTypeOf(source));
        }
        return;
    }
    const auto found = m_Entities.find(target);
    if (found == m_Entities.end()) {
        HitDoor(target, source);
        return;
    }
    RunEntity& entity = found->second;
    switch (entity.m_Kind) {
        case EntityKind::Monster:
            if (entity.m_Hp > 0 && !IsInvincible(entity)) {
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
            if (entity.m_State == static_cast<int>(kStateBlocked) && byBomb) {
                entity.m_State = static_cast<int>(kStateOpened);
                Emit(CSceneEventUpdateState{target, kStateOpened});
                Drop(entity.m_Drop, entity.m_Room, entity.m_Pos);
            }
            break;
        }
        case EntityKind::Item: {
            const ItemDesc* row = m_Tables.ItemContainer().GetItemData(entity.m_TemplateId);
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
    amount = std::min(amount, m_Hp);
    m_Hp -= amount;
    Emit(CSceneEventUpdateHP{m_Runner.m_Id, -amount, m_Hp, type});
    if (m_Hp == 0) {
        Emit(CSceneEventUpdateState{m_Runner.m_Id, eStateDefine::DEATH});
    }
}

void SoloRun::Heal(int amount) {
    amount = std::clamp(amount, 0, m_MaxHp - m_Hp);
    m_Hp += amount;
    Emit(CSceneEventUpdateHP{m_Runner.m_Id, amount, m_Hp, eDamageType::HPRecover});
}

void SoloRun::Hurt(int id, RunEntity& target, int amount, eDamageType type) {
    amount = std::min(amount, target.m_Hp);
    target.m_Hp -= amount;
    Emit(CSceneEventUpdateHP{id, -amount, target.m_Hp, type});
    if (target.m_Hp == 0) {
        Kill(id, target);
    }
}

// The view removes what dies by itself; the ledger keeps the dead monster so that its id is not
// reused and later hits on it are ignored.
void SoloRun::Kill(int id, RunEntity& target) {
    Emit(CSceneEventUpdateState{id, eStateDefine::DEATH});
    ++m_Kills;
    if (m_Rooms[target.m_Room].m_Base.m_iRoomType != eRoomType::BossRoom) {
        Drop(std::string(Rules::kMonsterDrop), target.m_Room, target.m_Pos);
    }
    CheckCleared(target.m_Room);
}

void SoloRun::HitObject(int id, RunEntity& object, int source) {
    const SceneObjectDesc* row =
        m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(object.m_TemplateId);
    if (!row || object.m_State == static_cast<int>(eStateDefine::DEATH)) {
        return;
    }
    if (row->m_iType == eSceneObjectType::Torch) {
        if (object.m_State != static_cast<int>(eStateDefine::ATTACK)) {
            object.m_State = static_cast<int>(eStateDefine::ATTACK);
            Emit(CSceneEventUpdateState{id, eStateDefine::ATTACK});
        }
        return;
    }
    const auto by = m_Entities.find(source);
    const bool byBomb = by != m_Entities.end() && by->second.m_Kind == EntityKind::Bomb;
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
            const eDoorState state = room.m_Base.m_ListGameDoors[i].m_cState;
            if (passage.m_Door == id && (state == eDoorState::Hided || state == eDoorState::Tips)) {
                SetPassage(passage, eDoorState::Destory);
                return;
            }
        }
    }
}

void SoloRun::Drop(const std::string& pool, size_t room, const Vector3& pos) {
    if (pool.empty()) {
        return;
    }
    const RewardDesc* pick = Pick(m_Tables.RewardContainer().GetRewardDescByID(pool), m_Dice);
    if (!pick || pick->m_type != "item") {
        return;
    }
    const int templateId = ParseInt(pick->m_templateId).value_or(0);
    for (int i = 0; i < std::max(1, pick->m_rewardCount); ++i) {
        const int id = AddItem(room, templateId, FloorNear(room, pos), false);
        if (id != 0) {
            const float angle = static_cast<float>(m_Dice(0, 359)) * 3.14159265f / 180.0f;
            Emit(CSceneEventAddForce{id,
                                     kTossSpeed * Vector3(std::cos(angle), 1.0f, std::sin(angle))});
        }
    }
}

void SoloRun::FallIntoPit(int id, const Vector3& pos) {
    if (id == m_Runner.m_Id) {
        if (m_Hp <= 0) {
            return;
        }
        Emit(CSceneEventFallIntoPit{id, pos});
        ++m_Hits;
        HurtRole(Rules::kPitDamage, eDamageType::Normal);
        m_Falls.push_back({FloorNear(m_Current, pos), kFallDownDelay});
        return;
    }
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() ||
        (found->second.m_Kind != EntityKind::Monster && found->second.m_Kind != EntityKind::Item)) {
        return;
    }
    Emit(CSceneEventFallIntoPit{id, pos});
    const size_t room = found->second.m_Room;
    if (found->second.m_Kind == EntityKind::Monster && found->second.m_Hp > 0) {
        found->second.m_Hp = 0;
        ++m_Kills;
        CheckCleared(room);
    } else if (found->second.m_Kind == EntityKind::Item) {
        m_Entities.erase(found);
    }
}

void SoloRun::Transmit(int64_t roomKey) {
    int x = 0;
    int z = 0;
    CGameCommon::parse_int64_key(roomKey, x, z);
    for (const Passage& passage : m_Rooms[m_Current].m_Passages) {
        const LaidRoom& next = m_Rooms[passage.m_Room];
        if (next.m_Base.m_iPosX != x || next.m_Base.m_iPosZ != z) {
            continue;
        }
        const auto door =
            std::find_if(next.m_Base.m_ListGameDoors.begin(), next.m_Base.m_ListGameDoors.end(),
                         [&](const stGameDoor& d) { return d.m_iEntityID == passage.m_OtherDoor; });
        const bool isOpen =
            door != next.m_Base.m_ListGameDoors.end() &&
            (door->m_cState == eDoorState::Opened || door->m_cState == eDoorState::Destory);
        if (!isOpen) {
            Log::Info("Run {}: no open way from room {} to ({}, {})", m_SceneId, m_Current, x, z);
            return;
        }
        // In through the door, well clear of the border.
        const Vector2 inward =
            Vector2(m_Rooms[m_Current].m_Base.m_iPosX - x, m_Rooms[m_Current].m_Base.m_iPosZ - z) *
            -1.0f;
        const Vector3 entry = door->m_vPos + kEntryDepth * Vector3(inward.x, 0, inward.y);
        m_Current = passage.m_Room;
        Emit(CSceneEventTransmit{m_Runner.m_Id, FloorNear(m_Current, entry)});
        Fill(m_Current);
        return;
    }
    Log::Info("Run {}: room ({}, {}) is no neighbour of room {}", m_SceneId, x, z, m_Current);
}

// The time of the first buff row with that look, or the rules' time.
float SoloRun::SecondsOf(eBufferResID look) const {
    for (const BufferDesc& row : m_Tables.BufferContainer().Rows()) {
        const float seconds = ParseFloat(row.m_durTime).value_or(0.0f);
        if (ParseInt(row.m_res) == static_cast<int>(look) && seconds > 0) {
            return seconds;
        }
    }
    return Rules::kBuffSeconds;
}

void SoloRun::AddBuff(int entity, eBufferResID look) {
    for (const Buff& buff : m_Buffs) {
        if (buff.m_Entity == entity && buff.m_Look == look) {
            return;
        }
    }
    const float seconds = SecondsOf(look);
    m_Buffs.push_back({entity, look, seconds});
    Emit(CSceneEventAddBuffer{entity, look});
    if (entity == m_Runner.m_Id) {
        Emit(CSceneEventShowBuffer{entity, look, 1, seconds});
    }
}

void SoloRun::RemoveBuff(int entity, eBufferResID look) {
    const auto removed = std::erase_if(
        m_Buffs, [&](const Buff& buff) { return buff.m_Entity == entity && buff.m_Look == look; });
    if (removed > 0) {
        Emit(CSceneEventDeleteBuffer{entity, look});
    }
}

void SoloRun::Tick(float seconds) {
    if (!m_Loaded || m_Over) {
        return;
    }
    m_Seconds += seconds;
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
            Emit(CSceneEventFallDown{m_Runner.m_Id, fall.m_Pos, static_cast<int>(eDoorFace::Back)});
        }
    }
    std::erase_if(m_Falls, [](const PendingFall& fall) { return fall.m_Left <= 0; });
}

// ---- Requests ----

void SoloRun::GiveItem(const ItemDesc& row, int id) {
    std::vector<GoldShare> gold;
    if (row.m_type == eItemType::Gold) {
        gold.push_back({m_Runner.m_Id, CountOf(row, MoneyType::Gold)});
    }
    Emit(CSceneEventPickUpItem{id, static_cast<int>(row.m_type), gold});
    switch (row.m_type) {
        case eItemType::Potion:
            return GivePotion(row.m_id);
        case eItemType::Relic:
            return GiveRelic(row.m_id);
        case eItemType::Curse:
            return GiveCurse(row.m_id);
        default:
            return Consume(row);
    }
}

// An item's buff row says what taking it does: money of a kind, or healing.
const BufferDesc* SoloRun::BuffOf(const ItemDesc& row) const {
    return m_Tables.BufferContainer().GetBufferDescByStrId(row.m_strBuff + "1");
}

int SoloRun::CountOf(const ItemDesc& row, MoneyType type) const {
    const BufferDesc* buff = BuffOf(row);
    if (!buff || buff->m_effect1 != "money" ||
        ParseInt(buff->m_param1_1).value_or(0) != static_cast<int>(type)) {
        return 0;
    }
    return std::max(0, ParseInt(buff->m_param1_2).value_or(0));
}

void SoloRun::Consume(const ItemDesc& row) {
    const BufferDesc* buff = BuffOf(row);
    if (buff && buff->m_effect1 == "heal" && buff->m_type == "instant") {
        Heal(ParseInt(buff->m_param1_1).value_or(0));
    }
    SetCounts(m_Gold + CountOf(row, MoneyType::Gold), m_Bombs + CountOf(row, MoneyType::Bomb),
              m_Keys + CountOf(row, MoneyType::Key));
}

void SoloRun::GivePotion(int potionId) {
    m_Potions.push_back(potionId);
    Emit(CSceneEventAddPotion{m_Runner.m_Id, potionId});
}

void SoloRun::GiveRelic(int relicId) {
    m_Relics.push_back(relicId);
    Emit(CSceneEventAddRelic{m_Runner.m_Id, relicId, 1});
}

void SoloRun::GiveCurse(int curseId) {
    m_Curses.push_back(curseId);
    Emit(CSceneEventAddCurse{m_Runner.m_Id, curseId});
}

// No distance is checked: the fetching pet brings items from afar.
std::vector<int> SoloRun::PickUp(const std::vector<int>& ids) {
    std::vector<int> taken;
    if (m_Over || m_Hp <= 0) {
        return taken;
    }
    for (const int id : ids) {
        const auto found = m_Entities.find(id);
        if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Item) {
            continue;
        }
        const ItemDesc* row = m_Tables.ItemContainer().GetItemData(found->second.m_TemplateId);
        m_Entities.erase(found);
        if (row) {
            GiveItem(*row, id);
            taken.push_back(id);
        }
    }
    return taken;
}

std::optional<std::string> SoloRun::OpenChest(int id) {
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Chest ||
        found->second.m_State != 0) {
        return "宝箱打不开";
    }
    RunEntity& chest = found->second;
    const ChestDesc* row = m_Tables.ChestContainer().GetChestDecodeInfoByID(chest.m_TemplateId);
    const bool needsKey = row && row->m_type == kKeyChest;
    if (needsKey && m_Keys < 1) {
        return "钥匙不足";
    }
    if (needsKey) {
        SetCounts(m_Gold, m_Bombs, m_Keys - 1);
    }
    chest.m_State = static_cast<int>(kStateOpened);
    Emit(CSceneEventUpdateState{id, kStateOpened});
    Drop(chest.m_Drop, chest.m_Room, chest.m_Pos);
    return std::nullopt;
}

std::optional<std::string> SoloRun::OpenDoor(int id) {
    for (const LaidRoom& room : m_Rooms) {
        for (size_t i = 0; i < room.m_Passages.size(); ++i) {
            if (room.m_Passages[i].m_Door != id) {
                continue;
            }
            if (room.m_Base.m_ListGameDoors[i].m_cState != eDoorState::Locked) {
                return "这扇门不用钥匙";
            }
            if (m_Keys < 1) {
                return "钥匙不足";
            }
            SetCounts(m_Gold, m_Bombs, m_Keys - 1);
            SetPassage(room.m_Passages[i], eDoorState::Opened);
            return std::nullopt;
        }
    }
    return "没有这扇门";
}

std::optional<std::string> SoloRun::OpenIronWall(int id) {
    const auto found = m_Entities.find(id);
    const SceneObjectDesc* row =
        found == m_Entities.end()
            ? nullptr
            : m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(found->second.m_TemplateId);
    if (!row || found->second.m_Kind != EntityKind::SceneObject ||
        row->m_iType != eSceneObjectType::LockedIronWall || found->second.m_State != 0) {
        return "没有这道铁墙";
    }
    if (m_Keys < 1) {
        return "钥匙不足";
    }
    SetCounts(m_Gold, m_Bombs, m_Keys - 1);
    found->second.m_State = static_cast<int>(kStateOpened);
    Emit(CSceneEventUpdateState{id, kStateOpened});
    return std::nullopt;
}

std::optional<std::string> SoloRun::UsePotion(int potionId) {
    const auto held = std::find(m_Potions.begin(), m_Potions.end(), potionId);
    if (held == m_Potions.end() || m_Hp <= 0) {
        return "没有这瓶药水";
    }
    m_Potions.erase(held);
    Emit(CSceneEventDeletePotion{m_Runner.m_Id, potionId});
    if (const ItemDesc* row = m_Tables.ItemContainer().GetItemData(potionId)) {
        Consume(*row);
    }
    return std::nullopt;
}

std::optional<std::string> SoloRun::Buy(int id) {
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Goods) {
        return "没有这件商品";
    }
    if (m_Gold < found->second.m_Price) {
        return "金币不足";
    }
    const ItemDesc* row = m_Tables.ItemContainer().GetItemData(found->second.m_TemplateId);
    SetCounts(m_Gold - found->second.m_Price, m_Bombs, m_Keys);
    m_Entities.erase(found);
    if (row) {
        GiveItem(*row, id);
    }
    return std::nullopt;
}

std::optional<std::string> SoloRun::Pray(int kind, int& curseId) {
    constexpr int kPray = 1;
    constexpr int kRepent = 2;
    const auto altar = std::find_if(m_Entities.begin(), m_Entities.end(), [&](const auto& entry) {
        const SceneObjectDesc* row =
            m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(entry.second.m_TemplateId);
        return entry.second.m_Kind == EntityKind::SceneObject && entry.second.m_Room == m_Current &&
               row && row->m_iType == eSceneObjectType::Altar;
    });
    if (altar == m_Entities.end()) {
        return "这里没有祭坛";
    }
    if (kind == kPray) {
        if (altar->second.m_State != 0) {
            return "祭坛已经用过了";
        }
        const RewardDesc* relic =
            Pick(m_Tables.RewardContainer().GetRewardDescByID(Rules::kAltarRelics), m_Dice);
        const RewardDesc* curse =
            Pick(m_Tables.RewardContainer().GetRewardDescByID(Rules::kCurses), m_Dice);
        altar->second.m_State = static_cast<int>(kStateOpened);
        if (relic) {
            GiveRelic(ParseInt(relic->m_templateId).value_or(0));
        }
        curseId = curse ? ParseInt(curse->m_templateId).value_or(0) : 0;
        if (curseId != 0) {
            GiveCurse(curseId);
        }
        return std::nullopt;
    }
    if (kind != kRepent) {
        return "不知道怎样祈祷";
    }
    if (m_Curses.empty()) {
        return "身上没有诅咒";
    }
    if (m_Hp <= m_RepentCost) {
        return "生命不足";
    }
    HurtRole(m_RepentCost, eDamageType::Normal);
    curseId = m_Curses.back();
    m_Curses.pop_back();
    Emit(CSceneEventDeleteCurse{m_Runner.m_Id, curseId});
    m_RepentCost += Rules::kRepentCostStep;
    Emit(CSceneEventRepentCostHP{m_Runner.m_Id, m_RepentCost});
    return std::nullopt;
}

std::optional<std::string> SoloRun::UsePortal() {
    if (m_Over || m_Hp <= 0) {
        return "无法传送";
    }
    if (m_Rooms[m_Current].m_Base.m_iRoomType != eRoomType::NextRoom) {
        return "这里没有出口";
    }
    for (size_t room = 0; room < m_Rooms.size(); ++room) {
        if (m_Rooms[room].m_Base.m_iRoomType == eRoomType::BossRoom && !m_Cleared[room]) {
            return "首领还没有被打败";
        }
    }
    return std::nullopt;
}

void SoloRun::Interact(int id) {
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::SceneObject ||
        found->second.m_Room != m_Current || m_Hp <= 0) {
        return;
    }
    const SceneObjectDesc* row =
        m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(found->second.m_TemplateId);
    if (row && row->m_iType == eSceneObjectType::Bubble) {
        AddBuff(m_Runner.m_Id, eBufferResID::Bubble);
    }
}

bool SoloRun::Obey(std::string_view word, int amount) {
    if (word == "gold") {
        SetCounts(m_Gold + amount, m_Bombs, m_Keys);
    } else if (word == "bomb") {
        SetCounts(m_Gold, m_Bombs + amount, m_Keys);
    } else if (word == "key") {
        SetCounts(m_Gold, m_Bombs, m_Keys + amount);
    } else if (word == "potion" || word == "relic" || word == "curse") {
        const ItemDesc* row = m_Tables.ItemContainer().GetItemData(amount);
        const eItemType wanted = word == "potion"  ? eItemType::Potion
                                 : word == "relic" ? eItemType::Relic
                                                   : eItemType::Curse;
        if (!row || row->m_type != wanted) {
            Log::Info("Console: no {} {}", word, amount);
        } else if (wanted == eItemType::Potion) {
            GivePotion(amount);
        } else if (wanted == eItemType::Relic) {
            GiveRelic(amount);
        } else {
            GiveCurse(amount);
        }
    } else if (word == "buff") {
        const BufferDesc* row =
            m_Tables.BufferContainer().GetBufferDescByIdAndLv(fmt::format("{}_1", amount));
        const int look = row ? ParseInt(row->m_res).value_or(0) : 0;
        if (look < static_cast<int>(eBufferResID::Fire) ||
            look > static_cast<int>(eBufferResID::AddAttackAndHP)) {
            Log::Info("Console: no buff {}", amount);
        } else {
            AddBuff(m_Runner.m_Id, static_cast<eBufferResID>(look));
        }
    } else {
        return false;
    }
    return true;
}

RunResult SoloRun::Finish(bool won) {
    m_Over = true;
    return {.m_Won = won,
            .m_Seconds = static_cast<int>(m_Seconds),
            .m_Hp = m_Hp,
            .m_MaxHp = m_MaxHp,
            .m_Hits = m_Hits,
            .m_Gold = m_Gold,
            .m_Bombs = m_Bombs,
            .m_Keys = m_Keys,
            .m_Kills = m_Kills};
}

}  // namespace lodestep::devserver
