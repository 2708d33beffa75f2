-- The early town entry screen, which no button opens, shown in the town as a script would show it:
-- it comes up over the town, and the town goes on around it.
local kTeamStart = "MainView/Btn_TeamStart"

login("visitor")
GUIManager.ShowView("MainView")
wait(kTeamStart)
tap(kTeamStart)
wait_text(kTeamStart .. "/Text", "开始匹配30s")
assert(not shown("LoadingView"), "the town's loading screen came back")
screenshot("town_entry_screen.png")

GUIManager.HideView("MainView")
wait_gone("MainView")
local start = position()
walk_to(start.x + 0.6, start.z)
assert(position().x > start.x + 0.5, "the player stood still behind the screen")
