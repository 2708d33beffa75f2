-- A random player: taps on whatever is on show, random points, keys and Escape, on every screen,
-- in the town and in runs, with the link to the server cut now and then. From time to time, and
-- at the end, a scripted player must find the way back to the town.
--
-- Seeded, so that a failure can be repeated:
--     LODESTEP_MONKEY_SEED=7 LODESTEP_MONKEY_FRAMES=200000 lodestep-drive --serve --fast monkey.lua
require("worldmap")
require("dungeon")

local SEED = tonumber(os.getenv("LODESTEP_MONKEY_SEED") or "") or 1
local FRAMES = tonumber(os.getenv("LODESTEP_MONKEY_FRAMES") or "") or 4000
-- Prints every action as it is taken.
local TELLS = os.getenv("LODESTEP_MONKEY_TELL") ~= nil
-- Frames of random play between two scripted returns to the town.
local CHECKPOINT = 20000
-- A run is started on purpose after this many frames in the town, as random steps seldom reach
-- the mine gate.
local TOWN_FRAMES_BEFORE_RUN = 2500
-- And a run that the random player neither wins nor loses is given up after this many frames.
local RUN_FRAMES = 6000
local NAME = "monkey"
local SCREEN = { x = 1334, y = 750 }
local KEYS = { "w", "a", "s", "d", "j", "k", "l", "space", "escape", "return", "tab", "backspace",
               "up", "down", "left", "right" }
local MOVES = { "w", "a", "s", "d", "w+d", "w+a", "s+d", "s+a" }
local RESULT = "GameOverView/Img_Bg/Node_Over"
local BATTLE_BUTTON = "GameOverView/Img_Bg/Image/Img_BtnBg/Btn_Battle"
local HEAD = "BattleView/Top_Left/Btn_HeadBg"

math.randomseed(SEED)
local played = 0
local step_frame = frame
frame = function(patient)
    played = played + 1
    step_frame(patient)
end

