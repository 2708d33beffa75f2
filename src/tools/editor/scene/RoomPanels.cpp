// The controller's save and load panels.
#include <fmt/core.h>

#include <utility>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/widgets/controls/Dropdown.h"
#include "tools/editor/export/RoomCheck.h"
#include "tools/editor/export/RoomExport.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/scripts/EditorRoom.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

int Value(const PanelInfo& panel, const char* key) {
    const Handle<Dropdown> dropdown = panel.GetDropdown(key);
    return dropdown ? dropdown->Value() : Dropdown::kNone;
}

void Show(const PanelInfo& panel, const char* key, int value) {
    if (const Handle<Dropdown> dropdown = panel.GetDropdown(key);
        dropdown && dropdown->Value() != value) {
        dropdown->SetValue(value);
    }
}

}  // namespace

void Camera_Controller::ReadyLoadMap() {
    m_Load.SetShown(true);
    RPGMakerData& data = Data();
    data.m_DicLoadMap.clear();
    const auto& rooms = DataManager::Instance().GamePlayContainer().RoomDescDic();
    for (const auto& [terrainId, rows] : rooms) {
        if (rows.empty()) {
            continue;
        }
        // A room saved without a name says so, where it showed a bare "12004_".
        const std::string& name = rows.front()->m_name;
        data.m_DicLoadMap[terrainId / 100].push_back(std::to_string(terrainId) + "_" +
                                                     (name.empty() ? "（无名）" : name));
    }
    // A row that shares its id with another is not listed: the author is told why.
    if (const std::string repeated = EditorRoom::RepeatedRows(); !repeated.empty()) {
        ShowMessage(repeated);
    }
    ShowLoadedRoom();
}

// The room under edit, or after a new room the one read last; the first room of the group that
// the lists show when there is none.
void Camera_Controller::ShowLoadedRoom() {
    const int id = Data().m_LoadMapID;
    const auto group = Data().m_DicLoadMap.find(id / 100);
    if (id == 0 || group == Data().m_DicLoadMap.end()) {
        UpdateLoadMap();
        return;
    }
    const int world = id / 10000;
    Show(m_Load, "World", world - 1);
    Show(m_Load, "Type", id / 1000 % 10);
    Show(m_Load, "RandomList", id / 100 % 10);
    UpdateLoadMap();
    const std::string prefix = std::to_string(id) + "_";
    for (size_t i = 0; i < group->second.size(); ++i) {
        if (group->second[i].starts_with(prefix)) {
            Show(m_Load, "MapIDList", static_cast<int>(i));
        }
    }
}

void Camera_Controller::UpdateLoadMap() {
    const int group = Value(m_Load, "World") * 100 + Value(m_Load, "Type") * 10 +
                      Value(m_Load, "RandomList") + 100;
    const auto found = Data().m_DicLoadMap.find(group);
    const Handle<Dropdown> list = m_Load.GetDropdown("MapIDList");
    if (found == Data().m_DicLoadMap.end() || !list) {
        return;
    }
    list->SetValue(0);
    list->SetOptions(found->second);
}

void Camera_Controller::LoadMap() {
    const Handle<Dropdown> list = m_Load.GetDropdown("MapIDList");
    const std::string entry = list ? list->SelectedText() : std::string();
    m_Load.SetShown(false);
    if (const std::optional<int> id = ParseInt(entry.substr(0, entry.find('_')))) {
        AskBeforeDropping(fmt::format("读取房间 {} ", *id),
                          [id = *id] { RPGMakerData::Instance().AskLoad(id); });
    }
}

void Camera_Controller::CloseLoadMap() {
    m_Load.SetShown(false);
}

void Camera_Controller::SetSaveInfo() {
    const RPGMakerData& data = Data();
    if (data.m_PanelType != static_cast<int>(PanelType::save)) {
        m_SaveInfo.SetShown(false);
        return;
    }
    m_SaveInfo.SetShown(true);
    Show(m_SaveInfo, "MapType", data.m_iType);
    Show(m_SaveInfo, "World", data.m_iWorld - 1);
    Show(m_SaveInfo, "RandomListID", data.m_RandomListID);
}

void Camera_Controller::ChangeMapType() {
    if (const int value = Value(m_SaveInfo, "MapType"); value >= 0) {
        Data().m_iType = value;
    }
}

void Camera_Controller::ChangeWorld() {
    if (const int value = Value(m_SaveInfo, "World"); value >= 0) {
        Data().m_iWorld = value + 1;
    }
}

void Camera_Controller::ChangeRandomListID() {
    if (const int value = Value(m_SaveInfo, "RandomListID"); value >= 0) {
        Data().m_RandomListID = value;
    }
}

// A save that cannot finish keeps the panel open and says why. What would keep the room out of a
// run is told first, and the same press again saves it as it is.
void Camera_Controller::SaveMap() {
    RPGMakerData& data = Data();
    std::string warnings;
    for (const std::string& warning : RoomWarnings(data)) {
        warnings += "\n" + warning;
    }
    // What follows the save, when the unsaved-edits question opened it, stays on the line.
    const std::string after = m_Unsaved.AfterSaveText();
    const std::string then = after.empty() ? "" : "\n" + after;
    if (!warnings.empty() && warnings != std::exchange(m_SaveWarnings, warnings)) {
        ShowMessage("保存前请看：" + warnings + "\n再点一次保存就照样保存，点取消回去改" + then);
        return;
    }
    m_SaveWarnings.clear();
    const ExportResult result =
        data.setMapToXmlAndTxt(Assets::Folder().string() + "/Resources/Config/Map/", 0);
    if (!result.m_Done) {
        ShowMessage("保存失败: " + result.m_Message + then);
        return;
    }
    const std::string id = std::to_string(result.m_TerrainId);
    // The warnings come again with the room read back.
    m_SaveNotice = "已保存房间 " + id + "：Config/Map/" + id + ".xml";
    ShowMessage(m_SaveNotice);
    data.m_PanelType = 0;
    data.KeepAsSaved();
    m_Unsaved.SaveWentThrough();
}

std::string Camera_Controller::TakeSaveNotice() {
    return std::exchange(m_SaveNotice, std::string());
}

void Camera_Controller::CancelSave() {
    m_SaveWarnings.clear();
    Data().m_PanelType = 0;
    Data().m_NeedDel = 0;
    m_Unsaved.SaveCancelled();
}

}  // namespace lodestep::editor
