-- A player drinks a potion, throws a bomb, learns that goods are bought with the button, buys in
-- the shop, opens the relic room with a key and prays at the altar, and the run's counters follow
-- each.
require("worldmap")
require("dungeon")

local HEAL_POTION = 101
local ALTAR = 2023
local TRIES = 3
local POTION = "BattleView/Bottom_Right/Btn_Potion"
local BOMB = "BattleView/Bottom_Right/Btn_AttackBomb"
local GOLD = "BattleView/Top_Right/Img_MoneyBg/Img_Gold/Text"
local KEYS = "BattleView/Top_Right/Img_MoneyBg/Img_Key/Text"
local INTERACT = "BattleView/Bottom_Right/Btn_Interact"

local function count(path)
    return tonumber(text(path))
end

local function is_on_sale(item)
    for _, id in ipairs(goods()) do
        if id == item.id then return true end
    end
    return false
end

-- Goes through the whole run, doing `visit` in each room and `arrive` on the way into each, and
-- leaves it; a run in which the player got stuck is left and tried again, until `done`.
local function play(chapter, stage, visit, arrive, done)
    for _ = 1, TRIES do
        open_world_map()
        start_stage(chapter, stage)
        local played, failure = pcall(explore, function(room)
            visit(room)
            return false
        end, arrive)
        if not played then print("a run given up: " .. tostring(failure)) end
        if hero() then
            tap("BattleView/Top_Left/Btn_Return")
            confirm()
        end
        return_to_town()
        if done() then return end
    end
    error(("stage %d-%d was not played through in %d tries"):format(chapter, stage, TRIES))
end

login("supplier")
open_stage(1, 2)

-- In the first room: a bomb and a potion, from the console.
local drunk, bombed, bought = false, false, false
local function supply(room)
    if drunk then return end
    console("gold 500")
    console("bomb 2")
    console("potion " .. HEAL_POTION)
    wait(POTION)
    local bombs = count(BOMB .. "/Text")
    key("r")
    eventually("a bomb to be used", function() return count(BOMB .. "/Text") == bombs - 1 end, 5)
    bombed = true
    drink()
    wait_gone(POTION, 10)
    drunk = true
end

play(1, 2, function(room) -- it has a shop
    for _, item in ipairs(items()) do
        if item.room == room and not bought and is_on_sale(item) then
            local gold = count(GOLD)
            -- E picks things up, but goods are bought with the button: the refusal says so, and
            -- the button stays, with its own key on it.
            reach_object(item)
            key("e")
            wait_tip("购买按钮")
            screenshot("goods_refused.png")
            assert(shown(INTERACT), "the buy button went with the refusal")
            expect(sprite(INTERACT), "Interact_Buy")
            expect(text(INTERACT .. "/Key/Text"), "F")
            tap(INTERACT)
            eventually("the goods to be paid", function() return count(GOLD) < gold end, 10)
            bought = true
            screenshot("bought.png")
        end
    end
end, supply, function() return bought end)
assert(bombed and drunk, "the supplies were not used")
assert(bought, "the run had no shop")

open_stage(1, 3)
local keys, key_used, prayed = nil, false, false
play(1, 3, function(room) -- its relic room is locked, and it has an altar
    local altar = objects_in(room, ALTAR)[1]
    if altar and not prayed then
        use_object(altar)
        wait("PrayView")
        screenshot("altar.png")
        tap("PrayView/Btn_Pray")
        wait_gone("PrayView", 10)
        prayed = true
    end
end, function()
    -- A key spent on the relic room's door shows on the way in.
    local now = count(KEYS)
    key_used = key_used or (keys ~= nil and now < keys)
    keys = now
end, function() return prayed and key_used end)
assert(prayed, "the run had no altar")
assert(key_used, "no key was used")
