-- A player leaves one run half-way and loses another: neither gives stars or awards.
require("worldmap")
require("dungeon")

local RESULT = "GameOverView/Img_Bg/Node_Over"

login("quitter")
local gold = account():gold()

open_world_map()
start_stage(1, 1)
tap("BattleView/Top_Left/Btn_Return")
confirm()
wait(RESULT, 30)
screenshot("quit.png")
return_to_town()
expect(account():gold(), gold, "the gold after leaving a run")

-- Standing among the worms without striking back.
open_world_map()
start_stage(1, 1)
local start = here()
for _, door in ipairs(doors_out(start)) do
    go_through(side_of(door))
    break
end
-- What the player carries goes home, won or lost: only a win adds the stage's awards.
local GOLD = "BattleView/Top_Right/Img_MoneyBg/Img_Gold/Text"
local fell, carried = false, gold
eventually("the run to be lost", function()
    for _, line in ipairs(texts("BattleView/Top_Left")) do
        fell = fell or line:match("^0/%d+$") ~= nil
    end
    if shown(GOLD) then carried = tonumber(text(GOLD)) or carried end
    return shown(RESULT)
end, 240)
assert(fell, "the run ended with the player's health left")
screenshot("lost.png")
return_to_town()
expect(account():gold(), carried, "the gold after losing a run")
open_world_map()
expect(chapter_stars(1), 0, "the chapter's stars")
