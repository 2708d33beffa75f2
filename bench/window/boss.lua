-- Launches into the town, walks into the mine's boss stage and fights through it; the frames and
-- the memory are measured from the boss's room on, in real time.
require("measuring")
require("worldmap")
require("dungeon")

local BOSSES = { [1016] = true, [1052] = true, [1034] = true, [1053] = true }

local function has_boss(room)
    for _, monster in ipairs(monsters()) do
        if monster.room == room and BOSSES[monster.template] then return true end
    end
    return false
end

wait_town(5)
open_world_map()
start_stage(1, 3)
local boss_room = nil
explore(function(room)
    return room == boss_room
end, function(room)
    if boss_room == nil and has_boss(room) then
        boss_room = room
        keep_real_time()
        measure.restart()
    end
end)
assert(boss_room, "the stage has no boss")
report_span("boss")
screenshot("boss.png")
