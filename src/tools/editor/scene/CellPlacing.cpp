// The cell's create operations: the floors, wall textures, decorations and objects that painting
// a room, or rebuilding a saved one, puts on it, each with its record in the editor state.
#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "core/math/CGameRandom.h"
#include "engine/animation/Animator.h"
#include "engine/objects/World.h"
#include "engine/picking/BoxCollider.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "tools/editor/scene/MapSprite.h"
#include "tools/editor/state/PlacedLook.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

// The kinds that share a cell get different depths: with floor, geology, wall texture and
// decoration on one x and y, z runs 30, 21, 20, 19. A new kind needs a value that keeps this
// order.
constexpr float kFloorZ = 30.0f;
constexpr float kMapTextureZ = 20.0f;
constexpr float kDecorationZ = 19.0f;
constexpr float kGeologyZ = 21.0f;
constexpr float kPlacedZ = 10.0f;
constexpr float kTrigger = 0.2f;
constexpr int kUnpickedLayer = BoxCollider::kIgnoredLayer;
constexpr const char* kRandomTemplate = "RPGMaker/Base/wen";
constexpr const char* kPitSignTemplate = "RPGMaker/Base/PitSign";
constexpr const char* kPitSignName = "PitSign";

// Reuses a collider already on the node itself and only resizes it, so a second call does not
// stack another one.
void AddTrigger(Node& node) {
    node.GetOrAddComponent<BoxCollider>().SetSize({kTrigger, kTrigger});
}

// Changes the first renderer found and no other, so a piece made of several sprites keeps the
// sorting of the rest. A node without a renderer is left as it is.
void SetFirstSortingLayer(Node& node, std::string_view layer) {
    if (const Handle<SpriteRenderer> sprite = node.GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetSortingLayerName(layer);
    }
}

void PlayAttackPose(Node& node) {
    if (Animator* animator = BodyAnimator(node)) {
        animator->SetTrigger("Attack");
    }
}

// A template is told from a live object by being inactive in the scene. Null fails the test too,
// so callers need no null check of their own.
bool IsTemplate(const Node* node) {
    return node && !node->ActiveInScene();
}

// Passes a null object through as a null record, so the result of Placed can be handed straight in
// and the caller tests once.
template <class T>
Record<T> NewPlaced(Node* object, int id) {
    if (!object) {
        return nullptr;
    }
    auto record = std::make_shared<T>();
    record->m_gameObject = *object;
    record->m_ID = id;
    return record;
}

// A copy of the chosen template among the room's textures, where the mouse does not pick it, and
// its record; the record that it replaces loses its object.
template <class Info>
Record<Info> NewTexture(const Node& pattern, Vector3 at, const Record<Info>& replaced) {
    RPGMakerData& data = RPGMakerData::Instance();
    auto record = std::make_shared<Info>();
    Node& object = pattern.Instantiate(data.m_MapTextureBase);
    object.SetPosition(at);
    object.SetLayer(kUnpickedLayer);
    record->m_gameObject = object;
    // The path comes from the editor state and not from the pattern, so the state must already
    // name the template that was passed in. PickAtRandom sets it for the list overloads.
    record->m_strPath = data.m_strChoosePath;
    if (replaced) {
        DestroyObject(replaced->m_gameObject);
    }
    return record;
}

// Widens a piece that runs over several cells.
void Widen(Node& piece, int cells) {
    // Multiplies the width the piece already has: a local x scale of 1.5 over 3 cells becomes 4.5,
    // while y and z stay. A second call would widen it again, so call it once on a fresh piece.
    Vector3 local = piece.LocalScale();
    local.x *= static_cast<float>(cells);
    piece.SetLocalScale(local);
}

// Reads the key from the object itself, so the record must hold a live object that has already
// been moved to its place.
Vector2 XYOf(const RPGMakerBase& record) {
    const Vector3 at = record.m_gameObject->Position();
    return {at.x, at.y};
}

}  // namespace

