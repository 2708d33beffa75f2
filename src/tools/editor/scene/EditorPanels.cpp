// The info panels of the controller: monster, wall texture, scene object, random slot and room.
#include <fmt/core.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/base/Strings.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/export/RoomCheck.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

// These keys must match the field names in the monster panel. RegexEnemyInfo clears by this list,
// while UpdateEnemyInfo names its fields itself, so a new field has to be added in both places.
constexpr const char* kMonsterFields[] = {"EnemyX", "EnemyY", "EnemyHP", "EnemyAttack",
                                          "EnemyDefense"};

// Null means either that nothing is chosen or that the choice is of another type. The panels treat
// the two alike, so choosing a wall texture is enough to hide the monster panel on its next
// refresh.
template <class T>
Record<T> Chosen(const RPGMakerData& data) {
    return std::dynamic_pointer_cast<T>(data.m_ChooseRPGMakerBase);
}

std::string FieldText(const PanelInfo& panel, const char* key) {
    const Handle<InputField> field = panel.GetField(key);
    return field ? field->GetText() : std::string();
}

// A field being typed in keeps its text, so a refresh doesn't overwrite the user halfway through a
// number. It also means that clearing a field here may leave it filled while it has the focus.
void SetFieldText(const PanelInfo& panel, const char* key, const std::string& text) {
    if (const Handle<InputField> field = panel.GetField(key)) {
        field->SetTextUnlessFocused(text);
    }
}

void SetText(const PanelInfo& panel, const char* key, const std::string& text) {
    if (const Handle<Text> label = panel.GetText(key)) {
        label->SetText(text);
    }
}

// The number in a field that passed the check; none for an empty or a failing one.
std::optional<float> FieldNumber(const PanelInfo& panel, const char* key) {
    const std::string text = FieldText(panel, key);
    return IsPlainNumber(text) ? ParseFloat(text) : std::nullopt;
}

// Hides the panel and clears the choice when the chosen object is gone or hidden.
bool ObjectShown(RPGMakerData& data, const RPGMakerBase& record, const PanelInfo& panel) {
    if (!record.m_gameObject) {
        data.ChooseEvent(nullptr);
        panel.SetShown(false);
        return false;
    }
    if (!record.m_gameObject->Active()) {
        panel.SetShown(false);
        data.ChooseEvent(nullptr);
        return false;
    }
    return true;
}

// Matches the four unit vectors exactly. Another facing, such as (0, 0) or a diagonal, gives an
// empty word and leaves the facing line of the panel blank.
std::string FacingWord(Vector2 face) {
    if (face == Vector2(0, -1)) {
        return "下";
    }
    if (face == Vector2(0, 1)) {
        return "上";
    }
    if (face == Vector2(-1, 0)) {
        return "左";
    }
    if (face == Vector2(1, 0)) {
        return "右";
    }
    return "";
}

// The part after the first ":" of an option, or nothing when there is none.
std::optional<std::string> AfterColon(const std::string& option) {
    const size_t colon = option.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    return option.substr(colon + 1);
}

}  // namespace

void Camera_Controller::SetEnemyInfoMessage() {
    RPGMakerData& data = Data();
    const Record<BreakItemTopInfo> monster = Chosen<BreakItemTopInfo>(data);
    if (!monster) {
        m_BreakItemTop.SetShown(false);
        return;
    }
    if (!ObjectShown(data, *monster, m_BreakItemTop)) {
        return;
    }
    m_BreakItemTop.SetShown(true);
    const Vector3 at = monster->m_gameObject->Position();
    SetText(m_BreakItemTop, "EnemyInfo",
            fmt::format(
                "ID:{}\n名字:{}\n种类:{}\n位置:{},{}\n生命:{}\n攻击:{}\n防御:{}\n速度:{}\n朝向:{}",
                monster->m_ID, monster->m_strName, monster->m_type, FormatFloat(RoundTo(at.x, 2)),
                FormatFloat(RoundTo(at.y, 2)), FormatFloat(monster->m_fHP),
                FormatFloat(monster->m_fAttack), FormatFloat(monster->m_fDefence),
                FormatFloat(monster->m_fSpeed), FacingWord(monster->m_Face)));
    if (const Handle<Dropdown> drop = m_BreakItemTop.GetDropdown("EnemyDrop")) {
        drop->SetValue(monster->m_iDropValue);
    }
}

