-- One life of a player that scripts/kill-test.py kills at a random moment. It first checks that
-- what the last life saw acknowledged is still there, then changes settings and earns gold and
-- crystals until it is killed, writing down each change once it is acknowledged.
local LEDGER = assert(os.getenv("LODESTEP_KILL_LEDGER"), "LODESTEP_KILL_LEDGER names the ledger")
local LIFE = tonumber(os.getenv("LODESTEP_KILL_LIFE") or "") or 1
local NAME = "survivor"
local GOLD_STEP, CRYSTAL_STEP = 7, 3

local function read_ledger()
    local entries = {}
    local file <close> = io.open(LEDGER)
    if file then
        for key, value in file:read("a"):gmatch("(%w+)=(%-?%d+)") do
            entries[key] = tonumber(value)
        end
    end
    return entries
end

local ledger = read_ledger()

local function write_ledger()
    local lines = {}
    for key, value in pairs(ledger) do table.insert(lines, key .. "=" .. value) end
    local draft = assert(io.open(LEDGER .. "~", "w"))
    draft:write(table.concat(lines, "\n"), "\n")
    draft:close()
    assert(os.rename(LEDGER .. "~", LEDGER))
end

-- A value that was being changed when the last life ended may hold either its old or new value.
local function expect_kept(what, now)
    local done, next_value = ledger[what], ledger[what .. "Next"]
    if done == nil then return end
    assert(now == done or now == next_value,
           ("%s is %s after life %d, but %s was acknowledged"):format(what, now, LIFE - 1, done))
end

-- The settings, as the game's own screens change them.
local SETTINGS = {
    music = { PlayerPrefsManager.GetMusic, PlayerPrefsManager.SetMusic, 0, 100 },
    sound = { PlayerPrefsManager.GetSound, PlayerPrefsManager.SetSound, 0, 100 },
    quality = { PlayerPrefsManager.GetQualityLevel, PlayerPrefsManager.SetQualityLevel, 1, 3 },
}

-- A life killed after its account was made but before its role was finds the role's prompt.
eventually("the town, the login or the role's prompt", function()
    return (game_state() == "GameMenu" and not shown("LoadingView")) or shown("LoginView") or
        shown("CreateNameView")
end, 60)
if shown("CreateNameView") then
    enter_name(NAME)
    tap("SelectRoleView/Node/Btn_Go")
    wait_town()
elseif not account() then
    login(NAME)
end
settle()

expect_kept("gold", account():gold())
expect_kept("crystal", account():diamonds())
for name, setting in pairs(SETTINGS) do expect_kept(name, setting[1]()) end
for name, setting in pairs(SETTINGS) do
    ledger[name], ledger[name .. "Next"] = setting[1](), nil
end
ledger.gold, ledger.goldNext = account():gold(), nil
ledger.crystal, ledger.crystalNext = account():diamonds(), nil
ledger.verified, ledger.steps = LIFE, 0
write_ledger()

-- Asks the server for more, and notes it once the new total has come back.
local function earn(what, command, step, total)
    ledger[what .. "Next"] = total() + step
    write_ledger()
    console(("%s %d"):format(command, step))
    eventually("the new " .. what, function() return total() == ledger[what .. "Next"] end)
    ledger[what], ledger.steps = total(), ledger.steps + 1
    write_ledger()
end

local NAMES = { "music", "sound", "quality" }
math.randomseed(LIFE)
while true do
    local pick = math.random(5)
    if pick == 1 then
        earn("gold", "gold", GOLD_STEP, function() return account():gold() end)
    elseif pick == 2 then
        earn("crystal", "crystal", CRYSTAL_STEP, function() return account():diamonds() end)
    else
        local name = NAMES[pick - 2]
        local setting = SETTINGS[name]
        local value = math.random(setting[3], setting[4])
        ledger[name .. "Next"] = value
        write_ledger()
        setting[2](value)
        ledger[name], ledger.steps = value, ledger.steps + 1
        write_ledger()
    end
    sleep(math.random() * 0.2)
end
