// The controller's trap panel: the points of gear, arrow and sacrifice traps.
#include <fmt/core.h>

#include "content/tables/DataManager.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/base/Strings.h"
#include "engine/objects/World.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/scene/TrapSprite.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr float kMarkerZ = -10.0f;
constexpr float kPreviewZ = -5.0f;
constexpr float kPartnerZ = 11.0f;
constexpr float kPreviewSeconds = 3.0f;
constexpr int kSacrificePartner = 2005;

// Folds both coordinates into one key, so that a launcher's point can be found by its place: (0.4,
// 0.6) gives 400 + 1.2 = 401.2.
float ArrowKey(Vector3 at) {
    return at.x * 1000.0f + 2.0f * at.y;
}

// A marker keeps its key as text; the key is found again by that text, never parsed back.
void RemoveByText(Trap& trap, const std::string& serial) {
    // The loop has to end at the erase, because the iterator of an erased entry cannot be
    // advanced. A text that matches no key changes nothing.
    for (auto entry = trap.m_dicDirections.begin(); entry != trap.m_dicDirections.end(); ++entry) {
        if (FormatFloat(entry->first) == serial) {
            trap.m_dicDirections.erase(entry);
            return;
        }
    }
}

// Returns null when the template does not load. The z of the given point is ignored, as partners
// stand at a fixed depth.
Node* Partner(const std::string& path, Vector3 at) {
    const Handle<Node> pattern = Templates::Load(path);
    if (!pattern) {
        return nullptr;
    }
    // The parent is MapBase and not the marker grid, so a partner survives when EndTrapEdit
    // destroys the grid.
    Node& partner = pattern->Instantiate(World::Current().Find("MapBase"));
    partner.SetPosition({at.x, at.y, kPartnerZ});
    return &partner;
}

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
    for (const Handle<Node>& node : nodes) {
        if (node) {
            node->SetActive(active);
        }
    }
}

}  // namespace

// Brings the panel in line with the chosen record and trap type. It hides when nothing is chosen,
// or when the type is none and the record is not a geology.
void Camera_Controller::SetGear() {
    const RPGMakerData& data = Data();
    const Record<RPGMakerBase>& chosen = data.m_ChooseRPGMakerBase;
    // The cast comes before the test of the record; a dynamic_cast of a null pointer just gives
    // null.
    const auto* geology = dynamic_cast<const GeologyInfo*>(chosen.get());
    if (!chosen || (data.m_TrapType == TrapType::none && !geology)) {
        m_Trap.SetShown(false);
        return;
    }
    m_Trap.SetShown(true);
    const Handle<Node> parter = m_Trap.m_objPanel ? m_Trap.m_objPanel->Find("Parter") : nullptr;
    const Handle<Node> set = m_Trap.m_objPanel ? m_Trap.m_objPanel->Find("SetDirections") : nullptr;
    const Handle<Node> look = m_Trap.m_objPanel ? m_Trap.m_objPanel->Find("LookLook") : nullptr;
    // Past the return above, none implies that a geology is chosen: a hazard without points.
    const bool none = data.m_TrapType == TrapType::none;
    for (const Handle<Node>& node : {set, look}) {
        if (node) {
            node->SetActive(!none);
        }
    }
    // The partner dropdown is read by ClickArrowMarker alone, so it shows for arrow traps only.
    if (parter) {
        parter->SetActive(data.m_TrapType == TrapType::arrow);
    }
    // The title names the trap, and the attack field has its label; a hazard without points (a
    // puddle, oil, fire) has no attack to set either, and the panel says so where the field would
    // stand.
    const auto& tables = DataManager::Instance();
    // A record that is neither a scene object nor a geology keeps attack 0 and an empty name,
    // which gives the bare title below. An id without a table row also ends in the bare title, but
    // keeps its attack.
    float attack = 0.0f;
    std::string name;
    if (const auto* object = dynamic_cast<const SceneObjectInfo*>(chosen.get())) {
        attack = object->m_fAttack;
        const SceneObjectDesc* row =
            tables.SceneObjectContainer().GetSceneObjectInfoByID(object->m_ID);
        name = row ? row->m_name : "";
    } else if (geology) {
        attack = geology->m_fAttack;
        const GeologyDesc* row = tables.GeologyContianer().GetGeologyByID(geology->m_ID);
        name = row ? row->m_name : "";
    }
    if (const Handle<Text> title = m_Trap.GetText("Title")) {
        title->SetText(name.empty() ? "机关" : "机关：" + name);
    }
    for (const auto& [key, shown] : {std::pair{"Info", none}, {"AttackLabel", !none}}) {
        if (const Handle<Text> text = m_Trap.GetText(key)) {
            text->GetNode().SetActive(shown);
        }
    }
    if (const Handle<Text> info = m_Trap.GetText("Info"); info && none) {
        info->SetText("它照 GeologyConfig.xml 里的行起作用：\n没有点要编，也没有攻击可设");
    }
    if (const Handle<InputField> field = m_Trap.GetField("Attack")) {
        field->GetNode().SetActive(!none);
        if (!none) {
            field->SetTextUnlessFocused(FormatFloat(attack));
        }
    }
}

