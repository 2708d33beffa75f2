-- A new player has the smith raise two pieces, is refused a third for lack of gold, then inlays a
-- gem and composes three into one; all of it is still there after logging in again.
local kSmith = "UpgradeView/Node_Contre"
local kGrade = kSmith .. "/Centre/Img_BtnBg/Btn_Grade"
local kRuby1, kRuby2 = 20001, 20002

local function left(toggle) return kSmith .. "/Left/ScrollView/List/Tog_" .. toggle end

local kInteract = "BattleView/Bottom_Right/Btn_Interact"

local function open_smith()
    walk_to(12.2, 5.75)
    walk_to(12.55, 5.98)
    wait(kInteract)
    tap(kInteract)
    eventually("the smith's answer", function() return shown(kSmith) or shown("TalkView") end)
end

login("apprentice")
open_smith()
-- The smith has a request first; once it is taken, the forge opens.
if shown("TalkView") then
    while shown("TalkView") do
        tap("TalkView/Btn_Hide")
    end
    wait("DialogPopView")
    confirm()
    -- Taking it sends the player off towards the mine; a step of one's own ends that walk.
    key("s", 0.05)
    sleep(0.3)
    open_smith()
end
wait(kSmith)
screenshot("smith.png")

local melee = account():melee()
tap(kGrade)
wait_text(left(1), "Lv.2")
expect(account():equip_level(1), 2)
eventually("a stronger pickaxe", function() return account():melee() > melee end)

tap(left(2))
tap(kGrade)
wait_text(left(2), "Lv.2")
expect(account():gold(), 40)
expect(account():props(31001), 0)

-- Neither gold nor ore for the third: the server refuses, and nothing changes.
tap(left(3))
tap(kGrade)
wait_tip("金币不足")
expect(account():equip_level(3), 1)
expect(account():gold(), 40)

-- A ruby goes into the pickaxe, and three more make a second-level one.
console("prop " .. kRuby1)
console("gold 500")
tap(left(1))
tap(kSmith .. "/Tog_Side/Tog_Inlay")
tap(kSmith .. "/Inlay/Btn_Slot1")
tap(cell("UpgradeView/GemstoneView/Node/ScrollView/List", "一级红宝石"))
wait_text(kSmith .. "/Inlay/Btn_Slot1", "一级红宝石")
expect(account():props(kRuby1), 9)
screenshot("smith_inlay.png")

tap(kSmith .. "/Tog_Side/Tog_Compose")
tap(kSmith .. "/Compose/Btn_Add1")
tap(cell("UpgradeView/GemstoneView/Node/ScrollView/List", "一级红宝石"))
tap(kSmith .. "/Compose/Btn_Compse")
wait_tip("合成1颗二级红宝石成功!")
expect(account():props(kRuby2), 1)
eventually("three rubies fewer", function() return account():props(kRuby1) == 6 end)
screenshot("smith_compose.png")
tap(kSmith .. "/Btn_Close")

-- The profile shows the stronger pickaxe and the ruby in it.
tap("BattleView/Top_Left/Btn_HeadBg")
wait_text("PersonalInfoView/Node/Img_Info/Txt_Attack/Text", tostring(account():melee()))
assert(account():melee() > melee + 2, "the gem added nothing")
expect(text("PersonalInfoView/Node/Img_Info/Img_Equip1/Text"), "Lv.2")
tap("PersonalInfoView/Node/Btn_Close")

restart_client()
wait_town()
expect(account():equip_level(1), 2)
expect(account():equip_level(2), 2)
expect(account():props(kRuby2), 1)
expect(account():props(kRuby1), 6)
