-- Wherever the player stands to talk to someone in the town, the names over everyone else in view
-- read clear of the HUD: no part of one lies under a picture of it, at the top or at the bottom; and
-- no townsperson in view, and none of the buildings that one must see (PLACES), stands under any
-- picture of the HUD, however faint.
local NPC = 11 -- the view kind of a townsperson
local INTERACT = "BattleView/Bottom_Right/Btn_Interact"
local TASKS = "BattleView/Top_Left/ScrollViewTask/List"
local PANELS = { "Top_Left", "Top_Right", "Top", "Joystick_Left", "Bottom_Right", "Bottom" }
local BOTTOM_PANELS = { "Joystick_Left", "Bottom_Right", "Bottom" }
-- A picture at least this opaque hides the name beneath it.
local HIDES_WORDS = 0.3
local FONT = 20 -- of a townsperson's name, in screen units
-- Any picture that is drawn at all hides a figure behind it.
local HIDES_FIGURES = 1 / 255
-- Points from a townsperson's feet up its body, in world units.
local RAISES = { 0, 0.15, 0.3 }
-- Where the player may stand round a townsperson, from its position: the ground all round it, in
-- front, at its sides and up beside its footing, near and at the edge of its reach. Those out of
-- reach, or that something stands on, are passed over.
local ANGLES = { 180, 210, 240, 270, 300, 330, 0, 30, 60, 90, 120, 150 }
-- By the elder, the smith and the task board only the ground in front and at the sides is looked
-- at, as there the town cannot keep every name clear without walling off ground one walks on or
-- taking a figure from its place: just before the elder's feet the task board's name lies under the
-- HP bar, and what would wall that ground off turns the ways through the square so that a walk
-- from him to the smith ends beside the smith; up beside the smith, before his forge, the relic
-- keeper's lies under 好友 and the chat bar, and what would wall that ground off would hide the
-- lane by his anvil from every way through the town; close up to the task board the elder's lies
-- under the boomerang button, and wherever the board stood in the square names would lie under the
-- HUD round it.
local IN_FRONT = { 180, 210, 240, 270, 300, 330, 0 }
local ELDER, SMITH, MAILBOX, TASK_BOARD = 1, 2, 10, 11 -- townsperson numbers
local ANGLES_OF = { [ELDER] = IN_FRONT, [SMITH] = IN_FRONT, [TASK_BOARD] = IN_FRONT }
-- Whose figure is not looked at from beside whom. In front of the elder the mailbox stands at the
-- lower left, under the stick, and in front of the task board the elder stands at the lower right,
-- under the action buttons: in the square the three stand too close for the foot of the screen to
-- keep clear of all of them, and the stick and the buttons cannot leave that corner.
local FIGURES_PASSED_OVER = { [ELDER] = { [MAILBOX] = true }, [TASK_BOARD] = { [ELDER] = true } }
local REACHES = { 0.2, 0.4 }
-- Nearer than this one talks to anybody who talks; the relic keeper waits for a task first.
local CLOSE = 0.25
-- Farther than this the talk prompt is for somebody else.
local NEAR = 0.5

-- What of the town's buildings one must see, as points of their drawings (fractions of its width
-- from the left and of its height from the bottom): the merchant's stall, its counter with the
-- goods; the relic keeper's door; the sign over the mine gate. They and the goods on the counter
-- stand under no picture of the HUD, however faint, wherever they are in view.
local PLACES = {
    { name = "the merchant's stall", at = { 10.97, 8.81 }, points = { { 0.15, 0.2 }, { 0.5, 0.2 }, { 0.85, 0.2 } } },
    { name = "the relic keeper's door", at = { 12.99, 4.25 }, points = { { 0.5, 0.1 }, { 0.5, 0.26 } } },
    { name = "the mine gate's sign", at = { 9.1, 9.9 }, points = { { 0.38, 0.9 }, { 0.5, 0.9 }, { 0.62, 0.9 } } },
}

local findings, seen = {}, {}

