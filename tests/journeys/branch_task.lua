-- The smith's request sends the player down the mine; the server sees the stage won, and the
-- smith takes the task back. His next request waits until the player has its level.
require("worldmap")
require("dungeon")

local kInteract = "BattleView/Bottom_Right/Btn_Interact"
local kTasks = "BattleView/Top_Left/ScrollViewTask/List"
local kIdle = 0

local function own_state() return players()[1].state end

local function talk_about(title, confirm_text)
    tap(cell(kTasks, title))
    sleep(0.3)
    eventually("the walk to the task's NPC", function()
        return own_state() == kIdle and shown(kInteract)
    end, 30)
    tap(kInteract)
    wait("TalkView")
    while shown("TalkView") do
        tap("TalkView/Btn_Hide")
    end
    wait_text("DialogPopView", confirm_text)
    confirm()
end

login("apprentice")
talk_about("铁匠的请求", "接受任务")
wait_text(kTasks, "从北边的矿门下矿")

open_world_map()
start_stage(1, 1)
local portal = find_portal()
steer_to(portal.position, 0.12, 8)
tap(kInteract)
return_to_town()

-- Back in the town the task is done, and the smith hands out the next one.
wait_text(kTasks, "回铁匠铺复命")
screenshot("branch_task_done.png")
-- The first stage's win takes a newcomer to level 2, which the second stage asks for.
expect(account():level(), 2)
local gold = account():gold()
talk_about("铁匠的请求", "领取奖励")
eventually("the award", function() return account():gold() == gold + 150 end)
settle()
assert(not shows(kTasks, "精英的挑战"), "the elite stage's task came before its level")
console("level 3")
wait_text(kTasks, "精英的挑战")
