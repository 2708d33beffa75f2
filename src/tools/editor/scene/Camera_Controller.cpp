/*
 * Runs the room editor from the camera's node. OnStart looks up the canvas panels and ties their
 * controls to methods; from then on Update refreshes the panels and turns pointer, wheel and keys
 * into choosing, dragging, deleting, placing and moving the view. The room under edit is held by
 * RPGMakerData::Instance(), whose current layer keeps its records in stores keyed by position. A
 * record's key and its object's position therefore have to change together, because clicks find
 * records by where the hit object stands.
 */
#include "tools/editor/scene/Camera_Controller.h"

#include <fmt/core.h>

#include "content/tables/DataManager.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/RoomRules.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/picking/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/Text.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/export/RoomCheck.h"
#include "tools/editor/scene/MapSprite.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr const char* kSpawnTemplate = "RPGMaker/Base/PlayerSpawn";
// Applies to the marker of a task choice, whose position is kept as a number in the choice. The
// drop point's and the task's markers stay, because their nodes are what holds the position.
constexpr float kMarkerSeconds = 3.0f;

// Inactive panels included: the first name is a root of the scene.
Handle<Node> FindInScene(const std::string& path) {
    // For "Canvas/MapInfo/Up" the root is "Canvas" and the rest, "MapInfo/Up", is looked up below
    // it. Without a slash, find gives npos, so substr keeps the whole name and the root itself is
    // the answer.
    const size_t slash = path.find('/');
    const Handle<Node> root = World::Current().Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) {
        return root;
    }
    return root->Find(path.substr(slash + 1));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether the record at the key of a store is the one whose object was hit.
template <class T>
Record<T> HitRecord(const RecordStore<T>& store, Vector2 key, const Node& hit) {
    Record<T> record = store.Get(key);
    // The key alone is not enough: things of different kinds can stand on the same point, each in
    // its own store. Comparing the objects picks the record that belongs to the collider under the
    // pointer, and null lets the caller try the next store.
    return record && record->m_gameObject.Get() == &hit ? record : nullptr;
}

// Moves a record's object and its key, unless the layer holds one of its kind there.
template <class T>
bool MoveIn(RecordStore<T>& store, const Record<RPGMakerBase>& chosen, Vector2 to) {
    // The cast decides whether this store is the right one for the chosen record. False means
    // another kind, so the caller tries the next store; true means the kind matched, even if
    // nothing moved because the spot is taken or the record has no object. A true result is
    // therefore no proof of a move.
    const auto record = std::dynamic_pointer_cast<T>(chosen);
    if (!record || !record->m_gameObject || store.Get(to)) {
        return record != nullptr;
    }
    Node& object = *record->m_gameObject;
    // The old position is read before the object moves, since it is also the key under which the
    // record is still filed. The depth is kept so that the drawing order does not change.
    const Vector3 from = object.Position();
    object.SetPosition({to, from.z});
    // The local pointer keeps the record alive between leaving its old key and being filed under
    // the new one.
    store.Destroy({from.x, from.y});
    store.Set(to, record);
    return true;
}

// What a chosen record is, for a message: its kind and its table's name; empty for a kind that
// one does not walk to.
std::string ChosenWhat(const RPGMakerBase& chosen) {
    if (const auto* monster = dynamic_cast<const BreakItemTopInfo*>(&chosen)) {
        return PlacedWhat(PaintType::monster, monster->m_ID);
    }
    if (const auto* item = dynamic_cast<const ItemInfo*>(&chosen)) {
        return PlacedWhat(PaintType::item, item->m_ID);
    }
    if (const auto* chest = dynamic_cast<const ChestInfo*>(&chosen)) {
        return PlacedWhat(PaintType::chest, chest->m_ID);
    }
    if (const auto* object = dynamic_cast<const SceneObjectInfo*>(&chosen)) {
        return PlacedWhat(PaintType::sceneObject, object->m_ID);
    }
    if (const auto* npc = dynamic_cast<const NpcInfo*>(&chosen)) {
        return PlacedWhat(PaintType::npc, npc->m_id);
    }
    // Drag takes the empty text as the sign to skip the wall warning. A random marker has no table
    // id to name here, so 0 is passed.
    return dynamic_cast<const RandomInfo*>(&chosen) ? PlacedWhat(PaintType::randomInfo, 0) : "";
}

