-- A new player tries everything that can be done in the town, with keys and with the joystick.
local kIdle, kAttack, kRoll = 0, 3, 12
local kInteractButton = "BattleView/Bottom_Right/Btn_Interact"

local function own_state() return players()[1].state end
local function await_state(what, state)
    eventually(what, function() return own_state() == state end, 2)
end

login("walker")
sleep(0.5)
screenshot("town_arrival.png")

-- The south fence stops a walk down, and lets a slanting one slide.
walk_to(6.2, 3.7)
key("s", 1.5)
local at_fence = position()
key("s+a", 1)
assert(math.abs(position().z - at_fence.z) < 0.02, "went through the fence")
assert(position().x < at_fence.x - 0.5, "stuck on the fence")

walk_to(6.2, 3.7)
local start = position()
drag("BattleView/Joystick_Left/BackGround", {x = 90, y = 6}, 1)
assert(position().x > start.x + 0.4, "the joystick did not steer")
await_state("the end of the walk", kIdle)

start = position()
key("space")
await_state("a roll", kRoll)
await_state("the end of the roll", kIdle)
assert(math.abs(position().x - start.x - 0.64) < 0.05, "the roll had the wrong length")

key("j")
await_state("a blow", kAttack)
await_state("the end of the blow", kIdle)

key("k")
eventually("the boomerang", function() return scene_node("400002") end, 2)
sleep(0.2)
screenshot("town_throw.png")
eventually("its return", function() return not scene_node("400002") end, 3)

walk_to(8.7, 3.8)
assert(not shown(kInteractButton))
walk_to(9.6, 4.3)
wait(kInteractButton)
screenshot("town_prompt.png")
walk_to(9.85, 3.5)
wait_gone(kInteractButton)
