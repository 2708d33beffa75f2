-- The whole tutorial on the keyboard: Return reads each line, Space, J, K and R do what the
-- fight's buttons do, F talks, Return answers the smith's dialog, starts and ends the first run,
-- mints on the computer and upgrades at the forge, where S chooses the piece, and Escape closes
-- the computer and the forge, which wait for their steps as their close buttons do. Only the
-- buttons that have no key are tapped.
require("dungeon")
require("worldmap")
require("tutorial")

KEYS = true

enable_tutorial()
sign_in("typist")
wait_dungeon("the tutorial dungeon", 30)

play_tutorial_dungeon()
first_town_stretch()
run_from_the_gate()
second_town_stretch()
expect(account():guide_process(), 3, "the progress at the end")
