-- A new player walks to the mine gate, looks over the world map and a stage, and leaves again.
require("worldmap")

local kInteractButton = "BattleView/Bottom_Right/Btn_Interact"

login("explorer")
walk_to(9.1, 9.6)
wait(kInteractButton)
tap(kInteractButton)
wait("SelectWorldView")
screenshot("world_map.png")
assert(not shows("SelectWorldView/Btn_World1", "等级达到"), "the first chapter is closed")

choose_stage(1, 1)
assert(shown("GameOverView/Img_Bg/Image/Obj_Award"), "a new stage shows no awards")
screenshot("world_stage.png")
tap("GameOverView/Img_Bg/Btn_Close")
wait_gone("GameOverView")

tap("SelectWorldView/Img_Tog/Tog_Elite")
wait("SelectWorldView/Img_SelectPoint/Img_CountNum")
screenshot("world_elite.png")
tap("SelectWorldView/Btn_Return")
wait_gone("SelectWorldView")
assert(shown("BattleView"), "the town's HUD is gone")
