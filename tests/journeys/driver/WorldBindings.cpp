/*
 * Registers with a script state the functions and types through which a journey reads the running
 * client and acts on it. Most of the functions look at singletons, such as the dungeon, the battle
 * data or the world, and copy what they find into plain structs that stay as they were while the
 * game moves on. BindWorld is the way in: it binds the dungeon and account parts, then the screen,
 * the census and the driver module. The ping functions share a probe that keeps its state between
 * calls.
 */
#include <malloc.h>

#include <fmt/core.h>

#include <fstream>
#include <glm/common.hpp>
#include <limits>

#include "app/GameMain.h"
#include "content/tables/DataManager.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "core/TimerManager.h"
#include "engine/base/Strings.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "journeys/driver/Bindings.h"
#include "net/NetLogicManager.h"
#include "net/NetworkManager.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/objects/player/Player.h"
#include "presentation/objects/props/Item.h"
#include "scene/SceneLogic.h"
#include "scene/SceneLogicManager.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXChest.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"
#include "services/guide/GuideManager.h"
#include "services/logic/CommonNetLogic.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "town/LobbyLogic.h"
#include "town/TownIds.h"
#include "ui/script/ScriptBinder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LODESTEP_ASAN 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define LODESTEP_ASAN 1
#endif
#ifdef LODESTEP_ASAN
// The address sanitizer's allocator keeps the heap, and counts it itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lodestep {

namespace {

// An entity or a door, as it was when the script asked.
struct Sighting {
    int m_Id = 0;
    // A template id, except from SightViews, which puts the view's type here.
    int m_Template = 0;
    Vector3 m_Position{0.0f};
    // Filled from the thing's wave id. SightPlayers and SightViews leave it at 0.
    int64_t m_Room = 0;
    int m_State = 0;
    Vector3 m_Facing{0.0f};  // the hero's only
};

// Remembers whether a ping has come back since the last Send, so that a script can start one and
// poll for the answer in later frames.
struct PingProbe : Object {
    void Send() {
        // Cleared before the ping goes out, so that an earlier answer does not pass for the new
        // one.
        m_IsBack = false;
        LogicEventDispatcher::Instance().AddListener(
            LogicEventType::PingServer, this, [this](const EventPackage&) { m_IsBack = true; });
        NetworkManager::Instance().GameNet().StartPingServer();
    }

