// The warnings before a save: what keeps the room out of a run, by the local server's rules.
#include "tools/editor/export/RoomCheck.h"

#include <gmock/gmock.h>

#include <functional>

#include "tools/EditorFixture.h"

namespace lodestep::editor {
namespace {

class RoomCheckTest : public testing::Test, public EditorFixture {
public:
    // A fight room that every run can take: floor in every cell, and a door on each side, open.
    void MakeFittingRoom(int width = 24, int height = 12) {
        // The defaults are the size that runs accept, so a case passes another width just to break
        // that rule.
        MakeGrid(width, height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                Floor(column, row, 0);
            }
        }
        Data().m_iType = 2;
        // Sides count from 1 and the switches from 0: the right door is side 4, and its switch is
        // index 3.
        for (int side = 1; side <= 4; ++side) {
            Data().SetDoor(side, ObjectAt({}));
        }
        Data().m_arrMapDoorDirection = {true, true, true, true};
    }
};

TEST_F(RoomCheckTest, EachThingThatKeepsTheRoomOutOfARunIsALineOfItsOwn) {
    // The warnings are the whole expected list, in order. The width comes last so that a case can
    // leave it out.
    struct Case {
        const char* name;
        std::function<void(RoomCheckTest&)> spoil;
        std::vector<std::string> warnings;
        int width = 24;
    };
    const Case cases[] = {
        {"a room every run can take", [](RoomCheckTest&) {}, {}},
        {"another size", [](RoomCheckTest&) {}, {"房间是 30 x 12 格：跑图只用 24 x 12 的房间"}, 30},
        {"a cell without floor",
         [](RoomCheckTest& t) { t.Data().DestoryBackground(CellKey(0, 0)); },
         {"1 个格子没有地板（共 24 x 12），游戏里当作墙"}},
        {"a door whose switch is off",
         [](RoomCheckTest& t) { t.Data().m_arrMapDoorDirection[3] = false; },
         {"放了右门，开关却是关：跑图不走这边"}},
        {"a fight room open on one side",
         [](RoomCheckTest& t) {
             // Just the left switch stays on. Three doors are reported as closed, and the one side
             // left is fewer than the two that a fight room needs.
             t.Data().m_arrMapDoorDirection = {false, false, true, false};
         },
         {"放了上门，开关却是关：跑图不走这边", "放了下门，开关却是关：跑图不走这边",
          "放了右门，开关却是关：跑图不走这边",
          "2 战斗 的房间至少要 2 边有门（放了门，开关为开），这里只有 1 边：跑图用不上它"}},
        {"a start room needs one side",
         [](RoomCheckTest& t) {
             // Type 0 is content with a single side, so one door with its switch on gives no
             // warning.
             t.Data().m_iType = 0;
             t.Data().m_dicDoor.clear();
             t.Data().SetDoor(2, ObjectAt({}));
             t.Data().m_arrMapDoorDirection = {false, true, false, false};
         },
         {}},
        {"a switch on without its door",
         [](RoomCheckTest& t) {
             // A switch without a door does not count as a side, hence the 0 in the second
             // warning.
             t.Data().m_iType = 8;
             t.Data().m_dicDoor.clear();
             t.Data().m_arrMapDoorDirection = {true, false, false, false};
         },
         {"上门的开关是开，却没放上门",
          "8 首领 的房间至少要 2 边有门（放了门，开关为开），这里只有 0 边：跑图用不上它"}},
        {"a chest on a wall",
         [](RoomCheckTest& t) {
             // Height 100 turns the cell into a wall. The chest goes into list index 1, which the
             // warning calls layer 2, while column and row are given as in CellKey, from 0.
             t.Floor(2, 3, 100);
             t.Data().AddMapInfo();
             auto chest = std::make_shared<ChestInfo>();
             chest->m_ID = 999;
             t.Data().m_MapInfoList[1]->SetChestInfo(CellKey(2, 3), chest);
         },
         {"第2层的宝箱 999在墙上（第 2 列第 3 行），游戏里走不到"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New data for each case, or the damage done by one would show up in the warnings of the
        // next. The room is built before spoil changes it.
        RPGMakerData::SetInstance(std::make_unique<RPGMakerData>());
        MakeFittingRoom(c.width);
        c.spoil(*this);
        // Comparing whole lists also catches a warning too many.
        EXPECT_EQ(RoomWarnings(Data()), c.warnings);
    }
}

}  // namespace
}  // namespace lodestep::editor