// The handle is taken by reference and filled on first use, so placing again with the same handle
// moves the existing marker and adds no second one. If the template does not load, the handle
// stays empty and null is returned.
Node* SpawnMarker(Handle<Node>& marker, Vector2 at) {
    if (!marker) {
        const Handle<Node> pattern = Templates::Load(kSpawnTemplate);
        if (!pattern) {
            return nullptr;
        }
        marker = pattern->Instantiate();
    }
    marker->SetPosition({at, 0.0f});
    return marker.Get();
}

}  // namespace

RPGMakerData& Camera_Controller::Data() const {
    return RPGMakerData::Instance();
}

// Panels must be found before handlers are bound, because BindHandlers reaches the controls
// through what FindPanels stored. The camera's position and size are read here, before any panning
// or zooming, as the reference that FrameRoom scales from.
void Camera_Controller::OnStart() {
    // These are type numbers from the content tables. ChooseAt compares the gear list with the
    // type of a scene object's row, and the arrow and sacrifice lists with the type of a geology
    // row.
    ArrowTraps = {5};
    GearTraps = {7};
    SacrificeTraps = {4};
    BarTraps = {20};
    FindPanels();
    BindHandlers();
    m_Load.SetShown(false);
    if (gearDirection) {
        gearDirection->SetActive(false);
    }
    m_Unsaved.Bind(FindInScene("Canvas/Unsaved"), *this,
                   [this](const std::string& text) { ShowMessage(text); });
    // The scene's own view already fits a room of the run's size, so that size counts as framed
    // from the start and FrameRoom leaves the view alone until a different size arrives.
    m_FramedWidth = RoomRules::kColumns;
    m_FramedHeight = RoomRules::kRows;
    m_RunRoomView = GetNode().Position();
    if (const Camera* lens = GetNode().FindComponent<Camera>()) {
        m_RunRoomSize = lens->OrthographicSize();
    }
    // The handler is held by the application and can be called when this controller no longer
    // exists. It therefore captures a handle and tests it, and quits without asking when there is
    // nobody left to ask.
    Application::SetCloseHandler([self = Handle<Camera_Controller>(*this)] {
        if (self) {
            self->AskBeforeDropping("关闭编辑器", [] { Application::Quit(); });
        } else {
            Application::Quit();
        }
    });
}

void Camera_Controller::OnDestroy() {
    // An empty function takes the handler away, so the application keeps no callback into a
    // destroyed controller.
    Application::SetCloseHandler({});
}

void Camera_Controller::AskBeforeDropping(const std::string& what, std::function<void()> then) {
    m_Unsaved.Ask(what, std::move(then));
}

void Camera_Controller::FindPanels() {
    // The paths are the scene's names. They differ from the member names in places, so renaming a
    // node in the scene means changing it here too.
    const std::pair<PanelInfo*, const char*> panels[] = {{&m_BreakItemTop, "Canvas/EnemyInfo"},
                                                         {&m_MapTexture, "Canvas/MapTextureInfo"},
                                                         {&m_Trap, "Canvas/Trap"},
                                                         {&m_SceneObject, "Canvas/SceneObject"},
                                                         {&m_Random, "Canvas/RandomInfo"},
                                                         {&m_Load, "Canvas/Load"},
                                                         {&m_MapInfo, "Canvas/MapInfo"},
                                                         {&m_SaveInfo, "Canvas/Save"}};
    for (const auto& [panel, path] : panels) {
        panel->m_objPanel = FindInScene(path);
    }
    gearDirection = FindInScene("Canvas/GearDirections");

    m_BreakItemTop.AddText("EnemyInfo", "EnemyInfo");
    m_BreakItemTop.AddDropdown("EnemyDrop", "EnemyDrop");
    for (const char* key : {"EnemyX", "EnemyY", "EnemyHP", "EnemyAttack", "EnemyDefense"}) {
        m_BreakItemTop.AddField(key, key);
    }
    m_MapTexture.AddText("Text", "Text");
    m_MapInfo.AddField("RoomName", "RoomName");
    m_MapInfo.AddDropdown("Level", "Level");
    m_SceneObject.AddDropdown("DropList", "DropList");
    // The first name is the key that later lookups use, the second the control's name in the
    // scene. This panel files its field under "attack" while the trap panel uses "Attack", and
    // BindHandlers has to repeat the same spelling.
    m_SceneObject.AddField("attack", "Attack");
    m_SceneObject.AddField("desc", "Desc");
    m_SceneObject.AddText("DropInfo", "DropInfo");
    for (const char* key : {"MapIDList", "World", "Type", "RandomList"}) {
        m_Load.AddDropdown(key, key);
    }
    m_Trap.AddDropdown("Parter", "Parter");
    m_Trap.AddField("Attack", "Attack");
    m_Trap.AddText("Title", "Title");
    m_Trap.AddText("Info", "Info");
    m_Trap.AddText("AttackLabel", "AttackLabel");
    m_Random.AddDropdown("RandomList", "RandomList");
    m_Random.AddDropdown("TypeList", "TypeList");
    m_Random.AddText("Show", "Show");
    for (const char* key : {"MapType", "World", "RandomListID"}) {
        m_SaveInfo.AddDropdown(key, key);
    }
    // The order sets the door's index: Up 0, Down 1, Left 2, Right 3. BindHandlers lists the names
    // in the same order, and both index m_arrMapDoorDirection, so changing one list alone would
    // make a button toggle one door and the label show another.
    const char* doors[] = {"Up", "Down", "Left", "Right"};
    for (size_t i = 0; i < m_arrDoorDirection.size(); ++i) {
        if (const Handle<Node> door = FindInScene(std::string("Canvas/MapInfo/") + doors[i])) {
            m_arrDoorDirection[i] = door->GetComponentInChildren<Text>();
        }
    }
}

