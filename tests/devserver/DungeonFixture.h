// The dungeon tests' own small chapter 1, what a client has been told of a run, and the fixture
// that plays one through the messages.
#pragma once

#include <random>
#include <set>

#include <fmt/core.h>

#include "RealmFixture.h"
#include "content/tables/Tables.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "core/math/CGameCommon.h"
#include "devserver/features/dungeon/RunLayout.h"
#include "engine/assets/Assets.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/ChatMessages.h"
#include "protocol/lobby/TaskMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "protocol/scene/SceneEventBatch.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"
#include "protocol/scene/SoloActions.h"

namespace lodestep::devserver {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// ---- A small chapter 1 of our own, one room layout of each type ----

constexpr int kMonster = 1001;
constexpr int kCoin = 25;
constexpr int kKeyItem = 2;
constexpr int kApple = 11;
constexpr int kWoodChest = 3001;
constexpr int kIronChest = 3002;
constexpr int kIronWall = 2022;
constexpr int kAltar = 2023;
constexpr int kPortal = 2046;
// The same number as kMonster, without a clash: the fixture writes one in Monster elements and the
// other in Item elements, and Seen keeps the two kinds in separate maps.
constexpr int kRelic = 1001;
constexpr int kPotion = 101;

// 24 x 12 cells, walled all round, with a pit in the start room.
inline std::string Terrain(bool withPit) {
    // The header states the size as text while the loops run to kRoomRows and kRoomColumns, so the
    // header and the constants have to change together.
    std::string text = R"(<TerrainConfig width="24" height="12">)";
    for (int row = 0; row < kRoomRows; ++row) {
        for (int column = 0; column < kRoomColumns; ++column) {
            const bool isWall =
                row == 0 || column == 0 || row == kRoomRows - 1 || column == kRoomColumns - 1;
            const bool isPit = withPit && row == 3 && column == 3;
            text += fmt::format(
                R"(<TerrainDesc type="Background" x="{:.1f}" y="{:.1f}" path="P" high="{}"/>)",
                column * kCellSide, row * kCellSide,
                isWall  ? 100
                : isPit ? -1
                        : 0);
        }
    }
    return text + "</TerrainConfig>";
}

// The layout id is the terrain id times 100 plus 1: terrain 13002 gives 1300201, which the first
// stage's line names as its must. All four sides are open, and the door ids 1 to 4 equal their
// direct values, which SideOf relies on.
inline std::string Row(int terrain, int type, const std::string& children) {
    return fmt::format(
        R"(<GamePlayDesc id="{}" terrainId="{}" name="r{}" type="{}" door="1|1|1|1" dropPos="2.3,1.1" dropID="1">)"
        R"(<Door pos="2.3,2.2" id="1" direct="1" dynamicCount="0"/><Door pos="2.3,0" id="2" direct="2" dynamicCount="0"/>)"
        R"(<Door pos="0,1.1" id="3" direct="3" dynamicCount="0"/><Door pos="4.6,1.1" id="4" direct="4" dynamicCount="0"/>{}</GamePlayDesc>)",
        terrain * 100 + 1, terrain, terrain, type, children);
}

// Built on first use and kept for the whole process, keyed by the table name that the loader asks
// for. The texts have no XML declaration, because FixtureTables puts it in front.
inline const std::map<std::string, std::string>& Fixture() {
    static const std::map<std::string, std::string> files = [] {
        const std::string fight = fmt::format(
            R"(<Monster pos="3,1" id="{0}"/><Monster pos="3.4,1.2" id="{0}"/>)", kMonster);
        // Three of the fight layouts have a drawing, just as many as the largest stages ask for,
        // so such a stage has to use each of them once.
        const std::string rows =
            "<GamePlayConfig>" +
            Row(11001, 1,
                fmt::format(
                    R"(<Item pos="1,1" id="{}"/><Item pos="1.4,1" id="{}"/><Item pos="1.8,1" id="999"/>)"
                    R"(<Chest pos="2,1.6" id="{}"/><Chest pos="2.6,1.6" id="{}"/>)"
                    R"(<Chest pos="3.2,1.6" id="{}"/><SceneObject pos="4,1.6" id="{}" attack="0" dropID="" desc=""/>)",
                    kCoin, kKeyItem, kIronChest, kIronChest, kWoodChest, kIronWall)) +
            Row(13001, 3, fight) + Row(13002, 3, fight) + Row(13101, 3, fight) +
            // A layout on a terrain that nobody drew: skipped, not fatal.
            Row(13003, 3, fight) +
            Row(12001, 2,
                fmt::format(R"(<SceneObject pos="2.3,1.1" id="{}" attack="0" dropID="" desc=""/>)",
                            kPortal)) +
            Row(18001, 8, fmt::format(R"(<Monster pos="3,1" id="{}"/>)", kMonster)) +
            Row(15001, 5,
                fmt::format(R"(<Item pos="1.5,1" id="{}"/><Item pos="2.5,1" id="{}"/>)", kRelic,
                            kApple)) +
            Row(17001, 7,
                fmt::format(R"(<SceneObject pos="2.3,1.1" id="{}" attack="0" dropID="" desc=""/>)",
                            kAltar)) +
            Row(14001, 4, R"(<Item pos="2.3,1.1" id="1002"/>)") +
            Row(16001, 6, R"(<Item pos="2.3,1.1" id="28"/>)") + "</GamePlayConfig>";
        std::map<std::string, std::string> result{{"GamePlayConfig", rows}};
        // Holds the terrain of each row above except 13003, which is what leaves that layout
        // undrawn. The start room, 11001, is the one with the pit.
        for (const int terrain :
             {11001, 13001, 13002, 13101, 12001, 18001, 15001, 17001, 14001, 16001}) {
            result["Map/" + std::to_string(terrain)] = Terrain(terrain == 11001);
        }
        // Chapter 2 has a stage but no rooms.
        result["MapDropConfig"] =
            R"(<MapDropConfig>)"
            R"(<MapDropDesc chapterId="1" mapIndex="1" level="1" gold="100" exp="50" prop="30001=1")"
            R"( star1_cond="win" star2_cond="nohurt:0" star3_cond="hp:90"/>)"
            R"(<MapDropDesc chapterId="1" mapIndex="2" level="1" gold="120" exp="60" prop="30001=2"/>)"
            R"(<MapDropDesc chapterId="1" mapIndex="3" level="1" gold="150" exp="80" prop="30001=1|30002=1"/>)"
            R"(<MapDropDesc chapterId="2" mapIndex="1" level="1" gold="100" exp="50" prop=""/>)"
            R"(</MapDropConfig>)";
        result["EliteMapDropConfig"] =
            R"(<EliteMapDropConfig><EliteMapDropDesc mapIndex="1" chapterId="1" level="1")"
            R"( gold="80" exp="40" prop="30001=1"/></EliteMapDropConfig>)";
        return result;
    }();
    return files;
}

inline const Tables& FixtureTables() {
    static Tables tables([shipped = FolderTableSource(Assets::DefaultFolder() /
                                                      "Resources/Config")](std::string_view name) {
        // The fixture's texts win over the shipped files. A table that the fixture lacks comes
        // from the shipped folder, so items and monsters need no copies here.
        const auto found = Fixture().find(std::string(name));
        if (found != Fixture().end()) {
            return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + found->second;
        }
        // A drawing whose name begins with Map/1 and that the fixture lacks is answered with an
        // empty text, not with the shipped file. Otherwise terrain 13003 could pick up a shipped
        // drawing.
        return name.starts_with("Map/1") ? std::string() : shipped(name);
    });
    // A static is initialised once, so LoadAll runs on the first call and later calls share the
    // loaded tables. The comma expression gives the static its value whatever LoadAll returns.
    [[maybe_unused]] static const bool loaded = (tables.LoadAll(), true);
    return tables;
}

// ---- What a client has been told ----

struct Seen {
    // Keyed by entity id and added to, not removed from: a dead monster or a picked item stays
    // here, so code that needs the living looks in m_Dead as well.
    std::map<int, GameEntity> m_Monsters, m_Items, m_Chests, m_Objects;
    std::map<int, EventGameGood> m_Goods;
    // Starts from a monster's total and follows the HP updates. The role has no entry until its
    // first update; before that, its HP is in the enter notice.
    std::map<int, int> m_Hp;
    // Holds the doors whose state was told during the run. The states at the start are in the load
    // notice.
    std::map<int, eDoorState> m_Doors;
    std::set<int> m_Dead;
    // A multiset, so that an entity id handed out twice shows as a count of 2 instead of
    // vanishing.
    std::multiset<int> m_Ids;
    std::vector<CSceneEvent> m_Latest;

