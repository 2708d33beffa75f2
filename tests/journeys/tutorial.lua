-- A new player, with the tutorial switched on, plays it all: the seven rooms of the tutorial
-- dungeon, the portal home, the first town stretch and a run from the mine gate, the computer and
-- the smith, until the saved progress says it is done.
require("dungeon")
require("worldmap")
require("tutorial")

enable_tutorial()
sign_in("novice")
eventually("the tutorial dungeon", function()
    return game_state() == "GameBattle" and shown("BattleView") and not shown("LoadingGoView")
end, 30)
expect(account():guide_process(), 0, "the progress of a new player")

-- Row 1 scrolls a story up the screen, over a background that then fades.
wait("GuideView/Txt_Scroll")
sleep(1)
screenshot("tutorial_story.png")
wait_gone("GuideView/Img_BgScroll", 60)

-- 19901: the joystick and the jump button come with a highlight; a jump over the pit counts.
talk_until(4)
wait(JUMP)
screenshot("tutorial_jump.png")
jump_across(2.6, 3.2)
-- The landing counts the jump; so does coming into the next room beyond the mark.
if guide_step() >= 6 then talk_until(8) end
go_on(4)

-- 19902: the attack button, then the room's worms.
screenshot("tutorial_worms.png")
talk_until(9)
settle_in()
wait(ATTACK)
screenshot("tutorial_attack.png")
fight()
talk_until(13)
go_on(1)

-- 19903: the boomerang, thrown first, then the rest of the fight.
talk_until(14)
settle_in()
wait(BOOMERANG)
screenshot("tutorial_boomerang.png")
throw_boomerang()
fight()
talk_until(18)
go_on(3)

-- 19904: the box gives a bomb, and the bomb breaks the wall that bars the way on.
talk_until(19)
settle_in()
screenshot("tutorial_box.png")
break_object(BOX)
eventually("the bomb's row", function() return guide_step() >= 21 end)
talk_until(22)
wait(BOMB)
bomb_the_wall()
screenshot("tutorial_wall.png")
expect(guide_step(), 25, "the row after the wall")
talk_until(26)
go_on(3)

-- 19905: the gold rock, and the first coin picked up.
talk_until(27)
settle_in()
break_object(GOLD_ROCK)
pick_up_gold()
expect(guide_step(), 29, "the row after the gold")
talk_until(30)
go_on(2)

-- 19906: the relic, then the bag, which the head button opens.
talk_until(31)
settle_in()
pick_up_relic()
talk_until(36)
go_on(2)

-- 19907: the last lines, the arrows to the portal, and the portal home.
talk_until(43)
settle_in()
screenshot("tutorial_portal.png")
use_object(objects_in(here(), PORTAL)[1])
wait_town(30)

-- The town: the camera shows the way to the mine gate, then the first town stretch, saved as 1.
talk_until(44)
screenshot("tutorial_town.png")
talk_until(53)
screenshot("tutorial_arrows.png")

-- A run from the mine gate. Its portal, too, leaves the scene while the tutorial lasts; coming
-- back shows the next lines, and the second stretch is saved.
open_world_map()
start_stage(1, 1)
local portal_room = nil
explore(function(room)
    if #objects_in(room, PORTAL) > 0 then
        portal_room = room
        return true
    end
end)
assert(portal_room, "the run has no portal")
use_object(objects_in(portal_room, PORTAL)[1])
wait_town(30)
talk_until(57)

-- The computer, then the smith, whose two upgrades end the tutorial.
open_computer()
screenshot("tutorial_computer.png")
tap("ComputerView/Img_Bg/Btn_Close")
talk_until(59)
open_smith()
screenshot("tutorial_smith.png")
upgrade_twice()
screenshot("tutorial_smith_done.png")
tap("UpgradeView/Node_Contre/Btn_Close")
eventually("the end of the tutorial", function() return account():guide_process() == 3 end)
screenshot("tutorial_done.png")

-- The server has it too: a new login finds the tutorial done, and stays in the town.
settle()
GameMain.ReloginGame()
login("novice")
expect(account():guide_process(), 3, "the saved progress")
sleep(2)
assert(not shown("GuideView"), "the tutorial shows again")