// Writes the typed attack into the chosen record. Text that is not a plain number empties the
// field and leaves the stored attack as it was.
void Camera_Controller::RegexGeologyAttack() {
    const Handle<InputField> field = m_Trap.GetField("Attack");
    if (!field) {
        return;
    }
    const std::string text = field->GetText();
    if (!IsPlainNumber(text)) {
        field->SetText("");
        return;
    }
    const float attack = ParseFloat(text).value_or(0.0f);
    const Record<RPGMakerBase>& chosen = Data().m_ChooseRPGMakerBase;
    // The trap type decides which record type is expected: a gear is a scene object and an arrow
    // trap a geology. If the cast fails, nothing is written.
    if (Data().m_TrapType == TrapType::gear) {
        if (auto* object = dynamic_cast<SceneObjectInfo*>(chosen.get())) {
            object->m_fAttack = attack;
        }
    } else if (Data().m_TrapType == TrapType::arrow) {
        if (auto* geology = dynamic_cast<GeologyInfo*>(chosen.get())) {
            geology->m_fAttack = attack;
        }
    }
}

// Builds width by height markers under one new node, so destroying that node removes the whole
// grid. The node comes back without children when the template does not load or a dimension is 0.
Node& Camera_Controller::CreateMap(int width, int height) {
    Node& base = Node::Create("TrapBase");
    const Handle<Node> pattern = Templates::Load("RPGMaker/Base/TrapSprite");
    if (!pattern) {
        return base;
    }
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            Node& marker = pattern->Instantiate(base);
            marker.SetLocalPosition({CellKey(i, j), kMarkerZ});
            // The marker passes its clicks to this controller; without the handle, its OnMouseDown
            // does nothing.
            marker.GetOrAddComponent<TrapSprite>().m_Controller = *this;
        }
    }
    return base;
}

// The panel's commands: 1 begins an edit, 2 ends it and drops the points, 3 ends it and keeps
// them, 4 previews the stored points. Other values are ignored.
void Camera_Controller::SetDirections(int i) {
    switch (i) {
        case 1:
            BeginTrapEdit();
            break;
        case 2:
        case 3:
            EndTrapEdit(i == 3);
            break;
        case 4:
            PreviewTrap();
            break;
        default:
            break;
    }
}

