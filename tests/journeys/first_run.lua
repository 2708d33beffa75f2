-- A newcomer plays the first stage with the keys, wins it, finds the stars and awards in the
-- town, also after logging in again, and opens the first star chest.
require("worldmap")
require("dungeon")

local RESULT = "GameOverView/Img_Bg/Node_Over"

login("firstrun")
local gold, level, exp = account():gold(), account():level(), account():exp()
open_world_map()
expect(chapter_stars(1), 0, "the chapter's stars")
start_stage(1, 1)
screenshot("first_room.png")
assert(shows("BattleView/Txt_Name", account():name()), "the own name label shows in the run")

local portal = find_portal()
use_object(portal)

wait(RESULT, 30)
wait_text(RESULT, "挑战成功")
screenshot("won.png")
return_to_town()
assert(account():gold() > gold, "no gold was awarded")
assert(account():level() > level or account():exp() > exp, "no experience was awarded")
expect(account():level(), 2, "the level after the first stage")
local awarded_gold, awarded_exp = account():gold(), account():exp()

GameMain.ReloginGame()
login("firstrun")
expect(account():gold(), awarded_gold, "the gold after logging in again")
expect(account():exp(), awarded_exp, "the experience after logging in again")
open_world_map()
expect(chapter_stars(1), 3, "the chapter's stars after logging in again")
screenshot("stars_kept.png")

-- Three stars open the chapter's first chest, whose award box lists the gold and what else it gave.
tap("SelectWorldView/Btn_World1")
tap("SelectWorldView/Img_Award/Btn_Box1")
local awards = award_box()
print("the first star chest's award box: " .. table.concat(awards, ", "))
expect(awards[1], "gold 200")
assert(#awards > 1, "the chest's prop is missing")
screenshot("star_chest.png")
confirm()
