/*
 * Bakes a room's terrain into pictures, enters the room in `BattleData` and then fills it with
 * doors, walls and tutorial NPCs. `CreatMap` leads, and its later steps write into the `RoomInfo`
 * that the entry gives back, so they cannot come before it. Positions from the layout table are
 * relative to the room's corner `m_vecMinPos` and have it added, while the server's door records
 * are used as they come.
 */
#include "presentation/builders/dungeon/RoomBuilder.h"

#include "content/tables/DataManager.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "presentation/BattleData.h"
#include "presentation/ViewFactory.h"
#include "presentation/builders/TerrainPieces.h"
#include "presentation/builders/dungeon/TerrainBaker.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/props/Door.h"
#include "protocol/scene/SceneRecords.h"

namespace lodestep {

namespace {

constexpr float kFloorDepth = 10;
constexpr eDoorFace kSides[] = {eDoorFace::Forward, eDoorFace::Back, eDoorFace::Left,
                                eDoorFace::Right};

// Null stands both for a missing terrain and for a size that cannot be baked, so the callers need
// one check.
TerrainPtr FindTerrain(const GamePlayBase& room) {
    const TerrainPtr terrain =
        DataManager::Instance().TerrainContainer().GetMapDecodeInfoByID(room.m_iTterrainId);
    return terrain && CanBake({terrain->m_iWidth, terrain->m_iHight}) ? terrain : nullptr;
}

// A piece without a template gives null with no message here; one without a sprite is logged.
SpritePtr LoadPieceSprite(const TerrainLayer& layer, const MapItemInfo& piece) {
    const Handle<Node> prefab = layer.LoadTemplate(piece);
    if (!prefab) {
        return nullptr;
    }
    const Handle<Node> body = prefab->Find("Body");
    const auto* renderer = body ? body->FindComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetSprite()) {
        Debuger::LogWarning("The terrain piece {} has no sprite on \"Body\"", piece.m_strPath);
        return nullptr;
    }
    return renderer->GetSprite();
}

// Pieces that name a sorting layer go into `layered`. Of two pieces in one cell the first holds.
void LoadPieces(const TerrainLayer& layer, PieceTable& plain, PieceTable& layered,
                const std::function<void()>& onLoadStep) {
    for (const MapItemInfo& piece : layer.m_pieces) {
        // An empty path draws nothing but still counts as a step, because `CountLoadSteps` counts
        // every entry. A piece that fails to load makes no step: of ten pieces with two empty and
        // one failing, nine steps are reported.
        if (piece.m_strPath.empty()) {
            onLoadStep();
        } else if (SpritePtr sprite = LoadPieceSprite(layer, piece)) {
            PieceTable& table = piece.m_sortingLayer.empty() ? plain : layered;
            table.Add(PiecePixel({piece.m_iX, piece.m_iY}), std::move(sprite));
            onLoadStep();
        }
    }
}

void AddPicture(Node& parent, std::string name, const Vector3& position, SortingLayer layer,
                SpritePtr sprite) {
    Node& node = Node::Create(std::move(name), parent);
    node.SetLocalPosition(position);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayer(layer);
    renderer.SetSprite(std::move(sprite));
}

void DrawTerrain(const MapDecodeInfo& terrain, Node& parent,
                 const std::function<void()>& onLoadStep) {
    PieceTable base;
    PieceTable overlay;
    PieceTable top;
    PieceTable decoration;
    // Passing one table twice means that a sorting layer makes no difference here. Only the map
    // texture is split: its plain pieces go into the floor picture and its layered ones into the
    // top picture.
    LoadPieces(TerrainLayer::Background(terrain), base, base, onLoadStep);
    LoadPieces(TerrainLayer::MapTexture(terrain), overlay, top, onLoadStep);
    LoadPieces(TerrainLayer::Decorate(terrain), decoration, decoration, onLoadStep);

    const Vector2Int cells{terrain.m_iWidth, terrain.m_iHight};
    const Vector2 centre = TerrainExtent(terrain).Center();
    AddPicture(parent, "Background", {centre, kFloorDepth}, SortingLayer::Floor,
               CreatSprite(cells, base, overlay, decoration));
    AddPicture(parent, "MapTexture", {centre, 0}, SortingLayer::TopTexture,
               CreatSprite(cells, top));
}

// The position is set in world space, so the node lands on the room's corner whether it has a
// parent or not.
Node& CreateAtOrigin(std::string_view prefix, const GamePlayBase& room, Handle<Node> parent) {
    Node& node = Node::Create(fmt::format("{}{}", prefix, room.m_iTterrainId), parent);
    node.SetPosition({room.m_vecMinPos, 0});
    return node;
}

Door* MakeDoor(int templateID, RoomInfo& info, Vector2 position) {
    const DoorDesc* row = DataManager::Instance().DoorContainer().GetDoorInfoByID(templateID);
    return row ? ViewFactory::MakeDoor(*row, info.m_objTerrain, position) : nullptr;
}

const GamePlayDesc::Door* WallOf(const GamePlayDesc* layout, eDoorFace side) {
    return layout ? layout->m_DoorDic.Find(static_cast<int>(side)) : nullptr;
}

void AddDoor(const stGameDoor& record, const GamePlayBase& room, const GamePlayDesc* layout,
             RoomInfo& info) {
    Door* door = MakeDoor(record.m_iTemplateID, info, GroundPoint(record.m_vPos));
    if (!door) {
        return;
    }
    door->m_iEntityID = record.m_iEntityID;
    door->m_roomInfo = info;
    door->GetNode().SetName(std::to_string(record.m_iEntityID));
    // A hidden door is shown as a wall and not reported to `SetDoor`, but it keeps its entity id
    // and is registered, so that a later update can find it.
    if (record.m_cState != eDoorState::Hided) {
        info.SetDoor(door->Side(), true);
        door->UpdateState(record.m_cState);
    } else if (const GamePlayDesc::Door* wall = WallOf(layout, door->Side())) {
        door->SetMaskWall(wall->m_dynamicCount);
    } else {
        Debuger::LogWarning("-----GamePlayer中未找到该方向的门----{}", room.m_iGamePlayID);
    }
    BattleData::Instance().AddBattleObj(record.m_iEntityID, *door, true);
    // Hidden doors are listed too, so `CreatDoor` takes their side as filled and builds no second
    // wall there.
    info.m_listDoor.emplace_back(door);
}

// A side without a door is closed by a stretch of wall, which has no entity.
void CreatDoor(const GamePlayBase& room, const GamePlayDesc* layout, RoomInfo& info) {
    for (const stGameDoor& record : room.m_ListGameDoors) {
        AddDoor(record, room, layout, info);
    }
    for (const eDoorFace side : kSides) {
        const auto isOnSide = [side](Handle<Door> door) { return door->Side() == side; };
        if (std::ranges::any_of(info.m_listDoor, isOnSide)) {
            continue;
        }
        // Walls can only be looked up in the layout, so without one the remaining sides are given
        // up. A room with a door on all four sides does not get this far and needs no layout.
        if (!layout) {
            Debuger::LogError("-----门有问题------{}", room.m_iTterrainId);
            return;
        }
        const GamePlayDesc::Door* entry = WallOf(layout, side);
        // The wall goes neither into `m_listDoor` nor into `BattleData`; a side that the layout
        // does not name gets nothing.
        if (Door* wall =
                entry ? MakeDoor(entry->m_id, info, room.m_vecMinPos + entry->m_pos) : nullptr) {
            wall->SetMaskWall(entry->m_dynamicCount);
        }
    }
}

// The server does not know of them, so they take negative ids.
void AddTutorialNpcs(const GamePlayBase& room, const GamePlayDesc& layout, RoomInfo& info) {
    BattleData& data = BattleData::Instance();
    for (const GamePlayDesc::Npc& entry : layout.m_NpcList) {
        // With 12 objects in the list the id is -13. The ids stay apart as long as each
        // `AddBattleObj` below lengthens the list.
        const int id = -static_cast<int>(data.m_ListBattleObjs.size() + 1);
        const Vector2 position = room.m_vecMinPos + entry.m_pos;
        // The record has the ground plane in x and z, so the y of the position goes into z.
        Npc* npc = ViewFactory::MakeNpc({.m_iEntityID = id,
                                         .m_vPos = {position.x, 0, position.y},
                                         .m_iTemplateID = entry.m_id});
        if (!npc) {
            Debuger::Log("----获取的场景对象不存在----");
            continue;
        }
        // The NPC already stands at its world position; keeping that stops the parent's offset
        // from moving it.
        npc->GetNode().SetParent(info.m_objTerrain, Keep::World);
        npc->GetNode().SetName(std::to_string(entry.m_id));
        data.AddBattleObj(id, *npc, true);
        info.m_listNpc.emplace_back(npc);
    }
}

}  // namespace