// The panels' controls, as the scene names them.
void Camera_Controller::BindHandlers() {
    // Buttons are found by path at once and are not kept in the panel. A panel, node or button
    // that the scene lacks is passed over without a message, and its handler is never called from
    // here.
    const auto click = [this](const PanelInfo& panel, const char* path, auto handler) {
        const Handle<Node> node = panel.m_objPanel ? panel.m_objPanel->Find(path) : nullptr;
        if (Button* button = node ? node->FindComponent<Button>() : nullptr) {
            button->m_OnClick.AddListener(*this, [this, handler] { (this->*handler)(); });
        }
    };
    // The new index is dropped, as the handlers take no arguments; each has to read the current
    // selection itself. The same goes for the text in the next helper.
    const auto changed = [this](const PanelInfo& panel, const char* key, auto handler) {
        if (const Handle<Dropdown> dropdown = panel.GetDropdown(key)) {
            dropdown->m_OnValueChanged.AddListener(*this,
                                                   [this, handler](int) { (this->*handler)(); });
        }
    };
    const auto edited = [this](const PanelInfo& panel, const char* key, auto handler) {
        if (const Handle<InputField> field = panel.GetField(key)) {
            field->m_OnEndEdit.AddListener(
                *this, [this, handler](const std::string&) { (this->*handler)(); });
        }
    };
    changed(m_BreakItemTop, "EnemyDrop", &Camera_Controller::UpdateEnemyDrop);
    for (const char* key : {"EnemyX", "EnemyY", "EnemyHP", "EnemyAttack", "EnemyDefense"}) {
        edited(m_BreakItemTop, key, &Camera_Controller::RegexEnemyInfo);
    }
    click(m_BreakItemTop, "Apply", &Camera_Controller::UpdateEnemyInfo);
    click(m_BreakItemTop, "ApplyAll", &Camera_Controller::UpdateEnemyInfoAll);
    click(m_MapTexture, "Forward", &Camera_Controller::SetForward);
    click(m_MapTexture, "Backward", &Camera_Controller::SetBackground);
    changed(m_SceneObject, "DropList", &Camera_Controller::UpdateSceneObjectDrop);
    edited(m_SceneObject, "desc", &Camera_Controller::UpdateSceneObjectDesc);
    edited(m_SceneObject, "attack", &Camera_Controller::RegexSceneObjectAttack);
    changed(m_Random, "TypeList", &Camera_Controller::UpdateRandomTag);
    changed(m_Random, "RandomList", &Camera_Controller::UpdateRandomInfo);
    edited(m_MapInfo, "RoomName", &Camera_Controller::SetRoomName);
    changed(m_MapInfo, "Level", &Camera_Controller::ChangeLevel);
    changed(m_Load, "World", &Camera_Controller::UpdateLoadMap);
    changed(m_Load, "Type", &Camera_Controller::UpdateLoadMap);
    changed(m_Load, "RandomList", &Camera_Controller::UpdateLoadMap);
    click(m_Load, "Load", &Camera_Controller::LoadMap);
    click(m_Load, "Close", &Camera_Controller::CloseLoadMap);
    changed(m_SaveInfo, "MapType", &Camera_Controller::ChangeMapType);
    changed(m_SaveInfo, "World", &Camera_Controller::ChangeWorld);
    changed(m_SaveInfo, "RandomListID", &Camera_Controller::ChangeRandomListID);
    click(m_SaveInfo, "Save", &Camera_Controller::SaveMap);
    click(m_SaveInfo, "Cancel", &Camera_Controller::CancelSave);
    edited(m_Trap, "Attack", &Camera_Controller::RegexGeologyAttack);
    const char* doors[] = {"Up", "Down", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        const Handle<Node> node =
            m_MapInfo.m_objPanel ? m_MapInfo.m_objPanel->Find(doors[i]) : nullptr;
        if (Button* button = node ? node->FindComponent<Button>() : nullptr) {
            // The index is captured by value because the handler runs long after the loop has
            // ended.
            button->m_OnClick.AddListener(*this, [this, i] { Door(i); });
        }
    }
    // Four buttons share SetDirections and are told apart by number: 1 and 4 sit on the trap
    // panel, 2 and 3 on the separate direction panel handled in the next loop.
    const std::pair<const char*, int> directions[] = {{"SetDirections", 1}, {"LookLook", 4}};
    for (const auto& [path, i] : directions) {
        const Handle<Node> node = m_Trap.m_objPanel ? m_Trap.m_objPanel->Find(path) : nullptr;
        if (Button* button = node ? node->FindComponent<Button>() : nullptr) {
            // The init capture gives the handler its own copy of the number, which is a structured
            // binding here.
            button->m_OnClick.AddListener(*this, [this, i = i] { SetDirections(i); });
        }
    }
    for (const auto& [path, i] : {std::pair{"Cancel", 2}, {"Confirm", 3}}) {
        const Handle<Node> node = gearDirection ? gearDirection->Find(path) : nullptr;
        if (Button* button = node ? node->FindComponent<Button>() : nullptr) {
            button->m_OnClick.AddListener(*this, [this, i = i] { SetDirections(i); });
        }
    }
}

