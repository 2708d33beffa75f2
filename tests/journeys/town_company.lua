-- Two players see each other arrive, walk and leave.
local function sighting(uid)
    for _, player in ipairs(players()) do
        if player.id == uid then return player end
    end
end

local function await_at(uid, x, z)
    eventually("the other player's walk", function()
        local seen = sighting(uid)
        return seen and math.abs(seen.position.x - x) + math.abs(seen.position.z - z) < 0.15
    end)
end

local function await_gone(uid)
    eventually("the other player to leave", function() return not sighting(uid) end)
end

companion("guest", function()
    local host = tonumber(await("host in"))
    login("guest")
    assert(sighting(host), "the host is not in the roster")
    signal("guest in", account():uid())
    walk_to(8.8, 3.7)
    await_at(host, 7.2, 3.7)
    signal("host seen")
    await_gone(host)
    signal("host gone")
    eventually("the host's return", function() return sighting(host) end)
    await("host back")
end)

lead(function()
    login("host")
    expect(#players(), 1)
    signal("host in", account():uid())
    local guest = tonumber(await("guest in"))
    await_at(guest, 8.8, 3.7)
    walk_to(7.2, 3.7)
    wait_text("BattleView", "guest")
    screenshot("town_company.png")
    await("host seen")

    GameMain.ReloginGame()
    await("host gone")
    login("host")
    await_at(guest, 8.8, 3.7)
    signal("host back")
    await_gone(guest)
    -- The view goes at the end of the frame that removed it, and its label with the next one.
    eventually("the guest's name to go", function() return not shows("BattleView", "guest") end)
end)