    // Moves the client's waiting event batches into the maps. m_Latest is cleared even when
    // nothing waits, so finding it empty after a request means that the server told of no event.
    void Take(TestClient& client) {
        m_Latest.clear();
        for (const CNotifySceneEvent& batch : client.TakeAll<CNotifySceneEvent>()) {
            for (const CSceneEvent& event : batch.m_SceneEvent) {
                m_Latest.push_back(event);
                Note(event);
            }
        }
    }
    // Copies the latest events of one kind in order of arrival and leaves m_Latest as it is, so
    // several kinds can be read after a single Take.
    template <class Event>
    std::vector<Event> Latest() const {
        std::vector<Event> events;
        for (const CSceneEvent& event : m_Latest) {
            if (const Event* wanted = std::get_if<Event>(&event)) {
                events.push_back(*wanted);
            }
        }
        return events;
    }

private:
    void Add(std::map<int, GameEntity>& kind, const GameEntity& entity) {
        kind[entity.m_iEntityID] = entity;
        m_Ids.insert(entity.m_iEntityID);
    }
    // Chooses the branch by the event's type at compile time. A kind without a branch changes no
    // map and can still be read through Latest.
    void Note(const CSceneEvent& event) {
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, CSceneEventAddMonster>) {
                    Add(m_Monsters, e.m_stMonster);
                    m_Hp[e.m_stMonster.m_iEntityID] = e.m_stMonster.m_iTotalHP;
                } else if constexpr (std::is_same_v<E, CSceneEventAddGameItem>) {
                    Add(m_Items, e.m_stItem);
                } else if constexpr (std::is_same_v<E, CSceneEventAddGameChest>) {
                    Add(m_Chests, e.m_stChest);
                } else if constexpr (std::is_same_v<E, CSceneEventAddSceneObject>) {
                    Add(m_Objects, e.m_stSceneObject);
                } else if constexpr (std::is_same_v<E, CSceneEventAddGameGeology>) {
                    m_Ids.insert(e.m_stGameGeology.m_iEntityID);
                } else if constexpr (std::is_same_v<E, CSceneEventAddGoods>) {
                    m_Goods[e.m_stGoods.m_iEntityID] = e.m_stGoods;
                    m_Ids.insert(e.m_stGoods.m_iEntityID);
                } else if constexpr (std::is_same_v<E, CSceneEventUpdateHP>) {
                    m_Hp[e.m_iEntityID] = e.m_iCurrentHP;
                } else if constexpr (std::is_same_v<E, CSceneEventUpdateDoor>) {
                    m_Doors[e.m_shEntityID] = e.m_cState;
                } else if constexpr (std::is_same_v<E, CSceneEventUpdateState>) {
                    // Other states, such as that of an opened chest, are left to Latest.
                    if (e.m_iState == eStateDefine::DEATH) {
                        m_Dead.insert(e.m_iEntityID);
                    }
                }
            },
            event);
    }
};

