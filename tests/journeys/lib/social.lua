-- The chat window and the team screen, as several journeys use them.

CHAT_LIST = "WorldChatView/Image/ScrollView/List"

-- Into the chat window's input, then sent.
function say(words)
    enter("WorldChatView/Image/InputField", words)
    tap("WorldChatView/Image/Btn_Send")
end

-- The emoji at that place of the chat window's panel.
function send_emoji(index)
    tap("WorldChatView/Image/Btn_Expression")
    wait("WorldChatView/Image/Emoji_Bg")
    tap("WorldChatView/Image/Emoji_Bg/ScrollView/List/#" .. index)
end

-- The world map's chieftain card, as the mine gate opens the map, for a player in no team.
function open_team_screen()
    GUIManager.ShowView("SelectWorldView")
    tap("SelectWorldView/Img_Tog/Tog_Boss")
    tap("SelectWorldView/Img_SelectPoint/ScrollViewBoss/List/#1")
    -- The list comes with the page; a member is told its team after it, which shows that instead.
    settle()
    wait("TeamView/Node_Team")
end

-- A captain and a mate, each at `level`, form a team of the first chieftain stage: the mate calls
-- `join_team(level)` and the captain `form_team(level)`. Each ends on the team screen, the mate
-- ready, the captain with the mate in its team.
function join_team(level)
    login("mate")
    console("level " .. level)
    open_team_screen()
    signal("mate in")
    tap(cell("TeamView/Node_Team/ScrollView/List", "captain") .. "/Btn_Join")
    wait("TeamView/Node_CreatTeam")
    tap("TeamView/Btn_Function")
    wait_text("TeamView/Btn_Function", "取消准备")
    signal("ready")
end

function form_team(level)
    login("captain")
    console("level " .. level)
    await("mate in")
    open_team_screen()
    tap("TeamView/Btn_Function")
    wait("TeamView/Node_CreatTeam")
    wait_text("TeamView/Node_CreatTeam/Node_Player/Obj_Player2", "mate")
    await("ready")
end
