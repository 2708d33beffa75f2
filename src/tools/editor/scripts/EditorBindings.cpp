// What the editor's scripts reach: the module "Editor", and the dropdowns of its panels.
#include <fmt/core.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/objects/World.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/text/Text.h"
#include "tools/editor/export/RoomCheck.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/scripts/EditorRoom.h"
#include "tools/editor/scripts/EditorScriptHost.h"
#include "tools/editor/state/PlacedLook.h"
#include "tools/editor/state/RPGMakerData.h"
#include "ui/script/ScriptBinder.h"

namespace lodestep::editor {
namespace {

RPGMakerData& Data() {
    return RPGMakerData::Instance();
}

// The controller may be absent, so each caller here tests the pointer before using it and falls
// back to doing nothing, to an empty text, or to going on without it.
Camera_Controller* Controller() {
    return Camera_Controller::InScene();
}

// "id|template path|name" for each row of a table, for the palettes.
template <class Rows>
std::vector<std::string> Palette(const Rows& rows, const char* folder, auto id) {
    std::vector<std::string> entries;
    entries.reserve(std::size(rows));
    for (const auto& row : rows) {
        // `id` is a pointer to a member, which std::invoke reads from the row. A row with id 12,
        // res "smith.prefab" and name "Smith" in the folder "Prefabs/Npc" gives
        // "12|Prefabs/Npc/smith|Smith".
        entries.push_back(fmt::format("{}|{}|{}", std::invoke(id, row),
                                      EditorRoom::TemplatePath(folder, row.m_res), row.m_name));
    }
    return entries;
}

// Maps the script's word for a kind to its table and its template folder. Monsters and scene
// objects draw from the same folder, so the kind has to come from the caller and cannot be told
// from the path. An unknown kind gives an empty list, not an error.
std::vector<std::string> TableTemplates(const std::string& kind) {
    const Tables& tables = DataManager::Instance();
    if (kind == "monster") {
        return Palette(tables.MonsterContainer().Rows(), "Prefabs/BreakItemTop",
                       &MonsterDesc::m_id);
    }
    if (kind == "item") {
        // This container is a dictionary of pointers to rows, while Palette reads its rows with a
        // plain dot, so the rows are copied into a vector first.
        std::vector<ItemDesc> items;
        for (const auto& [id, row] : tables.ItemContainer().ItemDescDic()) {
            items.push_back(*row);
        }
        return Palette(items, "Prefabs/Item", &ItemDesc::m_id);
    }
    if (kind == "chest") {
        return Palette(tables.ChestContainer().Rows(), "Prefabs/Chest", &ChestDesc::m_id);
    }
    if (kind == "sceneObject") {
        return Palette(tables.SceneObjectContainer().Rows(), "Prefabs/BreakItemTop",
                       &SceneObjectDesc::m_id);
    }
    if (kind == "geology") {
        return Palette(tables.GeologyContianer().Rows(), "Prefabs/Geology", &GeologyDesc::m_id);
    }
    if (kind == "npc") {
        return Palette(tables.NpcContainer().Rows(), "Prefabs/Npc", &NpcDesc::m_id);
    }
    return {};
}

// The first error in the log while it lives.
class FirstComplaint : public Object {
public:
    // Registers with itself as the listener's owner, which ties the listening to this object's
    // lifetime. It therefore has to exist before the work whose errors it should catch.
    FirstComplaint() {
        Log::OnWritten().AddListener(*this, [this](LogLevel level, std::string_view line) {
            // The empty test keeps the first error. What is logged after it is ignored, since one
            // broken reference can lead to further errors that explain less.
            if (level == LogLevel::Error && m_Text.empty()) {
                m_Text = line;
            }
        });
    }

