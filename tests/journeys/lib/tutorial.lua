-- Playing the tutorial as a player would: reading its lines, and doing what each row asks.

PORTAL = 2046
BOX = 2009
WALL = 2002
GOLD_ROCK = 2011
RELIC = 1001
LINE = "GuideView/Image"
JUMP = "BattleView/Bottom_Right/Btn_Jump"
ATTACK = "BattleView/Bottom_Right/Btn_AttackComm"
BOOMERANG = "BattleView/Bottom_Right/Btn_AttackBoomrang"
BOMB = "BattleView/Bottom_Right/Btn_AttackBomb"

-- A journey that sets KEYS plays with the keyboard alone: Return for a line, the fight's keys for
-- its buttons, F for the talk button, Return for a dialog's main button, the mint and the upgrade,
-- and Escape for every close.
local KEY_OF = { [LINE] = "return", [JUMP] = "space", [ATTACK] = "j", [BOOMERANG] = "k", [BOMB] = "r",
    ["ComputerView/Img_Bg/Btn_Grade"] = "return",
    ["UpgradeView/Node_Contre/Centre/Img_BtnBg/Btn_Grade"] = "return" }

-- Presses the control, or its key.
local function press(path)
    if KEYS and KEY_OF[path] then key(KEY_OF[path]) else tap(path) end
end

-- A line that begins in the frame before the press hides the fight's buttons: the tap comes
-- without a frame between the look and the press.
local function press_if_shown(path)
    if KEYS and KEY_OF[path] then
        frame()
        if shown(path) then key(KEY_OF[path]) end
    else
        tap_if_shown(path)
    end
end

-- Closes the screen with its close button, or with Escape.
local function close(button)
    if KEYS then key("escape") else tap(button) end
end

local function talk_on(button)
    if KEYS then key("f") else tap(button) end
end

-- E serves the portal as the button does.
local function use(object)
    if KEYS then
        reach_object(object)
        key("e")
    else
        use_object(object)
    end
end

local function answer_yes()
    if KEYS then
        wait("DialogPopView")
        key("return")
    else
        confirm()
    end
end

local DEAD = 8
local SIDES = { [1] = { 0, 1 }, [2] = { 0, -1 }, [3] = { -1, 0 }, [4] = { 1, 0 } }

-- Walks through the open door on that side; the next room's line may stop the player in the
-- doorway, as it holds the scene still.
function go_on(side)
    local room = here()
    local door = eventually("an open door on side " .. side, function()
        for _, door in ipairs(doors_out(room)) do
            if side_of(door) == side and door.state == 0 then return door end
        end
    end)
    local step = SIDES[side]
    local before = { x = door.position.x - step[1] * 0.35, z = door.position.z - step[2] * 0.35 }
    eventually("the way to the door on side " .. side, function()
        return travel_to(before, 0.06, 6)
    end, 30)
    local keys = { [1] = "w", [2] = "s", [3] = "a", [4] = "d" }
    key_down(keys[side])
    eventually("the next room", function() return here() ~= room or shown(LINE) end, 8)
    key_up(keys[side])
    sleep(0.3)
    left_room = room
end

-- Once the line that greeted the player has been read, the scene goes on in the new room.
function settle_in()
    eventually("the new room", function() return here() ~= left_room end, 8)
end

-- Taps through the lines on show until the tutorial has reached that row.
function talk_until(step, seconds)
    eventually("row " .. step .. " of the tutorial", function()
        if guide_step() >= step then return true end
        press_if_shown(LINE)
        sleep(0.2)
        return false
    end, seconds or 60)
    sleep(0.3)
end

local function in_room(template)
    for _, object in ipairs(objects_in(here(), template)) do
        if object.state ~= DEAD then return object end
    end
end

-- Runs at the pit from its near side and jumps with the button, until the player stands beyond.
function jump_across(from_x, to_x)
    local z = position().z
    eventually("a jump across the pit", function()
        if position().x > to_x then return true end
        travel_to({ x = from_x, z = z }, 0.05, 6)
        key_down("d")
        sleep(0.1)
        press(JUMP)
        sleep(0.8)
        key_up("d")
        sleep(2) -- a fall takes the player back to the floor
        return position().x > to_x
    end, 60)