// The order of the pointer steps matters. Release is handled first, so nothing is dragged in the
// frame the button goes up; Drag comes before ClickObject, so a newly chosen object first moves in
// the frame after the press.
void Camera_Controller::Update() {
    m_Unsaved.Update();
    SetEnemyInfoMessage();
    SetMessageToMapTexture();
    SetSceneObject();
    SetGear();
    SetRandomInfo();
    SetSaveInfo();
    ShowDoorLabels();
    if (Input::MouseReleased()) {
        IsMove = false;
    }
    if (Input::MouseHeld() && IsMove) {
        Drag();
    }
    // A press on a panel must not also choose or delete what lies behind it in the room.
    if (Input::MousePressed() && !IsPointerOverUi()) {
        ClickObject();
    }
    FollowStroke();
    MoveCamera();
}

// The cells paint where the pointer is held; a drag faster than a cell a frame also paints the
// cells that it went over since the last frame, whatever covers the cell it ends on. The line goes
// on from the cell painted last, not from the last point's nearest cell: a point on the border of
// two cells need not hover the nearer one. Taken where this frame's cell was hovered, before the
// camera moves.
void Camera_Controller::FollowStroke() {
    RPGMakerData& data = Data();
    // Reading the hovered cell also clears it, so a cell reported in one frame cannot pass for the
    // hovered cell of the next.
    const std::optional<Vector2Int> hovered = std::exchange(data.m_HoverPainted, std::nullopt);
    // Releasing the button or moving onto a panel ends the stroke. Forgetting the last cell keeps
    // a pointer that comes back into the room elsewhere from drawing a line across from where it
    // left.
    if (!Input::MouseHeld() || IsPointerOverUi()) {
        data.m_StrokeCell.reset();
        data.m_StrokeDeleted = {};
        return;
    }
    const Vector2Int here = hovered.value_or(NearestCell(MouseWorld()));
    // The first frame of a stroke has no earlier cell to draw from, so it just notes where the
    // stroke begins. A new press starts afresh even if a cell from the stroke before is still
    // noted.
    if (!data.m_StrokeCell || Input::MousePressed()) {
        data.m_StrokeCell = here;
        return;
    }
    const std::optional<Vector2Int> reached = MapSprite::PaintBetween(*data.m_StrokeCell, here);
    // The hovered cell wins over the one the line reached. Say the stroke stands at (2, 3) and the
    // pointer jumps to (6, 3): with that cell hovered the next line starts at (6, 3), otherwise at
    // the cell PaintBetween returned. With neither, the stroke stays at (2, 3), so the next frame
    // tries again from there.
    if (hovered || reached) {
        data.m_StrokeCell = hovered ? hovered : reached;
    }
}