    std::string m_Text;
};

// Why a template draws nothing when that is not its intent: there is no such template, or reading
// it again, apart from the cache, complains (a picture that is not there, a style that is not).
// Empty for a template that is meant to draw nothing. Asked once a template and content folder.
std::string PictureFault(const std::string& path) {
    static std::map<std::string, std::string> faults;
    // The content folder is part of the key, so the same template path under another folder is
    // looked at afresh and does not get the first folder's answer.
    const std::string key = Assets::Folder().string() + "|" + path;
    if (const auto known = faults.find(key); known != faults.end()) {
        return known->second;
    }
    std::string fault;
    if (const std::optional<std::string> text = Assets::Read(path, {".xml"})) {
        // Must stand before the Parse below, for it hears just what is logged while it lives; its
        // text is copied out before the block ends.
        const FirstComplaint complaint;
        // The parse is wanted for its log output alone. The node it makes is destroyed at once, or
        // a stray copy would stay behind.
        if (const Handle<Node> again = Templates::Parse(*text, path)) {
            again->Destroy();
        }
        fault = complaint.m_Text;
    } else {
        fault = "没有模板 " + path;
    }
    // Stores and returns in one step. An empty answer is stored too, so a template that is blank
    // on purpose is not parsed again for each palette that shows it.
    return faults[key] = fault;
}

// The sprite of a template's "Body", or else its first sprite, for its palette button: a pickup's
// shadow comes before its body. A monster's (`monsterId` not 0) is taken from a copy in the look
// that the game gives it, which the template alone may not show. A template that draws nothing
// leaves no picture; the answer is why, when it was meant to draw.
std::string SetPicture(Handle<Node> image, const std::string& path, int monsterId) {
    Image* target = image ? image->FindComponent<Image>() : nullptr;
    // With no image to draw on there is nothing to report about the template, so the answer is
    // empty, as on success.
    if (!target) {
        return "";
    }
    const Handle<Node> pattern = Templates::Load(path);
    if (!pattern) {
        image->SetActive(false);
        return PictureFault(path);
    }
    Handle<Node> shown = pattern;
    // The look is put on a copy because ShowMonsterLook changes the node it is given, and
    // `pattern` is the loaded template that later placements are made from.
    if (monsterId != 0) {
        shown = pattern->Instantiate();
        ShowMonsterLook(*shown, monsterId);
    }
    SpritePtr picture;
    for (const Handle<SpriteRenderer>& sprite : shown->GetComponentsInChildren<SpriteRenderer>()) {
        // What its animator shows in place of its own sprite.
        const SpritePtr& drawn =
            sprite->GetPose().sprite ? sprite->GetPose().sprite : sprite->GetSprite();
        // The first sprite with a picture is kept as a fallback, and one on "Body" replaces it and
        // ends the search. With Shadow, Body, Glow the picture is first Shadow's, then Body's, and
        // Glow is not looked at; with Shadow and Glow alone it stays Shadow's.
        if (drawn && (!picture || sprite->GetNode().Name() == "Body")) {
            picture = drawn;
            if (sprite->GetNode().Name() == "Body") {
                break;
            }
        }
    }
    const bool found = picture != nullptr;
    if (found) {
        target->SetSprite(picture);
    }
    // True just for a monster's copy. The template itself must not be destroyed here, since it
    // came from Templates::Load and was not made by this function.
    if (shown != pattern) {
        shown->SetActive(false);
        shown->Destroy();
    }
    if (found) {
        return "";
    }
    // The image is hidden so that the button does not go on showing a picture set earlier. The
    // reason may still be empty, when the template is meant to draw nothing.
    image->SetActive(false);
    return PictureFault(path);
}

// The height that a floor painted with the template gives its cell: a pit's is below the floor, as
// the game reads it, so that one falls in it; every other floor's is the floor's.
int FloorHeightOf(const std::string& path) {
    constexpr int kPitHeight = -1;
    const std::string pits = std::string(RPGMaker_Path::Hole) + "/";
    // The slash added to the folder's name keeps another folder whose name merely begins the same
    // way from counting as a pit.
    return path.find(pits) != std::string::npos ? kPitHeight : 0;
}

// The position in this list is the layer's drop number: 0 is no reward, and group k of
// m_RewardList stands at k + 1, the same count that SetLayerDrop accepts.
std::vector<std::string> RewardOptions() {
    std::vector<std::string> options = {"无"};
    for (const auto& group : Data().m_RewardList) {
        // An empty group still takes its place, as a blank entry. Skipping it would shift the
        // groups after it, and a choice in the dropdown would then name the wrong reward.
        options.push_back(group.empty() ? "" : group.front().m_strId);
    }
    return options;
}

// "label:pool" by tag and world, from the first row of each pool.
void FillRandomLists() {
    Camera_Controller* controller = Controller();
    if (!controller) {
        return;
    }
    // The lists are rebuilt from nothing, because the loop below appends and a second call would
    // otherwise list each pool twice.
    controller->m_RandomList.clear();
    for (const auto& [pool, rows] :
         DataManager::Instance().RandomContainer().DicRandomDecodeInfo()) {
        // The label, tag and world are read from the front row, which a pool without rows does not
        // have.
        if (rows.empty()) {
            continue;
        }
        const RandomDesc& first = *rows.front();
        const std::string label = first.m_desc.empty() ? pool : first.m_desc;
        // A pool of no world serves every world.
        for (int world = 0; world <= 3; ++world) {
            // A first row of world 2 puts the pool in list 2 alone; one of world 0 puts it in
            // lists 0, 1, 2 and 3. List 0 thus holds just the pools of no world.
            if (first.m_world == world || first.m_world == 0) {
                controller->m_RandomList[first.m_tag][world].push_back(
                    fmt::format("{}:{}", label, pool));
            }
        }
    }
}

std::vector<std::string> ArrowPartners() {
    std::vector<std::string> options;
    // Launchers: the trap kind that fires, facing a way.
    for (const GeologyDesc& row : DataManager::Instance().GeologyContianer().Rows()) {
        // Both tests are needed: a trap of kind 0 is left out, and so is a row of another type
        // whatever its kind. The option ends in the row's id, as in "name:12", so that the id can
        // be read back from the text.
        if (row.m_iType == eGeologyType::Trap && row.m_iKind != 0) {
            options.push_back(row.m_name + ":" + std::to_string(row.m_id));
        }
    }
    return options;
}

// Layers are numbered from 1 here, as in NewRoom, which chooses layer 1 as the first. The old
// layer is hidden before the number changes, since GetMapInfo answers for the number that is set;
// afterwards it could no longer be reached this way.
void SelectLayer(int number) {
    RPGMakerData& data = Data();
    if (MapInfo* old = data.GetMapInfo()) {
        old->Hide();
    }
    // What was chosen on the old layer is let go before the switch, so that it does not stay
    // chosen while another layer is shown.
    data.ChooseEvent(nullptr);
    data.m_iChooseMapInfo = number;
    if (MapInfo* layer = data.GetMapInfo()) {
        layer->Show();
        layer->ShowTask();
    }
}

MapInfo* Layer() {
    return Data().GetMapInfo();
}

// The chosen layer, if it has a task at the index.
MapInfo* LayerWithTask(int index) {
    // The index counts from 0, unlike the layer's number. The negative test comes before the cast
    // to size_t, which would turn -1 into a huge number.
    MapInfo* layer = Layer();
    if (!layer || index < 0 || static_cast<size_t>(index) >= layer->m_TaskList.size()) {
        return nullptr;
    }
    return layer;
}

std::string TaskText(int index) {
    MapInfo* layer = LayerWithTask(index);
    if (!layer) {
        return "";
    }
    const TaskInfo& task = *layer->m_TaskList[static_cast<size_t>(index)];
    // Indexed by the value of TaskType, so the order here must follow that enum, and a type added
    // there needs a name here before a task of it is shown.
    static constexpr const char* kNames[] = {"打破", "点燃", "击杀", "献祭", "触发", "选择"};
    const std::string where =
        task.m_gameObject ? fmt::format(" ({:.1f}, {:.1f})", task.m_gameObject->Position().x,
                                        task.m_gameObject->Position().y)
                          : " (未定位)";
    // A task of type 0 with template 12, drop "3" and a marker at (1, 2.5) reads "打破 12 3 (1.0,
    // 2.5)". The place brings its own leading space, so none stands before the last field.
    return fmt::format("{} {} {}{}", kNames[static_cast<int>(task.m_TaskType)], task.m_itemplateID,
                       task.m_strDropID, where);
}

// The editor state's properties, by the names the scripts know them by. The state lives as long
// as the process, so it outlives the script state.
void BindProperties(ScriptModule& module) {
    RPGMakerData& data = Data();
    // Width and Height are text, not numbers: ClearRoom writes them with to_string, and Rebuild
    // turns them back with ParseInt.
    module.Variable("LoadMapID", data.m_LoadMapID)
        .Variable("World", data.m_iWorld)
        .Variable("RandomListID", data.m_RandomListID)
        .Variable("IsRandom", data.m_bIsRandom)
        .Variable("right", data.m_iRight)
        .Variable("Width", data.m_strWidth)
        .Variable("Height", data.m_strHeight)
        .Variable("ChoosePath", data.m_strChoosePath)
        .Variable("ChooseHigh", data.m_iChooseHigh)
        .Variable("ChooseObjectID", data.m_iChooseObjectID)
        .Variable("ChooseMapInfo", data.m_iChooseMapInfo)
        .Variable("DoorTool", data.m_iDoorTool)
        .Variable("BackgroundBase", data.m_BackgroundBase)
        .Variable("MapTextureBase", data.m_MapTextureBase)
        .Variable("BreakItemTopBase", data.m_BreakItemTopBase)
        .Variable("ChooseObject", data.m_ChooseObject);
}

// Finding, copying and making nodes, the message line, and a callback each frame.
void BindScene(ScriptModule& editor, const Handle<EditorScriptHost>& self) {
    editor
        .Function("Find",
                  [](const std::string& path) -> Handle<Node> {
                      // The part before the first slash names a root of the world, and the rest is
                      // looked up below it: "MapBase/Cells/A" finds "MapBase", then "Cells/A" in
                      // it. Without a slash, substr takes the whole text and the root itself is
                      // the answer.
                      const size_t slash = path.find('/');
                      const Handle<Node> root = World::Current().Find(path.substr(0, slash));
                      if (!root || slash == std::string::npos) {
                          return root;
                      }
                      return root->Find(path.substr(slash + 1));
                  })
        .Function("CloneInto",
                  [](Handle<Node> pattern, Handle<Node> parent) -> Handle<Node> {
                      if (!pattern || !parent) {
                          return nullptr;
                      }
                      Node& copy = pattern->Instantiate(parent);
                      // A pattern kept inactive in the panel would otherwise give an inactive copy
                      // that does not show.
                      copy.SetActive(true);
                      return copy;
                  })
        .Function("CreateObject",
                  [](const std::string& name) -> Node& { return Node::Create(name); })
        .Function("SetMessage",
                  [](const std::string& text) {
                      if (Camera_Controller* controller = Controller()) {
                          controller->ShowMessage(text);
                      }
                  })
        .Function("EveryFrame", [self](std::function<void()> callback) {
            // The handle is captured, not a plain reference, so a call made after the host has
            // gone is dropped.
            if (self) {
                self->EveryFrame(std::move(callback));
            }
        });
}

// Which tool the pointer paints, deletes or places with.
void BindTools(ScriptModule& editor) {
    editor
        .Function("SetTool",
                  [](int tool) {
                      // What was chosen is let go with the tool it was chosen with, and its panel
                      // with it, which lies over the layers'.
                      RPGMakerData& data = Data();
                      // Compared before the new tool is written. Picking the current tool again
                      // changes nothing and so keeps what is chosen.
                      if (static_cast<ToolType>(tool) != data.m_ToolType) {
                          data.ChooseEvent(nullptr);
                      }
                      data.m_ToolType = static_cast<ToolType>(tool);
                  })
        .Function("SetPaintType",
                  [](int type) {
                      Data().m_PaintType = static_cast<PaintType>(type);
                      // Painting walls needs this height, because kWallHigh on a floor is what
                      // makes BuildTerrain raise a wall there when the room is read back. The
                      // other paint types leave the chosen height as it was.
                      if (type == static_cast<int>(PaintType::setWall)) {
                          Data().m_iChooseHigh = BackgroundInfo::kWallHigh;
                      }
                  })
        .Function("SetDeleteType",
                  [](int type) { Data().m_DeleteType = static_cast<DeleteType>(type); })
        .Function("SetMouseType",
                  [](int type) { Data().m_MouseType = static_cast<MouseType>(type); })
        .Function("SetDoorState", [](int state) { Data().m_iDoorState = state; })
        .Function("SetMapInfoTool",
                  [](int tool) { Data().m_iMapInfoTool = static_cast<MapInfoToolType>(tool); })
        .Function("SetToolWorld", [](int world) { Data().m_iToolWorld = world; })
        .Function("ToolWorld", [] { return Data().m_iToolWorld; });
}

// What the palettes list and what a click in one chooses to place.
void BindPalettes(ScriptModule& editor) {
    editor
        .Function("ListTemplates",
                  [](const std::string& folder) { return Assets::List(folder, {".xml"}); })
        .Function("TableTemplates", &TableTemplates)
        .Function("SetPicture", &SetPicture)
        .Function("Choose",
                  [](const std::string& path, int id) {
                      // The path, id and height are set even when the template does not load; the
                      // returned flag tells the script so. Turning m_bIsRandom off makes this
                      // single choice replace a random one.
                      RPGMakerData& data = Data();
                      data.m_ChooseObject = Templates::Load(path);
                      data.m_strChoosePath = path;
                      data.m_iChooseObjectID = id;
                      data.m_iChooseHigh = FloorHeightOf(path);
                      data.m_bIsRandom = false;
                      return static_cast<bool>(data.m_ChooseObject);
                  })
        .Function("ClearChoice",
                  [] {
                      // The chosen height is not reset here; Choose and ChooseRandom set it anew
                      // with the next pick.
                      RPGMakerData& data = Data();
                      data.m_ChooseObject = nullptr;
                      data.m_strChoosePath.clear();
                      data.m_iChooseObjectID = 0;
                      data.m_bIsRandom = false;
                      data.m_chooseObjectList.clear();
                  })
        .Function("ChooseRandom",
                  [](const Args& paths) {
                      // Replaces the earlier list and does not add to it. An empty list of paths
                      // turns random placing off, so the flag can be on just when there is
                      // something to draw from.
                      RPGMakerData& data = Data();
                      data.m_chooseObjectList.clear();
                      for (size_t i = 0; i < paths.size(); ++i) {
                          data.m_chooseObjectList.push_back(paths[i].Text());
                      }
                      data.m_bIsRandom = !data.m_chooseObjectList.empty();
                      data.m_iChooseHigh = 0;
                  })
        .Function("FillRandomLists", &FillRandomLists)
        .Function("ArrowPartners", &ArrowPartners);
}

// The room as a whole: a new one, its cells, saving, loading and rebuilding its terrain.
void BindRoom(ScriptModule& editor) {
    editor
        .Function("ClearRoom",
                  [](int width, int height) {
                      // A size of 0 by 0 empties the room without making a cell, which leaves the
                      // cells to the script's calls of CreateCell. It also writes "0" as width and
                      // height, so the real numbers have to be set after it.
                      EditorRoom::NewRoom(0, 0);
                      Data().m_strWidth = std::to_string(width);
                      Data().m_strHeight = std::to_string(height);
                      // Comes after the width and height, so that setting them does not itself
                      // count as an unsaved edit.
                      Data().KeepAsSaved();
                      if (Camera_Controller* controller = Controller()) {
                          controller->FrameRoom(width, height);
                      }
                  })
        .Function(
            "CreateCell",
            [](int column, int row) { return EditorRoom::CreateCell(column, row) != nullptr; })
        .Function("RoomName", [] { return Data().m_strRoomName; })
        .Function("OpenSave", [] { Data().m_PanelType = static_cast<int>(PanelType::save); })
        // Calls `then`, once the author has been asked when the room has unsaved edits.
        .Function("AskBeforeDropping",
                  [](const std::string& what, std::function<void()> then) {
                      if (Camera_Controller* controller = Controller()) {
                          controller->AskBeforeDropping(what, std::move(then));
                      } else if (then) {
                          // Without a controller there is nobody to ask, so the action goes ahead
                          // at once instead of being lost.
                          then();
                      }
                  })
        .Function("OpenLoad",
                  [] {
                      if (Camera_Controller* controller = Controller()) {
                          controller->ReadyLoadMap();
                      }
                  })
        // Why the room cannot be read, or "", then what it holds that was left out, or "", then
        // what would keep it out of a run, or "".
        .Function("Rebuild",
                  [](int terrainId) {
                      // Carries one of two things: the reason when Rebuild fails, or what was left
                      // out when it succeeds. The list below keeps them apart by place, and it has
                      // three entries in both cases, so the script can read them without testing
                      // its length.
                      std::string message;
                      if (!EditorRoom::Rebuild(terrainId, message)) {
                          return std::vector<std::string>{message, "", ""};
                      }
                      if (Camera_Controller* controller = Controller()) {
                          // The size is taken from the state that Rebuild has just filled. Text
                          // that is not a number counts as 0.
                          controller->FrameRoom(ParseInt(Data().m_strWidth).value_or(0),
                                                ParseInt(Data().m_strHeight).value_or(0));
                      }
                      std::string warnings = OffRoomText(Data());
                      for (const std::string& warning : RoomWarnings(Data())) {
                          // The line break goes between entries alone: with no text from
                          // OffRoomText and the warnings "a" and "b", the result is "a", a break,
                          // "b", with none at either end.
                          warnings += (warnings.empty() ? "" : "\n") + warning;
                      }
                      return std::vector<std::string>{"", message, warnings};
                  })
        .Function("TakeLoad", [] { return Data().TakeLoad(); })
        .Function("RepeatedRows", &EditorRoom::RepeatedRows)
        .Function("RepeatedRowsOf", &EditorRoom::RepeatedRowsOf)
        .Function("SetNeedDel", [](int terrainId) { Data().m_NeedDel = terrainId; })
        .Function("TakeSaveNotice",
                  [] {
                      Camera_Controller* controller = Controller();
                      return controller ? controller->TakeSaveNotice() : std::string();
                  })
        .Function("ReloadTables", [] {
            DataManager::Instance().Reset();
            DataManager::Instance().LoadAtOnce();
        });
}

// The room's layers and the reward each drops.
void BindLayers(ScriptModule& editor) {
    editor.Function("LayerCount", [] { return static_cast<int>(Data().m_MapInfoList.size()); })
        .Function("AddLayer", [] { Data().AddMapInfo(); })
        .Function("MoveLayer", [](int choose, int index) { Data().MoveMapInfo(choose, index); })
        .Function("DeleteLayer", [](int index) { Data().DestoryMapInfo(index); })
        .Function("SelectLayer", &SelectLayer)
        .Function("SetLayerDrop",
                  [](int group) {
                      // The upper bound is inclusive because 0 means no reward and the groups
                      // count from 1: with three groups, 0 to 3 are taken and 4 is ignored.
                      if (MapInfo* layer = Layer();
                          layer && group >= 0 &&
                          static_cast<size_t>(group) <= Data().m_RewardList.size()) {
                          layer->m_iDropID = group;
                      }
                  })
        .Function("LayerDrop", [] { return Layer() ? Layer()->m_iDropID : 0; })
        .Function("FillRewards", [] { EditorRoom::FillRewards(); })
        .Function("RewardOptions", &RewardOptions);
}

// The tasks of the chosen layer.
void BindTasks(ScriptModule& editor) {
    editor
        .Function("TaskCount",
                  [] { return Layer() ? static_cast<int>(Layer()->m_TaskList.size()) : 0; })
        .Function("TaskText", &TaskText)
        .Function("AddTask",
                  [](int type, int templateId, const std::string& dropId) {
                      MapInfo* layer = Layer();
                      // The script's number is checked before the cast, since TaskText later uses
                      // the type as an index into its names.
                      if (!layer || type < 0 || type > static_cast<int>(TaskType::Choose)) {
                          return false;
                      }
                      auto task = std::make_shared<TaskInfo>();
                      task->m_TaskType = static_cast<TaskType>(type);
                      task->m_itemplateID = templateId;
                      task->m_strDropID = dropId;
                      layer->m_TaskList.push_back(task);
                      // The list and m_ChooseTask share one record. Choosing the new task at once
                      // lets AddChoice fill it without a call of ChooseTask between them.
                      layer->m_ChooseTask = task;
                      return true;
                  })
        .Function("AddChoice",
                  [](const std::string& dropId) {
                      MapInfo* layer = Layer();
                      TaskInfo* task = layer ? layer->m_ChooseTask.get() : nullptr;
                      // Choices belong to a task of type Choose; for any other, or when none is
                      // chosen, the script gets false and nothing changes.
                      if (!task || task->m_TaskType != TaskType::Choose) {
                          return false;
                      }
                      // The number is worked out before the entry is added, so the first choice
                      // gets 1 and the second 2. The place is left at its default.
                      task->m_ChooseInfoList.push_back(
                          {dropId, static_cast<int>(task->m_ChooseInfoList.size()) + 1, {}});
                      // Points at the entry just added, now counted from 0: after the second
                      // choice the size is 2 and the index is 1.
                      task->m_iTemplateIndex = static_cast<int>(task->m_ChooseInfoList.size()) - 1;
                      return true;
                  })
        .Function("ChooseTask",
                  [](int index) {
                      if (MapInfo* layer = LayerWithTask(index)) {
                          layer->m_ChooseTask = layer->m_TaskList[static_cast<size_t>(index)];
                          layer->ShowTask();
                      }
                  })
        .Function("DeleteTask", [](int index) {
            MapInfo* layer = LayerWithTask(index);
            if (!layer) {
                return;
            }
            // A copy of the shared record, not a reference into the list: the erase below would
            // leave a reference pointing at the next task or past the end, and the comparison
            // after it would go wrong.
            const Record<TaskInfo> task = layer->m_TaskList[static_cast<size_t>(index)];
            DestroyObject(task->m_gameObject);
            layer->m_TaskList.erase(layer->m_TaskList.begin() + index);
            // Unless it is let go, the deleted task would live on as the chosen one, and AddChoice
            // would go on adding to a task that is in no layer.
            if (layer->m_ChooseTask == task) {
                layer->m_ChooseTask = nullptr;
            }
        });
}

// The dropdowns of the panels.
void BindDropdown(ScriptState& state) {
    // Bound as a class on the script state and not as functions of the module "Editor", so scripts
    // call these on the dropdown itself.
    ScriptClass<Dropdown>(state)
        .Method("Value", &Dropdown::Value)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("SelectedText", &Dropdown::SelectedText)
        .Method("SetOptions",
                [](Dropdown& dropdown, const Args& options) {
                    std::vector<std::string> texts;
                    for (size_t i = 0; i < options.size(); ++i) {
                        texts.push_back(options[i].Text());
                    }
                    dropdown.SetOptions(std::move(texts));
                })
        .Method("OnValueChanged", [](Dropdown& dropdown, std::function<void(int)> listener) {
            dropdown.m_OnValueChanged.AddListener(std::move(listener));
        });
}

}  // namespace

// One module object is handed from group to group, so their functions all land under "Editor". The
// host goes to BindScene alone, as a handle, since EveryFrame is the one function that calls back
// into it.
void BindEditor(ScriptState& state, EditorScriptHost& host) {
    ScriptModule editor(state, "Editor");
    BindProperties(editor);
    BindScene(editor, Handle<EditorScriptHost>(host));
    BindTools(editor);
    BindPalettes(editor);
    BindRoom(editor);
    BindLayers(editor);
    BindTasks(editor);
    BindDropdown(state);
}

}  // namespace lodestep::editor
