-- What many journeys do in the game.

function wait_town(seconds)
    eventually("the town", function()
        return game_state() == "GameMenu" and not shown("LoadingView")
    end, seconds)
end

-- Once the dungeon is on show and its loading screen has gone.
function wait_dungeon(what, seconds)
    eventually(what or "the dungeon", function()
        return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
    end, seconds)
end

function enter_account(name)
    wait("LoginView")
    enter("LoginView/Image/Inpu_Account", name)
    tap("LoginView/Image/But_Login")
end

function enter_name(name)
    wait("CreateNameView")
    enter("CreateNameView/Img_Bg/InputField", name)
    tap("CreateNameView/Img_Bg/Btn_Sure")
    wait("SelectRoleView")
end

-- Logs in at the prompt, and gives a new account a role of the same name.
function sign_in(name)
    enter_account(name)
    eventually("the game data", function() return account() or shown("CreateNameView") end)
    if not account() then
        enter_name(name)
        tap("SelectRoleView/Node/Btn_Go")
    end
end

function login(name)
    sign_in(name)
    wait_town()
end

-- Returns once the server has dealt with everything sent so far, and its answers have arrived.
function settle()
    for _ = 1, 2 do -- the first answer may be to a ping of the game's own
        driver.ping()
        eventually("the server", driver.is_ping_back)
    end
end

function console(command)
    driver.send_command(command)
    settle()
end

function wait_tip(part, seconds)
    wait_text("FloatPopView", part, seconds)
end

local function answer_dialog(button)
    wait("DialogPopView")
    tap("DialogPopView/Img_Bg/" .. button)
end

-- The awards that the dialog on show lists, each as its icon and amount ("gold 200"), first
-- slot first. A box that lists nothing fails.
function award_box()
    local block = "DialogPopView/Img_Bg/Node/Obj_Award"
    wait("DialogPopView")
    assert(shown(block), "the award box shows no award")
    local awards = {}
    for i = 1, 10 do
        local slot = block .. "/Img_Award" .. i
        if shown(slot) then
            awards[#awards + 1] = sprite(slot .. "/Image") .. " " .. text(slot .. "/Text")
        end
    end
    assert(#awards > 0, "the award box's slots are all empty")
    return awards
end

function confirm() answer_dialog("Btn_Sure") end
function cancel() answer_dialog("Btn_Cancel") end

-- Steers with the keys, straight or slantwise, until the player is at a point in plain sight. A
-- walk that does not get there in time lets go of the keys before it fails.
function walk_to(x, z, seconds)
    local function is_off(name, gap)
        if gap > 0.03 then key_down(name) else key_up(name) end
        return gap > 0.03
    end
    local ok, failure = pcall(eventually, string.format("the walk to (%g, %g)", x, z), function()
        local at = position()
        local right, left = is_off("d", x - at.x), is_off("a", at.x - x)
        local up, down = is_off("w", z - at.z), is_off("s", at.z - z)
        return not (right or left or up or down)
    end, seconds)
    if not ok then
        for _, name in ipairs({ "w", "a", "s", "d" }) do key_up(name) end
        error(failure, 2)
    end
    sleep(0.1)
end
