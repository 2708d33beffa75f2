/*
 * Turns the pointer over one background cell into edits of the room: held strokes paint or delete,
 * and single presses place objects, fill the floor or set a door. Edits are keyed by the world
 * position of the cell's node and take the tool, paint type and chosen template from the shared
 * RPGMakerData. OnMouseOver leads through PaintHeld to the painting and deleting steps, while
 * OnMouseDown leads through Click to the placing ones. PaintBetween covers the cells that lie
 * between two ends of a stroke. The door functions share one rule for the room's centre, worked
 * out from its width and height.
 */
#include "tools/editor/scene/MapSprite.h"

#include <fmt/core.h>

#include <cmath>

#include "content/tables/DataManager.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/pointer/HitTest.h"
#include "tools/editor/export/CommonHelper.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/export/RoomCheck.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr float kWallZ = 25.0f;
constexpr const char* kWallTemplate = "RPGMaker/Base/Wall";

// The only cells of a world-3 room that take a wall texture: beside its doors.
constexpr Vector2 kWorld3TextureCells[] = {{0.0f, 1.2f}, {2.4f, 2.4f}, {2.4f, 0.0f}, {4.8f, 1.2f}};

int ParseSide(const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    return value.value_or(0);
}

// Without a controller in the scene the message is dropped, and the edit it reports stands.
void Say(const std::string& text) {
    if (Camera_Controller* controller = Camera_Controller::InScene()) {
        controller->ShowMessage(text);
    }
}

// Indexed by the side numbers that DoorSideAt returns: 1 top, 2 bottom, 3 left, 4 right. Entry 0
// only fills the place of no side.
constexpr const char* kDoorSides[] = {"", "上", "下", "左", "右"};

// The cells of a stroke: "第5列第5行" for one, "第5到8列、第5行" for a row of them.
std::string StrokeCellsText(const RPGMakerData::StrokeDeletes& stroke) {
    if (stroke.m_Count == 1) {
        return fmt::format("第{}列第{}行", stroke.m_Lowest.x, stroke.m_Lowest.y);
    }
    const auto span = [](int lowest, int highest, const char* unit) {
        return lowest == highest ? fmt::format("第{}{}", lowest, unit)
                                 : fmt::format("第{}到{}{}", lowest, highest, unit);
    };
    // The text gives the box around the stroke, not its exact cells. Deleting (5, 5) and (6, 6)
    // reads as columns 5 to 6 and rows 5 to 6, and the count added by DeleteHeld tells that it was
    // two.
    return span(stroke.m_Lowest.x, stroke.m_Highest.x, "列") + "、" +
           span(stroke.m_Lowest.y, stroke.m_Highest.y, "行");
}

}  // namespace

RPGMakerData& MapSprite::Data() const {
    return RPGMakerData::Instance();
}

// The records of the room are looked up by this world position, so moving the node would cut the
// cell off from its floor, texture and decoration.
Vector2 MapSprite::Key() const {
    const Vector3 position = GetNode().Position();
    return {position.x, position.y};
}

Vector3 MapSprite::Here(float z) const {
    return {Key(), z};
}

void MapSprite::OnMouseEnter() {
    if (SpriteRenderer* sprite = GetNode().FindComponent<SpriteRenderer>()) {
        sprite->SetColor(colors::kRed);
    }
}

void MapSprite::OnMouseExit() {
    if (SpriteRenderer* sprite = GetNode().FindComponent<SpriteRenderer>()) {
        sprite->SetColor(colors::kWhite);
    }
}

// A click shorter than a frame paints too.
void MapSprite::OnMouseOver() {
    if ((Input::MousePressed() || Input::MouseHeld()) && !IsPointerOverUi()) {
        PaintHeld();
        Data().m_HoverPainted = NearestCell(Key());
    }
}

// Walks the line from first to last with integer error steps (Bresenham) and paints the cells
// strictly between them. From (0, 0) to (3, 1), dx is 3, dy is -1 and the error starts at 2; the
// walk visits (1, 0), then (2, 1), and stops at (3, 1). The result is the last cell visited that
// has a sprite, here (2, 1). It's empty when the two cells are equal or neighbours.
std::optional<Vector2Int> MapSprite::PaintBetween(Vector2Int first, Vector2Int last) {
    std::optional<Vector2Int> painted;
    const int dx = std::abs(last.x - first.x);
    // Kept negative, so that dx + dy is the error and the two tests below can both compare with
    // twice its value. When both pass, the step is diagonal.
    const int dy = -std::abs(last.y - first.y);
    const int sx = first.x < last.x ? 1 : -1;
    const int sy = first.y < last.y ? 1 : -1;
    int error = dx + dy;
    for (Vector2Int cell = first; cell != last;) {
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cell.x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            cell.y += sy;
        }
        if (cell == last) {
            break;
        }
        const Handle<Node> node =
            RPGMakerData::Instance().GetBackground_Base(CellKey(cell.x, cell.y));
        if (MapSprite* sprite = node ? node->FindComponent<MapSprite>() : nullptr) {
            sprite->PaintHeld();
            painted = cell;
        }
    }
    return painted;
}

