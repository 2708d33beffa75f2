-- A scripted player goes through every stage of the three chapters to its way out, each opened
-- by the level that the one before paid. Nothing that dies may stay on the screen.
require("worldmap")
require("dungeon")

local CHAPTERS, STAGES = 3, 3
local BOSSES = { [1016] = true, [1052] = true, [1034] = true, [1053] = true }

-- A picture of each boss as the player comes in.
local function look_for_boss(room)
    for _, monster in ipairs(monsters()) do
        if monster.room == room and BOSSES[monster.template] then
            sleep(0.5)
            screenshot(("boss%d.png"):format(monster.template))
        end
    end
end

local TRIES = 3

login("everystage")
for chapter = 1, CHAPTERS do
    for stage = 1, STAGES do
        if chapter > 1 or stage > 1 then open_stage(chapter, stage) end
        -- A player who falls tries again, as anyone would.
        play_until_won(chapter, stage, function()
            return win_stage(chapter, stage, function()
                expect_no_dead_drawn(3)
            end, look_for_boss)
        end, TRIES)
        -- A stage's first win pays its level's bar, so each stage opens the next one's level.
        print(("after stage %d-%d: level %d"):format(chapter, stage, account():level()))
        expect(account():level(), (chapter - 1) * STAGES + stage + 1)
    end
end