    bool m_IsBack = false;
};

// Takes its argument as auto because the entity classes need to share just these five getters,
// whatever their base.
Sighting Sight(const auto& thing) {
    return {thing.GetObjectID(), thing.GetTemplateID(), thing.GetPosition(), thing.GetWaveID(),
            static_cast<int>(thing.GetState())};
}

// Throws where there is no dungeon, so a script that asks for monsters or ground in the town gets
// an error and not an empty list that looks like a cleared room.
CSceneLogic& Dungeon() {
    CSceneLogic* dungeon = SceneLogicManager::Instance().GetDungeon();
    if (dungeon == nullptr) {
        throw std::runtime_error("the player is not in a dungeon");
    }
    return *dungeon;
}

// Instantiated once per entity class; the result keeps the order in which ForEach visits the
// things.
template <class Thing>
std::vector<Sighting> SightAll() {
    std::vector<Sighting> sightings;
    Dungeon().Entities().All<Thing>().ForEach(
        [&](const Thing& thing) { sightings.push_back(Sight(thing)); });
    return sightings;
}

// Unlike the lists above, this answers nothing when there is no dungeon or no own role yet, so a
// script can poll it while a dungeon loads.
std::optional<Sighting> SightHero() {
    const CSceneLogic* dungeon = SceneLogicManager::Instance().GetDungeon();
    if (dungeon == nullptr || !dungeon->HasSelfRole()) {
        return std::nullopt;
    }
    Sighting hero = Sight(dungeon->GetSelfRole());
    hero.m_Facing = dungeon->GetSelfRole().GetFace();
    return hero;
}

Vector3 OwnPosition() {
    const SceneLogicManager& manager = SceneLogicManager::Instance();
    auto* town = dynamic_cast<CLobbyLogic*>(manager.GetTown());
    // The town pointer is null when there is no town, so it is followed in Lobby mode alone. In
    // the other modes the manager knows the position.
    return manager.GetMode() == eSceneLogicMode::Lobby ? town->GetSelfRole().GetPosition()
                                                       : manager.GetSelfPos();
}

// As they are on the screen, in the town or in a dungeon. The id is that of the account.
std::vector<Sighting> SightPlayers() {
    std::vector<Sighting> sightings;
    for (const auto& [uid, view] : BattleData::Instance().m_DicPlayer) {
        sightings.push_back({.m_Id = uid,
                             .m_Template = view->m_iTemplateID,
                             .m_Position = view->m_vecServerPos,
                             .m_State = static_cast<int>(view->m_eCurrentState)});
    }
    return sightings;
}

// The dungeon's view objects that are drawn, by entity id.
std::vector<Sighting> SightViews() {
    std::vector<Sighting> sightings;
    for (const auto& [id, view] : BattleData::Instance().m_DicBattleObj) {
        // Ids with an empty handle or an inactive node are left out, so an id missing from the
        // list means "not drawn", not necessarily "gone".
        if (view && view->GetNode().ActiveInScene()) {
            sightings.push_back({.m_Id = id,
                                 .m_Template = static_cast<int>(view->m_eType),
                                 .m_Position = view->m_vecServerPos,
                                 .m_State = static_cast<int>(view->m_eCurrentState)});
        }
    }
    return sightings;
}

// Where a view object's body is drawn, in world units: the rectangle of its sprite, transparent
// margins and all. The own player is asked for by 0.
struct Drawing {
    Vector2 m_Low{0.0f};
    Vector2 m_High{0.0f};
};

// Answers nothing for an unknown id, an empty handle or a view without a sprite renderer, so a
// script has to expect that the body is not there.
std::optional<Drawing> DrawingOf(int id) {
    const BattleData& data = BattleData::Instance();
    Handle<BattleObj> view = data.m_PlayerSelf;
    if (id != 0) {
        const Handle<BattleObj>* found = data.m_DicBattleObj.Find(id);
        view = found ? *found : Handle<BattleObj>();
    }
    if (!view || !view->m_spRenderer) {
        return std::nullopt;
    }
    const SpriteRenderer& body = *view->m_spRenderer;
    const Rect area = body.Area();
    const Affine toWorld = body.AreaToWorld();
    // Starts inside out, with low at the largest float and high at the lowest, so that the first
    // corner sets both. It has to be lowest(), as min() is the smallest positive float and would
    // be wrong for a body left of or below the origin.
    Drawing drawing{Vector2(std::numeric_limits<float>::max()),
                    Vector2(std::numeric_limits<float>::lowest())};
    // All four corners are needed because the transform may rotate. A unit square centred on the
    // origin and turned by 45 degrees is about 1.41 wide, but its Min and Max corners both land on
    // one axis, and from those two alone its width would come out as 0.
    for (const Vector2 corner :
         {area.Min(), area.Max(), Vector2(area.x, area.Max().y), Vector2(area.Max().x, area.y)}) {
        const Vector2 point = toWorld.Point(corner);
        drawing.m_Low = glm::min(drawing.m_Low, point);
        drawing.m_High = glm::max(drawing.m_High, point);
    }
    return drawing;
}

// The ids of the shop's goods that are on show.
std::vector<int> SightGoods() {
    std::vector<int> ids;
    for (const auto& [id, view] : BattleData::Instance().m_DicBattleObj) {
        // The cast comes back empty for a view of another kind, so it is tested before the item's
        // own fields are read.
        const Handle<Item> item = view.As<Item>();
        if (item && item->m_bIsGood && item->GetNode().ActiveInScene()) {
            ids.push_back(id);
        }
    }
    return ids;
}

// What long play could pile up, counted now. The town's clouds come and go with the time
// spent there, and the shelf of loaded templates fills as new kinds are shown: both are counted
// apart, as nodes and their components.
struct Census {
    size_t m_HeapBytes = 0;
    size_t m_ResidentKb = 0;
    size_t m_Objects = 0;
    // Nodes below the root, without their components and without the clouds.
    size_t m_Nodes = 0;
    // One for each cloud's top node, while m_Sky adds up everything in them: a cloud with one
    // child and two components adds 1 here and 4 there.
    size_t m_Clouds = 0;
    size_t m_Sky = 0;
    size_t m_Shelf = 0;
    size_t m_Timers = 0;
    size_t m_Listeners = 0;
};

size_t HeapBytes() {
#ifdef LODESTEP_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in the arenas and blocks that malloc mapped on their own are reported apart. Large
    // buffers tend to be of the second kind, so the sum is needed to notice them.
    return heap.uordblks + heap.hblkhd;
#endif
}

size_t ResidentKb() {
    // The first two numbers are the total and the resident size, both in pages: 2560 resident
    // pages of 4096 bytes give 10240 KB. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// A cloud is known by its name, which must be a number from kCloudBase up to, but not including,
// kCloudBase + kCloudCount. A name that does not parse as a number is no cloud.
bool IsCloud(const Node& node) {
    const std::optional<int> id = ParseInt(node.Name());
    return id && *id >= TownIds::kCloudBase && *id < TownIds::kCloudBase + TownIds::kCloudCount;
}

// The node and its components, with all below it.
size_t ObjectsIn(const Node& top) {
    size_t count = 0;
    top.Walk([&](const Node& node) {
        ++count;
        node.ForEachComponent<Component>([&](const Component&) { ++count; });
    });
    return count;
}

Census TakeCensus() {
    // Members are initialised in the order written, so the heap is read before ResidentKb opens
    // its stream and allocates for it.
    Census census{.m_HeapBytes = HeapBytes(),
                  .m_ResidentKb = ResidentKb(),
                  .m_Objects = Object::LiveCount(),
                  .m_Shelf = ObjectsIn(World::Current().Shelf()),
                  .m_Timers = TimerManager::Instance().Count(),
                  .m_Listeners = LogicEventDispatcher::Instance().ListenerCount()};
    const Node& root = World::Current().Root();
    // Clouds are looked for among the root's direct children alone. Whatever hangs below a cloud
    // goes to m_Sky as a whole, and the other trees are counted node by node. The root itself is
    // in neither number.
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Node& top = root.Child(i);
        if (IsCloud(top)) {
            ++census.m_Clouds;
            census.m_Sky += ObjectsIn(top);
        } else {
            top.Walk([&](const Node&) { ++census.m_Nodes; });
        }
    }
    return census;
}

// Every node's path, so that a census that has grown can say where.
std::vector<std::string> NodePaths() {
    std::vector<std::string> paths;
    const World& world = World::Current();
    // The shelf is walked beside the root, and clouds and both top nodes are listed too, so there
    // are more paths here than m_Nodes counts.
    for (const Node* top : {&world.Root(), &world.Shelf()}) {
        top->Walk([&](const Node& node) { paths.push_back(node.Path()); });
    }
    return paths;
}

std::string_view StateName() {
    const GameState* state = GameMain::Instance().CurrentState();
    // A state that has not finished loading goes by "loading" and not by its own name, so a script
    // that waits for a name waits for the end of the load as well.
    return state != nullptr && state->IsLoadFinished() ? NameOf(state->Id()) : "loading";
}

std::string_view ModeName() {
    // The names must follow the order of the eSceneLogicMode values, counted from 0. A mode added
    // to the enum needs a name here, as at() throws for an index past the end.
    constexpr std::array kNames{"None", "Solo", "Server", "Lobby"};
    return kNames.at(static_cast<size_t>(SceneLogicManager::Instance().GetMode()));
}

void BindDungeon(ScriptState& state) {
    ScriptClass<Sighting>(state)
        .Field("id", &Sighting::m_Id)
        .Field("template", &Sighting::m_Template)
        .Field("position", &Sighting::m_Position)
        .Field("room", &Sighting::m_Room)
        .Field("state", &Sighting::m_State)
        .Field("facing", &Sighting::m_Facing);
    BindGlobal(state, "hero", &SightHero);
    // A further kind of entity takes one more line like these, provided that its class has the
    // getters that Sight calls.
    BindGlobal(state, "monsters", &SightAll<CGameXMonster>);
    BindGlobal(state, "doors", &SightAll<CGameXDoor>);
    BindGlobal(state, "items", &SightAll<CGameXItem>);
    BindGlobal(state, "chests", &SightAll<CGameXChest>);
    BindGlobal(state, "objects", &SightAll<CGameXSceneObject>);
    BindGlobal(state, "hazards", &SightAll<CGameXGeology>);
    BindGlobal(state, "bullets", &SightAll<CGameXBullet>);
    // What stands at a point of the dungeon: 0 floor, 100 wall, below 0 a pit.
    BindGlobal(state, "ground",
               [](float x, float z) { return Dungeon().GetSceneCollide().GetHeight(x, z); });
}

void BindAccount(ScriptState& state) {
    ScriptClass<GameChar>(state)
        .Method("uid", &GameChar::Uid)
        .Method("name", &GameChar::StrName)
        .Method("template", &GameChar::TemplateId)
        .Method("level", &GameChar::PlayerLv)
        .Method("exp", &GameChar::PlayerExp)
        .Method("hp", &GameChar::CurrentHp)
        .Method("max_hp", &GameChar::MaxHp)
        .Method("gold", &GameChar::Gold)
        .Method("diamonds", &GameChar::Diamonds)
        .Method("bombs", &GameChar::Bomb)
        .Method("keys", &GameChar::Key)
        .Method("equip_level", &GameChar::EquipLv)
        .Method("props", [](GameChar& account, int id) { return account.GetPropNum(id); })
        .Method("melee", &GameChar::ComAtk)
        .Method("guide_process", &GameChar::GuideProcess)
        // The team runs of each kind that the account may still start today.
        .Method("elite_left",
                [](GameChar& account) {
                    // The table's limit less what has been used: a limit of 3 with 1 used leaves
                    // 2. The result is not clamped at 0.
                    return DataManager::Instance().GlobalDescContainer().GetEliteCountNum() -
                           account.EliteUsedCount();
                })
        .Method("chieftain_left",
                [](GameChar& account) {
                    return DataManager::Instance().GlobalDescContainer().GetChieftainCountNum() -
                           account.ChieftainUsedCount();
                })
        .Method("pack_relics",
                [](GameChar& account) { return static_cast<int>(account.ListRelicInfo().size()); })
        .Method("worn_relics", [](GameChar& account) {
            return static_cast<int>(account.ListRelicSoltInfo().size());
        });
    // Binds the function and not its result, so the player is looked up when the script calls it.
    BindGlobal(state, "account", &GamePlayer::Instance);
}

}  // namespace

