-- A miner who walks into a pit comes back on firm floor, clear of the pit and facing away from it,
-- so that a step back toward where he fell does not drop him again. The grotto's first room
-- (chapter 3) has pits beside its floor.
require("worldmap")
require("dungeon")

local CELL = 0.2
local ROOM_COLUMNS, ROOM_ROWS = 24, 12
local FALL_INTO_PIT, FALL_DOWN = 7, 6
local PIT_DAMAGE = 5
-- His body, 0.05 across each way, and as much again.
local MARGIN = 0.1
local STEP = 0.15

local function is_pit(i, j) return ground(i * CELL, j * CELL) < 0 end
local function is_floor(i, j)
    local height = ground(i * CELL, j * CELL)
    return height >= 0 and height < 0.01
end

-- A pit cell with three columns of floor, three rows high, on its left: the way in.
local function find_pit()
    local rx, rz = room_cell(here())
    for j = rz * ROOM_ROWS + 2, rz * ROOM_ROWS + ROOM_ROWS - 2 do
        for i = rx * ROOM_COLUMNS + 4, rx * ROOM_COLUMNS + ROOM_COLUMNS - 2 do
            local approach = is_pit(i, j)
            for di = 1, 3 do
                for dj = -1, 1 do approach = approach and is_floor(i - di, j + dj) end
            end
            if approach then return i, j end
        end
    end
end

local function is_falling()
    local state = hero().state
    return state == FALL_INTO_PIT or state == FALL_DOWN
end

local function where()
    local at = position()
    return ("%.3f,%.3f"):format(at.x, at.z)
end

login("pit walker")
console("level 9")
open_world_map()
start_stage(3, 1)
local i, j = find_pit()
assert(i, "the first room has no pit with floor on its left")
assert(travel_to({ x = (i - 3) * CELL, z = j * CELL }, 0.03, 8), "the way to the pit")
sleep(0.3)
local before = health()

-- Into the pit, to the right.
key_down("d")
eventually("the fall", function() return hero().state == FALL_INTO_PIT end, 4)
key_up("d")
local fall = position()
eventually("the return", function() return not is_falling() end, 6)
sleep(0.3)
expect(health(), before - PIT_DAMAGE, "the health after one fall")
screenshot("pit_return.png")

local back = position()
for n = 0, 15 do
    local angle = n * math.pi / 8
    local x, z = back.x + MARGIN * math.cos(angle), back.z + MARGIN * math.sin(angle)
    local height = ground(x, z)
    assert(height >= 0 and height < 0.01,
        ("back at %s, with %.2f under %.3f,%.3f"):format(where(), height, x, z))
end
local facing = hero().facing
local away = { x = back.x - fall.x, z = back.z - fall.z }
assert(facing.x * away.x + facing.z * away.z > 0,
    ("back at %s from the fall at %.3f,%.3f, facing %.1f,%.1f"):format(where(), fall.x, fall.z,
        facing.x, facing.z))

-- A step back toward the pit, along the way he fell.
local along = math.abs(fall.x - back.x) >= math.abs(fall.z - back.z)
local toward = along and (fall.x > back.x and "d" or "a") or (fall.z > back.z and "w" or "s")
key_down(toward)
local dropped, due = false, game_time() + 2
while math.sqrt((position().x - back.x) ^ 2 + (position().z - back.z) ^ 2) < STEP do
    assert(game_time() < due, "no step from " .. where())
    frame()
    dropped = dropped or is_falling()
end
key_up(toward)
for _ = 1, 30 do
    frame()
    dropped = dropped or is_falling()
end
assert(not dropped, ("a step of %.2f toward the pit from %s dropped him"):format(STEP, where()))
expect(health(), before - PIT_DAMAGE, "the health after the step")