end

-- Walks up to the point, turns to it and strikes with the attack button, unless a line that
-- has just begun holds the scene and hides the buttons.
local function strike_at(target, seconds)
    travel_to(target, 0.16, seconds)
    local dx, dz = target.x - position().x, target.z - position().z
    key(math.abs(dx) > math.abs(dz) and (dx > 0 and "d" or "a") or (dz > 0 and "w" or "s"), 0.02)
    press_if_shown(ATTACK)
    sleep(0.3)
end

-- Fights the room's monsters with the attack button, reading whatever line the fight brings.
function fight(seconds)
    local room = here()
    eventually("the room cleared", function()
        if shown(LINE) then
            press(LINE)
            sleep(0.2)
            return false
        end
        local target, best = nil, math.huge
        for _, monster in ipairs(monsters()) do
            local d = math.abs(monster.position.x - position().x) + math.abs(monster.position.z - position().z)
            if monster.room == room and monster.state ~= DEAD and d < best then
                target, best = monster, d
            end
        end
        if not target then return true end
        strike_at(target.position, 2)
        return false
    end, seconds or 90)
end

function throw_boomerang()
    local target = monsters()[1]
    for _, monster in ipairs(monsters()) do
        if monster.room == here() then target = monster end
    end
    travel_to(target.position, 0.5, 4)
    press(BOOMERANG)
    sleep(0.5)
end

-- Walks up to the thing and strikes it until it breaks.
function break_object(template)
    eventually("the object " .. template .. " broken", function()
        local object = in_room(template)
        if not object then return true end
        strike_at(object.position, 4)
        return false
    end, 60)
end

-- From the box's side of the wall, facing it, a bomb until it gives way.
function bomb_the_wall()
    local wall = in_room(WALL)
    assert(wall, "no wall to bomb")
    -- The row after the wall comes with its fall, sooner than the wall leaves the room's list;
    -- a bomb that went off late may bring it while the player walks back.
    local function is_down() return not in_room(WALL) or guide_step() >= 25 end
    eventually("the wall broken", function()
        if is_down() then return true end
        travel_to({ x = wall.position.x + 0.35, z = wall.position.z }, 0.05, 6)
        key("a", 0.05)
        if is_down() then return true end
        screenshot("tutorial_bomb.png")
        assert(shown("GuideView/Img_Circle"), "no ring marks the bomb button at the wall")
        press(BOMB)
        sleep(3)
        return false
    end, 60)
    sleep(0.5)
end

-- Walks over the room's items that `wanted` accepts and picks them up, until the tutorial has
-- reached that row.
local function pick_up(wanted, step, what)
    eventually(what, function()
        for _, item in ipairs(items()) do
            if guide_step() >= step then return true end
            if item.room == here() and wanted(item.template) then
                travel_to(item.position, 0.05, 3)
                key("e", 0.05)
            end
        end
        sleep(0.2)
        return guide_step() >= step
    end, 30)
end

function pick_up_gold()
    pick_up(function(template) return template >= 25 and template <= 27 end, 29, "a coin picked up")
end

function pick_up_relic()
    pick_up(function(template) return template == RELIC end, 33, "the relic picked up")
end

local INTERACT = "BattleView/Bottom_Right/Btn_Interact"
local SMITH = "UpgradeView/Node_Contre"

function open_computer()
    walk_to(9.8, 8.65)
    walk_to(9.75, 8.82)
    wait(INTERACT)
    talk_on(INTERACT)
    wait("ComputerView")
end

-- The smith has his tasks first, the request and the main line's visit; once they are talked
-- through, the forge opens.
function open_smith()
    local function ask()
        if position().z > 7 then -- from the computer, round the square
            walk_to(9.3, 7.5)
            walk_to(9.0, 4.2)
        end
        walk_to(12.2, 5.75)
        walk_to(12.55, 5.98)
        wait(INTERACT)
        talk_on(INTERACT)
        eventually("the smith's answer", function() return shown(SMITH) or shown("TalkView") end)
    end
    ask()
    for _ = 1, 3 do
        if not shown("TalkView") then break end
        while shown("TalkView") do talk_on("TalkView/Btn_Hide") end
        answer_yes()
        key("s", 0.05)
        sleep(0.3)
        ask()
    end
    wait(SMITH)
