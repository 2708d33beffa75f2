// Holds the shipped content to what the game needs of it: everything that the rooms and the stages
// name exists, the rooms keep to the rules of the grid, and the stages and the tutorial's rows
// are as the screens and the local server expect.
#include <gmock/gmock.h>

#include <set>

#include "ContentWalk.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/BeHitDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "content/tables/progress/GuideDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/progress/StarRewardDesc.h"
#include "content/tables/reading/PropCounts.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/objects/World.h"
#include "engine/platform/Files.h"
#include "engine/rendering/GraphicsComponents.h"
#include "engine/templates/XmlElement.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"

namespace lodestep {
namespace {

using namespace testing;

constexpr int kChapters = 3;
constexpr Vector2Int kRoomCells{24, 12};
constexpr float kCell = 0.2f;
constexpr int kMustPlayerSkills[] = {1, 2, 3, 4, 5};
constexpr int kBombs[] = {1014, 1038, 1039, 1040};
constexpr int kActingPets[] = {2001, 2002};

class ContentCheckTest : public testing::Test {
protected:
    ContentCheckTest() { RegisterGraphicsComponents(); }
    void TearDown() override { EXPECT_EQ(m_Log.Problems(), ""); }

    std::vector<const GamePlayDesc*> DungeonRooms() const {
        std::vector<const GamePlayDesc*> rooms;
        for (const auto& [id, row] : m_Data.GamePlayContainer().GamePlayDescDic()) {
            if (id != GamePlayDesc::kTownId) {
                rooms.push_back(row);
            }
        }
        return rooms;
    }

    // Every stage row of the three tables, by its table and 1-based position.
    struct Stage {
        std::string m_table;
        int m_chapter = 0;
        int m_index = 0;
        const BossStageColumns* m_boss = nullptr;
        std::string m_awards;
    };
    std::vector<Stage> Stages() const {
        std::vector<Stage> stages;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            const auto& table = m_Data.MapDropContianer();
            for (int index = 1; index <= table.HaveCheckPoint(chapter); ++index) {
                const MapDropDesc* row = table.GetMapDropDescInfo(chapter, index);
                stages.push_back({"MapDropConfig", chapter, index, nullptr, row->m_awardProp});
            }
        }
        const auto addBoss = [&](const auto& table, const char* name) {
            for (int index = 1; index <= table.HaveCheckPoint(); ++index) {
                const auto* row = table.GetMapDropDescInfo(index);
                stages.push_back({name, row->m_chapterId, index, row, row->m_awardProp});
            }
        };
        addBoss(m_Data.EliteMapDropContianer(), "EliteMapDropConfig");
        addBoss(m_Data.ChieftainMapDropContianer(), "ChieftainMapDropConfig");
        return stages;
    }

    // The local server's description of the stages' runs.
    static XmlElement ServerStages() {
        const auto file = Assets::DefaultFolder().parent_path() / "devserver/stages.xml";
        return XmlElement::Parse(ReadFile(file).value_or(""), file.string()).value_or(XmlElement{});
    }

    World m_World;
    TableFixture m_Tables{TableFixture::Base::Shipped};
    DataManager& m_Data = DataManager::Instance();
    LogCapture m_Log;
};

TEST_F(ContentCheckTest, EverythingThatTheRoomsAndStagesNameExists) {
    ContentWalk walk(m_Data);
    for (const GamePlayDesc* room : DungeonRooms()) {
        walk.Add(Kind::Room, room->m_id, "");
    }
    for (const Stage& stage : Stages()) {
        const std::string name =
            fmt::format("{} {}-{}", stage.m_table, stage.m_chapter, stage.m_index);
        for (const auto& [prop, count] : ParsePropCounts(stage.m_awards, name)) {
            walk.Add(Kind::Prop, prop, name);
        }
        if (stage.m_boss) {
            walk.Add(Kind::Room, stage.m_boss->m_bossRoomID, name);
            walk.Add(Kind::Monster, stage.m_boss->m_bossID, name);
        }
    }
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        if (const auto* rewards = m_Data.StarRewardContainer().GetRewardList(chapter)) {
            for (const StarRewardDesc* row : *rewards) {
                for (const auto& [prop, count] : row->m_dicProp) {
                    walk.Add(Kind::Prop, prop, fmt::format("star reward {}", chapter));
                }
            }
        }
    }
    // What every run has besides its rooms: the player's skills, bombs and pets.
    for (const int skill : kMustPlayerSkills) {
        walk.Add(Kind::Skill, skill, "the player");
    }
    for (const int bomb : kBombs) {
        walk.Add(Kind::Monster, bomb, "the player's bombs");
    }
    for (const int pet : kActingPets) {
        walk.Add(Kind::Pet, pet, "pets");
    }
    walk.Run();
    const ContentWalk inRuns = walk;  // what the rooms and every run hold

