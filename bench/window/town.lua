-- Launches into the town with the saved account, stands there, and opens the town's screens.
require("measuring")
require("worldmap")

wait_town(5)
-- The town's interface may still be held back until its art is ready.
wait("BattleView")
report("launch", ("seconds=%.3f"):format(measure.since_launch()),
    ("peak_mb=%.1f"):format(measure.peak_mb()))

measure.restart()
sleep(5)
report_span("town")

-- Each screen opens and closes twice: the first time may load what it shows.
local SCREENS = {
    { "BattleView/Top_Right/Btn_Pack", "PackView" },
    { "BattleView/Top_Right/Btn_DailyTask", "DailyTaskView" },
    { "BattleView/Top_Left/Btn_HeadBg", "PersonalInfoView" },
    { "BattleView/Bottom/Btn_Friend", "FriendView" },
    { "BattleView/Bottom/Btn_Chat", "WorldChatView" },
}
-- The longest frame of all, and each screen's own when it first opens and when it opens again,
-- with the seconds from the tap until the screen is on show: one that lacks art or glyphs is
-- held back until the workers have made them.
local longest_own, slow = 0, 0
for turn = 1, 2 do
    for _, screen in ipairs(SCREENS) do
        -- Some buttons show only from a certain level on.
        if shown(screen[1]) then
            measure.restart()
            tap(screen[1])
            wait(screen[2])
            local shown_after = measure.seconds()
            sleep(1)
            key("escape")
            wait_gone(screen[2])
            sleep(0.5)
            report_span(("%s_%d"):format(screen[2], turn), ("shown_s=%.3f"):format(shown_after))
            longest_own = math.max(longest_own, measure.longest_own_ms())
            slow = slow + measure.slow_frames()
        end
    end
end
-- The world map opens at the mine gate.
walk_to(9.1, 9.65)
for turn = 1, 2 do
    measure.restart()
    tap("BattleView/Bottom_Right/Btn_Interact")
    wait("SelectWorldView")
    local shown_after = measure.seconds()
    sleep(1)
    tap("SelectWorldView/Btn_Return")
    wait_gone("SelectWorldView")
    sleep(0.5)
    report_span(("SelectWorldView_%d"):format(turn), ("shown_s=%.3f"):format(shown_after))
    longest_own = math.max(longest_own, measure.longest_own_ms())
    slow = slow + measure.slow_frames()
end
report("screens", ("longest_own_ms=%.2f"):format(longest_own), ("own_over_16ms=%d"):format(slow),
    ("peak_mb=%.1f"):format(measure.peak_mb()))