end

-- The pickaxe, then the piece that the highlight points at next; on the keyboard, Return for the
-- upgrade button and S for the piece, past the one that the tutorial keeps off.
function upgrade_twice()
    local grade = SMITH .. "/Centre/Img_BtnBg/Btn_Grade"
    local next_piece = SMITH .. "/Left/ScrollView/List/Tog_3"
    press(grade)
    eventually("the second upgrade's row", function() return guide_step() == 60 end)
    screenshot("tutorial_smith_next.png")
    if KEYS then
        key("s")
        assert(is_on(next_piece), "S did not choose the piece that the highlight marks")
    else
        tap(next_piece)
    end
    press(grade)
    eventually("the last upgrade's row", function() return guide_step() == 61 end)
end

-- From the story that opens the tutorial dungeon to the town, through its seven rooms.
function play_tutorial_dungeon()
    -- Row 1 scrolls a story up the screen, over a background that then fades.
    expect(guide_step(), 1, "the first row")
    wait("GuideView/Txt_Scroll")
    sleep(1)
    screenshot("tutorial_story.png")
    wait_gone("GuideView/Txt_Scroll", 60)
    sleep(0.3)
    screenshot("tutorial_story_fades.png")
    wait_gone("GuideView/Img_BgScroll", 60)

    -- 19901: the joystick and the jump button come with a highlight; a jump over the pit counts.
    talk_until(4)
    wait(JUMP)
    screenshot("tutorial_jump.png")
    jump_across(2.6, 3.2)
    -- The landing counts the jump; so does coming into the next room beyond the mark.
    if guide_step() >= 6 then talk_until(8) end
    go_on(4)

    -- 19902: the attack button, then the room's worms.
    screenshot("tutorial_worms.png")
    talk_until(9)
    settle_in()
    wait(ATTACK)
    screenshot("tutorial_attack.png")
    fight()
    talk_until(13)
    go_on(1)

    -- 19903: the boomerang, thrown first, then the rest of the fight.
    talk_until(14)
    settle_in()
    wait(BOOMERANG)
    screenshot("tutorial_boomerang.png")
    throw_boomerang()
    fight()
    talk_until(18)
    go_on(3)

    -- 19904: the box gives a bomb, and the bomb breaks the wall that bars the way on.
    talk_until(19)
    settle_in()
    screenshot("tutorial_box.png")
    break_object(BOX)
    eventually("the bomb's row", function() return guide_step() >= 21 end)
    sleep(1)
    screenshot("tutorial_bomb_line.png")
    -- The ring that marks the bomb button for the wall waits until the button is there.
    assert(not shown("GuideView/Img_Circle"), "a ring stands over the line about the bomb")
    talk_until(22)
    wait(BOMB)
    bomb_the_wall()
    screenshot("tutorial_wall.png")
    expect(guide_step(), 25, "the row after the wall")
    talk_until(26)
    go_on(3)

    -- 19905: the gold rock, and the first coin picked up.
    talk_until(27)
    settle_in()
    break_object(GOLD_ROCK)
    pick_up_gold()
    expect(guide_step(), 29, "the row after the gold")
    talk_until(30)
    go_on(2)

    -- 19906: the relic, then the bag, which the head button opens.
    talk_until(31)
    settle_in()
    pick_up_relic()
    sleep(1.5)
    screenshot("tutorial_relic.png")
    talk_until(35)
    sleep(1.5)
    screenshot("tutorial_relic_where.png")
    talk_until(36)
    go_on(2)

    -- 19907: the last lines, and the portal home, which opens at row 43.
    talk_until(43)
    settle_in()
    screenshot("tutorial_portal.png")
    use(objects_in(here(), PORTAL)[1])
    wait_town(30)
end

-- Where the town's path arrows on show end, or nil when none shows.
local function arrows_end()
    local arrows = scene_node("ArrowNode")
    local last = nil
    for i = 0, (arrows and arrows:ChildCount() or 0) - 1 do
        if arrows:Child(i):Active() then last = arrows:Child(i):LocalPosition() end
    end
    return last
