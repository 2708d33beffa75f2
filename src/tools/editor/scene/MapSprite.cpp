#include "tools/editor/scene/MapSprite.h"

#include <cmath>

#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "core/math/CGameRandom.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/picking/BoxCollider.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/pointer/HitTest.h"
#include "tools/editor/export/CommonHelper.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr float kFloorZ = 30.0f;
constexpr float kWallZ = 25.0f;
constexpr float kMapTextureZ = 20.0f;
constexpr float kDecorationZ = 19.0f;
constexpr float kGeologyZ = 21.0f;
constexpr float kPlacedZ = 10.0f;
constexpr float kTrigger = 0.2f;
constexpr int kUnpickedLayer = BoxCollider::kIgnoredLayer;
constexpr const char* kWallTemplate = "RPGMaker/Base/Wall";
constexpr const char* kRandomTemplate = "RPGMaker/Base/wen";

// The only cells of a world-3 room that take a wall texture: beside its doors.
constexpr Vector2 kWorld3TextureCells[] = {{0.0f, 1.2f}, {2.4f, 2.4f}, {2.4f, 0.0f}, {4.8f, 1.2f}};

void AddTrigger(Node& node) {
    node.GetOrAddComponent<BoxCollider>().SetSize({kTrigger, kTrigger});
}

void SetFirstSortingLayer(Node& node, std::string_view layer) {
    if (const Handle<SpriteRenderer> sprite = node.GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetSortingLayerName(layer);
    }
}

void PlayAttackPose(Node& node) {
    if (const Handle<Node> body = node.Find("Body")) {
        if (Animator* animator = body->FindComponent<Animator>()) {
            animator->SetTrigger("Attack");
        }
    }
}

void DestroyObject(const Handle<Node>& node) {
    if (node) {
        node->Destroy();
    }
}

bool IsTemplate(const Node* node) {
    return node && !node->ActiveInScene();
}

int ParseSide(const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    return value.value_or(0);
}

}  // namespace

RPGMakerData& MapSprite::Data() const {
    return RPGMakerData::Instance();
}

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

void MapSprite::OnMouseOver() {
    if (Input::MouseHeld() && !IsPointerOverUi()) {
        PaintHeld();
    }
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
        Data().m_iChooseHigh = 100;
        floor = CreateBackground(nullptr);
    }
    if (floor->m_Wall) {
        return;
    }
    if (const Handle<Node> pattern = Templates::Load(kWallTemplate)) {
        Node& wall = pattern->Instantiate();
        wall.SetPosition(Here(kWallZ));
        if (SpriteRenderer* sprite = wall.FindComponent<SpriteRenderer>()) {
            sprite->SetSortingOrder(0);
            sprite->SetSortingLayerName("Geology");
        }
        floor->SetWall(wall, GetNode());
    }
}