void Camera_Controller::UpdateEnemyDrop() {
    const Handle<Dropdown> drop = m_BreakItemTop.GetDropdown("EnemyDrop");
    if (const Record<BreakItemTopInfo> monster = Chosen<BreakItemTopInfo>(Data());
        monster && drop) {
        monster->m_iDropValue = drop->Value();
    }
}

// Wipes what isn't a plain number, field by field, so one bad entry doesn't cost the others.
// UpdateEnemyInfo checks again through FieldNumber and doesn't depend on this having run.
void Camera_Controller::RegexEnemyInfo() {
    for (const char* key : kMonsterFields) {
        if (!IsPlainNumber(FieldText(m_BreakItemTop, key))) {
            SetFieldText(m_BreakItemTop, key, "");
        }
    }
}

// The numbers apply; the position moves only onto the room, where the layer holds no other
// monster. A move refused is told on the message line, and its fields keep what was typed.
void Camera_Controller::UpdateEnemyInfo() {
    const Record<BreakItemTopInfo> monster = Chosen<BreakItemTopInfo>(Data());
    MapInfo* layer = Data().GetMapInfo();
    if (!monster || !monster->m_gameObject || !layer) {
        return;
    }
    const Vector3 at = monster->m_gameObject->Position();
    // The target starts at the present position, so typing only one coordinate moves along that
    // axis alone. From (1.2, 0.6), an X of 1.234 gives (1.23, 0.6).
    Vector2 to{at.x, at.y};
    if (const auto x = FieldNumber(m_BreakItemTop, "EnemyX")) {
        to.x = RoundTo(*x, 2);
    }
    if (const auto y = FieldNumber(m_BreakItemTop, "EnemyY")) {
        to.y = RoundTo(*y, 2);
    }
    const auto apply = [this](BreakItemTopInfo& target) {
        if (const auto hp = FieldNumber(m_BreakItemTop, "EnemyHP")) {
            target.m_fHP = *hp;
        }
        if (const auto attack = FieldNumber(m_BreakItemTop, "EnemyAttack")) {
            target.m_fAttack = *attack;
        }
        if (const auto defence = FieldNumber(m_BreakItemTop, "EnemyDefense")) {
            target.m_fDefence = *defence;
        }
    };
    // Numbers go in before the move is judged, so a refused move still keeps the new health,
    // attack and defence.
    apply(*monster);
    for (const char* key : {"EnemyHP", "EnemyAttack", "EnemyDefense"}) {
        SetFieldText(m_BreakItemTop, key, "");
    }
    // The layer keys monsters by position. Finding this monster at the target means that it
    // already stands there. This must be tested before the occupied check, which would otherwise
    // report the monster as blocking itself.
    const Record<BreakItemTopInfo> there = layer->GetBreakItemTop(to);
    if (there == monster) {
        return;
    }
    if (!Data().IsInRoom(to)) {
        ShowMessage("怪物没有移动：" + Data().OutsideRoomText(to));
        return;
    }
    if (there) {
        ShowMessage(fmt::format("怪物没有移动：({}, {}) 已有一个怪物", FormatFloat(to.x),
                                FormatFloat(to.y)));
        return;
    }
    monster->m_gameObject->SetLocalPosition({to, monster->m_gameObject->LocalPosition().z});
    // Uses the position read before the move, since the record is still filed under the old key.
    // Dropping that entry before adding the new one leaves the monster in the layer once; keeping
    // both would make the loop in UpdateEnemyInfoAll and the occupied check see it in two places.
    layer->DestoryBreakItemTop({at.x, at.y});
    layer->SetBreakItemTop(to, monster);
    for (const char* key : {"EnemyX", "EnemyY"}) {
        SetFieldText(m_BreakItemTop, key, "");
    }
    // One moved onto a wall is told of, as one placed or dragged there is.
    const std::string moved =
        fmt::format("怪物移到 ({}, {})", FormatFloat(to.x), FormatFloat(to.y));
    const std::string wall = WallWarning(Data(), to, PlacedWhat(PaintType::monster, monster->m_ID));
    ShowMessage(wall.empty() ? moved : moved + "：" + wall);
}