void BindWorld(ScriptState& state) {
    // Also describes Sighting to the script, which "players" and "views" return too, so it matters
    // to journeys that stay in the town.
    BindDungeon(state);
    BindAccount(state);
    BindGlobal(state, "game_state", &StateName);
    BindGlobal(state, "scene_mode", &ModeName);
    BindGlobal(state, "is_online",
               [] { return NetworkManager::Instance().GameNet().IsConnected(); });
    BindGlobal(state, "position", &OwnPosition);
    // Walks the own player round what stands in the way, as a tap on a task does.
    BindGlobal(state, "navigate_to", [](float x, float z) {
        SceneLogicManager::Instance().NavigateToPositon({x, z});
    });
    BindGlobal(state, "guide_step", [] { return GuideManager::Instance().m_iGuideId; });
    BindGlobal(state, "players", &SightPlayers);
    BindGlobal(state, "views", &SightViews);
    BindGlobal(state, "goods", &SightGoods);
    ScriptClass<Drawing>(state).Field("low", &Drawing::m_Low).Field("high", &Drawing::m_High);
    BindGlobal(state, "drawing", &DrawingOf);
    BindGlobal(state, "scene_node",
               [](std::string_view path) { return World::Current().Find(path); });
    BindGlobal(state, "to_screen", [](const Vector3& point) {
        // Needs a main camera. Just the two screen coordinates are handed on.
        return Vector2(Camera::Main()->WorldToScreenPoint(point));
    });
    ScriptClass<Census>(state)
        .Field("heap", &Census::m_HeapBytes)
        .Field("resident_kb", &Census::m_ResidentKb)
        .Field("objects", &Census::m_Objects)
        .Field("nodes", &Census::m_Nodes)
        .Field("clouds", &Census::m_Clouds)
        .Field("sky", &Census::m_Sky)
        .Field("shelf", &Census::m_Shelf)
        .Field("timers", &Census::m_Timers)
        .Field("listeners", &Census::m_Listeners);
    BindGlobal(state, "census", &TakeCensus);
    BindGlobal(state, "node_paths", &NodePaths);
    // Shared because "ping" and "is_ping_back" must see the same probe. The copies in the two
    // lambdas keep it alive after BindWorld has returned.
    const auto probe = std::make_shared<PingProbe>();
    ScriptModule(state, "driver")
        .Function("send_command",
                  [](const std::string& line) { NetLogic<CommonNetLogic>().SendGMCommand(line); })
        .Function("ping", [probe] { probe->Send(); })
        .Function("is_ping_back", [probe] { return probe->m_IsBack; })
        // Private chat, which has its screen among the friends.
        .Function("private_talk",
                  [](int uin, bool bMsg, const std::string& text) {
                      NetLogic<PlayerNetLogic>().RequestPrivateTalk(uin, bMsg, text);
                  })
        .Function("private_lines", [](int uin) {
            // Copies the talk with that player as "uid:text", so a line "hello" written by 7 reads
            // "7:hello". Without a conversation the list is empty.
            std::vector<std::string> lines;
            const auto& conversations = ChatManage::Instance().DicChatInfo();
            if (const auto found = conversations.find(uin); found != conversations.end()) {
                for (const ChatInfo& line : found->second) {
                    lines.push_back(fmt::format("{}:{}", line.m_iUid, line.m_strMsg));
                }
            }
            return lines;
        });
}

}  // namespace lodestep