inline eDoorFace SideOf(const stGameDoor& door) {
    return static_cast<eDoorFace>(door.m_iTemplateID);  // the fixture's door ids are their sides
}

// The grid's y is compared with the room's Z. An empty cell gives null; otherwise the pointer
// leads into `load` and is good while its room list stays unchanged.
inline const GamePlayBase* RoomAt(const NotifyStartLoadScene& load, Vector2Int pos) {
    for (const GamePlayBase& room : load.m_listGamePlay) {
        if (room.m_iPosX == pos.x && room.m_iPosZ == pos.y) {
            return &room;
        }
    }
    return nullptr;
}

// The local y becomes the world's z: (2.3, 1.1) in the room at grid (1, 0), whose corner is (4.8,
// 0), is the point (7.1, 0, 1.1).
inline Vector3 OnFloorOf(const GamePlayBase& room, Vector2 local) {
    return {room.m_vecMinPos.x + local.x, 0.0f, room.m_vecMinPos.y + local.y};
}

inline Vector2Int PosOf(const GamePlayBase& room) {
    return {room.m_iPosX, room.m_iPosZ};
}

// Strictly inside, by at least `margin`.
inline bool IsInside(const GamePlayBase& room, const Vector3& pos, float margin) {
    // The added half cell moves the range. With cells of 0.2, a margin of 0.3 and a corner at 0, x
    // may run from 0.2 to 4.4.
    const Vector2 local = Vector2(pos.x, pos.z) - room.m_vecMinPos + Vector2(kCellSide / 2);
    return local.x >= margin && local.y >= margin && local.x <= 4.8f - margin &&
           local.y <= 2.4f - margin;
}

