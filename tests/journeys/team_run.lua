-- Two players form a chieftain team and talk in its channel; the captain starts the team run and
-- both play it to its result. The mate loses its link on the way and comes back to the run.
require("worldmap")
require("dungeon")
require("social")

local LEVEL = 8
local SLOTS = "TeamView/Node_CreatTeam/Node_Player/"
local CHAT = CHAT_LIST
local RESULT = "GameOverView/Img_Bg/Node_Over"
local DEAD = 8

local function in_run()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end

local function open_team_chat()
    tap("TeamView/Bottom/Btn_Chat")
    wait("WorldChatView")
    wait("WorldChatView/Image/Node_Tog/Tog_2")
    if not is_on("WorldChatView/Image/Node_Tog/Tog_2") then tap("WorldChatView/Image/Node_Tog/Tog_2") end
end

-- Every other member of the run is drawn dead.
local function mates_fallen()
    for _, player in ipairs(players()) do
        if player.id ~= account():uid() and player.state ~= DEAD then return false end
    end
    return true
end

-- Where the player stands and what is left to fight, for a failure's story.
local function situation()
    local me = hero()
    local lines = { ("at %.2f,%.2f room %s state %s hp %s"):format(position().x, position().z,
        tostring(here()), me and tostring(me.state) or "-", tostring(health())) }
    for _, monster in ipairs(monsters()) do
        if monster.room == here() and monster.state ~= DEAD then
            table.insert(lines, ("monster %d (%d) at %.2f,%.2f state %d"):format(monster.id,
                monster.template, monster.position.x, monster.position.z, monster.state))
        end
    end
    return table.concat(lines, "\n")
end

-- Fights in whatever room the player stands in until the run has its result.
local function fight_to_the_end(seconds)
    local told = game_time()
    eventually("the run's result", function()
        if game_time() - told > 60 then
            print(situation())
            told = game_time()
        end
        if shown(RESULT) then return true end
        local room = here()
        local alive = hero() and hero().state ~= DEAD
        if room and #living_monsters(room) > 0 and alive then
            pcall(clear_room, 4)
        elseif alive and mates_fallen() then
            -- The one who led has fallen: this one goes on alone.
            pcall(explore, function() return shown(RESULT) end)
        else
            sleep(0.3)
        end
        return shown(RESULT)
    end, seconds or 400)
end

local function finish(name)
    wait(RESULT, 400)
    screenshot(name .. "_result.png")
    assert(shows(RESULT, "挑战成功") or shows(RESULT, "挑战失败"), "a result on the screen")
    local won = shows(RESULT, "挑战成功")
    return_to_town()
    -- Back in the town the team is still together.
    wait("TeamView/Node_CreatTeam")
    wait_text(SLOTS .. "Obj_Player1", "captain")
    wait_text(SLOTS .. "Obj_Player2", "mate")
    screenshot(name .. "_team_after.png")
    return won
end

companion("mate", function()
    join_team(LEVEL)

    -- The team's channel, with the captain's words and emoji.
    await("said")
    open_team_chat()
    wait_text(CHAT, "一起下矿")
    say("走吧！")
    wait_text(CHAT, "走吧！")
    send_emoji(5)
    screenshot("team_chat.png")
    tap("WorldChatView/Image/Btn_Close")
    signal("heard")

    eventually("the team run", in_run, 60)
    eventually("the captain in the run", function() return #players() >= 2 end)
    signal("mate in run")
    expect(scene_mode(), "Server")
    -- The team's channel goes on in the run.
    wait_text("BattleView/Bottom/Btn_Chat/Image/Text", "captain:7")

    -- The captain opens the first fight room and the team is brought in together. There the
    -- link drops, and the run is rebuilt from the server's snapshot.
    local start = here()
    eventually("the first fight", function() return here() ~= start and #living_monsters(here()) > 0 end, 120)
    screenshot("team_run_fight.png")
    cut_link()
    eventually("the loss", function() return not is_online() end)
    eventually("the reconnection", is_online)
    settle()
    eventually("the run after the reconnection", function()
        return in_run() and #players() >= 2 and #living_monsters(here()) > 0
    end)
    screenshot("team_run_rejoined.png")

    fight_to_the_end()
    local won = finish("mate")
    signal("mate done", won and "won" or "lost")
    await("captain done")
end)

lead(function()
    form_team(LEVEL)

    open_team_chat()
    say("一起下矿")
    wait_text(CHAT, "一起下矿")
    signal("said")
    await("heard")
    wait_text(CHAT, "走吧！")
    tap("WorldChatView/Image/Btn_Close")

    tap("TeamView/Btn_Function")
    eventually("the team run", in_run, 60)
    expect(scene_mode(), "Server")
    await("mate in run")
    tap("BattleView/Bottom/Btn_Chat")
    wait("WorldChatView")
    send_emoji(7)
    wait_text("BattleView/Bottom/Btn_Chat/Image/Text", "captain:7")
    screenshot("team_run_chat.png")
    tap("WorldChatView/Image/Btn_Close")
    wait_gone("WorldChatView")
    screenshot("team_run_captain.png")

    local boss_seen = false
    local played, failure = pcall(explore, function() return shown(RESULT) end, function(room)
        for _, monster in ipairs(monsters()) do
            if not boss_seen and monster.room == room and monster.template == 1016 then
                boss_seen = true
                sleep(1.5)
                screenshot("team_run_boss.png")
            end
        end
    end)
    if not played and not shown(RESULT) then
        print("the captain stops exploring: " .. tostring(failure) .. "\n" .. situation())
    end
    fight_to_the_end()
    local won = finish("captain")
    local mate = await("mate done")
    expect(mate, won and "won" or "lost", "both see one result")
    signal("captain done")
end)
