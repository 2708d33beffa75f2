/*
 * Grows a map of room cells as the player moves. An update event takes the current room from
 * BattleData, finds or adds its cell, moves the marker and the map to it, and then adds the rooms
 * next door. m_dicMap decides whether a room already has a cell; it and m_mapCurrRoom only point
 * at cells that m_listMaps holds, so those must keep their addresses.
 */
#include "presentation/hud/status/MiniMap.h"

#include <iterator>

#include "presentation/BattleData.h"
#include "presentation/objects/player/Player.h"

namespace lodestep {

namespace {

constexpr float kCellPitch = 40;
// Screen units of the town map to a unit of the world.
constexpr float kTownMapScale = 12.5f;

// A door's face, and the step in view position to the room behind it.
struct Side {
    eDoorFace m_face;
    Vector2Int m_step;
};

// The order fixes the bits of the door mask: forward 1, back 2, left 4, right 8. kShapes is
// indexed by that mask, so the two tables must change together.
constexpr Side kSides[] = {{eDoorFace::Forward, {0, 1}},
                           {eDoorFace::Back, {0, -1}},
                           {eDoorFace::Left, {-1, 0}},
                           {eDoorFace::Right, {1, 0}}};

// A bit for each side that has a door, in the order of `kSides`.
size_t DoorMask(const RoomInfo& room) {
    size_t mask = 0;
    for (size_t i = 0; i < std::size(kSides); ++i) {
        // Doors forward and left give 1 + 4 = 5, which picks "Map_3" unturned.
        mask |= room.HasDoor(kSides[i].m_face) ? size_t{1} << i : 0;
    }
    return mask;
}

// Turning a sprite lets six of them cover all sixteen masks.
struct Shape {
    std::string_view m_sprite;
    float m_degrees;
};

// By door mask.
constexpr Shape kShapes[] = {
    {"Map_0", 0},    // none
    {"Map_1", -90},  // up
    {"Map_1", 90},   // down
    {"Map_2", 90},   // up, down
    {"Map_1", 0},    // left
    {"Map_3", 0},    // up, left
    {"Map_3", 90},   // down, left
    {"Map_4", 90},   // all but right
    {"Map_1", 180},  // right
    {"Map_3", -90},  // up, right
    {"Map_3", 180},  // down, right
    {"Map_4", -90},  // all but left
    {"Map_2", 0},    // left, right
    {"Map_4", 0},    // all but down
    {"Map_4", 180},  // all but up
    {"Map_5", 0},    // all
};

// By room type. The boss room, type 8, is not given away.
constexpr std::string_view kTypeIcons[] = {"",         "Map_Born", "Map_Delivery", "", "Map_Relic",
                                           "Map_Shop", "Map_Hide", "Map_Altar",    "", "Map_Boss"};

std::string_view TypeIcon(eRoomType type) {
    // A type past the table's end gets no icon; the cast makes a negative one a huge index, which
    // fails the same test.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kTypeIcons) ? kTypeIcons[index] : "";
}

// The most valuable first.
constexpr std::pair<RoomContent, std::string_view> kLootIcons[] = {
    {RoomContent::Chest, "Map_Chest"},
    {RoomContent::Potion, "Map_Potion"},
    {RoomContent::Bomb, "Map_Bomb"},
    {RoomContent::Key, "Map_Key"},
    {RoomContent::Food, "Map_Food"}};

std::string_view LootIcon(const RoomInfo& room) {
    // The first match wins: a room with a key and food shows the key.
    for (const auto& [content, icon] : kLootIcons) {
        if (room.ItemNum(content) > 0) {
            return icon;
        }
    }
    return "";
}

}  // namespace

void MapRoom::Init() {
    m_imgBg = GetChild<Image>("Img_RoomBg");
    m_objGo = GetChild("Img_Go");
    m_imgHear = GetChild<Image>("Img_Hear");
    m_imgType = GetChild<Image>("Img_Type");
}

void MapRoom::Reveal(const RoomInfo& room) {
    // The half step gives the middle of the grid square: view position (2, -1) lands at (2.5,
    // -0.5) * 40 = (100, -20).
    GetNode().SetLocalPosition({(Vector2(room.m_vecViewPos) + 0.5f) * kCellPitch, 0});
    DrawShape(room);
    ShowIcon(TypeIcon(room.m_iRoomType));
    m_objGo->SetActive(false);
    Leave();
    Show();
}

void MapRoom::DrawShape(const RoomInfo& room) {
    const Shape& shape = kShapes[DoorMask(room)];
    UIHelper::SetIcon(m_imgBg, shape.m_sprite);
    m_imgBg->GetNode().SetLocalRotation(shape.m_degrees);
}

// Other types of room keep the icon that Reveal gave them. A common room with no loot left gets an
// empty name, which hides its icon.
void MapRoom::SetMapItem(const RoomInfo& room) {
    if (room.m_iRoomType == eRoomType::RelicRoom) {
        ShowIcon(room.ItemNum(RoomContent::Relic) > 0 ? "Map_Relic" : "Map_NoRelic");
    } else if (room.m_iRoomType == eRoomType::AltarRoom) {
        ShowIcon(room.ItemNum(RoomContent::Altar) > 0 ? "Map_Altar" : "Map_NoAltar");
    } else if (room.m_iRoomType == eRoomType::CommonRoom) {
        ShowIcon(LootIcon(room));
    }
}

void MapRoom::ShowIcon(std::string_view name) {
    m_imgType->SetEnabled(!name.empty() && UIHelper::SetIcon(m_imgType, name));
}

// Leave does not undo m_objGo, so it stays on for each room once entered, while m_imgHear is on
// for the current one alone.
void MapRoom::Enter() {
    m_objGo->SetActive(true);
    m_imgHear->SetEnabled(true);
}

void MapRoom::Leave() {
    m_imgHear->SetEnabled(false);
}

MiniMap::MiniMap(BattleView& hud) : HudPart(hud) {
    GetChild("Top_Right/Img_Map")->SetActive(!InTown());
    m_listMaps.Init(hud, "Top_Right/Img_Map/Image/Map_Node/Room");
    // Only the presence of an argument counts; its value is not read.
    hud.On(LogicEventType::UpdateMiniMap,
           [this](const Args& args) { UpdateMiniMap(args.IsPresent()); });
}

void MiniMap::UpdateMiniMap(bool bHideMap) {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    if (!room) {
        return;
    }
    MapRoom* known = CellAt(room->m_vecViewPos);
    MapRoom& cell = known ? *known : AddCell(*room);
    // A known cell is redrawn too, since a door may have appeared after the cell was made.
    cell.DrawShape(*room);
    // A room new to the map is entered whatever the flag says. With the flag, a known room gets
    // only its new shape and neighbours.
    if (!known || !bHideMap) {
        MoveTo(cell);
        cell.SetMapItem(*room);
    }
    SetOtherMapRoom(*room);
}

void MiniMap::MoveTo(MapRoom& cell) {
    MapRoom* left = std::exchange(m_mapCurrRoom, &cell);
    // There is no previous cell on the first move, and an update within the same room has nothing
    // to leave.
    if (left && left != &cell) {
        left->Leave();
        const Handle<RoomInfo> last = BattleData::Instance().m_LastRoomInfo;
        // The last room's contents may be drawn only on its own cell, so a last room that is not
        // the one just left is passed over.
        if (last && CellAt(last->m_vecViewPos) == left) {
            left->SetMapItem(*last);
        }
    }
    cell.Enter();
    // The map is keyed by position and only the cell is at hand, so the entry is sought by its
    // pointer.
    const auto found = std::ranges::find(m_dicMap, &cell,
                                         [](const auto& entry) { return entry.second.m_mapRoom; });
    if (found != m_dicMap.end()) {
        m_ObjMap->SetLocalPosition({found->second.m_vec, 0});
    }
}

void MiniMap::SetOtherMapRoom(const RoomInfo& room) {
    for (const Side& side : kSides) {
        const Vector2Int position = room.m_vecViewPos + side.m_step;
        if (!room.HasDoor(side.m_face) || CellAt(position)) {
            continue;
        }
        if (const RoomInfo* neighbour = BattleData::Instance().GetRoomInfoByViewPos(position)) {
            if (neighbour->m_iRoomType == eRoomType::HideRoom && DoorMask(*neighbour) == 0) {
                return;
            }
            AddCell(*neighbour);
        }
    }
}

MapRoom* MiniMap::CellAt(Vector2Int position) const {
    const auto found = m_dicMap.find({position.x, position.y});
    return found != m_dicMap.end() ? found->second.m_mapRoom : nullptr;
}

MapRoom& MiniMap::AddCell(const RoomInfo& room) {
    MapRoom& cell = m_listMaps.Spare();
    cell.Reveal(room);
    // Read after Reveal has placed the cell. A cell at (100, -20) needs the map at (-100, 20) to
    // appear in the centre.
    const Vector2 centring = -Vector2(cell.GetNode().LocalPosition());
    m_dicMap[{room.m_vecViewPos.x, room.m_vecViewPos.y}] = {centring, &cell};
    return cell;
}

void MiniMap::UpdateTownMarker() {
    if (const Handle<Player> player = BattleData::Instance().m_PlayerSelf) {
        // A position of (4, 2) puts the marker at (50, 25).
        m_rectMapLobbySelf->SetAnchoredPosition(player->ScreenPosition() * kTownMapScale);
    }
}

}  // namespace lodestep