end

-- Checks where the arrows on show end, then walks them as a newcomer would, from the first to the
-- one before the last: no prompt of someone passed on the way may take them away.
local function follow_arrows_to(what, x, z)
    local last = arrows_end()
    assert(last, "no arrows lead to " .. what)
    assert(math.abs(last.x - x) < 0.8 and math.abs(last.y - z) < 0.8,
        string.format("the arrows to %s end at (%g, %g)", what, last.x, last.y))
    local arrows, points = scene_node("ArrowNode"), {}
    for i = 0, arrows:ChildCount() - 1 do
        if arrows:Child(i):Active() then points[#points + 1] = arrows:Child(i):LocalPosition() end
    end
    for i = 1, #points - 1 do
        walk_to(points[i].x, points[i].y)
        assert(arrows_end(),
            string.format("the arrows to %s went at arrow %d of %d", what, i, #points))
    end
end

local TASKS = "BattleView/Top_Left/ScrollViewTask/List"

-- Taps the task, which walks the player to whoever it is about, and talks it through to the main
-- button of its dialog.
function take_task(title)
    tap(cell(TASKS, title))
    eventually("the walk for " .. title, function()
        local before = position()
        sleep(0.3)
        local after = position()
        return shown(INTERACT) and math.abs(after.x - before.x) + math.abs(after.z - before.z) < 0.001
    end, 30)
    talk_on(INTERACT)
    wait("TalkView")
    while shown("TalkView") do talk_on("TalkView/Btn_Hide") end
    answer_yes()
    sleep(0.5)
end

-- The first town stretch, from the arrival to the arrows that lead to the mine gate. As the
-- guide says, the first main task is handed in to the old mine chief and the smith's request
-- taken on before the first run, which then counts for it; the arrows go at the first townsman
-- met, so the way to the gate is walked from the smith.
function first_town_stretch(errands)
    -- The camera shows the way to the mine gate; the stretch's first row saves progress 1.
    talk_until(44)
    screenshot("tutorial_town.png")
    talk_until(53)
    screenshot("tutorial_arrows.png")
    follow_arrows_to("the mine gate", 9.2, 8.5)
    take_task("初来乍到")
    if errands then errands() end
    take_task("铁匠的请求")
    wait(cell(TASKS, "从北边的矿门下矿"))
    screenshot("tutorial_tasks_taken.png")
    for _, point in ipairs({ { 12.2, 5.75 }, { 9.0, 4.2 }, { 9.05, 4.9 }, { 9.2, 6.1 }, { 9.3, 7.3 } }) do
        walk_to(point[1], point[2])
    end
end

-- Before the tutorial lets the townspeople's screens open, one who has nothing left to say
-- offers no talk, and F there does nothing.
function offers_nothing(who)
    eventually(who .. " to offer nothing", function() return not shown(INTERACT) end)
    key("f")
    sleep(0.3)
    assert(not shown("TalkView") and not shown("ShopUpgradeView") and not shown("MailView"),
        who .. " answered F")
end

-- Once the line of this row is whole it is read and closed; the next row's line, while it is
-- being typed, takes two presses in quick succession: the first shows it whole, and the second
-- must leave it on show, as it has not been read.
function double_tap_next_line(step)
    eventually("the line of row " .. step, function() return guide_step() == step and shown(LINE) end)
    sleep(1)
    press(LINE)
    eventually("row " .. (step + 1), function() return guide_step() == step + 1 and shown(LINE) end)
    press(LINE)
    sleep(0.15)
    press(LINE)
    assert(shown(LINE) and guide_step() == step + 1,
        "a fast second press closed the line of row " .. (step + 1) .. " that the first only showed whole")
    sleep(0.4)
    press(LINE)
    eventually("row " .. (step + 2), function() return guide_step() == step + 2 end)
end

-- A run from the mine gate. It is a real stage, whose portal ends it as any run: the result, the
-- award and the stage cleared. Back in the town, the tutorial goes on.
function run_from_the_gate()
    local gold, level, exp = account():gold(), account():level(), account():exp()
    if KEYS then
        walk_to(9.1, 9.65)
        wait("BattleView/Bottom_Right/Btn_Interact")
        key("f")
        wait("SelectWorldView")
    else
        open_world_map()
    end
    if KEYS then
        choose_stage(1, 1)
        key("return")
        wait_dungeon()
    else
        start_stage(1, 1)
    end
    use(find_portal())
    local result = "GameOverView/Img_Bg/Node_Over"
    wait(result, 30)
    wait_text(result, "挑战成功")
    screenshot("tutorial_first_result.png")
    if KEYS then
        key("return")
        wait_town()
    else
        return_to_town()
    end
    assert(account():gold() > gold, "the first run paid no gold")
    wait(cell(TASKS, "回铁匠铺复命"))
    assert(account():level() > level or account():exp() > exp, "the first run paid no experience")
    eventually("the tutorial's row after the run", function() return shown(LINE) end)
    screenshot("tutorial_back_in_town.png")
end

-- The second town stretch, from the row after the run: the computer, then the smith, whose two
-- upgrades end the tutorial.
function second_town_stretch()
    -- Arrows lead to the computer, which keeps the player until the highlighted mint button is
    -- pressed; the press says why nothing is minted.
    talk_until(56)
    screenshot("tutorial_to_computer.png")
    follow_arrows_to("the computer", 9.8, 8.95)
    open_computer()
    mint_on_computer()
    sleep(2)
    screenshot("tutorial_after_computer.png")
    -- Then arrows lead to the smith.
    talk_until(59)
    screenshot("tutorial_to_smith.png")
    follow_arrows_to("the smith", 12.62, 5.8)
    open_smith()
    screenshot("tutorial_smith.png")
    upgrade_twice()
    screenshot("tutorial_smith_done.png")
    end_at_the_forge()
end

-- At the computer's row: it keeps the player until the highlighted mint button is pressed, and
-- its close then shows the next line.
function mint_on_computer()
    wait("GuideView/Img_Rectangle")
    screenshot("tutorial_computer.png")
    close("ComputerView/Img_Bg/Btn_Close")
    assert(shown("ComputerView"), "the computer closed before its mint button was pressed")
    expect(guide_step(), 56, "the row while the computer waits")
    press("ComputerView/Img_Bg/Btn_Grade")
    expect(guide_step(), 57, "the row after minting")
    assert(not shown("GuideView/Img_Rectangle"), "the mint highlight stays")
    wait_tip("遗迹能量不足")
    screenshot("tutorial_minted.png")
    -- The tip of the minting takes an Escape of its own until it has floated away.
    if KEYS then wait_gone("FloatPopView", 10) end
    close_computer()
    wait(LINE)
end

function close_computer()
    close("ComputerView/Img_Bg/Btn_Close")
end

function close_forge()
    close("UpgradeView/Node_Contre/Btn_Close")
end

-- Chooses the piece at the forge: the toggle's number, from the one chosen now, which is
-- `from` (the first when the screen opens).
function choose_piece(number, from)
    if KEYS then
        for _ = (from or 1) + 1, number do key("s") end
    else
        tap(SMITH .. "/Left/ScrollView/List/Tog_" .. number)
    end
    assert(is_on(SMITH .. "/Left/ScrollView/List/Tog_" .. number), "piece " .. number .. " was not chosen")
end

function upgrade_piece()
    press(SMITH .. "/Centre/Img_BtnBg/Btn_Grade")
    settle()
end

-- The forge's close, once its steps are done, shows the guide's last line, which says that the
-- tutorial is over and nothing of what the player has not done; its tap ends it.
function end_at_the_forge()
    close_forge()
    wait_gone("UpgradeView")
    wait(LINE)
    sleep(2)
    assert(not shows(LINE, "升好了"), "the last line speaks of an upgrade")
    screenshot("tutorial_last_line.png")
    eventually("the end of the tutorial", function()
        press_if_shown(LINE)
        sleep(0.2)
        return account():guide_process() == 3
    end)
    assert(not shown(LINE), "a line of the tutorial stays after its end")
    screenshot("tutorial_done.png")
end
