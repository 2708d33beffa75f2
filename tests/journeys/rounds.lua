-- Round after round of town, run, town: once the first rounds have filled the caches, the live
-- objects, nodes, timers, listeners and the heap stay level. The town's clouds, which come and go
-- with the time spent there, and the shelf of loaded templates are left out of the objects.
--     LODESTEP_ROUNDS=50 lodestep-drive --serve --fast rounds.lua
require("worldmap")
require("dungeon")

local ROUNDS = tonumber(os.getenv("LODESTEP_ROUNDS") or "") or 6
local WARM_UP = 3
-- The heap may grow a little for reasons of its own, such as a fuller log or chat.
local HEAP_SLACK = 512 * 1024
local COUNTS = { "objects", "nodes", "timers", "listeners" }
-- A cloud hears of the town being shown and hidden.
local LISTENERS_A_CLOUD = 2

local function round_trip()
    open_world_map()
    start_stage(1, 1)
    -- Into the first fight, so that monsters, blows and drops come and go.
    local start = here()
    go_through(side_of(doors_out(start)[1]))
    clear_room()
    tap("BattleView/Top_Left/Btn_Return")
    confirm()
    return_to_town()
    settle()
    sleep(3) -- what the run left is destroyed at the end of a frame, and the tips fade
end

local function take(round)
    local now = census()
    local figures = { heap = now.heap, objects = now.objects - now.sky - now.shelf,
                      nodes = now.nodes, timers = now.timers,
                      listeners = now.listeners - LISTENERS_A_CLOUD * now.clouds }
    print(("round %2d: heap %.2f MB, resident %.1f MB, objects %d (and %d in %d clouds, %d on the "
           .. "shelf), nodes %d, timers %d, listeners %d")
        :format(round, now.heap / 1048576, now.resident_kb / 1024, figures.objects, now.sky,
                now.clouds, now.shelf, now.nodes, now.timers, now.listeners))
    return figures
end

local function count_paths()
    local counted = {}
    for _, path in ipairs(node_paths()) do counted[path] = (counted[path] or 0) + 1 end
    return counted
end

local function describe_new_nodes(before)
    local lines = {}
    for path, number in pairs(count_paths()) do
        if number > (before[path] or 0) then
            table.insert(lines, ("%s (%d more)"):format(path, number - (before[path] or 0)))
        end
    end
    table.sort(lines)
    return table.concat(lines, "\n  ")
end

login("rounder")
local highest = {}
local warm, warm_paths = nil, nil
for round = 1, ROUNDS do
    round_trip()
    local figures = take(round)
    if round <= WARM_UP then
        for _, name in ipairs(COUNTS) do
            highest[name] = math.max(highest[name] or 0, figures[name])
        end
        warm, warm_paths = figures, count_paths()
    else
        for _, name in ipairs(COUNTS) do
            if figures[name] > highest[name] then
                error(("after round %d there are %d %s, %d at most in the first %d; "
                       .. "new nodes:\n  %s")
                    :format(round, figures[name], name, highest[name], WARM_UP,
                            describe_new_nodes(warm_paths)), 0)
            end
        end
        local growth = figures.heap - warm.heap
        assert(growth <= HEAP_SLACK,
               ("the heap grew by %d bytes after the first %d rounds"):format(growth, WARM_UP))
    end
end
