-- A scripted player goes through every stage of the three chapters to its way out. Nothing that
-- dies may stay on the screen.
require("worldmap")
require("dungeon")

local PORTAL = 2046
local RESULT = "GameOverView/Img_Bg/Node_Over"
local CHAPTERS, STAGES = 3, 3

local STRIP = "SelectWorldView/Img_SelectPoint/ScrollView/List"

local function play(chapter, stage)
        start_stage(chapter, stage)
        local portal_room = nil
        explore(function(room)
            expect_no_dead_drawn(3)
            sleep(0.5) -- a boss leaves the way out behind it
            if #objects_in(room, PORTAL) > 0 then
                portal_room = room
                return true
            end
        end)
        assert(portal_room, ("stage %d-%d has no way out"):format(chapter, stage))
        screenshot(("stage%d_%d.png"):format(chapter, stage))
        use_object(objects_in(portal_room, PORTAL)[1])
        wait(RESULT, 30)
        wait_text(RESULT, "挑战成功")
        return_to_town()
end

-- A stage that asks for a higher level than the player's is won after more runs of the last one.
local function is_locked(chapter, stage)
    open_world_map()
    local locked = shows("SelectWorldView/Btn_World" .. chapter, "等级达到")
    if not locked then
        tap("SelectWorldView/Btn_World" .. chapter)
        locked = shows(STRIP .. "/#" .. stage, "等级达到")
    end
    tap("SelectWorldView/Btn_Return")
    wait_gone("SelectWorldView")
    return locked
end

login("everystage")
local last = nil
for chapter = 1, CHAPTERS do
    for stage = 1, STAGES do
        while last and is_locked(chapter, stage) do
            open_world_map()
            play(last[1], last[2])
        end
        open_world_map()
        play(chapter, stage)
        last = { chapter, stage }
    end
end