// Takes the floor's wall along with it but leaves the record in the editor state, so the caller
// has to store a new one under the key.
void MapSprite::DestroyFloor(const BackgroundInfo& floor) {
    DestroyObject(floor.m_Wall);
    DestroyObject(floor.m_gameObject);
}

Record<BackgroundInfo> MapSprite::CreateBackground(const Node* chooseObject) {
    RPGMakerData& data = Data();
    auto floor = std::make_shared<BackgroundInfo>();
    // The old floor goes before the template is checked, so passing null is a way to clear a cell.
    // The textures and decorations below differ: they keep the old piece when the template is
    // refused.
    if (const Record<BackgroundInfo> old = data.GetBackground(Key())) {
        DestroyFloor(*old);
    }
    // Without a template the cell still gets a record, which carries the chosen height and no
    // object. The function therefore never returns null, and callers must test m_gameObject
    // instead.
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
    // Comes after the object and the height are set, because MarkPit reads both.
    MarkPit(*floor);
    return floor;
}

// A pit's floor carries the pit's sign as a child, which goes with it; no other floor has one.
void MapSprite::MarkPit(const BackgroundInfo& floor) {
    if (!floor.m_gameObject) {
        return;
    }
    // Any height below zero is a pit: -1 gets the sign, 0 does not. A sign that already matches
    // the height is left alone, so the call can be repeated after the height changes.
    const bool pit = floor.m_iHigh < 0;
    const Handle<Node> sign = floor.m_gameObject->Find(kPitSignName);
    if (sign && !pit) {
        sign->Destroy();
    } else if (!sign && pit) {
        if (const Handle<Node> pattern = Templates::Load(kPitSignTemplate)) {
            Node& made = pattern->Instantiate(floor.m_gameObject);
            // The lookup above finds the sign by this name, so a later call can remove it or see
            // that it is already there.
            made.SetName(kPitSignName);
            made.SetPosition(floor.m_gameObject->Position());
        }
    }
}

// Besides returning the template it writes the picked path to the editor state, where the create
// functions copy it into the record. It has to run before them, as it does when it is their
// argument. The result is null for an empty list or a template that does not load.
const Node* MapSprite::PickAtRandom(const std::vector<std::string>& chooseObjects) {
    if (chooseObjects.empty()) {
        return nullptr;
    }
    // The result is used as an index unchecked, so it must lie below the size: for three paths, 0,
    // 1 or 2.
    const int index = CGameRandom::Instance().RandInt(static_cast<int>(chooseObjects.size()));
    Data().m_strChoosePath = chooseObjects[static_cast<size_t>(index)];
    return Templates::Load(Data().m_strChoosePath).Get();
}

void MapSprite::CreateBackground(const std::vector<std::string>& chooseObjects, bool) {
    // An empty list leaves the cell untouched, whereas handing a null template on would clear its
    // floor.
    if (!chooseObjects.empty()) {
        CreateBackground(PickAtRandom(chooseObjects));
    }
}

Record<BackgroundInfo> MapSprite::CreateBackground(const Node* chooseObject, int) {
    return CreateBackground(chooseObject);
}

Record<BackgroundInfo> MapSprite::CreateBackground(const Node* chooseObject, int, int scale) {
    Record<BackgroundInfo> floor = CreateBackground(chooseObject);
    // Null here means that there is nothing to widen, not that nothing changed: the cell's old
    // floor is already gone and a record without an object stands in its place.
    if (!floor->m_gameObject) {
        return nullptr;
    }
    Widen(*floor->m_gameObject, scale);
    return floor;
}

