/*
 * Fills the card from a single PlayerBrief event and keeps the relation and uin for the button, so
 * the label shown and the request sent follow from the same stored relation.
 */
#include "screens/social/players/PlayerBriefView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/players/PlayerFaces.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

void PlayerBriefView::Init() {
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Img_Bg/Btn_Close", [this] { Hide(); });
    OnClick("Img_Bg/Btn_Add", [this] { OnBtnAddClick(); });
}

void PlayerBriefView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::PlayerBrief) {
        return;
    }
    const Args& brief = package.EventObject;
    // The arguments come in the order in which PlayerFaces::OpenBrief packs them: relation, head
    // sprite, name, level, uin.
    m_iType = brief[0].Int();
    UIHelper::SetImage(GetChild<Image>("Img_Bg/Img_Head"), "Head", brief[1].Text());
    PlayerFaces::ShowLiteral(GetChild<Text>("Img_Bg/Txt_Name"), brief[2].Text());
    GetChild<Text>("Img_Bg/Txt_Lv")->SetText("Lv." + brief[3].Text());
    m_iUid = brief[4].Int();
    GetChild<Text>("Img_Bg/Txt_Uid")->SetText("UID:" + brief[4].Text());
    GetChild<Text>("Img_Bg/Btn_Add/Text")
        ->SetText(m_iType == PlayerFaces::kFriend ? "删除好友" : "添加好友");
}

// The card does not wait for the server: the friend list changes with the server's push.
void PlayerBriefView::OnBtnAddClick() {
    // Every relation other than kFriend counts as a stranger, both here and in the label, and
    // sends an application.
    if (m_iType == PlayerFaces::kFriend) {
        NetLogic<PlayerNetLogic>().RequestDeleteFriend(m_iUid);
    } else {
        NetLogic<PlayerNetLogic>().RequestApplyFriend(m_iUid);
    }
    Hide();
}

}  // namespace lodestep