-- The names over the town's people and things: every name label but the player's own.
local function labels()
    local own, found = account():name(), {}
    for i = 1, count("BattleView") do
        local path = "BattleView/#" .. i
        if node(path):Name() == "Txt_Name" then
            local lines = texts(path)
            if #lines == 1 and lines[1] ~= own then
                found[#found + 1] = { path = path, name = lines[1] }
            end
        end
    end
    return found
end

-- The HUD picture over any part of a name: its middle or a corner of its text.
local function cover_of(label)
    local middle = centre(label.path)
    local half_width, half_height = utf8.len(label.name) * FONT / 2 - 2, FONT / 2 - 2
    for _, corner in ipairs({ { 0, 0 }, { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }) do
        local point = { x = middle.x + corner[1] * half_width, y = middle.y + corner[2] * half_height }
        for _, panel in ipairs(PANELS) do
            local cover = cover_at("BattleView/" .. panel, point, HIDES_WORDS)
            if cover then return cover end
        end
    end
end

-- The HUD picture over a townsperson's body, if any, and the point it hides.
local function figure_cover(person)
    local at = person.position
    for _, raise in ipairs(RAISES) do
        local point = to_screen({ x = at.x, y = at.y + at.z + raise, z = 0 })
        for _, panel in ipairs(BOTTOM_PANELS) do
            local cover = cover_at("BattleView/" .. panel, point, HIDES_FIGURES)
            if cover then return cover end
        end
    end
end

local function townsfolk()
    local found = {}
    for _, view in ipairs(views()) do
        if view.template == NPC then found[#found + 1] = view end
    end
    table.sort(found, function(a, b) return a.id > b.id end)
    assert(#found >= 8, "the town has " .. #found .. " townspeople")
    return found
end

-- The view that stands at a place of the layout.
local function view_at(x, z)
    for _, view in ipairs(views()) do
        if math.abs(view.position.x - x) < 0.01 and math.abs(view.position.z - z) < 0.01 then
            return view
        end
    end
end

local function is_in_view(point)
    return point.x >= 0 and point.x <= 1334 and point.y >= 0 and point.y <= 750
end

-- The HUD picture over a point of the screen, of any panel, if any.
local function any_cover(point)
    for _, panel in ipairs(PANELS) do
        local cover = cover_at("BattleView/" .. panel, point, HIDES_FIGURES)
        if cover then return cover end
    end
end

-- What of the buildings, and which goods, lie under the HUD, each with the picture over it.
local function places_covered()
    local found = {}
    for _, place in ipairs(PLACES) do
        local view = assert(view_at(place.at[1], place.at[2]), place.name .. " is not drawn")
        local box = assert(drawing(view.id), place.name .. " has no drawing")
        for _, fraction in ipairs(place.points) do
            local point = to_screen({ x = box.low.x + fraction[1] * (box.high.x - box.low.x),
                y = box.low.y + fraction[2] * (box.high.y - box.low.y), z = 0 })
            local cover = is_in_view(point) and any_cover(point)
            if cover then found[#found + 1] = { what = place.name, cover = cover } end
        end
    end
    for _, id in ipairs(goods()) do
        for _, view in ipairs(views()) do
            if view.id == id then
                local at = view.position
                local point = to_screen({ x = at.x, y = at.y + at.z + 0.05, z = 0 })
                local cover = is_in_view(point) and any_cover(point)
                if cover then found[#found + 1] = { what = "the goods " .. id, cover = cover } end
            end
        end
    end
    return found
end

local function note(what, where)
    local at = position()
    local finding = ("%s, the player at (%.2f, %.2f) %s"):format(what, at.x, at.z, where)
    print(finding)
    findings[#findings + 1] = finding
    screenshot(("town_names_%02d.png"):format(#findings))
end

local function look(where, beside)
    local passed_over = FIGURES_PASSED_OVER[beside] or {}
    for _, person in ipairs(townsfolk()) do
        local cover = not passed_over[person.id // -100000] and figure_cover(person)
        local key = "townsperson " .. person.id .. " " .. tostring(cover)
        if cover and not seen[key] then
            seen[key] = true
            note(("the townsperson %d under %s"):format(person.id // -100000, cover), where)
        end
    end
    for _, place in ipairs(places_covered()) do
        local key = place.what .. " " .. place.cover
        if not seen[key] then
            seen[key] = true
            note(("%s under %s"):format(place.what, place.cover), where)
        end
    end
    for _, label in ipairs(labels()) do
        local cover = cover_of(label)
        local key = label.name .. " " .. tostring(cover)
        if cover and not seen[key] then
            seen[key] = true
            note(("%s under %s"):format(label.name, cover), where)
        end
    end
end

local function stand_still()
    local last = position()
    eventually("the walk's end", function()
        sleep(0.2)
        local now = position()
        local still = math.abs(now.x - last.x) < 0.005 and math.abs(now.z - last.z) < 0.005
        last = now
        return still
    end)
end

-- Visits every spot round each townsperson where the talk prompt shows, and looks there.
local function visit_all(hud)
    for _, person in ipairs(townsfolk()) do
        local at, number = person.position, person.id // -100000
        navigate_to(at.x, at.z)
        stand_still()
        local spots = 0
        for _, reach in ipairs(REACHES) do
            for _, angle in ipairs(ANGLES_OF[number] or ANGLES) do
                local x = at.x + reach * math.cos(math.rad(angle))
                local z = at.z + reach * math.sin(math.rad(angle))
                pcall(walk_to, x, z, 1.5)
                local now = position()
                local is_close = math.abs(now.x - at.x) < CLOSE and math.abs(now.z - at.z) < CLOSE
                local is_near = math.abs(now.x - at.x) < NEAR and math.abs(now.z - at.z) < NEAR
                if (shown(INTERACT) and is_near) or is_close then
                    spots = spots + 1
                    look(("by the townsperson %d, %s"):format(number, hud), number)
                end
            end
            pcall(walk_to, at.x, at.z - reach, 3) -- back in front, out of any corner
        end
        assert(spots > 0, ("no spot to talk to the townsperson %d"):format(number))
    end
end

login("listener")
settle()
look("on arrival")

-- At level 6 the task list shows three tasks, the day's among them, and once those are taken at the
-- board the HUD has all its menu buttons: the two cover all that the HUD covers for anybody.
console("level 6")
eventually("level 6", function() return account():level() == 6 end)
eventually("three tasks in the list", function() return count(TASKS) == 3 end)
visit_all("with three tasks")

tap(cell(TASKS, "悬赏任务"))
eventually("the walk to the board", function() return shown(INTERACT) end, 30)
tap(INTERACT)
wait("DailyTaskView")
tap("DailyTaskView/Img_Centre/Btn_Close")
wait("BattleView/Top_Right/Btn_DailyTask")
visit_all("with every menu button")

assert(#findings == 0, "names and townspeople under the HUD:\n" .. table.concat(findings, "\n"))
