-- The steps of a journey that know nothing of the game: waiting, input, and further clients.

local USUAL_WAIT = 20
local COMPANION_WAIT = 300

-- Waiting

function sleep(seconds)
    local due = game_time() + seconds
    repeat frame() until game_time() >= due
end

-- Runs frames until the condition gives a value, and returns that. The seconds must pass both in
-- the game and on the wall before it gives up, as the server and other clients live by the wall.
function eventually(what, condition, seconds)
    seconds = seconds or USUAL_WAIT
    local game_due, wall_due = game_time() + seconds, wall_time() + seconds
    while true do
        local result = condition()
        if result then return result end
        local overdue = game_time() > game_due
        if overdue and wall_time() > wall_due then error("waited in vain for " .. what, 2) end
        frame(overdue)
    end
end

-- Until it is on the screen: in a window a view that opens is held until its art is ready.
function wait(path, seconds)
    eventually(path, function() return shown(path) and not held(path) end, seconds)
end

function wait_gone(path, seconds)
    eventually(path .. " to go", function() return not shown(path) end, seconds)
end

-- Whether the widget is shown, and some text on or below it contains `part`.
function shows(path, part)
    for _, line in ipairs(shown(path) and texts(path) or {}) do
        if line:find(part, 1, true) then return true end
    end
    return false
end

function wait_text(path, part, seconds)
    eventually(('"%s" in %s'):format(part, path), function() return shows(path, part) end, seconds)
end

-- The path of the list's first cell that shows `part`, once there is one.
function cell(list, part, seconds)
    return eventually(('a cell "%s" in %s'):format(part, list), function()
        for i = 1, shown(list) and count(list) or 0 do
            local path = list .. "/#" .. i
            if shows(path, part) then return path end
        end
    end, seconds)
end

function expect(actual, expected, what)
    if actual ~= expected then
        error(("%s is %s, not %s"):format(what or "the value", actual, expected), 2)
    end
end

-- Input

function tap_at(point, seconds)
    pointer_down(point)
    sleep(seconds or 0)
    pointer_up(point)
    frame()
end

function tap(path, seconds)
    frame() -- lays out what the last step has changed
    tap_at(aim(path), seconds)
end

-- Taps the widget if it is still shown once the last step's changes are laid out: a frame can
-- hide it (a tutorial line covering the battle buttons, say). In a window it may be held until
-- its art is ready, and is tapped then.
function tap_if_shown(path, seconds)
    frame()
    if not shown(path) then return end
    wait(path)
    tap_at(aim(path), seconds)
end

-- Presses a widget or a point, moves by `offset`, stays there for so many seconds, and lets go.
function drag(from, offset, seconds)
    local MOVES = 6
    frame()
    local start = type(from) == "string" and aim(from) or from
    local point = start
    pointer_down(start)
    for i = 1, MOVES do
        frame()
        point = {x = start.x + offset.x * i / MOVES, y = start.y + offset.y * i / MOVES}
        pointer_move(point)
    end
    sleep(seconds or 0)
    pointer_up(point)
    frame()
end

-- Turns the mouse wheel over a widget; negative notches scroll down.
function scroll(path, notches)
    pointer_move(centre(path))
    wheel(notches)
    sleep(0.5)
end

-- "w+d" holds both.
function key(names, seconds)
    for name in names:gmatch("[^+]+") do key_down(name) end
    sleep(seconds or 0)
    for name in names:gmatch("[^+]+") do key_up(name) end
    frame()
end

-- Replaces the text of an input field, which keeps the keyboard.
function enter(path, content)
    tap(path)
    key("control+a")
    key("backspace")
    type_text(content)
    frame()
end

-- Further clients

local companions = {}

-- Has another process run `body` with a client of its own. That process reads the same file, so
-- declare companions first; the rest of the journey goes into `lead`.
function companion(name, body)
    companions[name] = body
    if driver.companion == "" then driver.start_companion(name) end
end

function lead(body)
    companions[""] = body
end

local function signal_file(name)
    return driver.folder .. "/signal-" .. name
end

function signal(name, value)
    local draft = assert(io.open(signal_file(name) .. "~", "w"))
    draft:write(tostring(value or ""))
    draft:close()
    assert(os.rename(signal_file(name) .. "~", signal_file(name)))
end

-- The value of a signal that another client has given, as text; nil while it has not.
function signalled(name)
    local file <close> = io.open(signal_file(name))
    return file and file:read("a")
end

-- Goes on in real time until another client has given that signal, and returns its value as text.
function await(name, seconds)
    local due = wall_time() + (seconds or COMPANION_WAIT)
    while wall_time() < due do
        local value = signalled(name)
        if value then return value end
        frame(true)
    end
    error("waited in vain for the signal " .. name, 2)
end

-- The driver calls this after the journey's file.
function finish()
    local part = companions[driver.companion]
    if part then part() end
    local due = wall_time() + COMPANION_WAIT
    while driver.has_companions() do
        assert(wall_time() < due, "a companion never finished")
        frame(true)
    end
end
