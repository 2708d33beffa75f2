// One cell of the room under edit. It paints, fills, deletes and places doors and objects as the
// editor's tools say, and offers the create operations that rebuild a saved room.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/picking/MousePicker.h"
#include "tools/editor/state/Records.h"

namespace lodestep::editor {

class RPGMakerData;

class MapSprite : public Component, public MouseTarget {
public:
    // The cell's position: its key in every store.
    Vector2 Key() const;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseOver() override;
    void OnMouseDown() override;

    // The frame's painting and deleting while the left button is held.
    void PaintHeld();
    // The same for the cells on the line between two cells, those two left out; the last cell that
    // it painted, if any.
    static std::optional<Vector2Int> PaintBetween(Vector2Int first, Vector2Int last);
    // The click tools.
    void Click();

    Record<BackgroundInfo> CreateBackground(const Node* chooseObject);
    void CreateBackground(const std::vector<std::string>& chooseObjects, bool random);
    Record<BackgroundInfo> CreateBackground(const Node* chooseObject, int rotate);
    Record<BackgroundInfo> CreateBackground(const Node* chooseObject, int rotate, int scale);
    Record<MapTextureInfo> CreateMapTexture(const Node* chooseObject);
    void CreateMapTexture(const std::vector<std::string>& chooseObjects, bool random);
    Record<MapTextureInfo> CreateMapTexture(const Node* chooseObject, int rotate);
    Record<MapTextureInfo> CreateMapTexture(const Node* chooseObject, int rotate, int scale);
    Record<MapTextureInfo> CreateMapTexture(const Node* chooseObject, int rotate, int scale,
                                            const std::string& layer);
    Record<DecorateInfo> CreateDecorate(const Node* chooseObject);
    void CreateDecorate(const std::vector<std::string>& chooseObjects, bool random);
    void CreateMonster(const Node* chooseObject, Vector3 pos);
    void CreateMonster(const Node* chooseObject, Vector3 pos, Vector2 face);
    Record<BreakItemTopInfo> SetMonster(Node& breakItemTop);
    void SetMonster(Node& breakItemTop, Vector2 face);
    Record<ItemInfo> CreateItemInfo(const Node* item, Vector3 pos);
    void SetItemInfo(const Record<ItemInfo>& itemInfo);
    Record<ChestInfo> CreateChestInfo(const Node* chest, Vector3 pos);
    void SetChestInfo(const Record<ChestInfo>& chestInfo);
    Record<SceneObjectInfo> CreateSceneObjectInfo(const Node* chest, Vector3 pos);
    void SetSceneObjectInfo(const Record<SceneObjectInfo>& sceneObjectInfo);
    Record<GeologyInfo> CreateGeologyInfo(const Node* chest, Vector3 pos);
    void SetGeologyInfo(const Record<GeologyInfo>& geologyInfo);
    Record<NpcInfo> CreateNpcInfo(const Node* npc, Vector3 pos);
    Record<RandomInfo> CreateRandomInfo();
    // A quarter turn clockwise; the next rotation step, 1 after 4.
    static int Rotate(Node& item, int rotate);
    // Removes the floor and leaves the wall.
    void Clear();

    // The door side the tool would place here, or 0.
    int DoorSideAt() const;
    void PlaceDoor();
    // Where the chosen side's door may stand, for the message line.
    std::string DoorCellsText() const;

private:
    RPGMakerData& Data() const;
    Vector3 Here(float z) const;
    float DoorCellsToEdge(int side) const;
    void SetWall();
    void SetFloorHeight();
    static void MarkPit(const BackgroundInfo& floor);
    void PaintTemplate();
    void DeleteHeld();
    void PlaceObject();
    void DestroyFloor(const BackgroundInfo& floor);
    Node* Placed(const Node* chooseObject, Vector3 pos, float z);
    const Node* PickAtRandom(const std::vector<std::string>& chooseObjects);
};

}  // namespace lodestep::editor
