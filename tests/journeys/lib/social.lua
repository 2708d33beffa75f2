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