// The camera may leave the room sideways, by half a view, but never shows beyond its top or bottom.
RoomInfo MeasureRoom(const GamePlayBase& room, const MapDecodeInfo& terrain) {
    const Rect extent = TerrainExtent(terrain);
    // Used as half the view, so the camera size has to be known before a room is measured.
    const Vector2 halfView = BattleData::Instance().m_vecCameraSize;
    const Vector2 inset{-halfView.x, halfView.y};
    RoomInfo info;
    info.m_iTterrainId = room.m_iTterrainId;
    info.m_iRoomType = room.m_iRoomType;
    info.m_vecViewPos = {room.m_iPosX, room.m_iPosZ};
    info.m_vecTerrainMinPos = room.m_vecMinPos + extent.Min();
    info.m_vecTerrainMaxPos = room.m_vecMinPos + extent.Max();
    info.m_vecRoomCentralPos = room.m_vecMinPos + extent.Center();
    // For a terrain from (0, 0) to (20, 12) and a half view of (8, 4.5), the camera's centre may
    // go from (-8, 4.5) to (28, 7.5).
    info.m_vecCameraMinPos = info.m_vecTerrainMinPos + inset;
    info.m_vecCameraMaxPos = info.m_vecTerrainMaxPos - inset;
    return info;
}

// The three lists must be the ones that `DrawTerrain` loads, or the count and the reported steps
// drift apart.
int CountLoadSteps(const GamePlayBase& room) {
    const TerrainPtr terrain = FindTerrain(room);
    if (!terrain) {
        return 0;
    }
    return static_cast<int>(terrain->m_BackGroundList.size() + terrain->m_MapTextureList.size() +
                            terrain->m_DecorateList.size());
}

