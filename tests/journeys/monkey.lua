-- A random player: taps on whatever is on show, random points, keys and Escape, on every screen,
-- in the town and in runs, with the link to the server cut now and then. From time to time, and
-- at the end, a scripted player must find the way back to the town. Every other run it starts is
-- a team run with a companion, who fights plainly in one and idles in the next, while both have
-- team runs left today.
--
-- Seeded, so that a failure can be repeated:
--     LODESTEP_MONKEY_SEED=7 LODESTEP_MONKEY_FRAMES=200000 lodestep-drive --serve --fast monkey.lua
require("worldmap")
require("dungeon")
require("social")

local SEED = tonumber(os.getenv("LODESTEP_MONKEY_SEED") or "") or 1
local FRAMES = tonumber(os.getenv("LODESTEP_MONKEY_FRAMES") or "") or 6000
-- Prints every action as it is taken.
local TELLS = os.getenv("LODESTEP_MONKEY_TELL") ~= nil
-- Frames of random play between two scripted returns to the town.
local CHECKPOINT = 20000
-- A run is started on purpose after this many frames in the town, as random steps seldom reach
-- the mine gate.
local TOWN_FRAMES_BEFORE_RUN = 2500
-- And a run that the random player neither wins nor loses is given up after this many frames.
local RUN_FRAMES = 6000
-- Less for a team run, whose frames go by in real time.
local TEAM_RUN_FRAMES = 3000
local NAME = "monkey"
local MATE = "monkeymate"
-- A level that every team stage takes.
local TEAM_LEVEL = 10
local TEAM_LIST = "TeamView/Node_Team/ScrollView/List"
local SLOTS = "TeamView/Node_CreatTeam/Node_Player/"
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
-- Whose client this is: the monkey's, or its companion's.
local player = NAME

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
        sign_in(player)
    elseif shown("CreateNameView") then
        -- A new account that the random player made needs a name of its own.
        new_roles = new_roles + 1
        note("home: name a new role")
        enter_name(("%s%d"):format(player, new_roles))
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
    elseif in_town() and shown("TeamView") then
        -- Back from a team run the team's screen comes up; the way out of it is Escape, or else
        -- its return button, which leaves the team.
        note("home: close the team screen")
        key("escape")
        if shown("TeamView") and pcall(aim, "TeamView/Btn_Return") then
            tap("TeamView/Btn_Return")
            if shown("DialogPopView") then confirm() end
        end
    elseif in_town() and shown(HEAD) then
        if pcall(aim, HEAD) then return true end
        note("home: escape from what covers the town's HUD")
        key("escape")
    elseif in_town() and shown("SelectWorldView") then
        -- The world map, or a stage's panel on it, hides the HUD.
        note("home: escape from the world map")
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

-- Team runs

local function in_run()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end

-- The team runs alternate between the first chieftain and the first elite stage, as each kind
-- has its own runs a day.
local elite = false

-- What the companion has left today, for the monkey to choose a round by: "elite chieftain".
local function runs_left()
    return ("%d %d"):format(account():elite_left(), account():chieftain_left())
end

-- The stage's team screen, on the list of teams or on one's own team: a chieftain's card opens
-- it, an elite stage's panel its team button.
local function open_team_page()
    GUIManager.ShowView("SelectWorldView")
    if elite then
        tap("SelectWorldView/Img_Tog/Tog_Elite")
        tap("SelectWorldView/Img_SelectPoint/ScrollView/List/#1")
        wait("GameOverView")
        tap(BATTLE_BUTTON)
    else
        tap("SelectWorldView/Img_Tog/Tog_Boss")
        tap("SelectWorldView/Img_SelectPoint/ScrollViewBoss/List/#1")
    end
    eventually("the team screen", function()
        return shown("TeamView/Node_Team") or shown("TeamView/Node_CreatTeam")
    end)
    -- It shows the list until the server has said whether the player is still in a team.
    settle()
    -- The stage chooser stays open on a screen that Escape hid, and its shade takes a press
    -- anywhere else until it is closed.
    local reached, why = pcall(aim, "TeamView/Btn_Function")
    if not reached and tostring(why):find("Btn_HidePoint", 1, true) then
        note("close the stage chooser")
        tap_at(centre("TeamView/Btn_Function"))
    end
