-- The link is lost at each moment of the way from the login prompt into the town: the client
-- comes back, and the town is entered with the player standing in it.
login("arrival")
local cuts = 0
for frames = 1, 24 do
    GameMain.ReloginGame()
    wait("LoginView")
    tap("LoginView/Image/But_Login")
    for _ = 1, frames do frame() end
    if is_online() then
        cut_link()
        cuts = cuts + 1
    end
    wait_town()
    assert(#players() >= 1, "the town stands empty after a loss " .. frames .. " frames in")
    settle()
end
expect(account():name(), "arrival")
assert(cuts > 12, "the link was up on the way " .. cuts .. " times only")