void MapSprite::SetFloorHeight() {
    if (const Record<BackgroundInfo> floor = Data().GetBackground(Key())) {
        floor->SetFloor();
        DestroyObject(floor->m_Wall);
        floor->m_Wall = nullptr;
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

void MapSprite::DeleteHeld() {
    RPGMakerData& data = Data();
    const Vector2 key = Key();
    switch (data.m_DeleteType) {
        case DeleteType::floor:
            if (const Record<BackgroundInfo> floor = data.GetBackground(key);
                floor && !data.GetMapTexture(key)) {
                DestroyObject(floor->m_Wall);
                DestroyObject(floor->m_gameObject);
                data.DestoryBackground(key);
            }
            break;
        case DeleteType::mapTexture:
            if (const Record<MapTextureInfo> texture = data.GetMapTexture(key)) {
                DestroyObject(texture->m_gameObject);
                data.DestoryMapTexture(key);
            }
            break;
        case DeleteType::decorate:
            if (const Record<DecorateInfo> decoration = data.GetDecorate(key)) {
                DestroyObject(decoration->m_gameObject);
                data.DestoryDecorate(key);
            }
            break;
        default:
            break;
    }
}

void MapSprite::Click() {
    RPGMakerData& data = Data();
    switch (data.m_ToolType) {
        case ToolType::mouse:
            if (!IsPointerOverUi() && data.m_MouseType == MouseType::see) {
                data.ChooseEvent(data.GetMapTexture(Key()));
            }
            break;
        case ToolType::paint:
            if (!IsPointerOverUi()) {
                PlaceObject();
            }
            break;
        case ToolType::fill:
            if (data.m_PaintType != PaintType::floor) {
                break;
            }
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

// Objects go into the current layer; with none, nothing is placed.
void MapSprite::PlaceObject() {
    RPGMakerData& data = Data();
    if (!data.GetMapInfo()) {
        return;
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

void MapSprite::DestroyFloor(const BackgroundInfo& floor) {
    DestroyObject(floor.m_Wall);
    DestroyObject(floor.m_gameObject);
}

Record<BackgroundInfo> MapSprite::CreateBackground(const Node* chooseObject) {
    RPGMakerData& data = Data();
    auto floor = std::make_shared<BackgroundInfo>();
    if (const Record<BackgroundInfo> old = data.GetBackground(Key())) {
        DestroyFloor(*old);
    }
    if (!IsTemplate(chooseObject)) {
        floor->m_iHigh = data.m_iChooseHigh;
        data.SetBackground(Key(), floor);
        return floor;
    }
    Node& object = chooseObject->Instantiate(data.m_BackgroundBase);
    object.SetPosition(Here(kFloorZ));
    floor->m_gameObject = object;
    floor->m_strPath = data.m_strChoosePath;
    floor->m_iHigh = data.m_iChooseHigh;
    SetFirstSortingLayer(object, "Floor");
    data.SetBackground(Key(), floor);
    return floor;
}

const Node* MapSprite::PickAtRandom(const std::vector<std::string>& chooseObjects) {
    if (chooseObjects.empty()) {
        return nullptr;
    }
    const int index = CGameRandom::Instance().RandInt(static_cast<int>(chooseObjects.size()));
    Data().m_strChoosePath = chooseObjects[static_cast<size_t>(index)];
    return Templates::Load(Data().m_strChoosePath).Get();
}

void MapSprite::CreateBackground(const std::vector<std::string>& chooseObjects, bool) {
    if (!chooseObjects.empty()) {
        CreateBackground(PickAtRandom(chooseObjects));
    }
}

Record<BackgroundInfo> MapSprite::CreateBackground(const Node* chooseObject, int) {
    return CreateBackground(chooseObject);
}

Record<BackgroundInfo> MapSprite::CreateBackground(const Node* chooseObject, int, int scale) {
    Record<BackgroundInfo> floor = CreateBackground(chooseObject);
    if (!floor->m_gameObject) {
        return nullptr;
    }
    Vector3 local = floor->m_gameObject->LocalScale();
    local.x *= static_cast<float>(scale);
    floor->m_gameObject->SetLocalScale(local);
    return floor;
}

Record<MapTextureInfo> MapSprite::CreateMapTexture(const Node* chooseObject) {
    RPGMakerData& data = Data();
    if (!IsTemplate(chooseObject)) {
        return nullptr;
    }
    auto texture = std::make_shared<MapTextureInfo>();
    Node& object = chooseObject->Instantiate(data.m_MapTextureBase);
    object.SetPosition(Here(kMapTextureZ));
    object.SetLayer(kUnpickedLayer);
    texture->m_gameObject = object;
    texture->m_strPath = data.m_strChoosePath;
    if (const Record<MapTextureInfo> old = data.GetMapTexture(Key())) {
        DestroyObject(old->m_gameObject);
    }
    data.SetSortingEvent(*texture, "Wall");
    data.SetMapTexture(Key(), texture);
    return texture;
}

void MapSprite::CreateMapTexture(const std::vector<std::string>& chooseObjects, bool) {
    if (!chooseObjects.empty()) {
        CreateMapTexture(PickAtRandom(chooseObjects));
    }
}

Record<MapTextureInfo> MapSprite::CreateMapTexture(const Node* chooseObject, int) {
    return CreateMapTexture(chooseObject);
}

Record<MapTextureInfo> MapSprite::CreateMapTexture(const Node* chooseObject, int, int scale) {
    Record<MapTextureInfo> texture = CreateMapTexture(chooseObject);
    if (texture) {
        Vector3 local = texture->m_gameObject->LocalScale();
        local.x *= static_cast<float>(scale);
        texture->m_gameObject->SetLocalScale(local);
    }
    return texture;
}

Record<MapTextureInfo> MapSprite::CreateMapTexture(const Node* chooseObject, int rotate, int scale,
                                                   const std::string& layer) {
    Record<MapTextureInfo> texture = CreateMapTexture(chooseObject, rotate, scale);
    if (texture) {
        Data().SetSortingEvent(*texture, layer);
    }
    return texture;
}

Record<DecorateInfo> MapSprite::CreateDecorate(const Node* chooseObject) {
    RPGMakerData& data = Data();
    if (!IsTemplate(chooseObject)) {
        return nullptr;
    }
    auto decoration = std::make_shared<DecorateInfo>();
    Node& object = chooseObject->Instantiate(data.m_MapTextureBase);
    object.SetPosition(Here(kDecorationZ));
    object.SetLayer(kUnpickedLayer);
    decoration->m_gameObject = object;
    decoration->m_strPath = data.m_strChoosePath;
    if (const Record<DecorateInfo> old = data.GetDecorate(Key())) {
        DestroyObject(old->m_gameObject);
    }
    data.SetDecorate(Key(), decoration);
    return decoration;
}

void MapSprite::CreateDecorate(const std::vector<std::string>& chooseObjects, bool) {
    if (!chooseObjects.empty()) {
        CreateDecorate(PickAtRandom(chooseObjects));
    }
}

Node* MapSprite::Placed(const Node* chooseObject, Vector3 pos, float z) {
    if (!IsTemplate(chooseObject)) {
        return nullptr;
    }
    Node& object = chooseObject->Instantiate(Data().m_BreakItemTopBase);
    object.SetPosition({pos.x, pos.y, z});
    AddTrigger(object);
    return &object;
}

void MapSprite::CreateMonster(const Node* chooseObject, Vector3 pos) {
    if (Node* object = Placed(chooseObject, pos, kPlacedZ)) {
        SetMonster(*object);
    }
}

void MapSprite::CreateMonster(const Node* chooseObject, Vector3 pos, Vector2 face) {
    if (Node* object = Placed(chooseObject, pos, kPlacedZ)) {
        SetMonster(*object, face);
    }
}

Record<BreakItemTopInfo> MapSprite::SetMonster(Node& breakItemTop) {
    auto monster = std::make_shared<BreakItemTopInfo>();
    monster->m_gameObject = breakItemTop;
    if (const MonsterDesc* row =
            DataManager::Instance().MonsterContainer().GetMonsterData(Data().m_iChooseObjectID)) {
        monster->m_ID = row->m_id;
        monster->m_strName = row->m_name;
        monster->m_fHP = static_cast<float>(row->m_iHP);
        monster->m_fSpeed = row->m_fSpeed;
    } else {
        monster->m_ID = Data().m_iChooseObjectID;
    }
    if (MapInfo* layer = Data().GetMapInfo()) {
        const Vector3 at = breakItemTop.Position();
        layer->SetBreakItemTop({at.x, at.y}, monster);
    }
    return monster;
}

void MapSprite::SetMonster(Node& breakItemTop, Vector2 face) {
    SetMonster(breakItemTop)->m_Face = face;
}

template <class T>
static Record<T> NewPlaced(Node* object, int id) {
    if (!object) {
        return nullptr;
    }
    auto record = std::make_shared<T>();
    record->m_gameObject = *object;
    record->m_ID = id;
    return record;
}

static Vector2 XYOf(const RPGMakerBase& record) {
    const Vector3 at = record.m_gameObject->Position();
    return {at.x, at.y};
}

Record<ItemInfo> MapSprite::CreateItemInfo(const Node* item, Vector3 pos) {
    auto record = NewPlaced<ItemInfo>(Placed(item, pos, kPlacedZ), Data().m_iChooseObjectID);
    if (record) {
        SetItemInfo(record);
    }
    return record;
}

void MapSprite::SetItemInfo(const Record<ItemInfo>& itemInfo) {
    if (MapInfo* layer = Data().GetMapInfo()) {
        layer->SetItemInfo(XYOf(*itemInfo), itemInfo);
    }
}

Record<ChestInfo> MapSprite::CreateChestInfo(const Node* chest, Vector3 pos) {
    auto record = NewPlaced<ChestInfo>(Placed(chest, pos, kPlacedZ), Data().m_iChooseObjectID);
    if (record) {
        SetChestInfo(record);
    }
    return record;
}

void MapSprite::SetChestInfo(const Record<ChestInfo>& chestInfo) {
    if (MapInfo* layer = Data().GetMapInfo()) {
        layer->SetChestInfo(XYOf(*chestInfo), chestInfo);
    }
}

// The body's own collider goes, so that the added trigger is the one the mouse finds.
Record<SceneObjectInfo> MapSprite::CreateSceneObjectInfo(const Node* chest, Vector3 pos) {
    if (!IsTemplate(chest)) {
        return nullptr;
    }
    Node& object = chest->Instantiate(Data().m_BreakItemTopBase);
    object.SetPosition({pos.x, pos.y, kPlacedZ});
    if (const Handle<Node> body = object.Find("Body")) {
        if (BoxCollider* collider = body->FindComponent<BoxCollider>()) {
            collider->DestroyNow();
        }
    }
    AddTrigger(object);
    auto record = NewPlaced<SceneObjectInfo>(&object, Data().m_iChooseObjectID);
    SetSceneObjectInfo(record);
    return record;
}

void MapSprite::SetSceneObjectInfo(const Record<SceneObjectInfo>& sceneObjectInfo) {
    if (MapInfo* layer = Data().GetMapInfo()) {
        layer->SetSceneObjectInfo(XYOf(*sceneObjectInfo), sceneObjectInfo);
    }
}

Record<GeologyInfo> MapSprite::CreateGeologyInfo(const Node* chest, Vector3 pos) {
    Node* object = Placed(chest, pos, kGeologyZ);
    if (!object) {
        return nullptr;
    }
    object->SetLayer(kUnpickedLayer);
    auto record = NewPlaced<GeologyInfo>(object, Data().m_iChooseObjectID);
    if (MapInfo::ShowsAttackPose(record->m_ID)) {
        PlayAttackPose(*object);
    }
    SetGeologyInfo(record);
    return record;
}

void MapSprite::SetGeologyInfo(const Record<GeologyInfo>& geologyInfo) {
    MapInfo* layer = Data().GetMapInfo();
    if (!layer) {
        return;
    }
    const Vector2 key = XYOf(*geologyInfo);
    if (const Record<GeologyInfo> old = layer->GetGeologyInfo(key); old && old != geologyInfo) {
        DestroyObject(old->m_gameObject);
    }
    layer->SetGeologyInfo(key, geologyInfo);
}

Record<NpcInfo> MapSprite::CreateNpcInfo(const Node* npc, Vector3 pos) {
    MapInfo* layer = Data().GetMapInfo();
    if (!IsTemplate(npc) || !layer) {
        return nullptr;
    }
    Node& object = npc->Instantiate(World::Current().Find("MapBase"));
    object.SetPosition({pos.x, pos.y, 0.0f});
    AddTrigger(object);
    auto record = std::make_shared<NpcInfo>();
    record->m_gameObject = object;
    record->m_id = Data().m_iChooseObjectID;
    layer->SetNpcInfo(XYOf(*record), record);
    return record;
}

Record<RandomInfo> MapSprite::CreateRandomInfo() {
    MapInfo* layer = Data().GetMapInfo();
    const Handle<Node> pattern = Templates::Load(kRandomTemplate);
    if (!layer || !pattern) {
        return nullptr;
    }
    Node& marker = pattern->Instantiate();
    marker.SetPosition(Here(kPlacedZ));
    auto record = std::make_shared<RandomInfo>();
    record->m_gameObject = marker;
    layer->SetRandomInfo(Key(), record);
    marker.SetParent(GetNode(), Keep::World);
    return record;
}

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

int MapSprite::DoorSideAt() const {
    const RPGMakerData& data = const_cast<MapSprite*>(this)->Data();
    const int width = ParseSide(data.m_strWidth);
    const int height = ParseSide(data.m_strHeight);
    const float cx = RoundTo((static_cast<float>(width) * 0.5f - 1.0f) * 0.2f, 1);
    float cy = RoundTo((static_cast<float>(height) * 0.5f - 2.0f) * 0.2f, 1);
    if (data.m_iToolWorld == 3) {
        cy = RoundTo(cy + 0.2f, 1);
    }
    const Vector2 key = Key();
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

void MapSprite::PlaceDoor() {
    RPGMakerData& data = Data();
    const int side = DoorSideAt();
    if (side == 0) {
        return;
    }
    const DoorDesc* row = DataManager::Instance().DoorContainer().GetDoorInfoByID(data.m_iDoorTool);
    const Handle<Node> pattern = row ? Templates::Load(row->m_res) : nullptr;
    if (!pattern) {
        return;
    }
    const Vector2 key = Key();
    const int width = ParseSide(data.m_strWidth);
    const int height = ParseSide(data.m_strHeight);
    float cells = 0.0f;
    switch (side) {
        case 1:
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
    const float n = std::nearbyint(cells);
    const bool across = side <= 2;
    Node& door = pattern->Instantiate();
    door.SetPosition(across ? Vector3(key.x + 0.1f, key.y, 0.0f)
                            : Vector3(key.x, key.y + 0.1f, 0.0f));
    if (const Handle<Node> body = door.Find("Hide/DynamicBody")) {
        if (SpriteRenderer* sprite = body->FindComponent<SpriteRenderer>()) {
            const Vector2 size = sprite->Size();
            sprite->SetSize(across ? Vector2(size.x, n * 0.2f) : Vector2(n * 0.2f, size.y));
        }
        Vector3 local = body->LocalPosition();
        switch (side) {
            case 1:
                local.y = n * 0.1f + 0.5f;
                break;
            case 2:
                local.y = -0.1f * n - 0.1f;
                break;
            case 3:
                local.x = -0.1f * n - 0.1f;
                break;
            default:
                local.x = 0.1f * n + 0.1f;
                break;
        }
        body->SetLocalPosition(local);
    }
    if (data.m_iDoorState == 2) {
        CommonHelper::ChangeDoorState(door);
    }
    door.SetParent(GetNode(), Keep::World);
    DestroyObject(data.SetDoor(data.m_iDoorTool, door));
}

}  // namespace lodestep::editor