end

local function leave_team()
    tap("TeamView/Btn_Return")
    confirm()
    wait("TeamView/Node_Team")
end

-- The team shown is led by the player of that name.
local function led_by(name)
    local captain = SLOTS .. "Obj_Player1/Img_PlayerBg/Txt_Name"
    return shown("TeamView/Node_CreatTeam") and shown(captain) and text(captain) == name
end

-- Raised to the stages' level, on the team screen, in the team that the captain leads: any other
-- is left, and from the list of teams `enter` creates or joins one.
-- What the team screen shows while a player waits for a team: its own team's captain, or the
-- list's entries, and a tip.
local function team_screen_seen()
    local seen
    if shown("TeamView/Node_CreatTeam") then
        local name = SLOTS .. "Obj_Player1/Img_PlayerBg/Txt_Name"
        seen = "own team of " .. (shown(name) and text(name) or "?")
    elseif shown("TeamView/Node_Team") then
        local entries = {}
        for i = 1, count(TEAM_LIST) do
            table.insert(entries, table.concat(texts(TEAM_LIST .. "/#" .. i), " "))
        end
        seen = "list [" .. table.concat(entries, "; ") .. "]"
    else
        seen = "no team screen"
    end
    if shown("FloatPopView") then seen = seen .. ", tip " .. table.concat(texts("FloatPopView"), " ") end
    return seen
end

local function into_team_of(captain, enter)
    console("level " .. TEAM_LEVEL)
    open_team_page()
    local last_seen
    eventually("the team of " .. captain, function()
        local seen = team_screen_seen()
        if seen ~= last_seen then
            note("waiting for the team of %s: %s", captain, seen)
            last_seen = seen
        end
        if led_by(captain) then return true end
        if shown("TeamView/Node_CreatTeam") then
            leave_team()
        elseif shown("TeamView/Node_Team") then
            enter()
            sleep(0.3)
        else
            open_team_page()
        end
    end, 60)
end

local team_rounds = 0

-- The kind of the next round, elite or not, or nil: it alternates while both the monkey and the
-- companion have runs of either kind left today, as the server refuses a team once one of its
-- members has none.
local function next_kind()
    local mate = await("mate left" .. team_rounds, 120)
    local mate_elite, mate_chieftain = mate:match("^(%d+) (%d+)$")
    local left = {
        [true] = account():elite_left() > 0 and tonumber(mate_elite) > 0,
        [false] = account():chieftain_left() > 0 and tonumber(mate_chieftain) > 0,
    }
    local preferred = team_rounds % 2 == 1
    if left[preferred] then return preferred end
    if left[not preferred] then return not preferred end
    note("no team runs left today: the monkey's %s, the companion's %s", runs_left(), mate)
    return nil
end

-- Forms a team with the companion, who is called by a signal for each round, and starts its run.
-- The round ends for the companion once the monkey is back in the town. Nil when no round can be
-- called.
local function start_a_team_run()
    back_to_town()
    local kind = next_kind()
    if kind == nil then return nil end
    team_rounds = team_rounds + 1
    local round = team_rounds
    elite = kind
    note("start team run %d, %s", round, elite and "elite" or "chieftain")
    local captain = account():name()
    signal("kind" .. round, elite and "elite" or "chieftain")
    signal("team" .. round, captain)
    local ok, failure = pcall(function()
        into_team_of(captain, function() tap("TeamView/Btn_Function") end)
        -- In real time: the frames of a short play are not spent on waiting.
        local joined = await("joined" .. round, 120)
        assert(joined == "yes", "the companion did not join: " .. joined)
        wait_text(SLOTS .. "Obj_Player2/Img_PlayerBg/Txt_Ready", "已准备")
        wait_text("TeamView/Btn_Function", "开始游戏")
        tap("TeamView/Btn_Function")
        eventually("the team run", in_run, 60)
    end)
    release_all()
    if not ok then
        note("no team run started: %s", failure)
        print(("monkey: no team run %d: %s"):format(round, failure))
    end
    return round
