-- A captain forms a chieftain team, a mate joins from the list, readies and is kicked, comes back
-- by invitation and leaves. Both are first raised, by the console, to the level that it asks for.
require("social")

local CHIEFTAIN_LEVEL = 3
local LIST = "TeamView/Node_Team/ScrollView/List"
local SLOTS = "TeamView/Node_CreatTeam/Node_Player/"

companion("mate", function()
    login("mate")
    console("level " .. CHIEFTAIN_LEVEL)
    open_team_screen()
    screenshot("team_list_empty.png")
    signal("mate in")

    local entry = cell(LIST, "captain")
    screenshot("team_list.png")
    tap(entry .. "/Btn_Join")
    wait("TeamView/Node_CreatTeam")
    wait_text(SLOTS .. "Obj_Player1", "captain")
    wait_text("TeamView/Btn_Function", "准备")
    tap("TeamView/Btn_Function")
    wait_text("TeamView/Btn_Function", "取消准备")
    signal("ready")

    wait_tip("移出队伍")
    wait("TeamView/Node_Team")
    expect(text("TeamView/Btn_Function/Text"), "创建队伍", "the function label after a kick")
    signal("kicked")

    wait_text("DialogPopView", "邀请您组队")
    confirm()
    wait("TeamView/Node_CreatTeam")
    wait_text(SLOTS .. "Obj_Player2", "mate")
    signal("back")

    tap("TeamView/Btn_Return")
    confirm()
    wait("TeamView/Node_Team")
    signal("left")
end)

lead(function()
    login("captain")
    console("level " .. CHIEFTAIN_LEVEL)
    await("mate in")
    open_team_screen()
    tap("TeamView/Btn_Function")
    wait("TeamView/Node_CreatTeam")
    wait_text("TeamView/Btn_Function", "开始游戏")
    wait_text(SLOTS .. "Obj_Player2", "mate")
    await("ready")
    wait_text(SLOTS .. "Obj_Player2/Img_PlayerBg/Txt_Ready", "已准备")
    screenshot("team_ready.png")

    tap(SLOTS .. "Obj_Player2/Img_PlayerBg/Btn_Out")
    await("kicked")
    expect(shown(SLOTS .. "Obj_Player2/Img_PlayerBg"), false, "the kicked member's slot")

    tap(SLOTS .. "Obj_Player2")
    wait("InviteJoinView")
    screenshot("invite_friends_empty.png")
    tap("InviteJoinView/Img_Bg/Node/Tog_Push")
    local invitee = cell("InviteJoinView/Img_Bg/Node/ScrollView/List", "mate")
    screenshot("invite_recommended.png")
    tap(invitee .. "/Btn_Invite")
    wait_tip("消息已发出")
    tap("InviteJoinView/Img_Bg/Btn_Close")
    await("back")
    screenshot("team_back.png")

    await("left")
    eventually("the mate to go", function() return not shown(SLOTS .. "Obj_Player2/Img_PlayerBg") end)
    tap("TeamView/Btn_Return")
    confirm()
    wait("TeamView/Node_Team")
    tap("TeamView/Btn_Return")
    wait_gone("TeamView")
end)
