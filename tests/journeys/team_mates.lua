-- Two players in a chieftain run see each other's names over their miners, are brought into the
-- first fight room on its floor, clear of its doors, and the one whose client is closed in the
-- middle of the run is taken out of the other's.
require("dungeon")
require("social")

local LEVEL = 8
local SIDES = { [1] = { 0, 1 }, [2] = { 0, -1 }, [3] = { -1, 0 }, [4] = { 1, 0 } }
local BARS = 0.25 -- how far inside the room a miner stands from a door's bars at least

local function in_run()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end

-- The names over the figures of the run, but the own.
local function names_over_others()
    local own, found = account():name(), {}
    for i = 1, count("BattleView") do
        local path = "BattleView/#" .. i
        if node(path):Name() == "Txt_Name" then
            local lines = texts(path)
            if #lines == 1 and lines[1] ~= own then found[lines[1]] = true end
        end
    end
    return found
end

local function expect_name_over(mate)
    eventually("the name " .. mate .. " over its miner", function()
        return names_over_others()[mate]
    end, 10)
end

-- On the room's floor, and inside every door of the room by more than its frame.
local function expect_clear_of_doors(who)
    local at, room = position(), here()
    local where = ("%s at %.2f,%.2f"):format(who, at.x, at.z)
    expect(ground(at.x, at.z), 0, "the ground under " .. where)
    for _, door in ipairs(doors_out(room)) do
        local outward = SIDES[side_of(door)]
        local inside = -((at.x - door.position.x) * outward[1] + (at.z - door.position.z) * outward[2])
        assert(inside >= BARS, ("%s, %.2f inside the door at %.2f,%.2f\n%s"):format(where, inside,
            door.position.x, door.position.z, room_picture()))
    end
end

-- The first room beyond the start that has monsters in it.
local function first_fight(start)
    return here() ~= start and #living_monsters(here()) > 0
end

companion("mate", function()
    join_team(LEVEL)

    eventually("the team run", in_run, 60)
    eventually("the captain in the run", function() return #players() >= 2 end)
    expect_name_over("captain")
    screenshot("team_mates_names_mate.png")
    local start = here()
    signal("mate in run")

    eventually("the first fight", function() return first_fight(start) end, 120)
    settle()
    expect_clear_of_doors("the mate")
    screenshot("team_mates_entry_mate.png")
    signal("mate entered", account():uid())
    -- Its client is closed here, in the middle of the fight.
    await("looked")
end)

lead(function()
    form_team(LEVEL)
    tap("TeamView/Btn_Function")
    eventually("the team run", in_run, 60)
    await("mate in run")
    expect_name_over("mate")
    screenshot("team_mates_names_captain.png")

    local start = here()
    for _, door in ipairs(doors_out(start)) do
        if door.state == 0 then
            go_through(side_of(door))
            break
        end
    end
    eventually("the first fight", function() return first_fight(start) end, 30)
    settle()
    expect_clear_of_doors("the captain")
    screenshot("team_mates_entry_captain.png")

    local mate = tonumber(await("mate entered"))
    signal("looked")
    eventually("the mate's figure and name to go", function()
        for _, player in ipairs(players()) do
            if player.id == mate then return false end
        end
        return not names_over_others()["mate"]
    end, 20)
    screenshot("team_mates_left.png")
end)