// Toggles one door by its index, so Door(2) opens or closes the left one; an index outside 0 to 3
// is ignored. The label needs no update here because ShowDoorLabels runs each frame.
void Camera_Controller::Door(int index) {
    if (index >= 0 && index < 4) {
        bool& open = Data().m_arrMapDoorDirection[static_cast<size_t>(index)];
        open = !open;
    }
}

void Camera_Controller::ShowDoorLabels() {
    for (size_t i = 0; i < m_arrDoorDirection.size(); ++i) {
        if (m_arrDoorDirection[i]) {
            m_arrDoorDirection[i]->SetText(Data().m_arrMapDoorDirection[i] ? "开" : "关");
        }
    }
}

// Without a main camera the result is the origin, which callers cannot tell from a real point at
// (0, 0).
Vector2 Camera_Controller::MouseWorld() const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const Vector3 point = camera->ScreenToWorldPoint({Input::MousePosition(), 0.0f});
    return {point.x, point.y};
}

// Snaps to 0.1, not to the grid, and stops at the room's edge; hazards and textures stay where
// they are.
void Camera_Controller::Drag() {
    MapInfo* layer = Data().GetMapInfo();
    const Record<RPGMakerBase>& chosen = Data().m_ChooseRPGMakerBase;
    if (!layer || !chosen || !chosen->m_gameObject) {
        return;
    }
    const Vector2 mouse = MouseWorld();
    // A pointer at x 1.26 gives 1.3. The rounded point is what gets tested against the room and
    // what becomes the record's new key.
    const Vector2 to{RoundTo(mouse.x, 1), RoundTo(mouse.y, 1)};
    mousePosition = chosen->m_gameObject->Position();
    // Drag runs in each frame while the button is held. Stopping here when the snapped point has
    // not changed avoids refiling the record and working out the wall warning again for a pointer
    // at rest.
    if (Vector2(mousePosition) == to) {
        return;
    }
    if (!Data().IsInRoom(to)) {
        ShowMessage("拖不出房间：" + Data().OutsideRoomText(to));
        return;
    }
    // The chain stops at the first store whose kind matches the chosen record, so at most one
    // store is changed; the result itself is not needed.
    MoveIn(layer->m_dicBreakItemTopInfo, chosen, to) || MoveIn(layer->m_dicItemInfo, chosen, to) ||
        MoveIn(layer->m_dicChestInfo, chosen, to) ||
        MoveIn(layer->m_dicSceneObjectInfo, chosen, to) ||
        MoveIn(layer->m_dicRandomInfo, chosen, to) || MoveIn(layer->m_dicNpcInfo, chosen, to);
    const std::string what = ChosenWhat(*chosen);
    // Comparing the position tells whether the move really took place, since MoveIn also answers
    // true when the spot was taken. The comparison can be exact because the object was given this
    // very value.
    if (Vector2(chosen->m_gameObject->Position()) == to && !what.empty()) {
        if (const std::string wall = WallWarning(Data(), to, what); !wall.empty()) {
            ShowMessage(wall);
        }
    }
}

