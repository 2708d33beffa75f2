// The map of the rooms that the player has entered or seen through a door, centred on the current
// one.
#pragma once

#include <map>
#include <utility>

#include "presentation/hud/HudPart.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

struct RoomInfo;

class MapRoom final : public IGroup {
public:
    // As it looks from next door: its shape and its type.
    void Reveal(const RoomInfo& room);
    void DrawShape(const RoomInfo& room);
    // What is left in it, for the types of room whose icon tells.
    void SetMapItem(const RoomInfo& room);
    void Enter();
    void Leave();

private:
    void Init() override;
    // No sprite of that name, no icon.
    void ShowIcon(std::string_view name);

    Handle<Image> m_imgBg;
    Handle<Node> m_objGo;
    Handle<Image> m_imgHear;
    Handle<Image> m_imgType;
};

// A room's cell, and where the map stands when that cell is at its centre.
struct MiNiMapInfo {
    Vector2 m_vec{};
    MapRoom* m_mapRoom = nullptr;
};

class MiniMap : HudPart {
public:
    explicit MiniMap(BattleView& hud);

    // With `bHideMap`, a hidden door of the current room has come to light.
    void UpdateMiniMap(bool bHideMap);
    void UpdateTownMarker();

private:
    MapRoom* CellAt(Vector2Int position) const;
    MapRoom& AddCell(const RoomInfo& room);
    void MoveTo(MapRoom& cell);
    void SetOtherMapRoom(const RoomInfo& room);

    Handle<Node> m_ObjMap = GetChild("Top_Right/Img_Map/Image/Map_Node");
    Handle<Node> m_rectMapLobbySelf = GetChild("Top_Right/Img_LobbyMapBg/Btn_LobbyMap/Img_Self");
    CellList<MapRoom> m_listMaps;
    std::map<std::pair<int, int>, MiNiMapInfo> m_dicMap;  // by column and row
    MapRoom* m_mapCurrRoom = nullptr;
};

}  // namespace lodestep
