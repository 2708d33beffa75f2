-- A player on the keyboard alone: F does what the interact button does, talking to the smith and
-- opening the mine gate, and a short tap of a direction turns the miner, so that the pick strikes
-- that way and hits the monster there.
require("worldmap")
require("dungeon")

local INTERACT = "BattleView/Bottom_Right/Btn_Interact"
local TASKS = "BattleView/Top_Left/ScrollViewTask/List"
local MONSTER_HP = "BattleView/Top/Img_MonsterHP"
local IDLE = 0

local function distance(a, b)
    return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2)
end

local function nearest_monster(room)
    local best, best_distance = nil, math.huge
    for _, monster in ipairs(living_monsters(room)) do
        local d = distance(position(), monster.position)
        if d < best_distance then best, best_distance = monster, d end
    end
    return best
end

-- Stands just right of a monster, facing away from it, then taps A and strikes at once; whether
-- the monster was hit.
local function tap_and_strike(room)
    local foe = nearest_monster(room)
    travel_to({ x = foe.position.x + 0.15, z = foe.position.z }, 0.04, 6)
    key("d", 0.06)
    assert(hero().facing.x > 0, "the walk to the right left the miner facing elsewhere")
    wait_gone(MONSTER_HP, 5)
    key("a")
    key("j")
    expect(hero().facing.x, -1)
    sleep(0.3)
    screenshot("tap_and_strike.png")
    return shown(MONSTER_HP)
end

login("tapper")

-- The smith's task leads to him; F talks.
tap(cell(TASKS, "铁匠的请求"))
eventually("the walk to the smith", function()
    return players()[1].state == IDLE and shown(INTERACT)
end, 30)
expect(text(INTERACT .. "/Key/Text"), "F")
screenshot("smith_key.png")
key("f")
wait("TalkView")
while shown("TalkView") do tap("TalkView/Btn_Hide") end
confirm()

walk_to(9.1, 9.65)
wait(INTERACT)
expect(text(INTERACT .. "/Key/Text"), "F")
key("f")
wait("SelectWorldView")
start_stage(1, 1)

local struck = nil
explore(nil, function(room)
    if struck == nil and #living_monsters(room) > 0 then struck = tap_and_strike(room) end
end)
assert(struck ~= nil, "the run had no monster")
assert(struck, "the pick missed the monster on the left")
