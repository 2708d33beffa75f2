-- Launches into the town with the saved account and prints each frame until the town's interface
-- is on show (shown, and no longer held back for its art, as town.lua waits for it): the seconds
-- since the process started, its own time (less the driver's showing it), its wall time, the peak
-- resident memory in it, and the game state. Run it as bench/window/measure.sh runs town.lua, to
-- see where a launch goes.
require("measuring")
local lines = {}
measure.restart()
while not (shown("BattleView") and not held("BattleView")) and #lines < 400 do
    lines[#lines + 1] = ("frame %d at=%.3f own_ms=%.2f wall_ms=%.2f peak_mb=%.1f state=%s%s"):format(
        #lines + 1, measure.since_launch(), measure.longest_own_ms(), measure.longest_ms(),
        measure.peak_mb(), game_state(), shown("BattleView") and " (interface held)" or "")
    measure.restart()
    frame()
end
lines[#lines + 1] = ("frame %d at=%.3f own_ms=%.2f wall_ms=%.2f peak_mb=%.1f state=%s"):format(
    #lines + 1, measure.since_launch(), measure.longest_own_ms(), measure.longest_ms(),
    measure.peak_mb(), game_state())
for _, line in ipairs(lines) do
    print(line)
end
report("launch", ("seconds=%.3f"):format(measure.since_launch()))