// A click that hits nothing does nothing, except with 玩法, which says where the room is.
void Camera_Controller::ClickObject() {
    // This tool places a point and does not need an object under the pointer, so it is handled
    // before the collider test, which would drop a click on empty floor.
    if (Data().m_ToolType == ToolType::gamePlay) {
        SetGamePlayPosition();
        return;
    }
    const Handle<BoxCollider> hit = BoxCollider::NearestAt(MouseWorld());
    if (!hit) {
        return;
    }
    Node& object = hit->GetNode();
    const Vector3 at = object.Position();
    // The key comes from the object's own position, not from the pointer: a click near the edge of
    // an object must still find the record filed under its centre.
    const Vector2 key{at.x, at.y};
    if (Data().m_ToolType == ToolType::delete_) {
        DeleteAt(key, object);
    } else if (Data().m_ToolType == ToolType::mouse && Data().m_MouseType == MouseType::see) {
        ChooseAt(key, object);
    }
}

void Camera_Controller::DeleteAt(Vector2 key, Node& hit) {
    MapInfo* layer = Data().GetMapInfo();
    if (!layer) {
        return;
    }
    const auto remove = [&](auto& store) {
        if (const auto record = store.Get(key)) {
            // The choice is cleared before the record goes, so the editor does not go on holding a
            // deleted record as the chosen one.
            if (record == Data().m_ChooseRPGMakerBase) {
                Data().ChooseEvent(nullptr);
            }
            store.Destroy(key);
            return true;
        }
        return false;
    };
    // The object of these is the one that was hit; the others' objects, and a trap's partners,
    // are found by their record.
    const auto removeWithObject = [&](auto& store) {
        const auto record = store.Get(key);
        if (!record) {
            return false;
        }
        // The local record outlives its removal from the store, so its partners and its object can
        // still be read and destroyed afterwards.
        remove(store);
        for (const Handle<Node>& partner : record->m_Trap.m_parterList) {
            DestroyObject(partner);
        }
        DestroyObject(record->m_gameObject);
        return true;
    };
    bool removedHit = false;
    bool removed = false;
    switch (Data().m_DeleteType) {
        case DeleteType::monster:
            removed = removedHit = remove(layer->m_dicBreakItemTopInfo);
            break;
        case DeleteType::item:
            removed = removedHit = remove(layer->m_dicItemInfo);
            break;
        case DeleteType::chest:
            removed = removedHit = remove(layer->m_dicChestInfo);
            break;
        case DeleteType::sceneObject:
            removed = removedHit = remove(layer->m_dicSceneObjectInfo);
            break;
        case DeleteType::geology:
            removed = removeWithObject(layer->m_dicGeologyInfo);
            break;
        case DeleteType::randomInfo:
            removed = removeWithObject(layer->m_dicRandomInfo);
            break;
        case DeleteType::npc:
            removed = removeWithObject(layer->m_dicNpcInfo);
            break;
        default:
            // Floors, textures and decorations go along a drag, in the cells.
            return;
    }
    if (removedHit) {
        hit.Destroy();
    }
    // The user gets an answer in both cases: the kind and place of what was deleted, or that
    // nothing of the chosen kind was there.
    const char* kind = DeleteKindName(Data().m_DeleteType);
    ShowMessage(
        removed ? fmt::format("已删除{}（{}, {}）", kind, FormatFloat(key.x), FormatFloat(key.y))
                : fmt::format("这里没有{}可删", kind));
}

