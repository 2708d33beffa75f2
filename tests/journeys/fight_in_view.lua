-- The HUD leaves the fight in view: a new player plays the tutorial's rooms, then goes through
-- every room of each stage of the three chapters, and no monster stands hidden under the HUD's
-- panels for long (hudcover), which photographs each room as the player comes in.
require("worldmap")
require("dungeon")
require("tutorial")
require("hudcover")

local CHAPTERS, STAGES = 3, 3
local RESULT = "GameOverView/Img_Bg/Node_Over"
local TRIES = 3

-- Every room, then the way out; false when the player fell or got stuck.
local function play_every_room(chapter, stage)
    open_world_map()
    start_stage(chapter, stage)
    console("key 9") -- every locked door opens
    local played, failure = pcall(function()
        explore()
        use_object(find_portal())
    end)
    if not played then return end_failed_run(chapter, stage, failure) end
    wait(RESULT, 30)
    wait_text(RESULT, "挑战成功")
    return_to_town()
    return true
end

watch_hud_cover()
enable_tutorial()
sign_in("inview")
eventually("the tutorial dungeon", function()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end, 30)
play_tutorial_dungeon()
first_town_stretch()
run_from_the_gate()
second_town_stretch()
for chapter = 1, CHAPTERS do
    for stage = 1, STAGES do
        -- The runs that open a stage are watched too, but only the full visit is photographed.
        photograph_rooms_from_now(false)
        if chapter > 1 or stage > 1 then open_stage(chapter, stage) end
        photograph_rooms_from_now(true)
        play_until_won(chapter, stage, play_every_room, TRIES)
    end
end
expect_fight_in_view()