-- The last actions, printed when something goes wrong.
local recent = {}
local function note(what, ...)
    local line = ("%s: %s"):format(game_state(), what:format(...))
    if #recent > 0 and recent[#recent]:sub(-#line) == line then return end -- a step that repeats
    table.insert(recent, ("%d %s"):format(played, line))
    if TELLS then print(recent[#recent]) end
    if #recent > 20 then table.remove(recent, 1) end
end

local function random_point()
    return { x = math.random() * SCREEN.x, y = math.random() * SCREEN.y }
end

local function release_all()
    for _, name in ipairs(KEYS) do key_up(name) end
end

-- The views that the random player has had a chance to press something on.
local visited = {}

local function tap_target()
    local found = targets()
    for _, target in ipairs(found) do
        local view = target.path:match("^Canvas/([^/]+)")
        if view then visited[view] = true end
    end
    if #found == 0 then return end
    local target = found[math.random(#found)]
    note("tap %s", target.path)
    tap_at(target.point, math.random() < 0.1 and math.random() or 0)
end

-- Holds one of the choices of keys for up to so many seconds.
local function hold_keys(choices, longest)
    return function()
        local keys = choices[math.random(#choices)]
        local seconds = math.random() * longest
        note("hold %s for %.2f s", keys, seconds)
        key(keys, seconds)
    end
end

local function drag_somewhere()
    local from = random_point()
    local offset = { x = (math.random() - 0.5) * 600, y = (math.random() - 0.5) * 400 }
    note("drag from (%.0f, %.0f) by (%.0f, %.0f)", from.x, from.y, offset.x, offset.y)
    drag(from, offset, math.random() * 0.3)
end

local function type_something()
    local length = math.random(0, 12)
    local letters = {}
    for i = 1, length do letters[i] = string.char(math.random(0x61, 0x7a)) end
    local text = table.concat(letters) .. (math.random() < 0.3 and "矿工" or "")
    note("type %q", text)
    type_text(text)
    frame()
end

local cuts = 0

local function cut()
    if not is_online() then return end
    cuts = cuts + 1
    note("cut the link")
    local ok, failure = pcall(cut_link)
    if not ok then note("no link to cut: %s", failure) end
    frame()
end

-- Where the town's people and things wait for a press of the interaction button.
local SPOTS = { { 12.55, 5.98 }, { 7.5, 3.95 }, { 9.1, 3.8 }, { 9.1, 9.65 }, { 8.8, 3.7 },
                { 7.2, 3.7 } }
local INTERACT = "BattleView/Bottom_Right/Btn_Interact"

local function in_town()
    return game_state() == "GameMenu" and not shown("LoadingView")
end

-- Random steps seldom find them, so the player walks up to one on purpose.
local function visit()
    if not (in_town() and pcall(aim, HEAD)) then return end
    local spot = SPOTS[math.random(#SPOTS)]
    note("visit (%.2f, %.2f)", spot[1], spot[2])
    local ok, failure = pcall(walk_to, spot[1], spot[2])
    release_all()
    if ok and pcall(aim, INTERACT) then
        tap(INTERACT)
    elseif not ok then
        note("the visit failed: %s", failure)
    end
end

-- The screens of people in corners that the visits do not reach, opened as they would open them.
local CORNER_SCREENS = { "RelicView", "ComputerView", "ShopUpgradeView" }

local function open_corner_screen()
    if not (in_town() and pcall(aim, HEAD)) then return end
    local view = CORNER_SCREENS[math.random(#CORNER_SCREENS)]
    note("open %s", view)
    GUIManager.ShowView(view)
    frame()
end

local ACTIONS = {
    { 2, visit },
    { 1, open_corner_screen },
    { 40, tap_target },
    { 8, function()
        local point = random_point()
        note("tap at (%.0f, %.0f)", point.x, point.y)
        tap_at(point)
    end },
    { 14, hold_keys(KEYS, 0.3) },
    { 12, hold_keys(MOVES, 1.5) },
    { 5, function()
        note("escape")
        key("escape")
    end },
    { 5, drag_somewhere },
    { 3, type_something },
    { 12, function()
        local seconds = math.random() * 0.8
        note("wait %.2f s", seconds)
        sleep(seconds)
    end },
    { 1, cut },
}
local WEIGHT = 0
for _, action in ipairs(ACTIONS) do WEIGHT = WEIGHT + action[1] end

local function random_action()
    local pick = math.random() * WEIGHT
    for _, action in ipairs(ACTIONS) do
        pick = pick - action[1]
        if pick <= 0 then return action[2]() end
    end
end

local new_roles = 0

-- One step toward the town from wherever the random player left things; true once there, with
-- the HUD uncovered.
local function step_home()
    if has_quit() then
        note("restart the client, which had quit")
        restart_client()
        return false
    end
    if shown("DialogPopView") and pcall(aim, "DialogPopView/Img_Bg/Btn_Cancel") then
        cancel()
    elseif shown("DialogPopView") and pcall(aim, "DialogPopView/Img_Bg/Btn_Sure") then
        confirm()
    elseif shown("ModePopView/Btn_Sure") then
        tap("ModePopView/Btn_Sure")
    elseif shown("LoginView") and not shown("MaskPopView") then
        sign_in(NAME)
    elseif shown("CreateNameView") then
        -- A new account that the random player made needs a name of its own.
        new_roles = new_roles + 1
        note("home: name a new role")
        enter_name(("%s%d"):format(NAME, new_roles))
    elseif shown("SelectRoleView/Node/Btn_Go") and shows("FloatPopView", "已被使用") then
        note("home: the name is taken")
        key("escape") -- the tip takes the first
        key("escape")
    elseif shown("SelectRoleView/Node/Btn_Go") then
        note("home: set off with the role")
        tap("SelectRoleView/Node/Btn_Go")
    elseif game_state() == "GameBattle" and shown(RESULT) and pcall(aim, BATTLE_BUTTON) then
        tap(BATTLE_BUTTON)
    elseif game_state() == "GameBattle" and shown(RESULT) then
        key("escape") -- a screen opened before the run ended lies over its result
    elseif game_state() == "GameBattle" and pcall(aim, "BattleView/Top_Left/Btn_Return") then
        note("home: leave the run")
        tap("BattleView/Top_Left/Btn_Return")
        confirm()
    elseif game_state() == "GameBattle" and shown("BattleView/Top_Left/Btn_Return") then
        note("home: escape from what covers the way out")
        key("escape")
    elseif in_town() and shown(HEAD) then
        if pcall(aim, HEAD) then return true end
        note("home: escape from what covers the town's HUD")
        key("escape")
    else
        note("home: wait")
        frame()
    end
    return false
end

local returns = 0

local function back_to_town()
    returns = returns + 1
    release_all()
    note("scripted return to the town")
    local ok, failure = pcall(eventually, "the way back to the town", function()
        local ok, done = pcall(step_home)
        if not ok then note("%s", done) end
        return ok and done
    end, 180)
    if not ok then
        print("monkey: lost after these steps:\n  " .. table.concat(recent, "\n  "))
        for _, view in ipairs({ "DialogPopView", "GameOverView" }) do
            if shown(view) then print(view .. " shows: " .. table.concat(texts(view), " | ")) end
        end
        error(failure, 0)
    end
    settle()
end

local function start_a_run()
    back_to_town()
    note("start a run")
    local ok, failure = pcall(function()
        open_world_map()
        -- The random player may have left the map on another tab.
        local main_tab = "SelectWorldView/Img_Tog/Tog_Main"
        tap_if_shown(main_tab)
        start_stage(1, 1)
    end)
    release_all()
    if not ok then note("no run started: %s", failure) end
end

login(NAME)
local reported = { caught = 0, problems = 0 }
local town_since, run_since = played, played
local runs, in_battle = 0, false
local checkpoints = 0
while played < FRAMES do
    random_action()
    if in_town() then
        if played - town_since > TOWN_FRAMES_BEFORE_RUN then
            start_a_run()
            town_since = played
        end
    else
        town_since = played
    end
    local battling = game_state() == "GameBattle"
    if battling and not in_battle then
        runs, run_since = runs + 1, played
    elseif battling and played - run_since > RUN_FRAMES then
        back_to_town()
    end
    in_battle = battling
    if driver.caught_failures() > reported.caught or driver.problems() > reported.problems then
        print("monkey: trouble after these steps:\n  " .. table.concat(recent, "\n  "))
        reported = { caught = driver.caught_failures(), problems = driver.problems() }
    end
    if played // CHECKPOINT > checkpoints then
        checkpoints = played // CHECKPOINT
        back_to_town()
    end
end
back_to_town()
local views = {}
for view in pairs(visited) do table.insert(views, view) end
table.sort(views)
print(("monkey: seed %d, %d frames played, %d runs entered, %d cuts, %d returns to the town")
    :format(SEED, played, runs, cuts, returns))
print(("monkey: back in the town as %s"):format(account():name()))
print(("monkey: pressed on %d views: %s"):format(#views, table.concat(views, " ")))
screenshot("home.png")
