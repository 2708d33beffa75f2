-- A scripted player goes through every stage of the three chapters to its way out. Nothing that
-- dies may stay on the screen.
require("worldmap")
require("dungeon")

local CHAPTERS, STAGES = 3, 3
local BOSSES = { [1016] = true, [1052] = true, [1034] = true, [1053] = true }
local HEAL_POTION = 101

-- A picture of each boss as the player comes in, and healing for the fight.
local function look_for_boss(room)
    for _, monster in ipairs(monsters()) do
        if monster.room == room and BOSSES[monster.template] then
            sleep(0.5)
            screenshot(("boss%d.png"):format(monster.template))
            for _ = 1, 3 do console("potion " .. HEAL_POTION) end
        end
    end
end

login("everystage")
for chapter = 1, CHAPTERS do
    for stage = 1, STAGES do
        if chapter > 1 or stage > 1 then open_stage(chapter, stage) end
        win_stage(chapter, stage, function()
            expect_no_dead_drawn(3)
        end, look_for_boss)
    end
end
