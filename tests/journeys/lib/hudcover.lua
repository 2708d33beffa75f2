-- Watches, ten times a second, whether the HUD's fixed panels hide the fight: a monster of the
-- player's room whose body stays under a panel for long is a finding, and so is a chest under the
-- panels at the top. A chest in a lower corner comes into view as the player walks up to it.
-- Each room is photographed half a second after the player comes in, as room<n>.png, unless
-- photograph_rooms_from_now(false) said otherwise.

local PANELS = { "Top_Left", "Top_Right", "Top", "Bottom_Right", "Bottom", "Joystick_Left" }
local TOP_PANELS = { "Top_Left", "Top_Right", "Top" }
local LONGEST = 3.0 -- seconds of play that a thing may stay hidden
local RAISE = 0.15  -- from a thing's feet to the middle of its body, in world units
local EVERY = 0.1   -- seconds of game time between two looks
local HIDES = 1 / 255 -- a picture that lets the fight read through hides it all the same
local IDLE, MOVE, JUMP, ATTACK, DEAD, STUNNED, ROLL = 0, 1, 2, 3, 8, 9, 12

local findings = {}
local hidden_for = {} -- seconds of play that each thing has been hidden, by kind and id
local reported = {}

-- The HUD picture of those panels over the middle of a thing's body, if any.
function hud_over(position, panels)
    local point = to_screen({ x = position.x, y = position.y + position.z + RAISE, z = 0 })
    for _, panel in ipairs(panels or PANELS) do
        local path = cover_at("BattleView/" .. panel, point, HIDES)
        if path then return path, point end
    end
end

local function in_play()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
        and hero() ~= nil
end

-- While the player falls, is stunned or walks through a door, neither it nor the camera moves at
-- its will: that time is not counted.
local IN_CONTROL = { [IDLE] = true, [MOVE] = true, [JUMP] = true, [ATTACK] = true, [ROLL] = true }

local function watch_one(kind, thing, step, panels)
    local key = kind .. thing.id
    local path, point = hud_over(thing.position, panels)
    if not path then
        hidden_for[key] = nil
        return
    end
    hidden_for[key] = (hidden_for[key] or 0) + (IN_CONTROL[hero().state] and step or 0)
    if hidden_for[key] > LONGEST and not reported[key] then
        reported[key] = true
        local name = ("hidden-%s%d-%d.png"):format(kind, thing.template, thing.id)
        local finding = ("%s %d (%d) at (%.0f, %.0f) under %s for %.1f s, %s"):format(
            kind, thing.template, thing.id, point.x, point.y, path, LONGEST, name)
        print(finding)
        table.insert(findings, finding)
        screenshot(name)
    end
end

-- A stunned player taps the jump key until it is free, as the tip over its head asks; the scripted
-- fight does not.
local is_jumping = false
local function break_free()
    if hero().state == STUNNED or is_jumping then
        is_jumping = not is_jumping
        if is_jumping then key_down("space") else key_up("space") end
    end
end

local rooms, last_room, shot_due, is_photographing = 0, nil, nil, true
local function photograph_rooms(room, now)
    if room ~= last_room then
        last_room, shot_due = room, now + 0.5
    elseif shot_due and now >= shot_due and is_photographing then
        rooms, shot_due = rooms + 1, nil
        screenshot(("room%03d.png"):format(rooms))
    end
end

local function watch(step)
    if not in_play() then
        hidden_for, last_room = {}, nil
        return
    end
    break_free()
    local room, now = hero().room, game_time()
    photograph_rooms(room, now)
    for _, monster in ipairs(monsters()) do
        if monster.room == room and monster.state ~= DEAD then watch_one("monster", monster, step) end
    end
    for _, chest in ipairs(chests()) do
        if chest.room == room then watch_one("chest", chest, step, TOP_PANELS) end
    end
end

-- From now on the game is watched, every tenth of a second.
function watch_hud_cover()
    local raw_frame, last = frame, game_time()
    frame = function(patient)
        raw_frame(patient)
        local now = game_time()
        if now >= last + EVERY then
            watch(math.min(now - last, 2 * EVERY))
            last = now
        end
    end
end

-- Whether rooms are photographed from now on; they are at first.
function photograph_rooms_from_now(on)
    is_photographing = on
end

-- Fails with every finding so far.
function expect_fight_in_view()
    assert(#findings == 0, "hidden under the HUD:\n" .. table.concat(findings, "\n"))
end
