/*
 * Turns an add record into a view object in a fixed order: look up the table row, take a node from
 * the pool or build one from the row's template, place it, fill in the fields, bind, and then
 * apply the first state. Acquire does the shared part for pooled kinds, steered by a ViewKind, and
 * each Make function adds what its own type needs. Players and doors skip the pool and build their
 * nodes directly. A null from any step is passed on, so callers must check the result.
 */
#include "presentation/ViewFactory.h"

#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/BulletDesc.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/PetDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "presentation/BattleData.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/figures/Monster.h"
#include "presentation/objects/figures/MonsterLook.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/figures/PetObj.h"
#include "presentation/objects/player/Player.h"
#include "presentation/objects/props/BulletObj.h"
#include "presentation/objects/props/Chest.h"
#include "presentation/objects/props/Door.h"
#include "presentation/objects/props/GeologyObj.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "scene/entities/EntityDefine.h"

namespace lodestep {

namespace {

// What the views of one table have in common.
struct ViewKind {
    eBattleObjType m_type;
    std::string_view m_folder;
    std::string_view m_noRow;  // the warning, which the template id follows
    bool m_belongsToRoom;
};

using enum eBattleObjType;
constexpr ViewKind kMonster{MONSTER, RES_DEF::RESPATH_BREATITEM, "------添加的怪物不存在！-----",
                            true};
// Shares the monsters' folder and warning but has its own type. As the type is half of the pool's
// key, bombs and other monsters are pooled apart.
constexpr ViewKind kBomb{BOMB, kMonster.m_folder, kMonster.m_noRow, true};
constexpr ViewKind kItem{ITEM, RES_DEF::RESPATH_ITEM, "-------生成Item的配置不存在------", true};
constexpr ViewKind kChest{CHEST, RES_DEF::RESPATH_CHEST, "------添加的宝箱不存在！-----", true};
constexpr ViewKind kGeology{GEOLOGY, RES_DEF::RESPATH_GEOLOGY, "------添加的地质不存在！-----",
                            true};
constexpr ViewKind kSceneObj{SCENEOBJ, RES_DEF::RESPATH_BREATITEM,
                             "------添加的场景物件不存在！-----", true};
// From here on the kinds do not belong to a room: their nodes get no parent instead of the current
// room's node.
constexpr ViewKind kNpc{NPC, RES_DEF::RESPATH_NPC, "------添加的NPC不存在！-----", false};
constexpr ViewKind kPet{PET, RES_DEF::RESPATH_PET, "------添加的宠物不存在！-----", false};
constexpr ViewKind kBullet{BULLET, RES_DEF::RESPATH_SUMMONED, "----生成子弹的配置不想存在-----",
                           false};

const Tables& Rows() {
    return DataManager::Instance();
}

// `res` may begin with sub-folders and end in an extension. The template's name, and its folder.
std::pair<std::string_view, std::string> TemplateOf(std::string_view folder, std::string_view res) {
    std::string path(folder);
    // With the folder "" and the res "a/b/c.xml", the path becomes "a/b" and the name "c". The
    // sub-folder is appended without a separator, so a folder that is not empty must bring its own
    // trailing slash. Without a slash in the res, the path is just the folder.
    if (const size_t slash = res.rfind('/'); slash != std::string_view::npos) {
        path += res.substr(0, slash);
        res.remove_prefix(slash + 1);
    }
    // The name is a view into the caller's text, which must outlive it; the path is a copy.
    // Without a dot, rfind gives npos and the whole name is kept.
    return {res.substr(0, res.rfind('.')), std::move(path)};
}

Handle<Node> CreateFromTemplate(std::string_view folder, std::string_view res) {
    const auto [name, path] = TemplateOf(folder, res);
    return ResourcesManager::Instance().CreatePrefab(name, path);
}

// Reads the template, and so its pictures, without making a view of it.
template <class Row>
void ReadTemplate(const ViewKind& kind, const Row* row) {
    if (row) {
        const auto [name, path] = TemplateOf(kind.m_folder, row->m_res);
        ResourcesManager::Instance().LoadPrefab(name, path);
    }
}

Handle<Node> CreateViewNode(std::string_view folder, std::string_view res) {
    const Handle<Node> node = CreateFromTemplate(folder, res);
    // Views rely on the "Body" child, as MakeBullet does when it turns it. A node without one is
    // destroyed here, which empties the handle, so the callers' null check covers this case as
    // well as a missing template.
    if (node && !node->Find("Body")) {
        Debuger::LogError("The template {} has no \"Body\"", res);
        node->DestroyNow();
    }
    return node;
}

// The parent comes first, because changing it with Keep::Local could move a node that already had
// its position. Activation comes last, so that a pooled node does not appear at its old place.
void Place(Node& node, Handle<Node> parent, Vector2 position) {
    node.SetParent(parent, Keep::Local);
    node.SetPosition({position, 0});
    node.SetActive(true);
}

Handle<Node> CurrentRoomNode() {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    return room ? room->m_objTerrain : nullptr;
}

// A pooled or new view, placed, named and bound. `res` is its template.
template <class View, class Row>
View* Acquire(const ViewKind& kind, const Row& row, std::string_view res,
              const AddSceneObjectEvent& record) {
    // The pool is asked by type and template id, so a node that comes back was made for the same
    // kind of row. Only when it has none is the template read.
    Handle<Node> node = BattleObjPool::GetBattleObjById(kind.m_type, record.m_iTemplateID);
    if (!node) {
        node = CreateViewNode(kind.m_folder, res);
    }
    if (!node) {
        return nullptr;
    }
    Place(*node, kind.m_belongsToRoom ? CurrentRoomNode() : nullptr, ScreenPoint(record.m_vPos));
    node->SetName(std::to_string(record.m_iEntityID));

    // A node from the pool may already carry its View, and adding a second would leave two on one
    // node.
    View& view = node->GetOrAddComponent<View>();
    view.m_eType = kind.m_type;
    // Keeps the row's address, so the row must outlive the view.
    view.m_desc = &row;
    view.m_iEntityID = record.m_iEntityID;
    view.m_iTemplateID = record.m_iTemplateID;
    view.m_fHP = static_cast<float>(record.m_iTotalHP);
    // Type, row, ids and HP are set by now for Bind to read. The server position is written only
    // afterwards, so Bind cannot count on it.
    view.Bind();
    view.m_vecServerPos = record.m_vPos;
    return &view;
}

template <class View, class Row>
View* Acquire(const ViewKind& kind, const Row* row, const AddSceneObjectEvent& record) {
    if (!row) {
        Debuger::LogWarning("{}{}", kind.m_noRow, record.m_iTemplateID);
        return nullptr;
    }
    return Acquire<View>(kind, *row, row->m_res, record);
}

// For kinds whose template may lack the state in the record; the view then keeps the state it has.
void ShowStateIfKnown(BattleObj& view, ActionState state) {
    if (view.HasState(state)) {
        view.ShowState(state);
    }
}

bool IsBomb(eMonsterID id) {
    return id == eMonsterID::Bomb || id == eMonsterID::BombEnergy || id == eMonsterID::BombDrain ||
           id == eMonsterID::BombFire;
}

// Some monsters share a template and differ by its look.
void ChooseLook(Monster& monster, eMonsterID id) {
    if (const std::optional<int> look = StartingLook(id)) {
        monster.ChangeMonsterType(*look);
    }
    // A range test that relies on the order of the enum: an id inserted between SlimeWater and
    // SlimeFire would count as a slime too. Idle is shown after the look has been changed.
    if (id >= eMonsterID::SlimeWater && id <= eMonsterID::SlimeFire) {
        monster.ShowState(ActionState::Idle);
    }
}

}  // namespace

// Each call builds a new node and adds a new Player component, as players do not come from the
// pool. A missing row and a missing template end in the same error.
Player* ViewFactory::MakePlayer(const AddSceneObjectEvent& record, Vector2 position,
                                const std::function<void(Player&)>& beforeBind) {
    const auto* row = Rows().CharacterContainer().GetCharacterDescByID(record.m_iTemplateID);
    const Handle<Node> node = row ? CreateViewNode(RES_DEF::RESPATH_PLATER, row->m_res) : nullptr;
    if (!node) {
        Debuger::LogError("-----AddPlayer Is Null-----:{}", record.m_iTemplateID);
        return nullptr;
    }
    Place(*node, nullptr, position);

    Player& player = node->AddComponent<Player>();
    player.m_eType = PLAYER;
    player.m_strName = record.m_strName;
    player.m_iUid = record.m_iUid;
    player.m_iEntityID = record.m_iEntityID;
    player.m_iTemplateID = record.m_iTemplateID;
    player.m_fHP = static_cast<float>(record.m_iTotalHP);
    player.m_fCurrenHP = static_cast<float>(record.m_iCurHP);
    // Only the entity whose id is GamePlayer::PlayerID() gets input control. It is stored as
    // m_PlayerSelf before the hook and Bind run, so both can already find it there.
    if (record.m_iEntityID == GamePlayer::PlayerID()) {
        node->SetName("self");
        player.m_Control = std::make_unique<PlayerControl>(player);
        BattleData::Instance().m_PlayerSelf = player;
        if (beforeBind) {
            beforeBind(player);
        }
    } else {
        node->SetName(std::to_string(record.m_iEntityID));
    }
    player.Bind();
    player.SetFacing(record.m_iFacing);
    player.SetDirectIcon();
    return &player;
}

Npc* ViewFactory::MakeNpc(const AddSceneObjectEvent& record) {
    auto* npc =
        Acquire<Npc>(kNpc, Rows().NpcContainer().GetNpcDescById(record.m_iTemplateID), record);
    if (npc) {
        npc->Init(false);
    }
    return npc;
}

PetObj* ViewFactory::MakePet(const AddSceneObjectEvent& record) {
    auto* pet =
        Acquire<PetObj>(kPet, Rows().PetContainer().GetPetDescById(record.m_iTemplateID), record);
    if (pet) {
        pet->MovePostion(record.m_vPos);
    }
    return pet;
}

BulletObj* ViewFactory::MakeBullet(const AddSceneObjectEvent& record, float angle) {
    const auto* row = Rows().BulletContainer().GetBattleDecodeInfoByID(record.m_iTemplateID);
    auto* bullet = Acquire<BulletObj>(kBullet, row, record);
    if (bullet) {
        // The root takes the fixed rotation from the row and the body the angle of this shot, so
        // the two add up. The row cannot be null here, since Acquire gives no bullet without one.
        bullet->GetNode().SetLocalRotation(static_cast<float>(row->m_iRrotation));
        bullet->m_objBody->SetLocalRotation(angle);
        SetSpriteOrder(bullet->m_spRenderer, BulletObj::kSortingOrder);
        bullet->Init(false);
        bullet->SetAngle(angle);
    }
    return bullet;
}

void ViewFactory::CheckMonsterTemplates() {
    const ResourcesManager& resources = ResourcesManager::Instance();
    // Splits the res with the same TemplateOf and folder as MakeMonster, so the check looks
    // exactly where the view would be loaded from. It only asks, and loads nothing.
    for (const MonsterDesc& row : Rows().MonsterContainer().Rows()) {
        const auto [name, path] = TemplateOf(kMonster.m_folder, row.m_res);
        if (!resources.HasPrefab(name, path)) {
            Debuger::LogWarning(
                "{}.xml: the monster {} ({}) has the res \"{}\", and there is no "
                "template {}/{}",
                MonsterDesc::kFormat.file, row.m_id, row.m_name, row.m_res, path, name);
        }
    }
}

Monster* ViewFactory::MakeMonster(const AddSceneObjectEvent& record) {
    const auto id = static_cast<eMonsterID>(record.m_iTemplateID);
    const auto* row = Rows().MonsterContainer().GetMonsterData(record.m_iTemplateID);
    // The kind has to be chosen before Acquire, because its type decides which pooled nodes fit.
    // The look follows, as a reused node may still show that of an earlier monster.
    auto* monster = Acquire<Monster>(IsBomb(id) ? kBomb : kMonster, row, record);
    if (monster) {
        ChooseLook(*monster, id);
        monster->SetFacing(record.m_iFacing);
    }
    return monster;
}

Item* ViewFactory::MakeItem(const AddSceneObjectEvent& record) {
    auto* item =
        Acquire<Item>(kItem, Rows().ItemContainer().GetItemData(record.m_iTemplateID), record);
    if (item) {
        ShowStateIfKnown(*item, record.m_iState);
        item->Init(false);
        item->m_bExclusivity = record.m_bExclusivity;
    }
    return item;
}

Chest* ViewFactory::MakeChest(const AddSceneObjectEvent& record) {
    const auto* row = Rows().ChestContainer().GetChestDecodeInfoByID(record.m_iTemplateID);
    auto* chest = Acquire<Chest>(kChest, row, record);
    if (chest) {
        // Unlike an item or a scene object, a chest is initialised first and then shown in the
        // record's state, without asking whether it has that state.
        chest->Init(false);
        chest->ShowState(record.m_iState);
    }
    return chest;
}

GeologyObj* ViewFactory::MakeGeology(const AddSceneObjectEvent& record) {
    const auto* row = Rows().GeologyContianer().GetGeologyByID(record.m_iTemplateID);
    auto* hazard = Acquire<GeologyObj>(kGeology, row, record);
    if (hazard) {
        ShowStateIfKnown(*hazard, record.m_iState);
    }
    return hazard;
}

SceneObj* ViewFactory::AddSceneObj(const AddSceneObjectEvent& record) {
    const auto* row = Rows().SceneObjectContainer().GetSceneObjectInfoByID(record.m_iTemplateID);
    auto* object = Acquire<SceneObj>(kSceneObj, row, record);
    if (object) {
        ShowStateIfKnown(*object, record.m_iState);
        object->Init(false);
    }
    return object;
}

void ViewFactory::ReadNpcTemplate(int templateID) {
    ReadTemplate(kNpc, Rows().NpcContainer().GetNpcDescById(templateID));
}

void ViewFactory::ReadSceneObjTemplate(int templateID) {
    ReadTemplate(kSceneObj, Rows().SceneObjectContainer().GetSceneObjectInfoByID(templateID));
}

// The res holds the whole path, hence the empty folder. The parent is passed in instead of taken
// from m_CurrentRoomInfo, so a door can be made for a room that is not the current one.
Door* ViewFactory::MakeDoor(const DoorDesc& row, Handle<Node> parent, Vector2 position) {
    const Handle<Node> node = CreateViewNode("", row.m_res);
    if (!node) {
        Debuger::LogWarning("------加载门不存在------{}", row.m_res);
        return nullptr;
    }
    Place(*node, parent, position);
    Door& door = node->AddComponent<Door>();
    door.m_eType = DOOR;
    door.m_desc = &row;
    door.m_iTemplateID = row.m_id;
    door.Bind();
    return &door;
}

// All curses share the template "curses" and one pool key, so a node made for one curse can serve
// the next; the row still supplies the description. Acquire turns m_vPos into a screen point, so
// the screen's y goes in as depth with height 0: (3, 2) becomes (3, 0, 2).
Item* ViewFactory::MakeFlyingCurse(const ItemDesc& row, Vector2 position) {
    return Acquire<Item>(
        kItem, row, "curses",
        {.m_vPos = {position.x, 0, position.y}, .m_iTemplateID = eEffectID::CURSESID});
}

}  // namespace lodestep
