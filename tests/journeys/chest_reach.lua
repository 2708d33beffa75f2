-- A miner who walks up against a chest is offered it, from whichever side he comes: side by side
-- once his drawing meets the chest's, from below once the chest stops him. E then opens it.
-- Stage 1-1 always holds the cart room, whose wooden chest stands in its top right corner.
require("worldmap")
require("dungeon")

local INTERACT = "BattleView/Bottom_Right/Btn_Interact"
local OPENED = 101

local function touching(a, b)
    return a.high.x >= b.low.x and a.low.x <= b.high.x and a.high.y >= b.low.y and a.low.y <= b.high.y
end

-- Holds the key until he stands still, or side by side until his drawing touches the chest's.
local function walk_against(chest, key_name, side_by_side)
    key_down(key_name)
    local last, still = position(), 0
    for _ = 1, 300 do
        frame()
        if side_by_side and touching(drawing(0), drawing(chest.id)) then break end
        local at = position()
        still = (math.abs(at.x - last.x) + math.abs(at.z - last.z) < 1e-4) and still + 1 or 0
        last = at
        if still >= 10 then break end
    end
    key_up(key_name)
    sleep(0.2)
end

local function where(chest)
    return ("the miner at %.3f,%.3f, the chest at %.3f,%.3f"):format(position().x, position().z,
        chest.position.x, chest.position.z)
end

login("chest reacher")
open_world_map()
start_stage(1, 1)
local chest = nil
explore(function(room)
    for _, each in ipairs(chests()) do
        if each.room == room then chest = each end
    end
    return chest ~= nil
end)
assert(chest, "the run has no chest")
local c = chest.position

-- From the left; from below; and up the one cell between the chest and the wall, to the back
-- wall, where he stands beside it. The walks begin out of reach.
local approaches = {
    { "d", { x = c.x - 0.5, z = c.z }, true },
    { "w", { x = c.x, z = c.z - 0.5 } },
    { "w", { x = c.x + 0.24, z = c.z - 0.4 } },
}
for n, approach in ipairs(approaches) do
    local key_name, start, side_by_side = approach[1], approach[2], approach[3]
    assert(travel_to(start, 0.03, 8), "the way to " .. start.x .. "," .. start.z)
    sleep(0.3)
    expect(shown(INTERACT), false, "the offer before walking up with " .. key_name)
    walk_against(chest, key_name, side_by_side)
    assert(shown(INTERACT), "no offer against the chest with " .. key_name .. ": " .. where(chest))
    screenshot(("chest_reach_%d.png"):format(n))
end

key("e")
eventually("the chest to open", function()
    for _, view in ipairs(views()) do
        if view.id == chest.id then return view.state == OPENED end
    end
    return false
end, 10)