// Positions snap to 0.1 and lie on the room. The message that asked for the position says where
// it went.
void Camera_Controller::SetGamePlayPosition() {
    RPGMakerData& data = Data();
    MapInfo* layer = data.GetMapInfo();
    const Vector2 mouse = MouseWorld();
    // Rounding comes before the room test, so the point tested is exactly the point that is stored
    // and reported.
    const Vector2 at{RoundTo(mouse.x, 1), RoundTo(mouse.y, 1)};
    const MapInfoToolType tool = data.m_iMapInfoTool;
    if (!layer || (tool != MapInfoToolType::SavePos && tool != MapInfoToolType::SaveTaskPos &&
                   tool != MapInfoToolType::SaveChoosePos)) {
        return;
    }
    // The tool stays armed for a click on the room.
    if (!data.IsInRoom(at)) {
        ShowMessage("位置要在房间里：" + data.OutsideRoomText(at));
        return;
    }
    const auto placed = [&](const char* what) {
        ShowMessage(fmt::format("{}放在 ({:.1f}, {:.1f})", what, at.x, at.y));
    };
    switch (data.m_iMapInfoTool) {
        case MapInfoToolType::SavePos:
            // The layer keeps this handle, so a second placement moves the same drop point.
            SpawnMarker(layer->m_objDropPos, at);
            data.m_iMapInfoTool = MapInfoToolType::None;
            placed("掉落点");
            break;
        case MapInfoToolType::SaveTaskPos:
            if (layer->m_ChooseTask) {
                SpawnMarker(layer->m_ChooseTask->m_gameObject, at);
                placed("任务的位置");
            } else {
                // Empty text hides the message that asked for a click. The tool is disarmed all
                // the same, since there is no task the position could go to.
                ShowMessage("");
            }
            data.m_iMapInfoTool = MapInfoToolType::None;
            break;
        case MapInfoToolType::SaveChoosePos: {
            TaskInfo* task = layer->m_ChooseTask.get();
            // No task gives -1, and the test for a negative index comes before the cast, because a
            // negative number turned into size_t would become a huge one.
            const int index = task ? task->m_iTemplateIndex : -1;
            if (task && index >= 0 && static_cast<size_t>(index) < task->m_ChooseInfoList.size()) {
                task->m_ChooseInfoList[static_cast<size_t>(index)].m_Pos = at;
                // A fresh handle makes a new marker for each click, one that just shows the spot
                // for a moment; the position itself is already in the choice.
                Handle<Node> marker;
                if (Node* shown = SpawnMarker(marker, at)) {
                    shown->DestroyAfter(kMarkerSeconds);
                }
                placed("选项的位置");
            } else {
                ShowMessage("");
            }
            data.m_iMapInfoTool = MapInfoToolType::None;
            break;
        }
        default:
            break;
    }
}

// Stores are tried in a fixed order. The first four kinds must own the object that was hit, so a
// monster that merely shares the point is passed over; hazards, random markers and characters are
// found by position alone and therefore come last.
void Camera_Controller::ChooseAt(Vector2 key, Node& hit) {
    RPGMakerData& data = Data();
    MapInfo* layer = data.GetMapInfo();
    if (!layer) {
        return;
    }
    const auto& tables = DataManager::Instance();
    Record<RPGMakerBase> chosen;
    TrapType kind = TrapType::none;
    if (auto monster = HitRecord(layer->m_dicBreakItemTopInfo, key, hit)) {
        chosen = monster;
    } else if (auto item = HitRecord(layer->m_dicItemInfo, key, hit)) {
        chosen = item;
    } else if (auto chest = HitRecord(layer->m_dicChestInfo, key, hit)) {
        chosen = chest;
    } else if (auto object = HitRecord(layer->m_dicSceneObjectInfo, key, hit)) {
        chosen = object;
        const SceneObjectDesc* row =
            tables.SceneObjectContainer().GetSceneObjectInfoByID(object->m_ID);
        if (row && Contains(GearTraps, static_cast<int>(row->m_iType))) {
            kind = TrapType::gear;
        }
    } else if (auto geology = layer->GetGeologyInfo(key)) {
        chosen = geology;
        const GeologyDesc* row = tables.GeologyContianer().GetGeologyByID(geology->m_ID);
        // A missing row gives -1, which is in none of the lists, so the hazard is still chosen but
        // counts as no trap.
        const int type = row ? static_cast<int>(row->m_iType) : -1;
        kind = Contains(ArrowTraps, type)       ? TrapType::arrow
               : Contains(SacrificeTraps, type) ? TrapType::sacrifice
                                                : TrapType::none;
    } else if (auto marker = layer->GetRandomInfo(key)) {
        chosen = marker;
    } else if (auto npc = layer->GetNpcInfo(key)) {
        chosen = npc;
    }
    // When no record matches, the earlier choice stays as it was.
    if (!chosen) {
        return;
    }
    data.ChooseEvent(chosen);
    data.m_TrapType = kind;
    // Arms Drag for as long as the button stays down; Update takes it back on release. It is set
    // for hazards too, but MoveIn is not tried on their store, so they do not move.
    IsMove = true;
    mousePosition = {MouseWorld(), 0.0f};
}

