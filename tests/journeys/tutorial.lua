-- A new player, with the tutorial switched on, plays it all: the seven rooms of the tutorial
-- dungeon, the portal home, the first town stretch and a run from the mine gate, the computer and
-- the smith, until the saved progress says it is done.
require("dungeon")
require("worldmap")
require("tutorial")

enable_tutorial()
sign_in("novice")
eventually("the tutorial dungeon", function()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end, 30)
expect(account():guide_process(), 0, "the progress of a new player")

play_tutorial_dungeon()
first_town_stretch()
run_from_the_gate()
second_town_stretch()

-- The server has it too: a new login finds the tutorial done, and stays in the town.
settle()
GameMain.ReloginGame()
login("novice")
expect(account():guide_process(), 3, "the saved progress")
sleep(2)
assert(not shown("GuideView"), "the tutorial shows again")

-- The first run from the mine gate counts as cleared.
open_world_map()
assert(chapter_stars(1) > 0, "the tutorial's first run left no star")
