-- A player who leaves the tutorial and comes back goes on from the last milestone saved: the
-- dungeon from its start, the first town stretch from row 44, the second from row 54. Once the
-- tutorial is done it never shows again.
require("dungeon")
require("worldmap")
require("tutorial")

-- The client starts again, and its saved login takes the player back in.
local function come_back()
    settle()
    restart_client()
end

local function in_town_at(step)
    wait_town(30)
    eventually("row " .. step .. " on show", function()
        return guide_step() == step and shown(LINE)
    end)
    screenshot(("milestone_%d.png"):format(step))
end

enable_tutorial()
sign_in("returner")
eventually("the tutorial dungeon", function()
    return shown("BattleView") and shown("GuideView") and not shown("LoadingGoView")
end, 30)
wait_gone("GuideView/Img_BgScroll", 60)
talk_until(4)

-- Nothing is saved in the dungeon: coming back starts it over.
come_back()
eventually("the tutorial dungeon again", function()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end, 30)
expect(account():guide_process(), 0, "the progress in the dungeon")
play_tutorial_dungeon()
talk_until(45)

-- Row 44 has saved the first town stretch.
come_back()
in_town_at(44)
expect(account():guide_process(), 1, "the progress after row 44")
first_town_stretch()
run_from_the_gate()
talk_until(55)

-- Row 54 has saved the second.
come_back()
in_town_at(54)
expect(account():guide_process(), 2, "the progress after row 54")
second_town_stretch()

come_back()
wait_town(30)
expect(account():guide_process(), 3, "the progress at the end")
sleep(2)
assert(not shown("GuideView"), "the finished tutorial shows again")
