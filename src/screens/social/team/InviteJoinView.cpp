/*
 * Fills one set of cells from two sources: the friends, which are at hand in GamePlayer, and the
 * recommended players, which come later as an InviteRecommend event. Selecting a tab runs
 * UpdateFriend or UpdatePush, and each of them sets the button, the panel height and the scrolling
 * that the other one changed. The push tab then sends a request, and its cells are filled only
 * when the reply arrives with that tab still on. The view listens for the reply only while it is
 * shown.
 */
#include "screens/social/team/InviteJoinView.h"

#include <cmath>

#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "screens/social/players/PlayerFaces.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

namespace {

constexpr size_t kFirstCells = 12;
constexpr size_t kMostRecommended = 12;
constexpr size_t kCellsInView = 12;
constexpr float kRowPitch = 97.5f;
constexpr float kRowGap = 2.5f;
// The list height for up to twelve friends, which take no more than six rows.
constexpr float kFriendListHeight = 652;
constexpr float kFriendPanelHeight = 664;
constexpr float kPushPanelHeight = 593;
const Color kOnline{0, 1, 0, 1};
const Color kOffline{0.5f, 0.5f, 0.5f, 1};

// Two cells a row.
float FriendListHeight(size_t count) {
    if (count <= kCellsInView) {
        return kFriendListHeight;
    }
    // Rounds up, so that an odd last friend gets a row: 13 friends make 7 rows and a height of 7 *
    // 97.5 - 2.5 = 680.
    const size_t rows = count / 2 + count % 2;
    return static_cast<float>(rows) * kRowPitch - kRowGap;
}

}  // namespace

void InviteJoinView::TemplateItem::Init() {
    m_imgHead = GetChild<Image>("Img_Head");
    m_txtName = GetChild<Text>("Txt_Name");
    m_txtLv = GetChild<Text>("Txt_Lv");
    m_txtState = GetChild<Text>("Txt_State");
    OnClick("Img_Head", [this] { OnBtnHeadClick(); });
    OnClick("Btn_Invite", [this] { OnBtnInviteClick(); });
}

void InviteJoinView::TemplateItem::UpdateData(int uid, int tempId, const std::string& name, int lv,
                                              bool bOnLine) {
    // The id, level and friend mark are kept because the click handlers need them long after this
    // call.
    m_iUid = uid;
    m_iLv = lv;
    // Looked up for each player instead of being taken from the tab, so a recommended player who
    // is a friend is marked as one.
    m_iFriend =
        GamePlayer::Instance()->GetFriendInfo(uid) ? PlayerFaces::kFriend : PlayerFaces::kStranger;
    PlayerFaces::ShowHead(m_imgHead, tempId);
    PlayerFaces::ShowLiteral(m_txtName, name);
    m_txtLv->SetText(PlayerFaces::LevelText(lv));
    m_txtState->SetText(bOnLine ? "在线" : "离线");
    m_txtState->SetColor(bOnLine ? kOnline : kOffline);
}

void InviteJoinView::TemplateItem::OnBtnInviteClick() {
    // Only sends the request; the cell looks the same afterwards and can be pressed again.
    NetLogic<PlayerNetLogic>().RequestTeamInvite(m_iUid);
}

void InviteJoinView::TemplateItem::OnBtnHeadClick() {
    PlayerFaces::OpenBrief(m_iFriend, m_imgHead, m_txtName, m_iLv, m_iUid);
}

void InviteJoinView::Init() {
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Img_Bg/Btn_Close", [this] { Hide(); });
    OnClick("Img_Bg/Node/Btn_Next", [this] { ReqPushData(); });
    // The tabs are added in the order of kFriendTab = 0 and kPushTab = 1, which OnShow and
    // OnReceiveLogicEvent compare against.
    m_tabs.Add(*this, "Img_Bg/Node/Tog_Friend", [this] { UpdateFriend(); });
    m_tabs.Add(*this, "Img_Bg/Node/Tog_Push", [this] { UpdatePush(); });
    m_scrollView = GetChild<ScrollView>("Img_Bg/Node/ScrollView");
    m_listItem.Init(*this, "Img_Bg/Node/ScrollView/List/Img_Item", kFirstCells);
}

// Every opening redraws the friends, also when their tab is on already.
void InviteJoinView::OnShow() {
    // Paired with the removal in OnHide, so that each showing has one listener and a hidden view
    // hears no reply.
    AddLogicEventListener(LogicEventType::InviteRecommend);
    m_tabs.Select(kFriendTab);
}

void InviteJoinView::OnHide() {
    RemoveLogicEventListener(LogicEventType::InviteRecommend);
}

void InviteJoinView::OnReceiveLogicEvent(const EventPackage& package) {
    // A late reply must not replace the friends under their own tab.
    if (package.EventType != LogicEventType::InviteRecommend || m_tabs.Current() != kPushTab) {
        return;
    }
    // Null when the event carries no such list; the cells then stay as they are.
    if (const auto* list = package.EventObject[0].Get<std::vector<CPlayerBaseInfo>>()) {
        UpdatePushData(*list);
    }
}

void InviteJoinView::SetPanelHeight(float height) {
    GetChild("Img_Bg/Node/Img_Bg")->SetHeight(height);
}

void InviteJoinView::ShowTip(bool isShown, std::string_view text) {
    const Handle<Text> tip = GetChild<Text>("Img_Bg/Node/Txt_Tip");
    tip->SetEnabled(isShown);
    tip->SetText(text);
}

void InviteJoinView::UpdateFriend() {
    GetChild("Img_Bg/Node/Btn_Next")->SetActive(false);
    SetPanelHeight(kFriendPanelHeight);
    m_scrollView->SetVertical(true);
    const std::vector<CFriendInfo>& friends = GamePlayer::Instance()->ListFriendInfo();
    ShowTip(friends.empty(), "您暂时还没有好友,快去添加吧!");
    m_listItem.Fill(friends, [](TemplateItem& cell, const CFriendInfo& info) {
        cell.UpdateData(info.m_iFriendUin, info.m_iTemplateID, info.m_szName, info.m_iLevel,
                        info.m_isOnline);
    });
    // Set after the tab has allowed scrolling; the height follows the number of friends, so it is
    // worked out at each redraw.
    m_scrollView->Content()->SetHeight(FriendListHeight(friends.size()));
}

void InviteJoinView::UpdatePush() {
    GetChild("Img_Bg/Node/Btn_Next")->SetActive(true);
    SetPanelHeight(kPushPanelHeight);
    // At most twelve players are recommended, so this tab does not scroll.
    m_scrollView->SetVertical(false);
    // The friends may have been scrolled down, and with scrolling off the player could not get
    // back to the top.
    m_scrollView->SetVerticalPosition(1);
    ReqPushData();
}

void InviteJoinView::ReqPushData() {
    NetLogic<PlayerNetLogic>().RequestTeamInviteRecommend();
}

// Recommended players are shown as online, and at most twelve of them.
void InviteJoinView::UpdatePushData(const std::vector<CPlayerBaseInfo>& list) {
    ShowTip(list.empty(), "暂时没有好友推荐!");
    // The span may not be cut beyond its end: 20 players give 12 cells, 5 give 5, and none gives
    // none.
    const size_t shown = std::min(list.size(), kMostRecommended);
    m_listItem.Fill(std::span(list).first(shown), [](TemplateItem& cell, const CPlayerBaseInfo& p) {
        cell.UpdateData(p.m_iUin, p.m_iTemplateID, p.m_szName, p.m_iLevel, true);
    });
}

}  // namespace lodestep
