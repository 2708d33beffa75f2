-- A newcomer follows the main line round the town: each task in the HUD walks them to its NPC,
-- whose dialogue hands it in and shows its award. A branch task is accepted on the way. The talks
-- fill a part of the first level only: the stages carry the levels. Level 6 opens the board.
local kInteract = "BattleView/Bottom_Right/Btn_Interact"
local kTasks = "BattleView/Top_Left/ScrollViewTask/List"
local kIdle = 0

local function own_state() return players()[1].state end

-- The name label on show that reads just `name`.
local function label(name)
    for i = 1, count("BattleView") do
        local path = "BattleView/#" .. i
        if texts(path)[1] == name then return centre(path) end
    end
    error("no label " .. name)
end

-- A townsperson's figure reaches from its name label down to its feet, and a label is wider than
-- a figure: the player's label must stand below those feet or beside the figure.
local kFigureHeight = 120
local kBeside = 90

local function expect_in_front_of(npc)
    local own, theirs = label(account():name()), label(npc)
    local below, beside = theirs.y - own.y, math.abs(theirs.x - own.x)
    assert(below >= kFigureHeight or beside >= kBeside, ("the label of %s at %.0f, %.0f and the "
        .. "player's at %.0f, %.0f"):format(npc, theirs.x, theirs.y, own.x, own.y))
end

-- Taps the task in the HUD and waits for the walk to end in reach of its NPC, in front of it.
local function pursue(title, npc)
    tap(cell(kTasks, title))
    sleep(0.3)
    eventually("the walk to the task's NPC", function()
        return own_state() == kIdle and shown(kInteract)
    end, 30)
    expect_in_front_of(npc)
end

local kLine = "TalkView/Img_Bg/Txt_Desc"

local function talk_through()
    wait("TalkView")
    -- A press on the NPC's bubble itself goes on too, not only one beside it.
    frame()
    if shown(kLine) then
        sleep(0.35) -- a line that has just appeared holds a press for a moment
        local line = text(kLine)
        tap_at(centre("TalkView/Img_Bg"))
        assert(not shown(kLine) or text(kLine) ~= line, "a press on the bubble kept the line")
    end
    while shown("TalkView") do
        tap("TalkView/Btn_Hide")
    end
end

local function talk_about(title, npc, confirm_text)
    pursue(title, npc)
    tap(kInteract)
    talk_through()
    wait_text("DialogPopView", confirm_text)
end

-- Hands in the task that the dialog on show offers; its award box lists its gold and experience.
local function hand_in(title, npc)
    talk_about(title, npc, "领取奖励")
    local awards = award_box()
    assert(#awards == 2, title .. "'s award box: " .. table.concat(awards, ", "))
    confirm()
    settle()
    print(("after %s: level %d, experience %d"):format(title, account():level(), account():exp()))
end

login("newcomer")
wait_text(kTasks, "初来乍到")
screenshot("task_line_start.png")

talk_about("初来乍到", "老矿长", "领取奖励")
screenshot("task_line_dialog.png")
local gold = account():gold()
confirm()
wait_text(kTasks, "趁手的家伙")
eventually("the award", function() return account():gold() == gold + 100 end)
expect(account():level(), 1)
assert(account():exp() > 0, "the task paid no experience")

hand_in("趁手的家伙", "铁匠大锤")

-- The smith's own request is accepted, and leaves the player with him: the main line goes on.
talk_about("铁匠的请求", "铁匠大锤", "接受任务")
confirm()
wait_text(kTasks, "从北边的矿门下矿")
local there = position()
sleep(0.5)
assert(own_state() == kIdle, "the accepted task walked the player away")
assert(math.abs(position().x - there.x) + math.abs(position().z - there.z) < 0.05,
    "the accepted task moved the player")
screenshot("task_line_accepted.png")

hand_in("金算盘的小店", "商人金算盘")
hand_in("一封家书", "邮箱")
wait_text(kTasks, "密藏的力量")
expect(account():level(), 1)

-- From level 6 the task board offers the day's tasks; the console gives the levels here.
console("level 6")
eventually("level 6", function() return account():level() == 6 end)
pursue("悬赏任务", "任务板")
tap(kInteract)
wait("DailyTaskView")
wait_text("DailyTaskView", "在世界频道和大家打个招呼")
screenshot("task_line_daily.png")
tap("DailyTaskView/Img_Centre/Btn_Close")
wait_gone("DailyTaskView")

-- A word in the world channel completes the greeting.
tap("BattleView/Bottom/Btn_Chat")
wait("WorldChatView")
enter("WorldChatView/Image/InputField", "大家好，我是新来的！")
tap("WorldChatView/Image/Btn_Send")
wait_text("WorldChatView/Image/ScrollView/List", "大家好，我是新来的！")
expect(text("WorldChatView/Image/InputField/Text"), "")
tap("WorldChatView/Image/Btn_Close")

tap("BattleView/Top_Right/Btn_DailyTask")
wait("DailyTaskView")
local row = cell("DailyTaskView/Img_Centre/ScrollView/List", "在世界频道和大家打个招呼")
wait(row .. "/Btn_GetAward/Txt_GetAward")
gold = account():gold()
tap(row .. "/Btn_GetAward")
wait_text("DialogPopView", "领取奖励")
expect(#award_box(), 2)
confirm()
eventually("the daily award", function() return account():gold() == gold + 100 end)
-- Handed-in tasks go to the end of the list.
eventually("the handed-in mark", function()
    return shown(cell("DailyTaskView/Img_Centre/ScrollView/List", "打个招呼") .. "/Img_FinishTip")
end)

-- One handed-in task opens the first box, and only once.
local shards = account():props(4212)
tap("DailyTaskView/Img_Centre/Btn_Box1")
wait("DialogPopView")
expect(award_box()[1]:match("%d+$"), "2")
confirm()
eventually("the box's shards", function() return account():props(4212) == shards + 2 end)
tap("DailyTaskView/Img_Centre/Btn_Close")
tap("BattleView/Top_Right/Btn_DailyTask")
wait("DailyTaskView/Img_Centre/Btn_Box1/Image")
screenshot("task_line_box.png")