    // Rows that the simulation names by id.
    for (const int relic : {1014, 1025, 1047, 1048, 1056}) {
        walk.Add(Kind::Item, relic, "hard-wired relics");
    }
    for (const int monster : {1003, 1006, 1012, 1027, 1033, 1049, 1050}) {
        walk.Add(Kind::Monster, monster, "hard-wired monsters");
    }
    for (const int bullet : {3001, 3004, 3005, 3006, 3007, 3010, 3016}) {
        walk.Add(Kind::Bullet, bullet, "hard-wired bullets");
    }
    for (const int hazard : {7001, 7002, 7032}) {
        walk.Add(Kind::Hazard, hazard, "hard-wired hazards");
    }
    walk.Run();
    EXPECT_THAT(walk.m_missing, IsEmpty());
    EXPECT_TRUE(m_Data.BeHitContainer().GetBeHitInfo(2, 2)) << "the bomb's kick";

    // Every kind that the simulation knows appears.
    const std::set<int> aiTemplates = {1001, 1006, 1007, 1011, 1008, 1012, 1016, 1052, 1053, 1024,
                                       1027, 1035, 1026, 1034, 1041, 1046, 1049, 1055, 1056};
    EXPECT_THAT(aiTemplates, IsSubsetOf(inRuns.m_aiTemplates));
    EXPECT_THAT(inRuns.m_bulletTypes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(inRuns.m_hazardTypes, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(inRuns.m_thornKinds, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(inRuns.m_shooterKinds, IsSupersetOf({1, 2, 3, 4}));
    std::set<int> objectTypes = inRuns.m_objectTypes;
    objectTypes.insert(static_cast<int>(eSceneObjectType::LobbyDoor));  // the town's
    EXPECT_EQ(objectTypes.size(), 22u);
    EXPECT_THAT(inRuns.m_itemTypes, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(inRuns.m_phases,
                UnorderedElementsAre("Hit", "Bullet", "Summon", "JumpHit", "DashHit", "BombHit",
                                     "Invisible", "StabHit", "PickUp", "Treat"));
}

// The cell that the collision grid gives a position in the room.
Vector2Int CellOf(Vector2 pos) {
    return {static_cast<int>((pos.x + kCell / 2) / kCell),
            static_cast<int>((pos.y + kCell / 2) / kCell)};
}

bool IsOddTenth(float value) {
    const int tenths = static_cast<int>(std::lround(value * 10));
    return std::abs(value * 10 - static_cast<float>(tenths)) < 1e-3f && tenths % 2 != 0;
}

// Where the editor puts each side's door in a full-size room of the chapter.
Vector2 DoorPosition(int chapter, int side) {
    const float sideZ = chapter == 3 ? 1.1f : 0.9f;
    const Vector2 places[] = {{2.3f, 1.8f}, {2.3f, 0}, {0, sideZ}, {4.6f, sideZ}};
    return places[side - 1];
}

// A room's height grid, with what lies beyond it as wall.
struct RoomGrid {
    const MapDecodeInfo& m_terrain;

    float Height(Vector2Int cell) const {
        const bool inside =
            cell.x >= 0 && cell.y >= 0 && cell.x < kRoomCells.x && cell.y < kRoomCells.y;
        return inside ? m_terrain.Height(cell.y, cell.x) : 100.0f;
    }
    bool IsFloor(Vector2 pos) const { return Height(CellOf(pos)) == 0; }
};

// The ring is solid but for the corridor beyond a top door; a door stands in the ring, between
// two cells, with floor inside.
void ExpectDoorsInTheRing(const GamePlayDesc& room, const RoomGrid& grid, int chapter) {
    ASSERT_THAT(room.m_door, SizeIs(4));
    std::set<std::pair<int, int>> corridor;
    for (int side = 1; side <= 4; ++side) {
        const GamePlayDesc::Door* door = room.m_DoorDic.Find(side);
        EXPECT_EQ(room.m_door[side - 1] == 1, door != nullptr) << "side " << side;
        if (!door) {
            continue;
        }
        EXPECT_EQ(door->m_id, 4 * (chapter - 1) + side);
        EXPECT_TRUE(NearlyEqual(door->m_pos, DoorPosition(chapter, side))) << side;
        const Vector2 along = side <= 2 ? Vector2(kCell / 2, 0) : Vector2(0, kCell / 2);
        const Vector2 inwards[] = {{0, -kCell}, {0, kCell}, {kCell, 0}, {-kCell, 0}};
        const Vector2 inward = inwards[side - 1];
        for (const Vector2 cell : {door->m_pos - along, door->m_pos + along}) {
            EXPECT_EQ(grid.Height(CellOf(cell)), 100) << "door " << side;
            EXPECT_TRUE(grid.IsFloor(cell + inward)) << "inside door " << side;
            if (side == 1) {
                corridor.insert({CellOf(cell).x, kRoomCells.y - 1});
            }
        }
    }
    for (int x = 0; x < kRoomCells.x; ++x) {
        for (int y = 0; y < kRoomCells.y; ++y) {
            const bool isRing = x == 0 || y == 0 || x == kRoomCells.x - 1 || y == kRoomCells.y - 1;
            if (isRing && !corridor.contains({x, y})) {
                EXPECT_EQ(grid.Height({x, y}), 100) << "ring cell " << x << "," << y;
            }
        }
    }
}

// The way in from each door is open: nothing that stops a walker stands on the cells of its
// doorway's path, two deep into the room.
void ExpectDoorwaysClear(const GamePlayDesc& room, const Tables& data) {
    constexpr int kDepth = 2;
    for (const auto& [side, door] : room.m_DoorDic) {
        const Vector2 along = side <= 2 ? Vector2(kCell / 2, 0) : Vector2(0, kCell / 2);
        const Vector2 inwards[] = {{0, -kCell}, {0, kCell}, {kCell, 0}, {-kCell, 0}};
        const Vector2 inward = inwards[side - 1];
        for (const auto& object : room.m_SceneObjectList) {
            const SceneObjectDesc* row =
                data.SceneObjectContainer().GetSceneObjectInfoByID(object.m_id);
            if (!row || row->m_fHeight < 0.01f) {
                continue;
            }
            const CSceneObjectSize& size = row->m_stSize;
            const Vector2 half = size.m_eShape == eGameShape::Rectangle
                                     ? Vector2(size.m_fSizeX, size.m_fSizeZ) / 2.0f
                                     : Vector2(size.m_fRadius);
            bool isInTheWay = false;
            for (int step = 1; step <= kDepth; ++step) {
                for (const Vector2 cell : {door.m_pos - along, door.m_pos + along}) {
                    const Vector2 off = cell + inward * static_cast<float>(step) - object.m_pos;
                    isInTheWay = isInTheWay || (std::abs(off.x) < half.x - 0.01f &&
                                                std::abs(off.y) < half.y - 0.01f);
                }
            }
            EXPECT_FALSE(isInTheWay) << "object " << object.m_id << " at " << object.m_pos.x << ","
                                     << object.m_pos.y << " in the way of door " << side;
        }
    }
}

// What stands in the room stands on its floor, a rectangle on the cell boundaries that its size
// asks for, and a gear's way points too.
void ExpectPlacementsOnTheFloor(const GamePlayDesc& room, const RoomGrid& grid,
                                const Tables& data) {
    const Rect inside = Rect::FromCorners(Vector2(0), Vector2(kRoomCells - Vector2Int(1)) * kCell);
    const auto expectOnFloor = [&](Vector2 pos, std::string_view what, int id) {
        EXPECT_TRUE(inside.Contains(pos) && grid.IsFloor(pos)) << what << " " << id;
    };
    for (const auto* list :
         {&room.m_MonsterList, &room.m_ItemList, &room.m_ChestList, &room.m_NpcList}) {
        for (const auto& thing : *list) {
            expectOnFloor(thing.m_pos, "thing", thing.m_id);
        }
    }
    for (const auto& object : room.m_SceneObjectList) {
        const SceneObjectDesc* row =
            data.SceneObjectContainer().GetSceneObjectInfoByID(object.m_id);
        ASSERT_TRUE(row) << object.m_id;
        if (row->m_fHeight >= 0.01f) {
            expectOnFloor(object.m_pos, "object", object.m_id);
        }
        // A rectangle of an even number of cells lies across a cell boundary.
        if (row->m_stSize.m_eShape == eGameShape::Rectangle) {
            for (const auto& [size, at] : {std::pair(row->m_stSize.m_fSizeX, object.m_pos.x),
                                           std::pair(row->m_stSize.m_fSizeZ, object.m_pos.y)}) {
                const bool isEven = std::lround(size / kCell) % 2 == 0;
                EXPECT_EQ(isEven, IsOddTenth(at)) << "object " << object.m_id;
            }
        }
        if (row->m_iType == eSceneObjectType::SpinGear) {
            EXPECT_THAT(object.m_Directions, Not(IsEmpty()));
            for (const Vector2 point : object.m_Directions) {
                expectOnFloor(point, "way point of", object.m_id);
            }
        }
    }
    for (const auto& hazard : room.m_GeologyList) {
        const GeologyDesc* row = data.GeologyContianer().GetGeologyByID(hazard.m_id);
        ASSERT_TRUE(row) << hazard.m_id;
        EXPECT_TRUE(inside.Contains(hazard.m_pos)) << hazard.m_id;
        // Partners are hazards: a pressure plate's shooters.
        const bool needsPartners = row->m_iType == eGeologyType::Trap;
        EXPECT_EQ(needsPartners, !hazard.m_ParterInfoList.empty()) << hazard.m_id;
    }
}

TEST_F(ContentCheckTest, RoomsKeepToTheGrid) {
    for (const GamePlayDesc* room : DungeonRooms()) {
        SCOPED_TRACE(room->m_id);
        const int chapter = room->m_terrainId / 10000;
        ASSERT_TRUE(chapter >= 1 && chapter <= kChapters);
        EXPECT_EQ(room->m_id / 100, room->m_terrainId);
        // The tutorial's rooms (type digit 9) have a type of their own; the run gives them theirs.
        const bool isTutorial = room->m_terrainId / 1000 % 10 == 9;
        EXPECT_TRUE(isTutorial ? room->m_type == 9 : room->m_type >= 1 && room->m_type <= 8);
        const auto terrain = m_Data.TerrainContainer().GetMapDecodeInfoByID(room->m_terrainId);
        ASSERT_TRUE(terrain);
        ASSERT_EQ(Vector2Int(terrain->m_iWidth, terrain->m_iHight), kRoomCells);
        const RoomGrid grid{*terrain};
        ExpectDoorsInTheRing(*room, grid, chapter);
        ExpectDoorwaysClear(*room, m_Data);
        ExpectPlacementsOnTheFloor(*room, grid, m_Data);
    }
}

// What the world screen, the result screen and the local server expect of the stage tables.
TEST_F(ContentCheckTest, StagesFollowTheirTablesAndTheServerKnowsEachRun) {
    constexpr size_t kMostAwards = 6;
    const auto& elite = m_Data.EliteMapDropContianer();
    const auto& chieftain = m_Data.ChieftainMapDropContianer();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        EXPECT_GE(m_Data.MapDropContianer().HaveCheckPoint(chapter), 3) << chapter;
        const auto* rewards = m_Data.StarRewardContainer().GetRewardList(chapter);
        EXPECT_TRUE(rewards && rewards->size() == 3) << chapter;
    }
    EXPECT_GE(elite.HaveCheckPoint(), 2);
    EXPECT_GE(chieftain.HaveCheckPoint(), 2);
    for (int index = 1; index <= elite.HaveCheckPoint(); ++index) {
        EXPECT_EQ(elite.GetMapDropDescInfo(index)->m_mapIndex, index);
        EXPECT_GE(ParsePropCounts(elite.GetMapDropDescInfo(index)->m_awardProp, "").size(), 2u);
    }
    for (int index = 1; index <= chieftain.HaveCheckPoint(); ++index) {
        EXPECT_EQ(chieftain.GetMapDropDescInfo(index)->m_mapIndex, index);
    }

    std::map<std::pair<std::string, std::pair<int, int>>, const XmlElement*> runs;
    const XmlElement listing = ServerStages();
    for (const XmlElement& run : listing.m_Children) {
        const int chapter = ParseInt(run.Value("chapter")).value_or(0);
        const int index = ParseInt(run.Value("index")).value_or(0);
        runs[{std::string(run.Value("table")), {chapter, index}}] = &run;
    }
    const auto rooms = DungeonRooms();
    const auto roomOf = [&](std::string_view id) -> const GamePlayDesc* {
        return m_Data.GamePlayContainer().GetGamePlayByID(ParseInt(id).value_or(0));
    };
    const std::map<std::string, int> types = {{"shop", 5},   {"altar", 7}, {"relic", 4},
                                              {"hidden", 6}, {"next", 2},  {"boss", 8}};
    size_t stageCount = 0;
    for (const Stage& stage : Stages()) {
        ++stageCount;
        SCOPED_TRACE(fmt::format("{} {}-{}", stage.m_table, stage.m_chapter, stage.m_index));
        EXPECT_LE(ParsePropCounts(stage.m_awards, "").size(), kMostAwards);
        const auto found = runs.find({stage.m_table, {stage.m_chapter, stage.m_index}});
        ASSERT_NE(found, runs.end()) << "devserver/stages.xml has no run for it";
        const XmlElement& run = *found->second;
        const auto ofChapter = [&](const GamePlayDesc* row, int type) {
            return row && row->m_terrainId / 10000 == stage.m_chapter && row->m_type == type;
        };
        const auto lists = Split(run.Value("list"), '|');
        const int pool =
            static_cast<int>(std::ranges::count_if(rooms, [&](const GamePlayDesc* row) {
                const std::string digit = std::to_string(row->m_terrainId / 100 % 10);
                return ofChapter(row, 3) && std::ranges::find(lists, digit) != lists.end();
            }));
        int must = 0;
        for (const auto id : Split(run.Value("must"), '|')) {
            if (!id.empty()) {
                EXPECT_TRUE(ofChapter(roomOf(id), 3)) << id;
                ++must;
            }
        }
        EXPECT_LE(ParseInt(run.Value("fights")).value_or(0), pool + must);
        for (const auto extra : Split(run.Value("extra"), '|')) {
            if (!extra.empty()) {
                ASSERT_TRUE(types.contains(std::string(extra))) << extra;
                const int type = types.at(std::string(extra));
                EXPECT_TRUE(std::ranges::any_of(rooms, [&](auto* row) {
                    return ofChapter(row, type);
                })) << extra;
            }
        }
        // A chieftain's run meets its boss before the way out.
        const std::string_view boss = run.Value("boss");
        if (stage.m_table == "ChieftainMapDropConfig") {
            EXPECT_FALSE(boss.empty());
        }
        if (!boss.empty()) {
            EXPECT_TRUE(ofChapter(roomOf(boss), 8)) << boss;
        }
        // Each run starts in a start room of the chapter and ends in a way out.
        for (const int type : {1, 2}) {
            EXPECT_TRUE(
                std::ranges::any_of(rooms, [&](auto* row) { return ofChapter(row, type); }));
        }
    }
    EXPECT_EQ(runs.size(), stageCount) << "a run in devserver/stages.xml has no stage row";
}

// The tutorial can be played through: every step that waits for the player gets what it waits
// for, and every row that the game finds by its id is of the kind the game expects there.
TEST_F(ContentCheckTest, TheGuideRowsCanBePlayedThrough) {
    const auto& rows = m_Data.GuideContianer().GuideDescDic();
    const auto row = [&](int id) -> const GuideDesc& {
        const GuideDesc* found = m_Data.GuideContianer().GetGuideInfo(id);
        static const GuideDesc kMissing{};
        EXPECT_NE(found, nullptr) << "no row " << id;
        return found ? *found : kMissing;
    };
    const auto numbers = [](std::string_view text, char separator) {
        std::vector<float> values;
        for (const std::string_view part : Split(text, separator)) {
            const auto value = ParseFloat(part);
            EXPECT_TRUE(value.has_value()) << "\"" << text << "\"";
            values.push_back(value.value_or(0));
        }
        return values;
    };
    const std::set<std::string> triggers{"first_run", "id", "enter_room", "route"};
    const std::set<std::string> types{"rolling",   "forced_dialogue", "active_dialogue",
                                      "unlock_ui", "player",          "player_enter_home",
                                      ""};
    const std::set<std::string> dialogues{"forced_dialogue", "active_dialogue"};
    int lastRoom = 19901;
    for (int id = 1; id <= static_cast<int>(rows.size()); ++id) {
        SCOPED_TRACE(id);
        const GuideDesc& step = row(id);
        EXPECT_TRUE(triggers.contains(step.m_trigger)) << step.m_trigger;
        EXPECT_TRUE(types.contains(step.m_type)) << step.m_type;
        if (step.m_trigger == "enter_room") {
            // The rooms come one after another, below the town's rows.
            EXPECT_EQ(ParseInt(step.m_trigger_value), lastRoom + 1);
            lastRoom = ParseInt(step.m_trigger_value).value_or(lastRoom);
            EXPECT_LT(id, 43);
            EXPECT_TRUE(dialogues.contains(step.m_type));
        } else if (step.m_trigger == "route") {
            for (const std::string_view point : Split(step.m_type_value, '|')) {
                EXPECT_EQ(numbers(point, ',').size(), 3u);
            }
        } else if (step.m_type == "unlock_ui" && step.m_type_value == "move|jump") {
            EXPECT_EQ(numbers(row(id + 1).m_type_value, '|').size(), 2u);
            EXPECT_TRUE(dialogues.contains(row(id + 2).m_type));
        } else if (step.m_type == "unlock_ui" && step.m_type_value != "bag") {
            for (const std::string_view control : Split(step.m_type_value, '|')) {
                EXPECT_TRUE(control == "attack_1" || control == "attack_2" || control == "bomb" ||
                            control == "move" || control == "jump")
                    << control;
            }
            EXPECT_EQ(row(id + 3).m_type, "forced_dialogue");
        }
    }
    EXPECT_EQ(lastRoom, 19907);
    // The last room's door never opens, so the rows themselves must step on to 43 for the portal
    // to work, and without showing anything there.
    EXPECT_TRUE(row(42).m_type == "player" || row(42).m_trigger == "route");
    EXPECT_EQ(row(43).m_type, "forced_dialogue");
    // The mine gate reacts at 53 only: it is shown on coming back, not on the way there.
    EXPECT_EQ(row(52).m_trigger, "route");
    EXPECT_EQ(row(53).m_type, "forced_dialogue");
    EXPECT_FALSE(dialogues.contains(row(51).m_type));
    // Arrows lead to the computer, which waits at 56 and is left at 57, and then to the smith.
    // His screen moves 59 on by itself, to 61, a line that says the tutorial is over; its tap
    // runs into the missing row that ends it.
    EXPECT_EQ(row(55).m_trigger, "route");
    EXPECT_EQ(row(56).m_type, "player");
    EXPECT_EQ(row(57).m_type, "forced_dialogue");
    EXPECT_EQ(row(58).m_trigger, "route");
    EXPECT_EQ(row(59).m_type, "active_dialogue");
    EXPECT_EQ(row(61).m_type, "forced_dialogue");
    EXPECT_EQ(rows.size(), 61u);
}

// Breaking any scene object of the bomb room opens its doors, so the cracked wall alone must stand
// between the way in (the right door) and the way on (the left one).
TEST_F(ContentCheckTest, TheCrackedWallBarsTheBombRoomByItself) {
    const GamePlayDesc* room = m_Data.GamePlayContainer().GetGamePlayByID(1990401);
    ASSERT_NE(room, nullptr);
    const auto terrain = m_Data.TerrainContainer().GetMapDecodeInfoByID(room->m_terrainId);
    ASSERT_TRUE(terrain);
    std::vector<Vector2Int> walls;
    for (const GamePlayDesc::SceneObject& object : room->m_SceneObjectList) {
        if (object.m_id == 2002) {
            walls.push_back(CellOf(object.m_pos));
        }
    }
    ASSERT_THAT(walls, SizeIs(1));
    const auto reaches = [&](bool wallStands) {
        std::set<std::pair<int, int>> seen{{22, 4}};
        std::deque<Vector2Int> queue{{22, 4}};
        while (!queue.empty()) {
            const Vector2Int cell = queue.front();
            queue.pop_front();
            if (cell == Vector2Int(1, 4)) {
                return true;
            }
            for (const Vector2Int step :
                 {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
                const Vector2Int next = cell + step;
                const bool isFloor = next.x >= 0 && next.y >= 0 && next.x < kRoomCells.x &&
                                     next.y < kRoomCells.y &&
                                     terrain->Height(next.y, next.x) == 0.0f;
                if (isFloor && !(wallStands && next == walls[0]) &&
                    seen.insert({next.x, next.y}).second) {
                    queue.push_back(next);
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(reaches(true));
    EXPECT_TRUE(reaches(false));
}

// The guide of a tutorial room stands clear of where the player lands on coming in by any door
// (half a unit inside it), so that neither covers the other nor her name his face.
TEST_F(ContentCheckTest, TheTutorialGuideStandsClearOfTheWaysIn) {
    constexpr float kLandingDepth = 0.5f;
    constexpr float kClearance = 0.4f;
    std::vector<std::string> close;
    int guides = 0;
    for (const GamePlayDesc* room : DungeonRooms()) {
        if (room->m_terrainId < 19901 || room->m_terrainId > 19907) {
            continue;
        }
        for (const GamePlayDesc::Npc& npc : room->m_NpcList) {
            ++guides;
            for (const auto& [direct, door] : room->m_DoorDic) {
                const Vector2 inward = direct == 1   ? Vector2(0, -1)
                                       : direct == 2 ? Vector2(0, 1)
                                       : direct == 3 ? Vector2(1, 0)
                                                     : Vector2(-1, 0);
                const Vector2 landing = door.m_pos + kLandingDepth * inward;
                if (Length(npc.m_pos - landing) < kClearance) {
                    close.push_back(fmt::format("room {}: the guide at {},{} by door {}",
                                                room->m_terrainId, npc.m_pos.x, npc.m_pos.y,
                                                direct));
                }
            }
        }
    }
    EXPECT_GT(guides, 3);
    EXPECT_THAT(close, IsEmpty());
}

}  // namespace
}  // namespace lodestep
