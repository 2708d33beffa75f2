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
    local function signed(half) return half >= 0x80000000 and half - 0x100000000 or half end
    return signed((key >> 32) & 0xffffffff), signed(key & 0xffffffff)
end

local function room_key(x, z)
    return (x << 32) | (z & 0xffffffff)
end

function here()
    local me = hero()
    return me and me.room
end

-- Steers toward a point until the player is within `reach` of it; false if that took too long.
-- A player held up by something strikes at it and gives up.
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
            -- Whatever stands in the way may break; then the way is looked for afresh.
            release_keys()
            key("j", 0.05)
            sleep(0.3)
            return false
        end
        hold(target.x - at.x, target.z - at.z)
        frame()
    end
    release_keys()
    return false
end

local CELL = 0.2
local ROOM_COLUMNS, ROOM_ROWS = 24, 12

local function cell_of(point)
    return math.floor(point.x / CELL + 0.5), math.floor(point.z / CELL + 0.5)
end

local function cell_centre(i, j)
    return { x = i * CELL, z = j * CELL }
end

local function is_floor(i, j)
    local height = ground(i * CELL, j * CELL)
    return height >= 0 and height < 0.01
end

-- The cells from the player's to the floor cell of the room nearest the target, going round
-- walls, pits and whatever else stands in the way; four ways only, so no corner is cut.
function path_to(target)
    local rx, rz = room_cell(here())
    local low_i, low_j = rx * ROOM_COLUMNS, rz * ROOM_ROWS
    local function inside(i, j)
        return i >= low_i and i < low_i + ROOM_COLUMNS and j >= low_j and j < low_j + ROOM_ROWS
    end
    local si, sj = cell_of(position())
    local key = function(i, j) return i * 4096 + j end
    local came = { [key(si, sj)] = false }
    local queue, head = { { si, sj } }, 1
    local best, best_distance = { si, sj }, distance(cell_centre(si, sj), target)
    while head <= #queue do
        local i, j = queue[head][1], queue[head][2]
        head = head + 1
        for _, step in ipairs({ { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }) do
            local ni, nj = i + step[1], j + step[2]
            local k = key(ni, nj)
            if came[k] == nil and inside(ni, nj) and is_floor(ni, nj) then
                came[k] = { i, j }
                table.insert(queue, { ni, nj })
                local d = distance(cell_centre(ni, nj), target)
                if d < best_distance then best, best_distance = { ni, nj }, d end
            end
        end
    end
    local path, at = {}, best
    while at do
        table.insert(path, 1, cell_centre(at[1], at[2]))
        at = came[key(at[1], at[2])]
    end
    return path, best_distance
end

-- Walks along the floor to within `reach` of the target, or as near as the floor allows.
function travel_to(target, reach, seconds)
    local due = game_time() + (seconds or 10)
    while game_time() < due do
        if distance(position(), target) <= reach then return true end
        local path, closest = path_to(target)
        local on_track = true
        for n = 2, #path do
            if not steer_to(path[n], 0.06, 1) then
                on_track = false
                break
            end
        end
        if on_track then
            return steer_to(target, reach, closest <= reach and 1 or 0.3)
        end
    end
    release_keys()
    return false
end

-- The monsters of the room that are not dead.
function living_monsters(room)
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

local POTION_BUTTON = "BattleView/Bottom_Right/Btn_Potion"

-- The player's health and its most, as the HUD shows them.
function health()
    for _, line in ipairs(texts("BattleView/Top_Left")) do
        local now, most = line:match("^(%d+)/(%d+)$")
        if now then return tonumber(now), tonumber(most) end
    end
end

-- Drinks the potion that the player carries, by holding its button for a while of real time.
function drink()
    local at = centre(POTION_BUTTON)
    pointer_down(at)
    local due = wall_time() + 1.5
    repeat frame() until wall_time() >= due
    pointer_up(at)
end

-- Strikes at the nearest monster of the room until none is left standing. A player who carries
-- a potion drinks it when low.
function clear_room(seconds)
    local room = here()
    eventually("the room to be cleared", function()
        local now, most = health()
        if now and now < most * 0.5 then
            if shown(POTION_BUTTON) then drink() end
        end
        local target = nearest(living_monsters(room))
        if not target then return true end
        local reached = travel_to(target.position, REACH, 2)
        local dx, dz = target.position.x - position().x, target.position.z - position().z
        -- A role turns only as it walks, and its walk begins a frame or two after the keys go
        -- down: held for one frame, a monster already within reach beside or behind it would be
        -- missed swing after swing.
        hold(dx, dz)
        for _ = 1, 3 do frame() end
        release_keys()
        key(reached and "j" or "k", 0.05)
        sleep(0.3)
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

local LOCKED = 2
local INTERACT = "BattleView/Bottom_Right/Btn_Interact"

local function door_on(room, side)
    for _, door in ipairs(doors()) do
        if door.room == room and side_of(door) == side then return door end
    end
end

-- Walks through the door on that side into the next room; a locked one takes a key.
function go_through(side, seconds)
    local room = here()
    local locked = door_on(room, side)
    if locked and locked.state == LOCKED then
        -- From inside the room, in front of it: a key opens it from there.
        local step = SIDES[side]
        local front = { x = locked.position.x - step[1] * 0.35, z = locked.position.z - step[2] * 0.35 }
        eventually("the way to the locked door", function() return travel_to(front, 0.06, 6) end, 30)
        wait(INTERACT, 5)
        tap(INTERACT)
    end
    local door = eventually("an open door on side " .. side, function()
        return open_door(room, side)
    end, seconds)
    local step = SIDES[side]
    local before = { x = door.position.x - step[1] * 0.35, z = door.position.z - step[2] * 0.35 }
    eventually("the way to the door on side " .. side, function()
        return travel_to(before, 0.06, 6)
    end, 30)
    -- Straight on from in front of the door, so nothing but the doorway lies ahead.
    eventually("the next room", function()
        if here() ~= room then return true end
        hold(step[1], step[2])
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

-- Fails if something that was drawn dead is still drawn once its fall has had time to end.
function expect_no_dead_drawn(grace)
    local dead = {}
    for _, view in ipairs(views()) do
        if view.state == DEAD then dead[view.id] = true end
    end
    sleep(grace or 3)
    for _, view in ipairs(views()) do
        if view.state == DEAD and dead[view.id] then
            error(("%d, of kind %d, is still drawn at (%.2f, %.2f) after dying"):format(
                view.id, view.template, view.position.x, view.position.z), 2)
        end
    end
end

-- Visits every room, clearing each, depth first, and comes back to where it began. `visit` is
-- called in each room once it is clear; it may return true to end the walk there. `arrive` is
-- called on the way in.
function explore(visit, arrive)
    local seen = {}
    local function walk(room, came_from)
        seen[room] = true
        if arrive then arrive(room) end
        clear_room()
        if visit and visit(room) then return true end
        for _, door in ipairs(doors_out(room)) do
            local side = side_of(door)
            local next_room = neighbour(room, side)
            if not seen[next_room] and (door.state == OPEN or door.state == LOCKED) then
                go_through(side)
                if walk(next_room, side) then return true end
                go_through(({ 2, 1, 4, 3 })[side])
            end
        end
        return false
    end
    return walk(here())
end


-- Walks up to the scene object until its prompt shows, and presses it.
-- Walks up to a thing until its prompt shows.
function reach_object(object)
    -- Straight at it, then from each side in turn, as something may stand in the way.
    local sides = { { 0, 0 }, { 0, -0.25 }, { 0.25, 0 }, { -0.25, 0 }, { 0, 0.25 } }
    local turn = 0
    local ok, failure = pcall(eventually, "the prompt of " .. object.id, function()
        local offset = sides[turn % #sides + 1]
        turn = turn + 1
        local spot = { x = object.position.x + offset[1], z = object.position.z + offset[2] }
        travel_to(spot, offset[1] == 0 and offset[2] == 0 and 0.12 or 0.06, 4)
        sleep(0.2)
        return shown(INTERACT)
    end, 60)
    if not ok then
        error(failure .. " at " .. object.position.x .. "," .. object.position.z .. "\n" .. room_picture(), 2)
    end
end

function use_object(object)
    reach_object(object)
    tap(INTERACT)
end

-- The room's ground as text, top row first: . floor, # wall, o pit, + something standing.
function room_picture()
    local rx, rz = room_cell(here())
    local me_i, me_j = cell_of(position())
    local lines = {}
    for j = rz * ROOM_ROWS + ROOM_ROWS - 1, rz * ROOM_ROWS, -1 do
        local line = ""
        for i = rx * ROOM_COLUMNS, rx * ROOM_COLUMNS + ROOM_COLUMNS - 1 do
            local h = ground(i * CELL, j * CELL)
            local mark = h >= 100 and "#" or h < 0 and "o" or h >= 0.01 and "+" or "."
            if i == me_i and j == me_j then mark = "@" end
            line = line .. mark
        end
        table.insert(lines, line)
    end
    return table.concat(lines, "\n")
end

local PORTAL = 2046
local RESULT = "GameOverView/Img_Bg/Node_Over"

-- Explores the run, clearing each room, until it finds the room with the way out; its portal.
function find_portal()
    local portal_room = nil
    explore(function(room)
        if #objects_in(room, PORTAL) > 0 then
            portal_room = room
            return true
        end
    end)
    assert(portal_room, "the run has no portal")
    return objects_in(portal_room, PORTAL)[1]
end
local STRIP = "SelectWorldView/Img_SelectPoint/ScrollView/List"

-- After a run's play failed: false, back in the town, when the player fell or got stuck and gave
-- the run up. Any other failure fails the journey.
function end_failed_run(chapter, stage, failure)
    if shown(RESULT) and shows(RESULT, "挑战失败") then
        return_to_town()
        return false
    end
    if not hero() or not tostring(failure):find("waited in vain", 1, true) then error(failure, 0) end
    print(("stage %d-%d given up: %s"):format(chapter, stage, failure))
    tap("BattleView/Top_Left/Btn_Return")
    confirm()
    return_to_town()
    return false
end

-- Plays the stage, by `play(chapter, stage)`, until a run of it is won; fails after `tries`.
function play_until_won(chapter, stage, play, tries)
    for _ = 1, tries do
        if play(chapter, stage) then return end
    end
    error(("stage %d-%d was lost %d times"):format(chapter, stage, tries), 2)
end

-- Plays a stage from the world map to its way out and back to the town. `visit` is called in
-- each room once it is clear; a true answer leaves the rest of the rooms unseen. False when the
-- player fell on the way.
function win_stage(chapter, stage, visit, arrive)
    open_world_map()
    start_stage(chapter, stage)
    local portal_room = nil
    local played, failure = pcall(explore, function(room)
        if visit and visit(room) then return true end
        sleep(0.5) -- a boss leaves the way out behind it
        if #objects_in(room, PORTAL) > 0 then
            portal_room = room
            return true
        end
    end, arrive)
    if not played then return end_failed_run(chapter, stage, failure) end
    portal_room = portal_room or here()
    local portal = objects_in(portal_room, PORTAL)[1]
    assert(portal, ("stage %d-%d has no way out"):format(chapter, stage))
    screenshot(("stage%d_%d.png"):format(chapter, stage))
    use_object(portal)
    wait(RESULT, 30)
    wait_text(RESULT, "挑战成功")
    return_to_town()
    return true
end

-- Whether a stage, or its whole chapter, asks for a higher level than the player's.
function is_locked(chapter, stage)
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

-- Wins the stage before (chapter, stage) as often as it takes to open it.
function open_stage(chapter, stage)
    local before = stage > 1 and { chapter, stage - 1 } or { chapter - 1, 3 }
    while is_locked(chapter, stage) do
        win_stage(before[1], before[2])
    end
end

