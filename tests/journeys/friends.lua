-- Two players become friends through a recommendation, exchange a gift and part again.
local FRIENDS = "FriendView/Image/Node_Friend/ScrollView_Firend/List"
local APPLICATIONS = "FriendView/Image/Node_Aplay/ScrollView/List"
local RECOMMENDED = "FriendView/Img_AddFriend/ScrollView/List"

local function open_friends()
    tap("BattleView/Bottom/Btn_Friend")
    wait("FriendView/Image/Node_Friend")
end

companion("pal", function()
    login("pal")
    open_friends()
    screenshot("friends_empty.png")
    signal("pal in")

    tap("FriendView/Image/Tog_Aplay")
    tap(cell(APPLICATIONS, "host") .. "/Btn_Agree")
    wait_tip("消息已发送")
    tap("FriendView/Image/Tog_Friend")
    cell(FRIENDS, "host")
    signal("befriended")

    local host = cell(FRIENDS, "host")
    wait(host .. "/Btn_Recive")
    tap(host .. "/Btn_Recive")
    wait_text("DialogPopView", "领取礼物")
    screenshot("friends_gift.png")
    tap("DialogPopView/Img_Bg/Btn_Sure")
    signal("gift taken")

    eventually("the host to go", function() return not shows(FRIENDS, "host") end)
    assert(shown("FriendView/Image/Node_Friend/Txt_Tip"), "no tip for an empty friend list")
end)

lead(function()
    login("host")
    await("pal in")
    open_friends()
    tap("FriendView/Image/Node_Friend/Btn_AddFriend")
    tap(cell(RECOMMENDED, "pal") .. "/Btn_Add")
    wait_tip("消息已发送")
    tap("FriendView/Img_AddFriend/Btn_Hide")
    await("befriended")

    local pal = cell(FRIENDS, "pal")
    expect(text("FriendView/Image/Node_Friend/Txt_Name"), "pal", "the chat partner")
    -- Return in the chat's input sends the line, as its cap says.
    expect(text("FriendView/Image/Node_Friend/Btn_Send/Key/Text"), "Enter")
    enter("FriendView/Image/Node_Friend/InputField", "矿洞见")
    key("return")
    wait_text("FriendView/Image/Node_Friend/ScrollView_Chat/List", "矿洞见")
    tap(pal .. "/Btn_Send")
    wait_tip("礼物已送出")
    eventually("the gift button to go", function() return not shown(pal .. "/Btn_Send") end)
    await("gift taken")
    screenshot("friends_list.png")

    tap(pal .. "/Img_Head")
    wait_text("PlayerBriefView/Img_Bg/Btn_Add", "删除好友")
    screenshot("friends_brief.png")
    tap("PlayerBriefView/Img_Bg/Btn_Add")
    wait_tip("删除好友成功")
    eventually("the friend to go", function() return not shows(FRIENDS, "pal") end)
end)