// Fits the view to a room's size. An unchanged size returns early, which keeps the user's panning
// and zooming; a size below 1 or a node without a camera is ignored as well.
void Camera_Controller::FrameRoom(int width, int height) {
    Camera* lens = GetNode().FindComponent<Camera>();
    if (!lens || width < 1 || height < 1 || (width == m_FramedWidth && height == m_FramedHeight)) {
        return;
    }
    m_FramedWidth = width;
    m_FramedHeight = height;
    // Cell centres lie 0.2 apart from the origin; the view keeps the room where the scene puts a
    // room of the run's size, scaled to the larger of the two sides.
    const auto centre = [](int columns, int rows) {
        // With 5 columns the cell centres lie at 0, 0.2, 0.4, 0.6 and 0.8, and (5 - 1) * 0.1 gives
        // the middle one, 0.4.
        return Vector2{(static_cast<float>(columns) - 1.0f) * 0.1f,
                       (static_cast<float>(rows) - 1.0f) * 0.1f};
    };
    // The larger ratio is taken so that both sides fit: a room twice as wide as the run's but
    // equally high gives a scale of 2. The casts keep this from being an integer division.
    const float scale = std::max(static_cast<float>(width) / RoomRules::kColumns,
                                 static_cast<float>(height) / RoomRules::kRows);
    // How far the scene's view stands from the middle of a room of the run's size. It grows with
    // the scale, so the room keeps its relative place on the screen.
    const Vector2 offset = Vector2(m_RunRoomView) - centre(RoomRules::kColumns, RoomRules::kRows);
    // For the run's own size the stored values are used as they are, so going back to it restores
    // the scene's view exactly, free of rounding from the sums.
    const bool runSize = width == RoomRules::kColumns && height == RoomRules::kRows;
    const Vector2 at = runSize ? Vector2(m_RunRoomView) : centre(width, height) + offset * scale;
    GetNode().SetPosition({at, m_RunRoomView.z});
    lens->SetOrthographicSize(runSize ? m_RunRoomSize : m_RunRoomSize * scale);
}

void Camera_Controller::MoveCamera() {
    Node& camera = GetNode();
    Vector3 position = camera.Position();
    // The steps add up, so W with D moves diagonally and A with D cancels out.
    const std::pair<Key, Vector2> keys[] = {
        {Key::W, {0, 1}}, {Key::A, {-1, 0}}, {Key::S, {0, -1}}, {Key::D, {1, 0}}};
    for (const auto& [key, step] : keys) {
        if (Input::KeyHeld(key)) {
            position.x += step.x * kCameraStep;
            position.y += step.y * kCameraStep;
        }
    }
    camera.SetPosition(position);
    // The wheel over a panel scrolls the panel, not the room.
    Camera* lens = camera.FindComponent<Camera>();
    if (lens && Input::Wheel() != 0.0f && !IsPointerOverUi()) {
        // A positive wheel value makes the view smaller and so zooms in: size 5 with a wheel of 1
        // becomes 4. The lower bound keeps the size from reaching zero or turning negative; there
        // is no upper bound here.
        lens->SetOrthographicSize(
            std::max(kLeastCameraSize, lens->OrthographicSize() - Input::Wheel()));
    }
}

// Gives code without a reference to the controller a way to reach it. The result is null when the
// scene has no main camera or the camera lacks this component, so callers have to test it.
Camera_Controller* Camera_Controller::InScene() {
    const Handle<Node> camera = World::Current().Find("Main Camera");
    return camera ? camera->FindComponent<Camera_Controller>() : nullptr;
}

void Camera_Controller::ShowMessage(const std::string& text) {
    // Drag can send the same text frame after frame, and this logs it once. An empty text is
    // remembered too, so a message that comes back after being cleared is logged again.
    if (!text.empty() && text != m_LastLogged) {
        Log::Info("编辑器：{}", text);
    }
    m_LastLogged = text;
    if (const Handle<Node> message = FindInScene("Canvas/Message")) {
        if (Text* label = message->GetComponentInChildren<Text>().Get()) {
            label->SetText(text);
            // A message of several lines takes the height it needs.
            constexpr float kOneLine = 44.0f;
            constexpr float kPadding = 16.0f;
            // The text has to be set first, because the height is measured from it. A preferred
            // height of 20 gives 36 and is raised to 44, while 60 gives 76.
            message->SetHeight(std::max(kOneLine, label->PreferredHeight() + kPadding));
        }
        message->SetActive(!text.empty());
    }
}

}  // namespace lodestep::editor
