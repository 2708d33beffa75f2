-- A player drinks a potion, throws a bomb, buys in the shop, opens the relic room with a key and
-- prays at the altar, and the run's counters follow each.
require("worldmap")
require("dungeon")

local HEAL_POTION = 101
local ALTAR = 2023
local POTION = "BattleView/Bottom_Right/Btn_Potion"
local BOMB = "BattleView/Bottom_Right/Btn_AttackBomb"
local GOLD = "BattleView/Top_Right/Img_MoneyBg/Img_Gold/Text"
local KEYS = "BattleView/Top_Right/Img_MoneyBg/Img_Key/Text"

local function count(path)
    return tonumber(text(path))
end

-- Wins the stage from where the player stands, doing `visit` in each room.
local function play_on(visit)
    explore(function(room)
        visit(room)
        return false
    end)
end

login("supplier")
open_stage(1, 2)
open_world_map()
start_stage(1, 2) -- it has a shop
console("gold 500")
console("bomb 2")
console("potion " .. HEAL_POTION)
wait(POTION)

local bombs = count(BOMB .. "/Text")
key("r")
eventually("a bomb to be used", function() return count(BOMB .. "/Text") == bombs - 1 end, 5)

drink()
wait_gone(POTION, 10)

local function is_on_sale(item)
    for _, id in ipairs(goods()) do
        if id == item.id then return true end
    end
    return false
end

local bought = false
play_on(function(room)
    for _, item in ipairs(items()) do
        if item.room == room and not bought and is_on_sale(item) then
            local gold = count(GOLD)
            use_object(item)
            eventually("the goods to be paid", function() return count(GOLD) < gold end, 10)
            bought = true
            screenshot("bought.png")
        end
    end
end)
assert(bought, "the run had no shop")
tap("BattleView/Top_Left/Btn_Return")
confirm()
return_to_town()

open_stage(1, 3)
open_world_map()
start_stage(1, 3) -- its relic room is locked, and it has an altar
local keys, prayed = count(KEYS), false
play_on(function(room)
    local altar = objects_in(room, ALTAR)[1]
    if altar and not prayed then
        use_object(altar)
        wait("PrayView")
        screenshot("altar.png")
        tap("PrayView/Btn_Pray")
        wait_gone("PrayView", 10)
        prayed = true
    end
end)
assert(prayed, "the run had no altar")
assert(count(KEYS) < keys, "no key was used")
