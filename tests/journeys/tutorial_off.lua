-- Without the tutorial switch a new player goes straight to the town, the tutorial done.
login("plainminer")
expect(game_state(), "GameMenu")
expect(account():guide_process(), 3, "the progress without the switch")
sleep(2)
assert(not shown("GuideView"), "the tutorial shows without the switch")
