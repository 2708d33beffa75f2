// The one state of the room editor: what the user has chosen, the room under edit and its layers.
#pragma once

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/goods/RewardDesc.h"
#include "tools/editor/state/MapInfo.h"

namespace lodestep {
class SpriteRenderer;
}

namespace lodestep::editor {

struct ExportResult;

// Cells lie 0.2 apart from the lower left one.
constexpr float kCellsAUnit = 5.0f;

// The key of the cell at a column and row.
inline Vector2 CellKey(int column, int row) {
    return {static_cast<float>(column) / kCellsAUnit, static_cast<float>(row) / kCellsAUnit};
}

// The column and row of the cell nearest to a point.
inline Vector2Int NearestCell(Vector2 point) {
    return {static_cast<int>(std::lround(point.x * kCellsAUnit)),
            static_cast<int>(std::lround(point.y * kCellsAUnit))};
}

class RPGMakerData {
public:
    // Loads the marker templates; throws `std::runtime_error` when one is missing.
    RPGMakerData();
    ~RPGMakerData();
    RPGMakerData(const RPGMakerData&) = delete;
    RPGMakerData& operator=(const RPGMakerData&) = delete;

    // Made on first use; a failed construction is tried again at the next use.
    static RPGMakerData& Instance();
    static void SetInstance(std::unique_ptr<RPGMakerData> instance);

    // --- Room layers ---

    // None unless ChooseMapInfo is between 1 and the layer count.
    MapInfo* GetMapInfo();
    void AddMapInfo();
    // `choose` 0 moves the layer at `MapInfoIndex` one up, 1 one down. An index out of range
    // does nothing.
    void MoveMapInfo(int choose, int MapInfoIndex);
    // Never the only layer; an index out of range does nothing.
    void DestoryMapInfo(int key);

    // --- Cell stores, by cell key ---

    // False, with an error in the log, when the key is taken.
    bool AddBackground_Base(Vector2 key, Node& cell);
    Handle<Node> GetBackground_Base(Vector2 key) const;
    void SetBackground(Vector2 key, Record<BackgroundInfo> r) { m_dicBackground.Set(key, r); }
    void SetMapTexture(Vector2 key, Record<MapTextureInfo> r) { m_dicMapTexture.Set(key, r); }
    void SetDecorate(Vector2 key, Record<DecorateInfo> r) { m_dicDecorate.Set(key, r); }
    Record<BackgroundInfo> GetBackground(Vector2 key) const { return m_dicBackground.Get(key); }
    Record<MapTextureInfo> GetMapTexture(Vector2 key) const { return m_dicMapTexture.Get(key); }
    Record<DecorateInfo> GetDecorate(Vector2 key) const { return m_dicDecorate.Get(key); }
    void DestoryBackground(Vector2 key) { m_dicBackground.Destroy(key); }
    void DestoryMapTexture(Vector2 key) { m_dicMapTexture.Destroy(key); }
    void DestoryDecorate(Vector2 key) { m_dicDecorate.Destroy(key); }

    // Whether a position lies on the room: its nearest cell is one of the room's.
    bool IsInRoom(Vector2 at) const;
    // Where the room's cells lie, in the world units that the position fields take.
    std::string RoomExtentText() const;
    // Why a position off the room is refused, for the message line: it and the room's extent.
    std::string OutsideRoomText(Vector2 at) const;

    // Returns the door that side held before, for the caller to destroy.
    Handle<Node> SetDoor(int direction, Node& door);

    // --- Loading ---

    // Sets the load id and asks the scripts to read that room, even when it is the one under edit:
    // the load panel's pick, or the room that a save wrote.
    void AskLoad(int terrainId);
    // The id asked for since the last call, or 0.
    int TakeLoad() { return std::exchange(m_LoadAsked, 0); }
    bool IsLoadAsked() const { return m_LoadAsked != 0; }

    // --- Unsaved work ---

    // The room as it stands counts as saved: after a new room, a load and a save.
    void KeepAsSaved();
    // Whether a save would write anything else than the room had when it was last kept as saved.
    // Every edit counts, whatever made it, and an edit undone by hand counts no more.
    bool HasUnsavedChanges();

