-- The profile shows the player's numbers; the volumes, the joystick mode and a swapped button
-- layout are kept over a restart and apply to the HUD.
local kSet = "PersonalInfoView/Node/Img_Set"
local kBomb = "BattleView/Bottom_Right/Btn_AttackBomb"

local function open_profile()
    tap("BattleView/Top_Left/Btn_HeadBg")
    wait("PersonalInfoView")
end

login("tuner")
open_profile()
wait_text("PersonalInfoView/Node/Img_Info/Txt_Attack/Text", tostring(account():melee()))
screenshot("profile.png")

tap("PersonalInfoView/Node/Tog_Set")
wait(kSet)
drag(kSet .. "/Slider_MusicBg/Travel/Handle", {x = -100, y = 0}, 0.3)
local music = PlayerPrefsManager.GetMusic()
assert(music < 50, "the music slider did not move")
expect(PlayerPrefsManager.GetDynamicJoystick(), false)
tap(kSet .. "/Tog_JoyStatic")
expect(PlayerPrefsManager.GetDynamicJoystick(), true)
screenshot("profile_settings.png")

local bomb_before = centre(kBomb)
tap(kSet .. "/Btn_CustomBtn")
wait("CustomButtonView")
assert(not shown(kBomb), "the HUD kept its buttons under the editor")
tap("CustomButtonView/Bottom_Right/Btn_Jump")
tap("CustomButtonView/Bottom_Right/Btn_AttackBomb")
tap("CustomButtonView/Btn_Save")
screenshot("custom_buttons.png")
tap("CustomButtonView/Btn_Return")
wait_gone("CustomButtonView")
wait(kBomb)
local bomb_after = centre(kBomb)
assert(bomb_after.x < bomb_before.x - 50, "the bomb did not move to the jump's place")

restart_client()
wait_town()
expect(PlayerPrefsManager.GetMusic(), music)
expect(PlayerPrefsManager.GetDynamicJoystick(), true)
local moved = centre(kBomb)
assert(math.abs(moved.x - bomb_after.x) < 1 and math.abs(moved.y - bomb_after.y) < 1,
       "the layout was not applied after the restart")

-- The console answers a command that it does not carry out: the local server says so in the world
-- channel, to this player alone.
open_profile()
tap("PersonalInfoView/Btn_GM")
wait("PersonalInfoView/GM")
enter("PersonalInfoView/GM/InputField", "fly10")
tap("PersonalInfoView/GM/Btn_Send")
settle()
tap("PersonalInfoView/GM/Btn_Close")
tap("PersonalInfoView/Node/Btn_Close")
wait_gone("PersonalInfoView")
wait_text("BattleView/Bottom/Btn_Chat/Image/Text", "控制台:没有“fly10”这个命令")
-- In the channel the line is no player's: no head, no level, and no card to open.
tap("BattleView/Bottom/Btn_Chat")
local line = cell("WorldChatView/Image/ScrollView/List", "没有“fly10”这个命令")
assert(shows(line .. "/Txt_Name", "控制台") and not shows(line .. "/Txt_Name", "Lv."),
       "the console's line shows a level")
assert(not shown(line .. "/Img_Head"), "the console's line shows a player's head")
screenshot("console_answer.png")