void Camera_Controller::UpdateEnemyInfoAll() {
    const Record<BreakItemTopInfo> monster = Chosen<BreakItemTopInfo>(Data());
    MapInfo* layer = Data().GetMapInfo();
    if (!monster || !layer) {
        return;
    }
    // Read before anything else, because the fields are cleared next and UpdateEnemyInfo clears
    // them again. After that the typed numbers may live only in this array.
    const std::array<std::optional<float>, 3> numbers = {
        FieldNumber(m_BreakItemTop, "EnemyHP"), FieldNumber(m_BreakItemTop, "EnemyAttack"),
        FieldNumber(m_BreakItemTop, "EnemyDefense")};
    for (const char* key : {"EnemyHP", "EnemyAttack", "EnemyDefense"}) {
        SetFieldText(m_BreakItemTop, key, "");
    }
    // With the number fields cleared, this call is left to do the move of the chosen monster. Only
    // that one moves; its twins take the numbers and stay where they are.
    UpdateEnemyInfo();
    // Covers the monsters of the current layer with the same ID, the chosen one included. With
    // health 50 typed and the attack empty, each gets 50 health and keeps its own attack.
    for (const auto& [key, other] : layer->m_dicBreakItemTopInfo) {
        if (other->m_ID != monster->m_ID) {
            continue;
        }
        other->m_fHP = numbers[0].value_or(other->m_fHP);
        other->m_fAttack = numbers[1].value_or(other->m_fAttack);
        other->m_fDefence = numbers[2].value_or(other->m_fDefence);
    }
}

void Camera_Controller::SetMessageToMapTexture() {
    RPGMakerData& data = Data();
    const Record<MapTextureInfo> texture = Chosen<MapTextureInfo>(data);
    if (!texture) {
        m_MapTexture.SetShown(false);
        return;
    }
    m_MapTexture.SetShown(true);
    if (!texture->m_gameObject) {
        data.ChooseEvent(nullptr);
        return;
    }
    SetText(m_MapTexture, "Text",
            std::string("当前状态为: ") +
                (texture->m_sortingLayer == "TopTexture" ? "TopTexture" : "Wall"));
}

void Camera_Controller::SetForward() {
    if (const Record<MapTextureInfo> texture = Chosen<MapTextureInfo>(Data())) {
        Data().SetSortingEvent(*texture, "TopTexture");
    }
}

void Camera_Controller::SetBackground() {
    if (const Record<MapTextureInfo> texture = Chosen<MapTextureInfo>(Data())) {
        Data().SetSortingEvent(*texture, "Wall");
    }
}