void MapSprite::OnMouseDown() {
    Click();
}

void MapSprite::PaintHeld() {
    if (Data().m_ToolType == ToolType::delete_) {
        DeleteHeld();
        return;
    }
    if (Data().m_ToolType != ToolType::paint) {
        return;
    }
    switch (Data().m_PaintType) {
        case PaintType::setWall:
            SetWall();
            break;
        case PaintType::setFloor:
            SetFloorHeight();
            break;
        case PaintType::setTopTexture:
        case PaintType::setWallTexture:
            if (const Record<MapTextureInfo> texture = Data().GetMapTexture(Key())) {
                Data().SetSortingEvent(*texture, Data().m_PaintType == PaintType::setTopTexture
                                                     ? "TopTexture"
                                                     : "Wall");
            }
            break;
        default:
            break;
    }
    PaintTemplate();
}

void MapSprite::SetWall() {
    Record<BackgroundInfo> floor = Data().GetBackground(Key());
    if (!floor) {
        Data().m_iChooseHigh = BackgroundInfo::kWallHigh;
        floor = CreateBackground(nullptr);
    }
    // A held button calls this every frame, so without this test the cell would gain a new wall
    // node each time.
    if (floor->m_Wall) {
        return;
    }
    if (const Handle<Node> pattern = Templates::Load(kWallTemplate)) {
        Node& wall = pattern->Instantiate();
        wall.SetPosition(Here(kWallZ));
        floor->SetWall(wall, GetNode());
    }
    MarkPit(*floor);
}

void MapSprite::SetFloorHeight() {
    if (const Record<BackgroundInfo> floor = Data().GetBackground(Key())) {
        floor->SetFloor();
        DestroyObject(floor->m_Wall);
        // Cleared by hand so that SetWall sees no wall and can build one here again.
        floor->m_Wall = nullptr;
        MarkPit(*floor);
        return;
    }
    Data().m_iChooseHigh = 0;
    CreateBackground(nullptr);
}

void MapSprite::PaintTemplate() {
    RPGMakerData& data = Data();
    if (data.m_bIsRandom) {
        switch (data.m_PaintType) {
            case PaintType::floor:
                CreateBackground(data.m_chooseObjectList, true);
                break;
            case PaintType::mapTexture:
                CreateMapTexture(data.m_chooseObjectList, true);
                break;
            case PaintType::decorate:
                if (data.GetDecorate(Key())) {
                    CreateDecorate(data.m_chooseObjectList, true);
                }
                break;
            default:
                break;
        }
        return;
    }
    const Node* chosen = data.m_ChooseObject.Get();
    if (!chosen) {
        return;
    }
    switch (data.m_PaintType) {
        case PaintType::floor:
            CreateBackground(chosen);
            break;
        case PaintType::decorate:
            CreateDecorate(chosen);
            break;
        case PaintType::mapTexture:
            if (data.m_iWorld == 3) {
                const Vector2 key = Key();
                // Compares the positions exactly, so the list above must hold the same float
                // values as the cell nodes. A stroke over other cells is ignored without a
                // message.
                const bool beside =
                    std::any_of(std::begin(kWorld3TextureCells), std::end(kWorld3TextureCells),
                                [key](Vector2 cell) { return cell == key; });
                if (!beside) {
                    break;
                }
            }
            CreateMapTexture(chosen);
            break;
        default:
            break;
    }
}