// The markers go over the room; an arrow or sacrifice trap's partners are put aside until the
// edit ends, and a cancel brings them back.
void Camera_Controller::BeginTrapEdit() {
    RPGMakerData& data = Data();
    // A live m_TrapBase means that an edit is running, so a second begin is ignored and cannot
    // replace the target or the partners put aside.
    if (m_TrapBase || !data.m_ChooseRPGMakerBase) {
        return;
    }
    // Target and kind are held for the whole edit, so choosing another record meanwhile does not
    // redirect the clicks or the result. Points gather in m_TrapInfo, which starts empty, and
    // reach the target only when the edit is kept.
    m_TrapTarget = data.m_ChooseRPGMakerBase;
    m_TrapKind = data.m_TrapType;
    data.m_TrapInfo = Trap{};
    if (gearDirection) {
        gearDirection->SetActive(true);
    }
    m_TrapBase =
        CreateMap(ParseInt(data.m_strWidth).value_or(0), ParseInt(data.m_strHeight).value_or(0));
    if (m_TrapKind == TrapType::arrow || m_TrapKind == TrapType::sacrifice) {
        Trap& trap = m_TrapTarget->m_Trap;
        SetAllActive(trap.m_parterList, false);
        oldParters = std::move(trap.m_parterList);
        // A moved-from list has no promised content; the clear makes sure that the clicks start
        // from an empty one.
        trap.m_parterList.clear();
    }
}

// Keeping copies the gathered points and the kind into the target, whose partner list already
// holds what the clicks placed. Cancelling leaves the target's stored points alone, since the
// clicks never wrote to them, and only has partners to undo.
void Camera_Controller::EndTrapEdit(bool keep) {
    if (!m_TrapBase || !m_TrapTarget) {
        return;
    }
    Trap& trap = m_TrapTarget->m_Trap;
    if (keep) {
        trap.m_dicDirections = Data().m_TrapInfo.m_dicDirections;
        trap.m_iType = m_TrapKind;
    } else if (m_TrapKind == TrapType::arrow || m_TrapKind == TrapType::sacrifice) {
        // The partners made during this edit must be destroyed before the old list replaces
        // theirs, as that list is what refers to them.
        for (const Handle<Node>& partner : trap.m_parterList) {
            DestroyObject(partner);
        }
        trap.m_parterList = std::move(oldParters);
        SetAllActive(trap.m_parterList, true);
    }
    oldParters.clear();
    if (gearDirection) {
        gearDirection->SetActive(false);
    }
    m_TrapBase->Destroy();
    // Clearing the base is what lets the next edit or a preview start, since both refuse while it
    // is set.
    m_TrapBase = nullptr;
    m_TrapTarget = nullptr;
}

// The stored points of the chosen trap, numbered for a gear, for a while.
void Camera_Controller::PreviewTrap() {
    RPGMakerData& data = Data();
    if (m_TrapBase || !data.m_ChooseRPGMakerBase) {
        return;
    }
    const Handle<Node> pattern = Templates::Load("RPGMaker/Base/TrapSprite");
    if (!pattern) {
        return;
    }
    // The count rises before it is used, so gear labels start at 1 and follow the order in which
    // the points are stored. Other trap types show an X at each point.
    int number = 0;
    for (const auto& [key, point] : data.m_ChooseRPGMakerBase->m_Trap.m_dicDirections) {
        Node& marker = pattern->Instantiate();
        marker.SetPosition({point.x, point.y, kPreviewZ});
        TrapSprite& sprite = marker.GetOrAddComponent<TrapSprite>();
        sprite.IsChoose = true;
        sprite.SetText(data.m_TrapType == TrapType::gear ? std::to_string(++number) : "X");
        // Preview markers have no common base to destroy, so each one carries its own time limit.
        marker.DestroyAfter(kPreviewSeconds);
    }
}

// Goes by the kind held since the edit began, not by the type chosen now. A click outside an edit
// does nothing.
void Camera_Controller::ClickTrapMarker(TrapSprite& marker) {
    if (!m_TrapTarget) {
        return;
    }
    switch (m_TrapKind) {
        case TrapType::gear:
            ClickGearMarker(marker);
            break;
        case TrapType::arrow:
            ClickArrowMarker(marker);
            break;
        case TrapType::sacrifice:
            ClickSacrificeMarker(marker);
            break;
        default:
            break;
    }
}