void Camera_Controller::SetSceneObject() {
    RPGMakerData& data = Data();
    const Record<SceneObjectInfo> object = Chosen<SceneObjectInfo>(data);
    // A trap type being set keeps this panel hidden even with an object chosen, and the choice
    // itself isn't cleared.
    if (!object || data.m_TrapType != TrapType::none) {
        m_SceneObject.SetShown(false);
        return;
    }
    if (!ObjectShown(data, *object, m_SceneObject)) {
        return;
    }
    m_SceneObject.SetShown(true);
    SetFieldText(m_SceneObject, "desc", object->m_strDesc);
    SetFieldText(m_SceneObject, "attack",
                 object->m_fAttack > 0.0f ? FormatFloat(object->m_fAttack) : "");
    // Entry 0 of the list stands for no drop, so reward group k is entry k + 1. A match at index 2
    // gives value 3, and the rows below are read back from index 3 - 1 = 2. An ID that matches no
    // group falls back to 0.
    int value = 0;
    if (!object->m_strDropValue.empty() && object->m_strDropValue != "0") {
        for (size_t k = 0; k < data.m_RewardList.size(); ++k) {
            const auto& group = data.m_RewardList[k];
            // A group is known by the ID of its first row. The empty test comes first because
            // front() on an empty group is undefined.
            if (!group.empty() && group.front().m_strId == object->m_strDropValue) {
                value = static_cast<int>(k) + 1;
                break;
            }
        }
    }
    if (const Handle<Dropdown> drop = m_SceneObject.GetDropdown("DropList")) {
        drop->SetValue(value);
    }
    std::string rows;
    if (value > 0) {
        const auto& group = data.m_RewardList[static_cast<size_t>(value - 1)];
        for (const RewardDesc& row : group) {
            rows += row.m_type + ":" + row.m_templateId + "\n";
        }
        object->m_strDropValue = group.front().m_strId;
    }
    SetText(m_SceneObject, "DropInfo", rows);
}

void Camera_Controller::UpdateSceneObjectDrop() {
    const Record<SceneObjectInfo> object = Chosen<SceneObjectInfo>(Data());
    const Handle<Dropdown> drop = m_SceneObject.GetDropdown("DropList");
    if (!object || !drop) {
        return;
    }
    const int value = drop->Value();
    const auto& groups = Data().m_RewardList;
    // The reverse of the mapping in SetSceneObject: entry 3 writes the ID of group 2. A value past
    // the end, or one that points to an empty group, changes nothing, so the record keeps its last
    // drop.
    if (value <= 0) {
        object->m_strDropValue = "0";
    } else if (static_cast<size_t>(value) <= groups.size() &&
               !groups[static_cast<size_t>(value - 1)].empty()) {
        object->m_strDropValue = groups[static_cast<size_t>(value - 1)].front().m_strId;
    }
}

void Camera_Controller::UpdateSceneObjectDesc() {
    if (const Record<SceneObjectInfo> object = Chosen<SceneObjectInfo>(Data())) {
        object->m_strDesc = FieldText(m_SceneObject, "desc");
    }
}

void Camera_Controller::RegexSceneObjectAttack() {
    const std::string text = FieldText(m_SceneObject, "attack");
    // The field is emptied on bad text but the record keeps its last attack, which the next
    // SetSceneObject can show again.
    if (!IsPlainNumber(text)) {
        SetFieldText(m_SceneObject, "attack", "");
        return;
    }
    if (const Record<SceneObjectInfo> object = Chosen<SceneObjectInfo>(Data())) {
        object->m_fAttack = ParseFloat(text).value_or(object->m_fAttack);
    }
}

std::string Camera_Controller::parseRandom(const RandomDesc& desc) {
    const auto& tables = DataManager::Instance();
    const int id = ParseInt(desc.m_templateId).value_or(0);
    // Points into the table's row and is copied only on return, so a missing row leaves it null
    // and gives an empty name. That differs from an unknown type, which gives "空".
    const std::string* name = nullptr;
    if (desc.m_type == "chest") {
        const ChestDesc* row = tables.ChestContainer().GetChestDecodeInfoByID(id);
        name = row ? &row->m_name : nullptr;
    } else if (desc.m_type == "monster") {
        const MonsterDesc* row = tables.MonsterContainer().GetMonsterData(id);
        name = row ? &row->m_name : nullptr;
    } else if (desc.m_type == "sceneObject") {
        const SceneObjectDesc* row = tables.SceneObjectContainer().GetSceneObjectInfoByID(id);
        name = row ? &row->m_name : nullptr;
    } else if (desc.m_type == "potion" || desc.m_type == "relic") {
        const ItemDesc* row = tables.ItemContainer().GetItemData(id);
        name = row ? &row->m_name : nullptr;
    } else {
        return "空";
    }
    return name ? *name : std::string();
}

