-- A player leaves a run, and the link is lost before the result arrives: once the client is back,
-- the result is there, and leads to the town.
require("worldmap")
require("dungeon")

local RESULT = "GameOverView/Img_Bg/Node_Over"

login("leaver")
for frames = 0, 6, 2 do
    open_world_map()
    start_stage(1, 1)
    tap("BattleView/Top_Left/Btn_Return")
    confirm()
    for _ = 1, frames do frame() end
    if is_online() then
        cut_link()
        -- The client meets the cut only in its next frame, and is online until then.
        eventually("the loss", function() return not is_online() end)
    end
    eventually("the reconnection", is_online)
    wait(RESULT, 30)
    wait_text(RESULT, "挑战失败")
    return_to_town()
end