void CreatMap(const GamePlayBase& room, Node& mapBase, const std::function<void()>& onLoadStep) {
    const TerrainPtr terrain = FindTerrain(room);
    if (!terrain) {
        Debuger::LogWarning("The terrain {} is missing or has no usable size", room.m_iTterrainId);
        return;
    }
    Node& drawing = CreateAtOrigin("Terrain_", room, mapBase);
    DrawTerrain(*terrain, drawing, onLoadStep);

    RoomInfo* info = BattleData::Instance().AddRoomInfo(MeasureRoom(room, *terrain));
    if (!info) {
        Debuger::LogWarning("The terrain {} is in the place of another room", room.m_iTterrainId);
        // The pictures were drawn before the place was found to be taken, so they have to be
        // removed again; their load steps have already been reported.
        drawing.DestroyNow();
        return;
    }
    info->m_Terrain = drawing;
    // Has no parent, so it stays apart from `mapBase` with the drawing. It must be set before
    // `CreatDoor` and `AddTutorialNpcs`, which hang their views under it.
    info->m_objTerrain = CreateAtOrigin("TerrainObj_", room, nullptr);

    const GamePlayDesc* layout =
        DataManager::Instance().GamePlayContainer().GetGamePlayByID(room.m_iGamePlayID);
    CreatDoor(room, layout, *info);
    if (CommonDefine::IsGuideMode && layout) {
        AddTutorialNpcs(room, *layout, *info);
    }
}

}  // namespace lodestep