void Camera_Controller::SetRandomInfo() {
    RPGMakerData& data = Data();
    const Record<RandomInfo> marker = Chosen<RandomInfo>(data);
    if (!marker) {
        m_Random.SetShown(false);
        return;
    }
    m_Random.SetShown(true);
    const Handle<Dropdown> list = m_Random.GetDropdown("RandomList");
    const Handle<Dropdown> types = m_Random.GetDropdown("TypeList");
    if (!list || !types) {
        return;
    }
    std::vector<std::string> options;
    // The options depend on the marker's tag and the world of the tool. If either has no entry,
    // the list is emptied rather than left with those of the previous marker.
    if (const auto tag = m_RandomList.find(marker->m_Tag); tag != m_RandomList.end()) {
        if (const auto world = tag->second.find(data.m_iToolWorld); world != tag->second.end()) {
            options = world->second;
        }
    }
    if (list->Options() != options) {
        list->SetOptions(options);
    }
    const auto& names = types->Options();
    const int typeIndex =
        static_cast<int>(std::find(names.begin(), names.end(), marker->m_Tag) - names.begin());
    types->SetValue(typeIndex);
    if (marker->m_strRandomID.empty()) {
        SetText(m_Random, "Show", "");
        list->SetValue(Dropdown::kNone);
        return;
    }
    std::string text = "以下列信息为准\n";
    if (const auto* rows =
            DataManager::Instance().RandomContainer().GetRandomInfoByID(marker->m_strRandomID)) {
        for (const RandomDesc* row : *rows) {
            text += fmt::format("{}:{}\n", parseRandom(*row), row->m_weight);
        }
    }
    // Options carry the pool's ID after the first colon, so "x:12" is picked for the ID "12". An
    // option without a colon never matches, and a pool not offered for this tag and world leaves
    // nothing selected while its rows are still shown.
    int value = Dropdown::kNone;
    for (size_t i = 0; i < options.size(); ++i) {
        if (AfterColon(options[i]) == marker->m_strRandomID) {
            value = static_cast<int>(i);
            break;
        }
    }
    list->SetValue(value);
    SetText(m_Random, "Show", text);
}

void Camera_Controller::UpdateRandomTag() {
    const Record<RandomInfo> marker = Chosen<RandomInfo>(Data());
    const Handle<Dropdown> types = m_Random.GetDropdown("TypeList");
    // Only the tag changes here; the pool stays until UpdateRandomInfo picks one. An empty
    // selection is ignored, so the marker doesn't lose its tag.
    if (marker && types && !types->SelectedText().empty()) {
        marker->m_Tag = types->SelectedText();
    }
}

void Camera_Controller::UpdateRandomInfo() {
    const Record<RandomInfo> marker = Chosen<RandomInfo>(Data());
    const Handle<Dropdown> list = m_Random.GetDropdown("RandomList");
    if (!marker || !list) {
        return;
    }
    const std::optional<std::string> pool = AfterColon(list->SelectedText());
    if (!pool) {
        return;
    }
    // The pool is stored before the node is refreshed. A marker with no node keeps the new pool
    // all the same.
    marker->m_strRandomID = *pool;
    if (marker->m_gameObject) {
        Data().UpdateRandom(*marker->m_gameObject, marker->m_Tag);
    }
}

void Camera_Controller::SetRoomName() {
    Data().m_strRoomName = FieldText(m_MapInfo, "RoomName");
}

void Camera_Controller::ChangeLevel() {
    // List entries count from 0 and worlds from 1, so the third entry, value 2, is world 3. A
    // negative value is ignored; it would otherwise give world 0 or less.
    if (const Handle<Dropdown> level = m_MapInfo.GetDropdown("Level");
        level && level->Value() >= 0) {
        Data().m_iWorld = level->Value() + 1;
    }
}

}  // namespace lodestep::editor
