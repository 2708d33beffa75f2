-- A captain whose mate leaves while the captain is away in a run of its own still has its team:
-- the next chieftain card opens it, the mate joins again, and the captain starts the team run.
require("worldmap")
require("social")

local LEVEL = 3
local LIST = "TeamView/Node_Team/ScrollView/List"
local SLOTS = "TeamView/Node_CreatTeam/Node_Player/"
local RESULT = "GameOverView/Img_Bg/Node_Over"

local function in_run()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end

local function join_captain()
    tap(cell(LIST, "captain") .. "/Btn_Join")
    wait("TeamView/Node_CreatTeam")
    wait_text(SLOTS .. "Obj_Player1", "captain")
end

companion("mate", function()
    login("mate")
    console("level " .. LEVEL)
    await("formed")
    open_team_screen()
    join_captain()
    signal("joined")

    await("away")
    tap("TeamView/Btn_Return")
    confirm()
    wait("TeamView/Node_Team")
    signal("left")

    await("alone")
    join_captain()
    wait_text("TeamView/Btn_Function", "准备")
    tap("TeamView/Btn_Function")
    wait_text("TeamView/Btn_Function", "取消准备")
    signal("ready")
    eventually("the team run", in_run, 60)
    await("done")
end)

lead(function()
    login("captain")
    console("level " .. LEVEL)
    open_team_screen()
    tap("TeamView/Btn_Function")
    wait_text("TeamView/Btn_Function", "开始游戏")
    signal("formed")
    await("joined")
    wait_text(SLOTS .. "Obj_Player2", "mate")

    -- Escape keeps the team; in a solo run the news of the mate's leaving finds no team screen.
    key("escape")
    wait_gone("TeamView")
    tap("SelectWorldView/Img_Tog/Tog_Main")
    start_stage(1, 1)
    signal("away")
    await("left")
    tap("BattleView/Top_Left/Btn_Return")
    confirm()
    wait(RESULT, 30)
    return_to_town()
    expect(shown("TeamView"), false, "the team screen after a solo run")

    GUIManager.ShowView("SelectWorldView")
    tap("SelectWorldView/Img_Tog/Tog_Boss")
    tap("SelectWorldView/Img_SelectPoint/ScrollViewBoss/List/#1")
    wait("TeamView/Node_CreatTeam")
    wait_text("TeamView/Btn_Function", "开始游戏")
    expect(text(SLOTS .. "Obj_Player1/Img_PlayerBg/Txt_Name"), "captain", "the captain's slot")
    expect(shown(SLOTS .. "Obj_Player2/Img_PlayerBg"), false, "the mate's slot")
    screenshot("team_left_alone.png")
    tap("TeamView/Btn_Function")
    wait_tip("队伍至少需要两名玩家")
    signal("alone")

    await("ready")
    wait_text(SLOTS .. "Obj_Player2/Img_PlayerBg/Txt_Ready", "已准备")
    screenshot("team_joined_again.png")
    tap("TeamView/Btn_Function")
    eventually("the team run", in_run, 60)
    expect(scene_mode(), "Server", "the run's mode")
    signal("done")
end)
