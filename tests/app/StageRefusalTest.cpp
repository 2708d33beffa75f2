// A stage that the local server cannot lay out, played from the world map of the whole client: the
// refusal's reason must reach the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace lodestep {

namespace {

constexpr std::string_view kJourney = R"(
require("worldmap")
login("explorer")
open_world_map()
choose_stage(1, 1)
tap("GameOverView/Img_Bg/Image/Img_BtnBg/Btn_Battle")
wait_tip("关卡的房间布置不出来")
assert(shown("GameOverView"), "the refusal closed the stage's panel")
assert(game_state() == "GameMenu", "the refused stage was entered")
)";

// The first stage must hold this fight room, which the damaged copy opens on no side.
constexpr std::string_view kMustRoom = R"(<GamePlayDesc id="1200201")";
constexpr std::string_view kAllDoors = R"(door="1|1|1|1")";

TEST(StageRefusal, AStageWhoseRoomDoesNotOpenIsRefusedOnScreen) {
    const TempFolder folder;
    const std::filesystem::path content = folder.Path() / "content";
    std::filesystem::copy(Assets::DefaultFolder(), content,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path rooms = content / "Resources/Config/GamePlayConfig.xml";
    std::stringstream text;
    text << std::ifstream(rooms).rdbuf();
    std::string table = text.str();
    const size_t row = table.find(kMustRoom);
    ASSERT_NE(row, std::string::npos);
    const size_t doors = table.find(kAllDoors, row);
    ASSERT_LT(doors, table.find('>', row));
    table.replace(doors, kAllDoors.size(), R"(door="0|0|0|0")");
    std::ofstream(rooms, std::ios::binary) << table;

    folder.Write("journey.lua", kJourney);
    ChildProcess driver({"/usr/bin/env", "LODESTEP_SHOTS=" + folder.Path().string(),
                         SiblingProgram("lodestep-drive"), "--serve", "--fast",
                         "--content=" + content.string(), folder.Path() / "journey.lua"});
    EXPECT_EQ(driver.Wait(), 0);
}

}  // namespace

}  // namespace lodestep
