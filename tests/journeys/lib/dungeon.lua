-- Playing a dungeon run with the keys, as a player would: fight, open, walk from room to room.

local DEAD = 8
local OPEN = 0
local REACH = 0.16 -- well within the pick's first swing
local SIDES = { [1] = { 0, 1 }, [2] = { 0, -1 }, [3] = { -1, 0 }, [4] = { 1, 0 } }
local KEYS = { "w", "a", "s", "d" }

local function distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2)
end

local function release_keys()
    for _, name in ipairs(KEYS) do key_up(name) end
end

local function hold(dx, dz)
    local wanted = { w = dz > 0.03, s = dz < -0.03, d = dx > 0.03, a = dx < -0.03 }
    for _, name in ipairs(KEYS) do
        if wanted[name] then key_down(name) else key_up(name) end
    end
end

-- A room key holds the room's column in its high half and its row in its low half.
function room_cell(key)
    local x, z = key >> 32, key & 0xffffffff
    if z >= 0x80000000 then z = z - 0x100000000 end
    return x, z
end

local function room_key(x, z)
    return (x << 32) | (z & 0xffffffff)
end

function here()
    local me = hero()
    return me and me.room
end

-- Steers toward a point until the player is within `reach` of it; false if that took too long.
-- A player held up by something sidesteps for a moment.
function steer_to(target, reach, seconds)
    local due = game_time() + (seconds or 6)
    local last, stuck_since = position(), game_time()
    while game_time() < due do
        local at = position()
        if distance(at, target) <= reach then
            release_keys()
            return true
        end
        if distance(at, last) > 0.02 then
            last, stuck_since = at, game_time()
        elseif game_time() - stuck_since > 0.4 then
            local dx, dz = target.x - at.x, target.z - at.z
            hold(-dz + (math.random() - 0.5), dx + (math.random() - 0.5))
            sleep(0.25)
            last, stuck_since = position(), game_time()
        end
        hold(target.x - at.x, target.z - at.z)
        frame()
    end
    release_keys()
    return false
end

local function living_monsters(room)
    local found = {}
    for _, monster in ipairs(monsters()) do
        if monster.room == room and monster.state ~= DEAD then table.insert(found, monster) end
    end
    return found
end

local function nearest(list)
    local best, best_distance = nil, math.huge
    for _, thing in ipairs(list) do
        local d = distance(position(), thing.position)
        if d < best_distance then best, best_distance = thing, d end
    end
    return best
end

-- Strikes at the nearest monster of the room until none is left standing.
function clear_room(seconds)
    local room = here()
    eventually("the room to be cleared", function()
        local target = nearest(living_monsters(room))
        if not target then return true end
        if steer_to(target.position, REACH, 1) then
            local dx, dz = target.position.x - position().x, target.position.z - position().z
            hold(dx, dz)
            frame()
            release_keys()
            key("j", 0.05)
            sleep(0.3)
        end
        return false
    end, seconds or 90)
    release_keys()
end

-- A door's row is 4 x (chapter - 1) + its side.
function side_of(door)
    return (door.template - 1) % 4 + 1
end

-- The door of the room on that side (1 up, 2 down, 3 left, 4 right), once it stands open.
local function open_door(room, side)
    for _, door in ipairs(doors()) do
        if door.room == room and side_of(door) == side and door.state == OPEN then return door end
    end
end

function doors_out(room)
    local found = {}
    for _, door in ipairs(doors()) do
        if door.room == room then table.insert(found, door) end
    end
    return found
end

-- Walks through the door on that side into the next room.
function go_through(side, seconds)
    local room = here()
    local door = eventually("an open door on side " .. side, function()
        return open_door(room, side)
    end, seconds)
    local step = SIDES[side]
    local before = { x = door.position.x - step[1] * 0.35, z = door.position.z - step[2] * 0.35 }
    steer_to(before, 0.05, 8)
    local beyond = { x = door.position.x + step[1] * 0.6, z = door.position.z + step[2] * 0.6 }
    eventually("the next room", function()
        if here() ~= room then return true end
        hold(beyond.x - position().x, beyond.z - position().z)
        return false
    end, 8)
    release_keys()
    sleep(0.3)
end

function neighbour(room, side)
    local x, z = room_cell(room)
    return room_key(x + SIDES[side][1], z + SIDES[side][2])
end

-- The run's scene objects of a type, by their rows' template ids.
function objects_in(room, template)
    local found = {}
    for _, object in ipairs(objects()) do
        if object.room == room and (template == nil or object.template == template) then
            table.insert(found, object)
        end
    end
    return found
end

-- Visits every room, clearing each, depth first, and comes back to where it began. `visit` is
-- called in each room once it is clear; it may return true to end the walk there.
function explore(visit)
    local seen = {}
    local function walk(room, came_from)
        seen[room] = true
        clear_room()
        if visit and visit(room) then return true end
        for _, door in ipairs(doors_out(room)) do
            local side = side_of(door)
            local next_room = neighbour(room, side)
            if not seen[next_room] then
                go_through(side)
                if walk(next_room, side) then return true end
                go_through(({ 2, 1, 4, 3 })[side])
            end
        end
        return false
    end
    return walk(here())
end
