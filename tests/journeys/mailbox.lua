-- A new player finds the welcome mail at the postbox, takes what it holds and deletes it.
local kInteract = "BattleView/Bottom_Right/Btn_Interact"
local kNode = "MailView/Img_Right/Img_Bg/Node"

login("reader")
walk_to(7.5, 3.95)
wait(kInteract)
tap(kInteract)
wait("MailView")
wait_text(kNode .. "/Txt_Title", "欢迎来到矿镇")
expect(text(kNode .. "/Txt_From"), "老矿长")
wait(kNode .. "/Btn_Get/Txt_Get")
expect(count(kNode .. "/Txt_Reward/Reward_Bg"), 4)
screenshot("mailbox_welcome.png")

local gold, bombs, shards = account():gold(), account():bombs(), account():props(4212)
tap(kNode .. "/Btn_Get")
wait_text("DialogPopView", "领取奖励")
-- The award box shows gold and experience only: the gold is there.
local awards = award_box()
print("the welcome award box: " .. table.concat(awards, ", "))
expect(awards[1]:match("%d+$"), "200")
screenshot("mailbox_award.png")
confirm()
eventually("the attachments", function()
    return account():gold() == gold + 200 and account():bombs() == bombs + 3 and
        account():props(4212) == shards + 5
end)
wait(kNode .. "/Btn_Get/Txt_Delete")
assert(not shown("MailView/Img_Left/ScrollView/Grid/#1/Img_Reward"), "the parcel mark stayed")

tap(kNode .. "/Btn_Get")
wait("MailView/Img_Left/Txt_NoMail")
assert(not shown(kNode), "the deleted mail stayed open")
screenshot("mailbox_empty.png")
tap("MailView/Img_Right/Btn_Return")
wait_gone("MailView")

-- The box stays empty after logging in again.
GameMain.ReloginGame()
login("reader")
walk_to(7.5, 3.95)
wait(kInteract)
tap(kInteract)
wait("MailView/Img_Left/Txt_NoMail")
