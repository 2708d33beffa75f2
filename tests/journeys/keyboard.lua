-- A player on the keyboard alone: typing and Return sign in, name the miner and set off, and W, S
-- and D choose its looks; F does what the interact button does, talking to the smith and opening
-- the mine gate; F and Return go on through the talk, under which Space rolls nobody; Return takes
-- the task, picks the stage on the world map, and starts and ends the run; Q held drinks a potion;
-- and a short tap of a direction turns the miner, so that the pick strikes that way and hits the
-- monster there.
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

-- Stands just right of a monster, facing away from it, then taps A and strikes at once; the
-- monster must be hit. The server reckons the blow, so its health shows once the answer is back,
-- which on a busy machine is many frames later.
local function tap_and_strike(room)
    local foe = nearest_monster(room)
    travel_to({ x = foe.position.x + 0.15, z = foe.position.z }, 0.04, 6)
    key("d", 0.06)
    assert(hero().facing.x > 0, "the walk to the right left the miner facing elsewhere")
    wait_gone(MONSTER_HP, 5)
    key("a")
    key("j")
    expect(hero().facing.x, -1)
    eventually("the pick to hit the monster on the left", function() return shown(MONSTER_HP) end, 5)
    screenshot("tap_and_strike.png")
end

-- The prompts keep the keyboard from the start, and keep it after a Return on an empty field,
-- which says what is missing.
wait("LoginView")
key("return")
wait_tip("请先输入账号")
type_text("tapper")
wait_text("LoginView/Image/Inpu_Account", "tapper")
key("return")
wait("CreateNameView")
key("return")
wait_tip("请先起个名字")
type_text("tapper")
key("return")
wait("SelectRoleView")
key("s")
wait("SelectRoleView/Player1_F_1")
key("left")
wait("SelectRoleView/Player1_F_3")
key("up")
key("s")
key("d")
wait("SelectRoleView/Player1_F_2")
screenshot("role_keys.png")
key("return")
wait_town()

-- The smith's task leads to him; F talks, and the talk goes on with F and Return.
tap(cell(TASKS, "铁匠的请求"))
eventually("the walk to the smith", function()
    return players()[1].state == IDLE and shown(INTERACT)
end, 30)
expect(text(INTERACT .. "/Key/Text"), "F")
screenshot("smith_key.png")
key("f")
wait("TalkView")
local line = text("TalkView/Img_Bg/Txt_Desc")
local standing = position()
key("space")
sleep(1)
assert(math.abs(position().x - standing.x) + math.abs(position().z - standing.z) < 0.01,
    "Space under the talk moved the miner")
expect(text("TalkView/Img_Bg/Txt_Desc"), line, "the line after Space")
screenshot("talk_keys.png")
local presses = 0
while shown("TalkView") do
    sleep(0.35) -- a line that has just appeared holds a press for a moment
    key(presses % 2 == 0 and "f" or "return")
    presses = presses + 1
    assert(presses < 10, "the talk does not end")
end
wait("DialogPopView")
expect(text("DialogPopView/Img_Bg/Btn_Sure/Text"), "接受任务")
expect(text("DialogPopView/Img_Bg/Btn_Sure/Key/Text"), "Enter")
key("return")
wait_gone("DialogPopView")
wait(cell(TASKS, "从北边的矿门下矿"))

walk_to(9.1, 9.65)
wait(INTERACT)
expect(text(INTERACT .. "/Key/Text"), "F")
key("f")
wait("SelectWorldView")
-- Return opens the furthest chapter, picks its furthest open stage, and takes up the challenge.
key("return")
key("return")
wait("GameOverView")
expect(text("GameOverView/Img_Bg/Image/Img_BtnBg/Btn_Battle/Key/Text"), "Enter")
screenshot("stage_keys.png")
key("return")
wait_dungeon()

-- A potion from the console, and Q held for as long as its button says.
local POTION = "BattleView/Bottom_Right/Btn_Potion"
console("potion 101")
wait(POTION)
expect(text(POTION .. "/Key/Text"), "Q")
expect(text(POTION .. "/Txt_Hold"), "按住1.7秒")
screenshot("potion_key.png")
key_down("q")
eventually("the potion drunk", function() return not shown(POTION) end, 10)
key_up("q")

local struck = false
explore(nil, function(room)
    if not struck and #living_monsters(room) > 0 then
        tap_and_strike(room)
        struck = true
    end
end)
assert(struck, "the run had no monster")

-- E takes the portal, and Return the result's main button back to the town.
reach_object(find_portal())
key("e")
wait("GameOverView/Img_Bg/Node_Over", 30)
key("return")
wait_town()
