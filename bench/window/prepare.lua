-- Makes the saved account that the other journeys launch into, and opens the mine's boss stage.
require("worldmap")
require("dungeon")

login("miner")
-- Strong enough for the boss, so that its room is measured while the fight goes on.
console("level 5")
for stage = 1, 2 do
    repeat until win_stage(1, stage)
end
assert(not is_locked(1, 3), "the boss stage is still locked")