end

local DEAD = 8

-- The companion joins the captain's team and readies.
local function join_team(captain)
    into_team_of(captain, function() tap(cell(TEAM_LIST, captain) .. "/Btn_Join") end)
    if not shows("TeamView/Btn_Function", "取消准备") then
        wait_text("TeamView/Btn_Function", "准备")
        tap("TeamView/Btn_Function")
    end
    wait_text("TeamView/Btn_Function", "取消准备")
end

-- Plays the round's team run until the monkey is back in the town: fights in whatever room the
-- team was brought to, or idles, in turns.
local function play_round(round)
    local over = "over" .. round
    local fights = round % 2 == 1
    eventually("the team run or the round's end", function()
        return in_run() or signalled(over)
    end, 120)
    while not signalled(over) do
        local me = hero()
        if fights and in_run() and me and me.state ~= DEAD and #living_monsters(here()) > 0 then
            pcall(clear_room, 4)
            release_all()
        else
            frame(true)
        end
    end
end

-- The companion leaves the team between rounds, so that no random press takes it into a run.
local function go_solo()
    open_team_page()
    if shown("TeamView/Node_CreatTeam") then leave_team() end
    tap("TeamView/Btn_Return")
    wait_gone("TeamView")
end

companion("mate", function()
    player = MATE
    login(MATE)
    local round = 0
    signal("mate left0", runs_left())
    while not signalled("monkey done") do
        local captain = signalled("team" .. (round + 1))
        if captain then
            round = round + 1
            elite = signalled("kind" .. round) == "elite"
            back_to_town()
            local ok, failure = pcall(join_team, captain)
            if not ok then
                note("not joined: %s", failure)
                screenshot(("monkeymate-round%d.png"):format(round))
            end
            signal("joined" .. round, ok and "yes" or tostring(failure))
            if ok then
                play_round(round)
            else
                eventually("the round's end", function() return signalled("over" .. round) end, 600)
            end
            back_to_town()
            local left, why = pcall(go_solo)
            if not left then note("still in a team: %s", why) end
            back_to_town()
            signal("mate left" .. round, runs_left())
        else
            frame(true)
        end
    end
    print(("monkey's companion: %d team rounds, %d returns to the town"):format(round, returns))
end)

lead(function()
    login(NAME)
    local reported = { caught = 0, problems = 0 }
    local town_since, run_since = played, played
    local runs, team_runs, in_battle, counted = 0, 0, false, true
    local started, open_round = 0, nil
    local checkpoints = 0
    local function end_round()
        if open_round then
            signal("over" .. open_round)
            open_round = nil
        end
    end
    while played < FRAMES do
        random_action()
        if in_town() then
            end_round()
            if played - town_since > TOWN_FRAMES_BEFORE_RUN then
                -- A team run first, as a short play starts only one.
                started = started + 1
                if started % 2 == 1 then open_round = start_a_team_run() end
                if not open_round then start_a_run() end
                town_since = played
            end
        else
            town_since = played
        end
        local battling = game_state() == "GameBattle"
        if battling and not in_battle then
            run_since, counted = played, false
        elseif battling and played - run_since > (scene_mode() == "Server" and TEAM_RUN_FRAMES or RUN_FRAMES) then
            back_to_town()
        end
        -- A run is told solo or team once its scene is up.
        if battling and not counted and scene_mode() ~= "None" then
            if scene_mode() == "Server" then team_runs = team_runs + 1 else runs = runs + 1 end
            counted = true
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
    end_round()
    signal("monkey done")
    local views = {}
    for view in pairs(visited) do table.insert(views, view) end
    table.sort(views)
    print(("monkey: seed %d, %d frames played, %d solo and %d team runs entered (%d called), "
        .. "%d cuts, %d returns to the town"):format(SEED, played, runs, team_runs, team_rounds, cuts,
        returns))
    print(("monkey: back in the town as %s"):format(account():name()))
    print(("monkey: pressed on %d views: %s"):format(#views, table.concat(views, " ")))
    screenshot("home.png")
end)
