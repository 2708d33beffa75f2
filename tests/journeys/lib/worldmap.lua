-- Choosing a stage on the world map, which must be open.

local STRIP = "SelectWorldView/Img_SelectPoint/ScrollView/List"
local MAIN_BUTTON = "GameOverView/Img_Bg/Image/Img_BtnBg/Btn_Battle"

-- Walks up to the mine gate in the town and opens the world map there.
function open_world_map()
    walk_to(9.1, 9.65)
    tap("BattleView/Bottom_Right/Btn_Interact")
    wait("SelectWorldView")
end

-- The stars won in a chapter, as its button on the open world map counts them.
function chapter_stars(chapter)
    return tonumber(texts("SelectWorldView/Btn_World" .. chapter)[2]:match("^(%d+)/"))
end

-- Ends on the stage's information panel.
function choose_stage(chapter, index)
    wait("SelectWorldView")
    tap("SelectWorldView/Btn_World" .. chapter)
    tap(STRIP .. "/#" .. index)
    wait("GameOverView")
end

-- Ends in the dungeon, once the loading screen has gone.
function start_stage(chapter, index)
    choose_stage(chapter, index)
    tap(MAIN_BUTTON)
    wait_dungeon()
end

-- From a run's result.
function return_to_town()
    wait("GameOverView/Img_Bg/Node_Over")
    tap(MAIN_BUTTON)
    wait_town()
end
