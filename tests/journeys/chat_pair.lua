-- Two players talk in the world channel, with text and emoji, and one writes to the other alone.
require("social")
local kList = CHAT_LIST

local function open_chat()
    tap("BattleView/Bottom/Btn_Chat")
    wait("WorldChatView")
end

-- "uin:text" of each line with that peer, both ways.
local function private_line(peer, part)
    return eventually("a private line " .. part, function()
        for _, line in ipairs(driver.private_lines(peer)) do
            if line:find(part, 1, true) then return line end
        end
    end)
end

companion("listener", function()
    login("listener")
    signal("listener in", account():uid())
    local host = tonumber(await("host said hello"))
    open_chat()
    wait_text(kList, "b>大家好<")
    -- Typing survives another player's line.
    enter("WorldChatView/Image/InputField", "我也")
    signal("typing")
    wait_text(kList, "还有人吗")
    expect(text("WorldChatView/Image/InputField"), "我也")
    say("我在！")
    wait_text(kList, "我在！")
    send_emoji(3)
    -- A private line reaches only its target, and the sender keeps it from the reply.
    private_line(host, host .. ":悄悄话")
    driver.private_talk(host, false, "7")
    private_line(host, account():uid() .. ":7")
    signal("heard")
    await("done")
end)

lead(function()
    login("host")
    local listener = tonumber(await("listener in"))
    open_chat()
    -- Markup from a player is drawn as typed.
    say("<b>大家好</b>")
    wait_text(kList, "b>大家好<")
    signal("host said hello", account():uid())
    await("typing")
    -- Return sends, as the send button's cap says.
    expect(text("WorldChatView/Image/Btn_Send/Key/Text"), "Enter")
    enter("WorldChatView/Image/InputField", "还有人吗")
    key("return")
    wait_text(kList, "我在！")
    eventually("the listener's emoji", function()
        for i = 1, count(kList) do
            local emoji = kList .. "/#" .. i .. "/Img_ChatBg/Image"
            if shown(emoji) and sprite(emoji):find("mojo_3_", 1, true) then return true end
        end
    end)
    say("这句话说得很长很长，长得聊天栏里放不下，只好在末尾省略掉一些字")
    wait_text(kList, "只好在末尾")
    screenshot("chat_pair_world.png")
    tap("WorldChatView/Image/Btn_Close")
    -- The chat bar shows its last lines one each, whole, and ends a long one with an ellipsis.
    local bar = lines_read("BattleView/Bottom/Btn_Chat/Image/Text")
    assert(#bar >= 1, "the chat bar shows nothing")
    for _, line in ipairs(bar) do
        assert(line.whole and line.text:find("[世界]", 1, true) == 1,
            "the chat bar shows a fragment: " .. line.text)
    end
    local last = bar[#bar].text
    assert(last:find("[世界]host:", 1, true) == 1 and last:sub(-3) == "…",
        "the chat bar's last line: " .. last)
    screenshot("chat_pair_bar.png")

    driver.private_talk(listener, true, "悄悄话：矿洞见")
    private_line(listener, account():uid() .. ":悄悄话")
    await("heard")
    private_line(listener, listener .. ":7")
    -- Nobody can be written to who is not there.
    driver.private_talk(987654, true, "有人吗")
    wait_tip("没有这个玩家")
    signal("done")
end)
