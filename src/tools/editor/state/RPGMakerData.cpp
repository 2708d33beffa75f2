/*
 * Holds the room editor's shared state behind one instance made on demand: the layers, the cell
 * grid, the doors, the chosen record and the pending load request. The constructor takes its
 * sprites from the marker templates and adds the first layer. Unsaved work is found by comparing
 * export contents, not by a flag that edits would have to set. Choosing a record swaps sprite
 * materials, after which a map texture's transparency has to be applied again.
 */
#include "tools/editor/state/RPGMakerData.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/Debuger.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/export/RoomExport.h"

namespace lodestep::editor {
namespace {

constexpr const char* kPlainMaterial = "RPGMaker/Base/Nonem";
constexpr const char* kHighlightMaterial = "RPGMaker/Base/EditorFlash";
constexpr const char* kTopTexture = "TopTexture";
constexpr float kSeeThrough = 0.7f;

// Throws instead of returning an empty handle, so the constructor either fills all five marker
// sprites or fails.
Handle<SpriteRenderer> LoadMarkerSprite(const std::string& path) {
    const Handle<Node> marker = Templates::Load(path);
    if (!marker) {
        throw std::runtime_error("The editor template " + path + " is missing");
    }
    const Handle<SpriteRenderer> sprite = marker->GetComponentInChildren<SpriteRenderer>();
    if (!sprite) {
        throw std::runtime_error("The editor template " + path + " has no sprite");
    }
    return sprite;
}

Handle<SpriteRenderer> FirstSprite(const RPGMakerBase& record) {
    return record.m_gameObject ? record.m_gameObject->GetComponentInChildren<SpriteRenderer>()
                               : nullptr;
}

void SetMaterial(SpriteRenderer& sprite, const char* path) {
    // When the material does not load, the sprite keeps the one it has.
    if (const auto material = Material::Load(path)) {
        sprite.SetMaterial(material);
    }
}

}  // namespace

RPGMakerData::RPGMakerData() {
    other = LoadMarkerSprite("RPGMaker/Base/other");
    chest = LoadMarkerSprite("RPGMaker/Base/chest");
    monster = LoadMarkerSprite("RPGMaker/Base/monster");
    sceneObject = LoadMarkerSprite("RPGMaker/Base/scene");
    relic = LoadMarkerSprite("RPGMaker/Base/relic");
    // m_iChooseMapInfo starts at 1, so the layer added here is chosen from the start.
    AddMapInfo();
}

RPGMakerData::~RPGMakerData() = default;

std::unique_ptr<RPGMakerData>& RPGMakerData::Slot() {
    static std::unique_ptr<RPGMakerData> instance;
    return instance;
}

RPGMakerData& RPGMakerData::Instance() {
    if (!Slot()) {
        // The slot is assigned only once the constructor has returned, so an exception leaves it
        // empty.
        Slot() = std::make_unique<RPGMakerData>();
    }
    return *Slot();
}

void RPGMakerData::SetInstance(std::unique_ptr<RPGMakerData> instance) {
    // This destroys the instance held before, which ends references taken from Instance(). Passing
    // an empty pointer makes the next Instance() build a new one.
    Slot() = std::move(instance);
}

MapInfo* RPGMakerData::GetMapInfo() {
    const int count = static_cast<int>(m_MapInfoList.size());
    // The choice counts from 1 and the list from 0, so choice 1 is element 0. Both 0 and kNoLayer
    // stand for no chosen layer.
    if (m_iChooseMapInfo < 1 || m_iChooseMapInfo > count) {
        return nullptr;
    }
    return m_MapInfoList[static_cast<size_t>(m_iChooseMapInfo - 1)].get();
}

void RPGMakerData::AddMapInfo() {
    m_MapInfoList.push_back(std::make_unique<MapInfo>());
}

void RPGMakerData::MoveMapInfo(int choose, int MapInfoIndex) {
    const int count = static_cast<int>(m_MapInfoList.size());
    if (MapInfoIndex < 0 || MapInfoIndex >= count) {
        return;
    }
    // With three layers, index 2 and `choose` 0 swap elements 2 and 1, while index 2 and `choose`
    // 1 give 3, which the next test refuses.
    const int other = choose == 0 ? MapInfoIndex - 1 : MapInfoIndex + 1;
    if ((choose != 0 && choose != 1) || other < 0 || other >= count) {
        return;
    }
    // The choice follows the layer, not its position. Swapping the unique_ptrs does not move the
    // MapInfo objects, so this pointer can be searched for afterwards. With layer 1 of two chosen,
    // moving index 0 down changes the choice to 2.
    const MapInfo* current = GetMapInfo();
    std::swap(m_MapInfoList[static_cast<size_t>(MapInfoIndex)],
              m_MapInfoList[static_cast<size_t>(other)]);
    m_iChooseMapInfo = 0;
    for (int i = 0; i < count; ++i) {
        // With no layer chosen, current is null and the choice ends at 0.
        if (m_MapInfoList[static_cast<size_t>(i)].get() == current && current) {
            m_iChooseMapInfo = i + 1;
        }
    }
}

void RPGMakerData::DestoryMapInfo(int key) {
    const int count = static_cast<int>(m_MapInfoList.size());
    if (count <= 1 || key < 0 || key >= count) {
        return;
    }
    // Hide has to run before the erase, which destroys the layer.
    m_MapInfoList[static_cast<size_t>(key)]->Hide();
    m_MapInfoList.erase(m_MapInfoList.begin() + key);
    // The key counts from 0, the choice from 1. With choice 3, deleting key 0 gives 1 < 3 and the
    // choice becomes 2, still the same layer; deleting key 2 gives 3 == 3 and leaves none chosen.
    if (key + 1 < m_iChooseMapInfo) {
        --m_iChooseMapInfo;
    } else if (key + 1 == m_iChooseMapInfo) {
        m_iChooseMapInfo = kNoLayer;
    }
}

bool RPGMakerData::AddBackground_Base(Vector2 key, Node& cell) {
    if (!m_dicBackground_Base.Add(key, cell)) {
        Debuger::LogError("A grid cell at {},{} is registered already", key.x, key.y);
        return false;
    }
    return true;
}

Handle<Node> RPGMakerData::GetBackground_Base(Vector2 key) const {
    const Handle<Node>* cell = m_dicBackground_Base.Find(key);
    return cell ? *cell : nullptr;
}

bool RPGMakerData::IsInRoom(Vector2 at) const {
    // Rounding to a cell and rebuilding its key lets a point between cells find the nearest one: x
    // 0.29 gives 1.45, then column 1 and key 0.2.
    const Vector2Int cell = NearestCell(at);
    return m_dicBackground_Base.contains(CellKey(cell.x, cell.y));
}

std::string RPGMakerData::RoomExtentText() const {
    const auto last = [](const std::string& cells) {
        // The last column is one less than the count: "31" gives 30 / 5 = 6. Text that yields no
        // number counts as one cell and gives 0.
        const float column = static_cast<float>(ParseInt(cells).value_or(1) - 1);
        return FormatFloat(RoundTo(column / kCellsAUnit, 1));
    };
    return fmt::format("房间的格子在 x 0 到 {}、y 0 到 {}（一格 0.2）", last(m_strWidth),
                       last(m_strHeight));
}

std::string RPGMakerData::OutsideRoomText(Vector2 at) const {
    return fmt::format("({}, {}) 在房间外：{}", FormatFloat(RoundTo(at.x, 2)),
                       FormatFloat(RoundTo(at.y, 2)), RoomExtentText());
}

Handle<Node> RPGMakerData::SetDoor(int direction, Node& door) {
    Handle<Node> previous;
    if (const Handle<Node>* held = m_dicDoor.Find(direction)) {
        // Copied out before the assignment below overwrites the entry that `held` points to.
        previous = *held;
    }
    m_dicDoor[direction] = door;
    return previous;
}

void RPGMakerData::AskLoad(int terrainId) {
    m_LoadMapID = terrainId;
    // TakeLoad resets this one to 0 and leaves m_LoadMapID alone, so a request is handed out once.
    // An id of 0 reads as no request.
    m_LoadAsked = terrainId;
}

void RPGMakerData::KeepAsSaved() {
    m_SavedContents = RoomExport::Contents(*this);
}

bool RPGMakerData::HasUnsavedChanges() {
    // Each call builds the room's contents anew for the comparison.
    return RoomExport::Contents(*this) != m_SavedContents;
}

void RPGMakerData::ChooseEvent(Record<RPGMakerBase> newObj) {
    m_TrapType = TrapType::none;
    if (m_ChooseRPGMakerBase) {
        if (const Handle<SpriteRenderer> sprite = FirstSprite(*m_ChooseRPGMakerBase)) {
            SetMaterial(*sprite, kPlainMaterial);
            if (auto* texture = dynamic_cast<MapTextureInfo*>(m_ChooseRPGMakerBase.get())) {
                // SetSortingEvent writes the alpha into the sprite's current material, so it has
                // to run after the plain material is back.
                SetSortingEvent(*texture, texture->m_sortingLayer);
            }
        }
    }
    // The old record has been made plain by now, so choosing the same record again leaves it
    // highlighted.
    m_ChooseRPGMakerBase = std::move(newObj);
    if (!m_ChooseRPGMakerBase) {
        return;
    }
    if (const Handle<SpriteRenderer> sprite = FirstSprite(*m_ChooseRPGMakerBase)) {
        SetMaterial(*sprite, kHighlightMaterial);
    }
}

void RPGMakerData::SetSortingEvent(MapTextureInfo& maptexture, const std::string& maptext) {
    // Stored before the sprite is looked for, so a record without one still keeps its layer.
    maptexture.m_sortingLayer = maptext;
    const Handle<SpriteRenderer> sprite = FirstSprite(maptexture);
    if (!sprite) {
        return;
    }
    sprite->SetSortingLayerName(maptext);
    sprite->GetMaterial().GetLook().tint.a = maptext == kTopTexture ? 1.0f : kSeeThrough;
}

void RPGMakerData::UpdateRandom(Node& obj, const std::string& tag) {
    // These names match the tags listed at RandomInfo::m_Tag; a new tag needs a row here to get
    // its sprite.
    const std::pair<const char*, const Handle<SpriteRenderer>*> signs[] = {
        {"other", &other},
        {"chest", &chest},
        {"monster", &monster},
        {"sceneObject", &sceneObject},
        {"relic", &relic}};
    const Handle<Node> show = obj.Find("Show");
    SpriteRenderer* target = show ? show->FindComponent<SpriteRenderer>() : nullptr;
    for (const auto& [name, sign] : signs) {
        if (tag == name && target && *sign) {
            target->SetSprite((*sign)->GetSprite());
        }
    }
}

int RPGMakerData::GetPrefabHigh(const Node& obj) {
    switch (obj.Layer()) {
        case 8:
            return 0;
        case 9:
            return 1;
        case 10:
            return 100;
        default:
            return -1;
    }
}

ExportResult RPGMakerData::setMapToXmlAndTxt(const std::string& path, int UseMapID) {
    return RoomExport(*this, ExportFolders::Current()).Run(path, UseMapID);
}

}  // namespace lodestep::editor