// The line says what the whole stroke deleted, and why a cell of it kept its floor.
void MapSprite::DeleteHeld() {
    RPGMakerData& data = Data();
    // Kept in the shared data because each cell of a stroke is handled by a different MapSprite. A
    // fresh press resets it, so the counts span one stroke.
    RPGMakerData::StrokeDeletes& stroke = data.m_StrokeDeleted;
    if (Input::MousePressed()) {
        stroke = {};
    }
    const Vector2 key = Key();
    const Vector2Int cell = NearestCell(key);
    bool removed = false;
    bool kept = false;
    switch (data.m_DeleteType) {
        case DeleteType::floor:
            if (const Record<BackgroundInfo> floor = data.GetBackground(key);
                floor && !data.GetMapTexture(key)) {
                DestroyObject(floor->m_Wall);
                DestroyObject(floor->m_gameObject);
                data.DestoryBackground(key);
                removed = true;
            } else if (floor) {
                // The texture holds its floor: the author is told, where nothing happened.
                stroke.m_Kept =
                    fmt::format("第{}列第{}行的地板上有墙饰：先删墙饰（删什么选墙饰），再删地板",
                                cell.x, cell.y);
                kept = true;
            }
            break;
        case DeleteType::mapTexture:
            if (const Record<MapTextureInfo> texture = data.GetMapTexture(key)) {
                DestroyObject(texture->m_gameObject);
                data.DestoryMapTexture(key);
                removed = true;
            }
            break;
        case DeleteType::decorate:
            if (const Record<DecorateInfo> decoration = data.GetDecorate(key)) {
                DestroyObject(decoration->m_gameObject);
                data.DestoryDecorate(key);
                removed = true;
            }
            break;
        default:
            break;
    }
    if (removed) {
        // The first cell sets both corners, so the values left by the reset don't pull the box.
        // Cells (5, 5) and then (8, 5) give lowest (5, 5) and highest (8, 5).
        if (stroke.m_Count++ == 0) {
            stroke.m_Lowest = stroke.m_Highest = cell;
        }
        stroke.m_Lowest = {std::min(stroke.m_Lowest.x, cell.x),
                           std::min(stroke.m_Lowest.y, cell.y)};
        stroke.m_Highest = {std::max(stroke.m_Highest.x, cell.x),
                            std::max(stroke.m_Highest.y, cell.y)};
    }
    // A held button comes back to a cell it has just emptied, and then finds nothing. Returning
    // here leaves the stroke's message standing.
    if (!removed && !kept) {
        return;
    }
    if (stroke.m_Count == 0) {
        Say(stroke.m_Kept);
        return;
    }
    const std::string count = stroke.m_Count > 1 ? fmt::format("，共 {} 格", stroke.m_Count) : "";
    Say(fmt::format("已删除{}的{}{}{}", StrokeCellsText(stroke), DeleteKindName(data.m_DeleteType),
                    count, stroke.m_Kept.empty() ? "" : "\n" + stroke.m_Kept));
}

// A press on a control is the control's, whatever the tool.
void MapSprite::Click() {
    RPGMakerData& data = Data();
    if (IsPointerOverUi()) {
        return;
    }
    switch (data.m_ToolType) {
        case ToolType::mouse:
            if (data.m_MouseType == MouseType::see) {
                data.ChooseEvent(data.GetMapTexture(Key()));
            }
            break;
        case ToolType::paint:
            // Placed from the press alone; PaintHeld has no case for objects, so holding the
            // button doesn't pile them up.
            PlaceObject();
            break;
        case ToolType::fill:
            if (data.m_PaintType != PaintType::floor) {
                break;
            }
            // Cells that already have a floor are skipped, so a fill closes the gaps and replaces
            // nothing. Each new floor is created through the sprite of its own cell.
            for (const auto& [key, cell] : data.m_dicBackground_Base) {
                MapSprite* sprite = cell ? cell->FindComponent<MapSprite>() : nullptr;
                if (!sprite || data.GetBackground(key)) {
                    continue;
                }
                if (data.m_bIsRandom && !data.m_chooseObjectList.empty()) {
                    sprite->CreateBackground(data.m_chooseObjectList, true);
                } else if (!data.m_bIsRandom && data.m_ChooseObject) {
                    sprite->CreateBackground(data.m_ChooseObject.Get());
                }
            }
            break;
        case ToolType::door:
            PlaceDoor();
            break;
        default:
            break;
    }
}

