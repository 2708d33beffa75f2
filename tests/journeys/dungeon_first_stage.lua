-- A newcomer walks from the town to the first stage of the mine and plays it to its end with the
-- keys alone: every room's monsters beaten, through the doors, out by the portal, back to town.
require("worldmap")
local kInteractButton = "BattleView/Bottom_Right/Btn_Interact"

login("digger")
local gold = account():gold()
walk_to(9.1, 9.75)
wait(kInteractButton)
tap(kInteractButton)
start_stage(1, 1)
screenshot("dungeon_start.png")
assert(hero(), "no hero in the dungeon")
expect(scene_mode(), "Solo")

local kDead = 8

local function in_room(list, room)
    local found = {}
    for _, thing in ipairs(list) do
        if thing.room == room and thing.state ~= kDead then found[#found + 1] = thing end
    end
    return found
end

-- The keys that steer from `at` toward `to`, or nothing when it is near.
local function steer(at, to, near)
    local dx, dz = to.x - at.x, to.z - at.z
    local keys = {}
    if dz > near then keys[#keys + 1] = "w" elseif dz < -near then keys[#keys + 1] = "s" end
    if dx > near then keys[#keys + 1] = "d" elseif dx < -near then keys[#keys + 1] = "a" end
    return table.concat(keys, "+")
end

-- Beats every monster of the room with the pick.
local function clear_room()
    local room = hero().room
    eventually("the room cleared", function()
        local foes = in_room(monsters(), room)
        if #foes == 0 then return true end
        local keys = steer(position(), foes[1].position, 0.12)
        if keys ~= "" then key(keys, 0.1) else key("j"); sleep(0.4) end
        return false
    end, 90)
end

-- Through the door of the room that lies farthest from where the hero came in.
local function cross(came_in)
    local room = hero().room
    local door, farthest = nil, -1
    for _, candidate in ipairs(in_room(doors(), room)) do
        local dx, dz = candidate.position.x - came_in.x, candidate.position.z - came_in.z
        if dx * dx + dz * dz > farthest then door, farthest = candidate, dx * dx + dz * dz end
    end
    assert(door, "a room without a door")
    local dx, dz = door.position.x - came_in.x, door.position.z - came_in.z
    local length = math.sqrt(dx * dx + dz * dz)
    local beyond = {x = door.position.x + 0.4 * dx / length, z = door.position.z + 0.4 * dz / length}
    eventually("the next room", function()
        if hero().room ~= room then return true end
        local keys = steer(position(), beyond, 0.03)
        if keys ~= "" then key(keys, 0.05) end
        return false
    end, 15)
end

local function portal_here()
    for _, object in ipairs(in_room(objects(), hero().room)) do
        if object.template == 2046 then return object end
    end
end

local came_in = position()
for _ = 1, 8 do
    clear_room()
    if portal_here() then break end
    cross(came_in)
    came_in = position()
end
screenshot("dungeon_way_out.png")
local portal = assert(portal_here(), "no portal at the end of the run")
walk_to(portal.position.x, portal.position.z - 0.15)
wait(kInteractButton)
tap(kInteractButton)
wait("GameOverView/Img_Bg/Node_Over")
screenshot("dungeon_result.png")
return_to_town()
assert(account():gold() > gold, "the stage's gold did not arrive")
local won = account():gold()
restart_client()
wait_town()
expect(account():gold(), won)
-- The world map shows the stage's stars, and the next stage open.
walk_to(9.1, 9.75)
wait(kInteractButton)
tap(kInteractButton)
wait("SelectWorldView")
tap("SelectWorldView/Btn_World1")
sleep(0.5)
screenshot("dungeon_stars_after_relogin.png")
