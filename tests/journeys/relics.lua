-- A player draws relics, wears one, buys one and is refused a draw for lack of gold; all of it
-- is still there after logging in again.
local kRelics = "RelicView/Node_Contre"
local kDraw = kRelics .. "/Node_Draw"
local kPack = kRelics .. "/Node_Relic"
local kShards, kCommonCharm = 4212, 32001

-- The keeper talks to a player only once the main line is past its relic draw, which the local
-- server's tasks do not reach, so the journey opens her screen itself.
local function open_relics()
    GUIManager.ShowView("RelicView")
    wait(kRelics)
end

local function collect_award()
    wait("DialogPopView")
    screenshot("relics_award.png")
    confirm()
    wait_gone("DialogPopView")
end

login("collector")
for _ = 1, 3 do console("prop " .. kShards) end
console("prop " .. kCommonCharm)
expect(account():props(kCommonCharm), 10)
open_relics()
screenshot("relics_pack_empty.png")

-- Thirty shards buy a clover, while the pack holds none.
tap(kRelics .. "/Tog_Side/Tog_2")
local clover = cell(kRelics .. "/Node_Shop/ScrollView/List", "四叶草")
scroll(kRelics .. "/Node_Shop/ScrollView", -10)
tap(clover .. "/Btn_Get")
collect_award()
expect(account():props(kShards), 0)
expect(account():pack_relics(), 1)
screenshot("relics_shop.png")

-- The first common draw is free, then the ten charms pay for ten.
tap(kRelics .. "/Tog_Side/Tog_1")
wait_text(kDraw .. "/Btn_OneComm", "免费召唤1次")
tap(kDraw .. "/Btn_OneComm")
collect_award()
expect(account():pack_relics(), 2)
wait_text(kDraw .. "/Btn_OneComm", "10/1")
screenshot("relics_draw.png")
tap(kDraw .. "/Btn_TenComm")
collect_award()
expect(account():pack_relics(), 12)
expect(account():props(kCommonCharm), 0)

-- No free draw and no charm: gold pays, and without it nothing changes.
console("gold -100000")
wait_text(kDraw .. "/Btn_OneComm", "300")
tap(kDraw .. "/Btn_OneComm")
wait_tip("金币不足")
expect(account():pack_relics(), 12)
expect(account():gold(), 0)

-- Wear the best relic in slot 1.
tap(kRelics .. "/Tog_Side/Tog_0")
tap(kPack .. "/ScrollView/List/#1")
tap(kPack .. "/Img_WareBg/Img_Solt1")
eventually("the relic in its slot", function() return account():worn_relics() == 1 end)
expect(account():pack_relics(), 11)
screenshot("relics_worn.png")

-- A crystal takes the worn relic to level 2.
console("prop 30002")
tap(kRelics .. "/Tog_Side/Tog_0")
tap(kPack .. "/Btn_Upgrade")
wait("UpgradeWareRelicView")
tap("UpgradeWareRelicView/Img_Bg/Btn_PropBg1")
screenshot("relics_upgrade.png")
tap("UpgradeWareRelicView/Img_Bg/Btn_Upgrade")
wait_text("UpgradeWareRelicView/Img_Bg/Img_Current/Txt_Lv", "Lv.2")
expect(account():props(30002), 9)
tap("UpgradeWareRelicView/Img_Bg/Btn_Hide")
-- The relic screen redraws its slots when the pack tab is shown again.
tap(kRelics .. "/Tog_Side/Tog_2")
tap(kRelics .. "/Tog_Side/Tog_0")
wait_text(kPack .. "/Img_WareBg/Img_Solt1", "Lv.2")

-- Breaking down one pack relic gives shards back.
tap(kPack .. "/Btn_Decompose")
wait("DecomposeView")
tap("DecomposeView/Img_Bg/ScrollView/List/#1/Img_Bg")
screenshot("relics_decompose.png")
tap("DecomposeView/Img_Bg/Btn_Decompose")
collect_award()
expect(account():pack_relics(), 10)
assert(account():props(kShards) > 0, "no shards for the relic")
local shards = account():props(kShards)
tap("DecomposeView/Img_Bg/Btn_Hide")

-- The saved login takes the player straight back to the town.
restart_client()
wait_town()
expect(account():pack_relics(), 10)
expect(account():worn_relics(), 1)
expect(account():props(kShards), shards)
open_relics()
wait_text(kPack .. "/Img_WareBg/Img_Solt1", "Lv.2")
tap("RelicView/Node_Contre/Btn_Close")

-- The bag lists what the screens gave and took.
tap("BattleView/Top_Right/Btn_Pack")
wait("PackView")
tap("PackView/Image/Tog_Stuff")
wait_text("PackView/Image/ScrollView/List", "9")
screenshot("bag_materials.png")
tap("PackView/Image/Btn_Return")
wait_gone("PackView")
