-- A scripted player goes through every stage of the three chapters to its way out. Nothing that
-- dies may stay on the screen.
require("worldmap")
require("dungeon")

local CHAPTERS, STAGES = 3, 3

login("everystage")
for chapter = 1, CHAPTERS do
    for stage = 1, STAGES do
        if chapter > 1 or stage > 1 then open_stage(chapter, stage) end
        win_stage(chapter, stage, function()
            expect_no_dead_drawn(3)
        end)
    end
end