Record<MapTextureInfo> MapSprite::CreateMapTexture(const Node* chooseObject) {
    RPGMakerData& data = Data();
    if (!IsTemplate(chooseObject)) {
        return nullptr;
    }
    // The old texture is looked up while the state still holds it, so that NewTexture can destroy
    // its object. Storing the new record first would lose track of it.
    Record<MapTextureInfo> texture =
        NewTexture(*chooseObject, Here(kMapTextureZ), data.GetMapTexture(Key()));
    // "Wall" is the default; the overload that takes a layer name sets its own after this one.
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
        Widen(*texture->m_gameObject, scale);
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

// Works like the wall texture but one step of depth apart, at 19 against 20, and leaves the
// sorting layer as the template has it.
Record<DecorateInfo> MapSprite::CreateDecorate(const Node* chooseObject) {
    RPGMakerData& data = Data();
    if (!IsTemplate(chooseObject)) {
        return nullptr;
    }
    Record<DecorateInfo> decoration =
        NewTexture(*chooseObject, Here(kDecorationZ), data.GetDecorate(Key()));
    data.SetDecorate(Key(), decoration);
    return decoration;
}

void MapSprite::CreateDecorate(const std::vector<std::string>& chooseObjects, bool) {
    if (!chooseObjects.empty()) {
        CreateDecorate(PickAtRandom(chooseObjects));
    }
}

// Takes x and y from `pos` and the depth from `z`, so pos.z has no effect. It makes the object and
// its trigger but no record; that is left to the caller.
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

// Expects an object already in place, since its position becomes the key in the layer. The
// monster's type comes from the chosen id in the editor state, not from the object.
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
        // An id without a table row is still kept, so the record goes on naming the choice; name,
        // health and speed keep their defaults.
        monster->m_ID = Data().m_iChooseObjectID;
    }
    ShowMonsterLook(breakItemTop, monster->m_ID);
    if (MapInfo* layer = Data().GetMapInfo()) {
        const Vector3 at = breakItemTop.Position();
        layer->SetBreakItemTop({at.x, at.y}, monster);
    }
    return monster;
}

void MapSprite::SetMonster(Node& breakItemTop, Vector2 face) {
    // SetMonster returns a record even when no layer is current, so the result needs no null
    // check.
    SetMonster(breakItemTop)->m_Face = face;
}

Record<ItemInfo> MapSprite::CreateItemInfo(const Node* item, Vector3 pos) {
    auto record = NewPlaced<ItemInfo>(Placed(item, pos, kPlacedZ), Data().m_iChooseObjectID);
    if (record) {
        SetItemInfo(record);
    }
    return record;
}

// The record and its object must both exist, because the key is read from the object's position.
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
    // Does not go through Placed, because the collider on the "Body" child has to be dealt with
    // first. A template without that child or collider simply gets the trigger.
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
    // Placed has given the object a trigger, but on this layer the mouse passes it by.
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
    // Storing the same record again must not destroy its own object, hence the comparison. A
    // different record at the same key loses its object before it is replaced.
    if (const Record<GeologyInfo> old = layer->GetGeologyInfo(key); old && old != geologyInfo) {
        DestroyObject(old->m_gameObject);
    }
    layer->SetGeologyInfo(key, geologyInfo);
}

Record<NpcInfo> MapSprite::CreateNpcInfo(const Node* npc, Vector3 pos) {
    MapInfo* layer = Data().GetMapInfo();
    // The layer is checked before anything is made, so a refused call leaves no object behind
    // without a record.
    if (!IsTemplate(npc) || !layer) {
        return nullptr;
    }
    Node& object = npc->Instantiate(World::Current().Find("MapBase"));
    object.SetPosition({pos.x, pos.y, 0.0f});
    AddTrigger(object);
    auto record = std::make_shared<NpcInfo>();
    record->m_gameObject = object;
    // The id field here is m_id, not the m_ID that NewPlaced fills, so the record is built by
    // hand.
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
    // Stored under the cell's own key, not one read back from the object as for the other placed
    // kinds.
    layer->SetRandomInfo(Key(), record);
    // Keeping the world placement stops the marker from shifting when it becomes a child of the
    // cell, as its position was set in world terms above.
    marker.SetParent(GetNode(), Keep::World);
    return record;
}

}  // namespace lodestep::editor
