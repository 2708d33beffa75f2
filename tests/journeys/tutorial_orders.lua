-- The tutorial's second town stretch in the orders that the town allows, each played to the end by
-- a newcomer of its own: the smith before the computer, on the keyboard (his screen must close as
-- it does outside the tutorial, and his step later gives way when the ore is spent); the computer
-- twice, a townsperson between two steps and the forge's other tabs, with the mouse. On the way,
-- the first town stretch follows the main line round the town, where a townsperson who has nothing
-- left to say before the screens open offers no talk, and a fast double press on a line that is
-- being typed leaves it on show.
require("dungeon")
require("worldmap")
require("tutorial")

local FORGE = "UpgradeView"
local FRAME = "GuideView/Img_Rectangle"
local RING = "GuideView/Img_Comm_Circle"
local INTERACT = "BattleView/Bottom_Right/Btn_Interact"

-- The main line's errands of the first town stretch: the smith, the merchant and the postbox,
-- each handed in by talking to them.
local function main_line_errands()
    take_task("趁手的家伙")
    take_task("金算盘的小店")
    offers_nothing("the merchant")
    take_task("一封家书")
    offers_nothing("the postbox")
end

-- A newcomer plays the tutorial dungeon, the first town stretch and the first run, and reads the
-- lines that follow it up to the computer's row.
local function up_to_the_second_stretch(name)
    enable_tutorial()
    sign_in(name)
    wait_dungeon("the tutorial dungeon", 30)
    play_tutorial_dungeon()
    double_tap_next_line(43)
    first_town_stretch(main_line_errands)
    run_from_the_gate()
    talk_until(56)
end

local function walk_to_merchant()
    walk_to(9.3, 7.5)
    walk_to(10.55, 7.7)
    walk_to(10.55, 8.1)
    wait(INTERACT)
end

-- The smith first, on the keyboard: at the computer's row his screen is the usual one. Both
-- upgrades that the newcomer can pay for are made, and Escape closes the screen. Then the
-- computer, and back at the smith his step cannot be paid for, so it gives way to the close.
local function forge_first()
    KEYS = true
    up_to_the_second_stretch("smithfirst")
    open_smith()
    assert(not shown(FRAME), "the forge marks a step that is not its own")
    upgrade_piece()
    choose_piece(2)
    upgrade_piece()
    expect(account():props(31001), 0, "the ore left after two upgrades")
    expect(guide_step(), 56, "the row after the upgrades at the computer's row")
    close_forge()
    wait_gone(FORGE)
    walk_to(12.2, 5.75)
    walk_to(9.0, 4.2)
    walk_to(9.3, 7.3)
    open_computer()
    mint_on_computer()
    talk_until(59)
    open_smith()
    expect(guide_step(), 61, "the row once the forge's step cannot be paid for")
    wait(RING)
    screenshot("tutorial_orders_unpaid.png")
    end_at_the_forge()
end

-- The computer twice, the merchant between the computer and the smith, and the forge's other tabs
-- before the upgrades.
companion("computer_twice", function()
    up_to_the_second_stretch("twicecomputer")
    open_computer()
    mint_on_computer()
    talk_until(59)
    open_computer()
    assert(not shown(FRAME), "the computer marks its button a second time")
    close_computer()
    wait_gone("ComputerView")
    walk_to_merchant()
    tap(INTERACT)
    wait("ShopUpgradeView")
    tap("ShopUpgradeView/Image/Btn_Hide")
    wait_gone("ShopUpgradeView")
    open_smith()
    for _, tab in ipairs({ "Tog_Inlay", "Tog_Compose", "Tog_Strengthen" }) do
        tap(FORGE .. "/Node_Contre/Tog_Side/" .. tab)
    end
    tap(FORGE .. "/Node_Contre/Btn_Close")
    assert(shown(FORGE), "the forge closed before its upgrades")
    upgrade_twice()
    end_at_the_forge()
end)

-- The order that the guide asks for, the computer and then the smith, is the tutorial journey's.
lead(forge_first)