// Objects go into the current layer; with none, nothing is placed. One placed on a wall is
// told of: no one in the game reaches it.
void MapSprite::PlaceObject() {
    RPGMakerData& data = Data();
    if (!data.GetMapInfo()) {
        return;
    }
    const Record<BackgroundInfo> floor = data.GetBackground(Key());
    const std::string what = PlacedWhat(data.m_PaintType, data.m_iChooseObjectID);
    if (floor && floor->m_iHigh == BackgroundInfo::kWallHigh && !what.empty() &&
        (data.m_ChooseObject || data.m_PaintType == PaintType::randomInfo)) {
        Say(WallWarning(data, Key(), what));
    }
    const Node* chosen = data.m_ChooseObject.Get();
    const Vector3 here = Here(0.0f);
    switch (data.m_PaintType) {
        case PaintType::monster:
            if (chosen) {
                CreateMonster(chosen, here);
            }
            break;
        case PaintType::item:
            if (chosen) {
                CreateItemInfo(chosen, here);
            }
            break;
        case PaintType::chest:
            if (chosen) {
                CreateChestInfo(chosen, here);
            }
            break;
        case PaintType::sceneObject:
            if (chosen) {
                Vector3 at = here;
                const SceneObjectDesc* row =
                    DataManager::Instance().SceneObjectContainer().GetSceneObjectInfoByID(
                        data.m_iChooseObjectID);
                // Rows of type 2 and kind 0 are set half a cell lower, 0.1 of a 0.2 cell. An ID
                // missing from the table places the object unshifted.
                if (row && static_cast<int>(row->m_iType) == 2 && row->m_iKind == 0) {
                    at.y -= 0.1f;
                }
                CreateSceneObjectInfo(chosen, at);
            }
            break;
        case PaintType::geology:
            if (chosen) {
                CreateGeologyInfo(chosen, here);
            }
            break;
        case PaintType::randomInfo:
            CreateRandomInfo();
            break;
        case PaintType::npc:
            if (chosen) {
                CreateNpcInfo(chosen, here);
            }
            break;
        default:
            break;
    }
}

// Turns the node by 90 degrees and returns the next number of the cycle 1, 2, 3, 4, so 4 goes back
// to 1. The caller has to store the result, as nothing here writes it to the node.
int MapSprite::Rotate(Node& item, int rotate) {
    item.SetLocalRotation(item.LocalRotation() - 90.0f);
    return rotate >= 4 ? 1 : rotate + 1;
}

void MapSprite::Clear() {
    if (const Record<BackgroundInfo> floor = Data().GetBackground(Key())) {
        DestroyObject(floor->m_gameObject);
        Data().DestoryBackground(Key());
    }
}

// Gives the chosen side's number when its door may stand on this cell, else 0. For a width of 26
// and a height of 16, cx is (13 - 1) * 0.2 = 2.4 and cy is (8 - 2) * 0.2 = 1.2. The top door then
// needs x 2.4 and y above 1.2, the bottom one the same x and y up to 1.2. The centre cell counts
// for the bottom and left doors only.
int MapSprite::DoorSideAt() const {
    const RPGMakerData& data = Data();
    const int width = ParseSide(data.m_strWidth);
    const int height = ParseSide(data.m_strHeight);
    const float cx = RoundTo((static_cast<float>(width) * 0.5f - 1.0f) * 0.2f, 1);
    float cy = RoundTo((static_cast<float>(height) * 0.5f - 2.0f) * 0.2f, 1);
    if (data.m_iToolWorld == 3) {
        cy = RoundTo(cy + 0.2f, 1);
    }
    const Vector2 key = Key();
    // Both sides of the comparison are rounded to one decimal, since sums of 0.2 drift in floating
    // point and == would miss the right cell.
    const float px = RoundTo(key.x, 1);
    const float py = RoundTo(key.y, 1);
    switch (data.m_iDoorTool) {
        case 1:
            return px == cx && py > cy ? 1 : 0;
        case 2:
            return px == cx && py <= cy ? 2 : 0;
        case 3:
            return px <= cx && py == cy ? 3 : 0;
        case 4:
            return px > cx && py == cy ? 4 : 0;
        default:
            return 0;
    }
}

// How many cells the door's side wall runs from this cell to the room's edge.
float MapSprite::DoorCellsToEdge(int side) const {
    const RPGMakerData& data = Data();
    const Vector2 key = Key();
    const int width = ParseSide(data.m_strWidth);
    const int height = ParseSide(data.m_strHeight);
    float cells = 0.0f;
    switch (side) {
        case 1:
            // The top side counts two cells fewer than the plain distance (0.4 / 0.2). With a
            // height of 16 and y at 2.0, that's (3.0 - 2.0 - 0.4) / 0.2 = 3.
            cells = (static_cast<float>(height - 1) * 0.2f - key.y - 0.4f) / 0.2f;
            break;
        case 2:
            cells = key.y / 0.2f;
            break;
        case 3:
            cells = key.x / 0.2f;
            break;
        default:
            cells = (static_cast<float>(width - 1) * 0.2f - key.x) / 0.2f;
            break;
    }
    return std::nearbyint(cells);
}