// A gear's points are numbered in click order.
void Camera_Controller::ClickGearMarker(TrapSprite& marker) {
    Trap& edit = Data().m_TrapInfo;
    // Points are not removed singly during a gear edit, so size plus one is always a free key:
    // with two points stored, the next gets key 3.
    const int count = static_cast<int>(edit.m_dicDirections.size()) + 1;
    edit.m_dicDirections.Add(static_cast<float>(count), marker.GetNode().LocalPosition());
    marker.IsChoose = true;
    // The numbers are appended because a gear may pass the same cell more than once: a marker
    // clicked first and third reads "13".
    marker.Serial += std::to_string(count);
    marker.SetText(marker.Serial);
}

// A click sets a launcher of the kind the dropdown names there, or takes the one there away.
void Camera_Controller::ClickArrowMarker(TrapSprite& marker) {
    Trap& edit = Data().m_TrapInfo;
    Trap& trap = m_TrapTarget->m_Trap;
    // A chosen marker is being switched off: its launcher, its point and its label go together, so
    // that the partner list and the points stay in step.
    if (marker.IsChoose) {
        if (marker.Parter) {
            std::erase(trap.m_parterList, marker.Parter);
            marker.Parter->Destroy();
        }
        RemoveByText(edit, marker.Serial);
        marker.DestroyDirection();
        return;
    }
    const Vector3 local = marker.GetNode().LocalPosition();
    const Handle<Dropdown> parter = m_Trap.GetDropdown("Parter");
    const std::string option = parter ? parter->SelectedText() : std::string();
    const size_t colon = option.find(':');
    // The id is what follows the first colon of the option: "Bow:12" gives 12. Without a colon or
    // a number there is no id, hence no row and no launcher.
    const std::optional<int> id =
        colon == std::string::npos ? std::nullopt : ParseInt(option.substr(colon + 1));
    const GeologyDesc* row =
        id ? DataManager::Instance().GeologyContianer().GetGeologyByID(*id) : nullptr;
    Node* launcher = row ? Partner("Prefabs/Geology/" + row->m_res, local) : nullptr;
    // Nothing has been stored up to here, so a launcher that cannot be made leaves the edit
    // unchanged.
    if (!launcher) {
        return;
    }
    trap.m_parterList.emplace_back(*launcher);
    marker.Parter = *launcher;
    const float key = ArrowKey(local);
    // Removing first lets the new point replace one under the same key. The point's third value is
    // the launcher's id, not a depth: id 12 at (0.4, 0.6) is stored as (0.4, 0.6, 12).
    edit.m_dicDirections.Remove(key);
    edit.m_dicDirections.Add(key, {local.x, local.y, static_cast<float>(*id)});
    marker.IsChoose = true;
    // This must be the same formatting that RemoveByText applies to the keys, or the next click
    // would not find the point.
    marker.Serial = FormatFloat(key);
    marker.SetText("X");
}

// A sacrifice trap has one partner, which each click moves.
void Camera_Controller::ClickSacrificeMarker(TrapSprite& marker) {
    Trap& edit = Data().m_TrapInfo;
    Trap& trap = m_TrapTarget->m_Trap;
    const Vector3 local = marker.GetNode().LocalPosition();
    // The front is the whole list: BeginTrapEdit empties it and each click leaves at most one
    // partner in it.
    if (!trap.m_parterList.empty()) {
        DestroyObject(trap.m_parterList.front());
    }
    trap.m_parterList.clear();
    edit.m_dicDirections.Remove(1.0f);
    const SceneObjectDesc* row =
        DataManager::Instance().SceneObjectContainer().GetSceneObjectInfoByID(kSacrificePartner);
    if (Node* partner = row ? Partner("Prefabs/BreakItemTop/" + row->m_res, local) : nullptr) {
        trap.m_parterList.emplace_back(*partner);
    }
    // The single point has the fixed key 1, which is why the earlier one could be removed without
    // knowing its position. It is stored whether or not a partner node could be made.
    edit.m_dicDirections.Add(1.0f, {local.x, local.y, static_cast<float>(kSacrificePartner)});
}

}  // namespace lodestep::editor