    // --- Choosing and display ---

    // Highlights the new record (or none) and restores the look of the one chosen before.
    void ChooseEvent(Record<RPGMakerBase> newObj);
    void SetSortingEvent(MapTextureInfo& maptexture, const std::string& maptext);
    // Gives a random marker's child "Show" the sprite of its tag; an unknown tag changes nothing.
    void UpdateRandom(Node& obj, const std::string& tag);
    // 0 for engine layer 8, 1 for 9, 100 for 10, else -1.
    static int GetPrefabHigh(const Node& obj);

    // Writes the room's terrain, height grid and game-play rows; see RoomExport.h.
    ExportResult setMapToXmlAndTxt(const std::string& path, int UseMapID);

    // --- Properties named as the scripts know them ---

    static constexpr int kNoLayer = -1;

    int m_LoadMapID = 0;
    std::array<bool, 4> m_arrMapDoorDirection{};  // up, down, left, right
    int m_iWorld = 1;
    std::map<int, std::vector<std::string>> m_DicLoadMap;
    int m_iToolWorld = 0;
    int m_RandomListID = 0;
    std::string m_strRoomName;
    int m_iType = 0;
    bool m_bIsRandom = false;
    std::vector<std::string> m_chooseObjectList;
    int m_iRight = 0;
    std::string m_strWidth;
    std::string m_strHeight;
    Handle<Node> m_BackgroundBase;
    Handle<Node> m_CellBase;  // under the scene's MapBase, made with the first cell
    Handle<Node> m_MapTextureBase;
    Handle<Node> m_BreakItemTopBase;
    std::string m_strChoosePath;
    Handle<Node> m_ChooseObject;  // a template
    Record<RPGMakerBase> m_ChooseRPGMakerBase;
    PaintType m_PaintType = PaintType::floor;
    int m_iChooseHigh = 0;
    ToolType m_ToolType = ToolType::mouse;
    DeleteType m_DeleteType = DeleteType::floor;
    MouseType m_MouseType = MouseType::see;
    MapInfoToolType m_iMapInfoTool = MapInfoToolType::None;
    int m_iDoorTool = 1;  // 1 top, 2 bottom, 3 left, 4 right
    OrderedMap<int, Handle<Node>> m_dicDoor;
    int m_iDoorState = 1;
    int m_iChooseObjectID = 0;
    int m_iChooseMapInfo = 1;
    Trap m_TrapInfo;
    TrapType m_TrapType = TrapType::none;
    int m_PanelType = 0;
    std::vector<std::unique_ptr<MapInfo>> m_MapInfoList;
    std::vector<std::string> m_arrDropDesc;
    std::vector<std::vector<RewardDesc>> m_RewardList;
    OrderedMap<Vector2, Handle<Node>> m_dicBackground_Base;
    RecordStore<BackgroundInfo> m_dicBackground;
    RecordStore<MapTextureInfo> m_dicMapTexture;
    RecordStore<DecorateInfo> m_dicDecorate;
    Handle<SpriteRenderer> other;
    Handle<SpriteRenderer> chest;
    Handle<SpriteRenderer> monster;
    Handle<SpriteRenderer> sceneObject;
    Handle<SpriteRenderer> relic;
    int m_NeedDel = 0;

    // While the button is held outside the panels: the cell that the stroke painted last, from
    // which the next frame paints every cell up to the pointer's. Kept by the controller.
    std::optional<Vector2Int> m_StrokeCell;
    // The cell that the pointer hovered and painted in this frame, if any; the controller takes it.
    std::optional<Vector2Int> m_HoverPainted;
    // What the delete stroke under way took off the cells, for the message line: how many, the
    // lowest and highest column and row among them, and why the last cell that it left kept its
    // floor. A new press starts it again, and so does the button's release.
    struct StrokeDeletes {
        int m_Count = 0;
        Vector2Int m_Lowest{0, 0};
        Vector2Int m_Highest{0, 0};
        std::string m_Kept;
    };
    StrokeDeletes m_StrokeDeleted;

private:
    int m_LoadAsked = 0;
    std::string m_SavedContents;

    static std::unique_ptr<RPGMakerData>& Slot();
};

}  // namespace lodestep::editor