namespace {

// The hidden body of the door stretches over the cells to the edge, and sits halfway along them.
void FitDoorBody(Node& door, int side, float cells) {
    const Handle<Node> body = door.Find("Hide/DynamicBody");
    if (!body) {
        return;
    }
    // Top and bottom doors stretch the body in height, left and right ones in width; the other
    // dimension stays as the template has it. Three cells give 0.6.
    const bool across = side <= 2;
    if (SpriteRenderer* sprite = body->FindComponent<SpriteRenderer>()) {
        const Vector2 size = sprite->Size();
        sprite->SetSize(across ? Vector2(size.x, cells * 0.2f) : Vector2(cells * 0.2f, size.y));
    }
    Vector3 local = body->LocalPosition();
    // Half the stretched length plus a fixed gap, away from the room's centre. Three cells below
    // give -0.3 - 0.1 = -0.4, and three above give 0.3 + 0.5 = 0.8.
    switch (side) {
        case 1:
            local.y = cells * 0.1f + 0.5f;
            break;
        case 2:
            local.y = -0.1f * cells - 0.1f;
            break;
        case 3:
            local.x = -0.1f * cells - 0.1f;
            break;
        default:
            local.x = 0.1f * cells + 0.1f;
            break;
    }
    body->SetLocalPosition(local);
}

}  // namespace

void MapSprite::PlaceDoor() {
    RPGMakerData& data = Data();
    const int side = DoorSideAt();
    if (side == 0) {
        Say(DoorCellsText());
        return;
    }
    const DoorDesc* row = DataManager::Instance().DoorContainer().GetDoorInfoByID(data.m_iDoorTool);
    const Handle<Node> pattern = row ? Templates::Load(row->m_res) : nullptr;
    if (!pattern) {
        Say(row ? fmt::format("门的模板 {} 读不了", row->m_res)
                : fmt::format("门表里没有第{}号门", data.m_iDoorTool));
        return;
    }
    const Vector2 key = Key();
    Node& door = pattern->Instantiate();
    door.SetPosition(side <= 2 ? Vector3(key.x + 0.1f, key.y, 0.0f)
                               : Vector3(key.x, key.y + 0.1f, 0.0f));
    FitDoorBody(door, side, DoorCellsToEdge(side));
    if (data.m_iDoorState == 2) {
        CommonHelper::ChangeDoorState(door);
    }
    // The parent is set after the position, and the world position is kept, so the half-cell
    // offset above survives.
    door.SetParent(GetNode(), Keep::World);
    // The new door is registered first, and the node that SetDoor hands back is destroyed after.
    DestroyObject(data.SetDoor(data.m_iDoorTool, door));
    const Vector2Int cell = NearestCell(key);
    Say(fmt::format("{}门放在第{}列第{}行", kDoorSides[side], cell.x, cell.y));
}

// Where the chosen side's door may stand, by the door rule's centre cell.
std::string MapSprite::DoorCellsText() const {
    const RPGMakerData& data = Data();
    const int width = ParseSide(data.m_strWidth);
    const int height = ParseSide(data.m_strHeight);
    // The same centre as in DoorSideAt, turned into a cell. The two must change together, or the
    // message would name cells that the test refuses. With a centre at column 12, row 6 and a
    // height of 16, the top door gets rows 7 to 15.
    const Vector2Int centre =
        NearestCell({RoundTo((static_cast<float>(width) * 0.5f - 1.0f) * 0.2f, 1),
                     RoundTo((static_cast<float>(height) * 0.5f - 2.0f) * 0.2f +
                                 (data.m_iToolWorld == 3 ? 0.2f : 0.0f),
                             1)});
    switch (data.m_iDoorTool) {
        case 1:
            return fmt::format("上门只能放在第{}列、第{}到{}行", centre.x, centre.y + 1,
                               height - 1);
        case 2:
            return fmt::format("下门只能放在第{}列、第0到{}行", centre.x, centre.y);
        case 3:
            return fmt::format("左门只能放在第{}行、第0到{}列", centre.y, centre.x);
        case 4:
            return fmt::format("右门只能放在第{}行、第{}到{}列", centre.y, centre.x + 1, width - 1);
        default:
            return "先在门的列表里选一边";
    }
}

}  // namespace lodestep::editor