// How far the point lies inside the nearest of the room's doors: a door's bars stand across its
// doorway, on the room's side of the passage beyond.
inline float InsideOfDoors(const GamePlayBase& room, const Vector3& pos) {
    const Vector2 half(2.3f, 1.1f);
    const Vector2 centre = room.m_vecMinPos + half;
    float nearest = std::numeric_limits<float>::max();
    for (const stGameDoor& door : room.m_ListGameDoors) {
        // Dividing by the half extents gives both axes the same scale, so the larger part tells
        // which wall the door is in. A door at local (4.6, 1.1) gives (1, 0), outward is then +x,
        // and a point at (4.0, 1.1) lies 0.6 inside it.
        const Vector2 off = (Vector2(door.m_vPos.x, door.m_vPos.z) - centre) / half;
        const Vector2 outward = std::abs(off.x) > std::abs(off.y)
                                    ? Vector2(off.x > 0 ? 1.0f : -1.0f, 0.0f)
                                    : Vector2(0.0f, off.y > 0 ? 1.0f : -1.0f);
        const Vector2 fromDoor = Vector2(pos.x - door.m_vPos.x, pos.z - door.m_vPos.z);
        nearest = std::min(nearest, -glm::dot(fromDoor, outward));
    }
    return nearest;
}

class DungeonTest : public RealmTest {
protected:
    DungeonTest() {
        // The tables and the stages file are set before Restart, so that the server comes up with
        // the small chapter.
        m_Tables = &FixtureTables();
        m_StagesFile = m_Folder.Path() / "stages.xml";
        EXPECT_FALSE(WriteFile(m_StagesFile, R"(<Stages>
            <Stage table="MapDropConfig" chapter="1" index="1" fights="2" list="0" must="1300201"/>
            <Stage table="MapDropConfig" chapter="1" index="2" fights="3" extra="shop|hidden"/>
            <Stage table="MapDropConfig" chapter="1" index="3" fights="3" list="0|1" extra="altar|relic" boss="1800101"/>
            <Stage table="EliteMapDropConfig" chapter="1" index="1" fights="1" boss="1800101"/>
            </Stages>)"));
        Restart();
    }

    // Challenges a stage and enters it, with the start room filled.
    void Begin(TestClient& client, int chapter = 1, int index = 1) {
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on.
        const auto reply = client.Ask<CResponseCommonChallenge>(
            CRequestCommonChallenge{client.m_Uin, chapter, index});
        ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
        Load(client);
    }

    // The run has been told to load: enters it, with the start room filled.
    void Load(TestClient& client) {
        // The order is fixed: the load notice must be waiting, the progress report brings the
        // enter notice, and that one holds the role's id, which Strike and Cross need.
        m_Load = client.Take<NotifyStartLoadScene>();
        const auto loaded =
            client.Ask<ResponseSceneLoadedProgress>(RequestSceneLoadedProgress{client.m_Uin, 1});
        ASSERT_EQ(loaded.m_nResultID, 0);
        m_Enter = client.Take<NotifyEnterScene>();
        m_Role = m_Enter.m_astPlayer.at(0).m_iEntityID;
        // A run starts at grid (0, 0). m_Seen is not cleared here, so a test that begins several
        // runs gathers the entities of them all.
        m_Here = {0, 0};
        m_Seen.Take(client);
    }

    void Act(TestClient& client, std::vector<CSoloSceneAction> actions) {
        client.Post(CRequestSoloAction{std::move(actions)});
        m_Seen.Take(client);
    }

    // A source of 0 stands for the role, since entity ids are above 0. A monster's or a bomb's
    // blow passes its own id.
    void Strike(TestClient& client, int target, int source = 0, int skill = 1) {
        Act(client, {CSoloSceneTakeDamage{skill, source == 0 ? m_Role : source, {}, target, {}}});
    }

    void KillAll(TestClient& client) {
        // Walks a copy, because each Strike runs m_Seen.Take, which may add to the original. The
        // dead cost no blow, so in a cleared room this sends nothing.
        for (const auto& [id, monster] : std::map(m_Seen.m_Monsters)) {
            // The limit turns a monster that does not die into a failed test instead of an endless
            // loop.
            for (int blow = 0; blow < 200 && !m_Seen.m_Dead.contains(id); ++blow) {
                Strike(client, id);
            }
            ASSERT_TRUE(m_Seen.m_Dead.contains(id)) << id;
        }
    }

    const GamePlayBase& Here() const { return *RoomAt(m_Load, m_Here); }

    // Crosses into the neighbouring room; the doors must be open.
    void Cross(TestClient& client, Vector2Int to) {
        const GamePlayBase* next = RoomAt(m_Load, to);
        ASSERT_NE(next, nullptr);
        // A refused crossing brings no transmit event and ends at the assertion below, with m_Here
        // still on the old room.
        Act(client, {CSoloSceneTransmit{CGameCommon::get_int64_key(to.x, to.y), {}}});
        const auto moved = m_Seen.Latest<CSceneEventTransmit>();
        ASSERT_EQ(moved.size(), 1u) << "from " << m_Here.x << "," << m_Here.y;
        EXPECT_EQ(moved[0].m_iEntityID, m_Role);
        EXPECT_TRUE(IsInside(*next, moved[0].m_vDestPos, 0.3f));
        m_Here = to;
    }

    // The rooms from here to the first of that type, fighting through each.
    void WalkTo(TestClient& client, eRoomType type) {
        // A breadth-first search through the doors whatever their state, so the path is a shortest
        // one but may lead through a locked or hidden door, which a test has to open first. The
        // start maps to itself and is not queued again.
        std::map<std::pair<int, int>, Vector2Int> cameFrom;
        std::vector<Vector2Int> queue{m_Here};
        cameFrom[{m_Here.x, m_Here.y}] = m_Here;
        std::optional<Vector2Int> goal;
        for (size_t i = 0; i < queue.size() && !goal; ++i) {
            const GamePlayBase& room = *RoomAt(m_Load, queue[i]);
            if (room.m_iRoomType == type) {
                goal = queue[i];
            }
            for (const stGameDoor& door : room.m_ListGameDoors) {
                const Vector2Int next = queue[i] + StepTowards(SideOf(door));
                // The emplace succeeds for the first door that reaches a room; later ways to the
                // same room are ignored.
                if (cameFrom.emplace(std::pair{next.x, next.y}, queue[i]).second) {
                    queue.push_back(next);
                }
            }
        }
        ASSERT_TRUE(goal.has_value());
        std::vector<Vector2Int> path;
        // Follows cameFrom back from the goal, and inserting at the front puts the steps in
        // walking order. When the role already stands in such a room, the path is empty.
        for (Vector2Int at = *goal; at != m_Here; at = cameFrom[{at.x, at.y}]) {
            path.insert(path.begin(), at);
        }
        for (const Vector2Int step : path) {
            KillAll(client);
            Cross(client, step);
        }
        KillAll(client);
    }

    // Gives the lowest matching entity id, as the map is ordered by id, not the one told first. A
    // missing template is a non-fatal failure and gives 0, because the ASSERT macros need a void
    // function.
    int FirstSeen(const std::map<int, GameEntity>& kind, int templateId) const {
        for (const auto& [id, entity] : kind) {
            if (entity.m_iTemplateID == templateId) {
                return id;
            }
        }
        ADD_FAILURE() << "no " << templateId;
        return 0;
    }

    NotifyStartLoadScene m_Load;
    NotifyEnterScene m_Enter;
    int m_Role = 0;
    Vector2Int m_Here{};
    Seen m_Seen;
};

}  // namespace
}  // namespace lodestep::devserver
