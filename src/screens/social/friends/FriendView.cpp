/*
 * Runs the friend screen: the friend list with private chat, the applications page and the panel
 * of recommended players. Buttons send requests, and the answers arrive as events that redraw the
 * page concerned from the account and ChatManage. The chat hangs on m_selectedUid, the partner's
 * uin, where 0 means that there is no partner. SetPartner is the one place that changes it, so the
 * heading, the draft and the messages stay with the same person.
 */
#include "screens/social/friends/FriendView.h"

#include <fmt/format.h>

#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

constexpr size_t kRecommendedCells = 6;
constexpr size_t kFriendsInView = 4;
constexpr float kFriendPitch = 99;
constexpr float kFriendGap = 4;
constexpr float kFriendListHeight = 410;
constexpr float kChatGap = 4;
constexpr float kChatListHeight = 370;

// Up to four friends fill the fixed view of 410. Beyond that each takes 99, less the gap after the
// last one: five friends give 99 * 5 - 4 = 491.
float FriendListHeight(size_t count) {
    if (count <= kFriendsInView) {
        return kFriendListHeight;
    }
    return kFriendPitch * static_cast<float>(count) - kFriendGap;
}

const GameChar& Account() {
    return *GamePlayer::Instance();
}

}  // namespace

void FriendView::Init() {
    m_StackMode = StackMode::Overlay;
    // Listening begins once, when the screen is built, and not at each showing, so the handlers
    // have to cope with either page being inactive.
    AddLogicEventListener(LogicEventType::RecommendFriend);
    AddLogicEventListener(LogicEventType::UpdateFriendInfo);
    AddLogicEventListener(LogicEventType::UpdateFriendAplay);
    AddLogicEventListener(LogicEventType::NotifyPrivateTalk);

    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Image/Btn_Return", [this] { Hide(); });
    m_tabs.Add(*this, "Image/Tog_Friend", [this] { ShowFriendPage(); });
    m_tabs.Add(*this, "Image/Tog_Aplay", [this] { ShowAplayPage(); });
    m_objNodeFriend = GetChild("Image/Node_Friend");
    m_objNodeAplay = GetChild("Image/Node_Aplay");
    m_objChatEmoji = GetChild("Image/Node_Friend/Emoji_Bg");
    m_inputChat = GetChild<InputField>("Image/Node_Friend/InputField");
    m_inputChat->m_OnSubmit.AddListener(*this, [this](const auto&) { OnBtnSendMsgClick(); });
    m_btnSendMsg = OnClick("Image/Node_Friend/Btn_Send", [this] { OnBtnSendMsgClick(); });
    OnClick("Image/Node_Friend/Btn_Expression", [this] { OnBtnExpressionClick(); });
    // The panel does not open here; it appears when the RecommendFriend event brings the list. The
    // change button below asks for a new list the same way.
    OnClick("Image/Node_Friend/Btn_AddFriend",
            [] { NetLogic<PlayerNetLogic>().RequestGetRecommendFriend(); });
    OnClick("Image/Node_Aplay/Btn_AllRefuse", [this] { OnBtnAllRefuseClick(); });
    OnPress("Img_AddFriendBg", [this] { ShowAddFriendPanel(false); });
    OnClickWithSound("Img_AddFriend/Btn_Hide", [this] { ShowAddFriendPanel(false); });
    OnClick("Img_AddFriend/Btn_Change",
            [] { NetLogic<PlayerNetLogic>().RequestGetRecommendFriend(); });

    m_listFriend.Init(*this, "Image/Node_Friend/ScrollView_Firend/List/Img_Item");
    m_listChatOther.Init(*this, "Image/Node_Friend/ScrollView_Chat/List/Img_BgOther");
    // The first bubble of each kind is the layout's own and exists already, so UpdateChat does not
    // see it as new and would never name its timer.
    m_listChatOther[0].SetEmojiId("Other_0");
    m_listChatSelf.Init(*this, "Image/Node_Friend/ScrollView_Chat/List/Img_BgSelf");
    m_listChatSelf[0].SetEmojiId("Self_0");
    m_listEmoji.Init(*this, "Image/Node_Friend/Emoji_Bg/ScrollView/List/Image");
    m_listAplay.Init(*this, "Image/Node_Aplay/ScrollView/List/Img_Item");
    m_listAddFriend.Init(*this, "Img_AddFriend/ScrollView/List/Img_Item", kRecommendedCells);

    // Emoji ids count from 1 and cells from 0, so cell 0 shows emoji "1". This relies on the
    // table's keys being consecutive numbers.
    for (size_t n = 1; n <= ChatManage::DicEmoji().size(); ++n) {
        m_listEmoji[n - 1].UpdateData(static_cast<int>(n));
    }
}

void FriendView::OnShow() {
    m_tabs.Select(kFriendTab);
    ShowAddFriendPanel(false);
    m_objChatEmoji->SetActive(false);
}

void FriendView::OnReceiveLogicEvent(const EventPackage& package) {
    switch (package.EventType) {
        case LogicEventType::RecommendFriend:
            if (const auto* list = package.EventObject[0].Get<std::vector<CFriendApply>>()) {
                ShowAddFriendPanel(true);
                UpdateAddFriend(*list);
            }
            break;
        case LogicEventType::UpdateFriendInfo:
            // Only the page on view is redrawn; the other one is filled when its tab is chosen.
            if (m_objNodeFriend->Active()) {
                ShowFriend();
            }
            // Someone who has just become a friend must drop out of the recommendations. Moving
            // the member is fine, since the parameter is taken by value and the filtered list is
            // stored back into it.
            UpdateAddFriend(std::move(m_recommended));
            break;
        case LogicEventType::UpdateFriendAplay:
            if (m_objNodeAplay->Active()) {
                ShowAplay();
            }
            break;
        case LogicEventType::NotifyPrivateTalk:
            OnPrivateTalk();
            break;
        default:
            break;
    }
}

void FriendView::ShowFriendPage() {
    ClearInput();
    m_objNodeAplay->SetActive(false);
    m_objNodeFriend->SetActive(true);
    ShowFriend();
}

void FriendView::ShowAplayPage() {
    ClearInput();
    m_objNodeFriend->SetActive(false);
    m_objNodeAplay->SetActive(true);
    ShowAplay();
}

void FriendView::SetPartner(int uid, std::string_view name) {
    // The check comes before the assignment, as it compares old with new. A refresh with the same
    // partner keeps the half-typed text, while a change drops it so that it cannot reach the wrong
    // person.
    if (uid != m_selectedUid) {
        ClearInput();
    }
    m_selectedUid = uid;
    const Handle<Text> label = GetChild<Text>("Image/Node_Friend/Txt_Name");
    // The name is the other player's choice, so tags in it are shown as plain characters.
    label->Style().markup = false;
    label->SetText(name);
}

void FriendView::ClearInput() {
    // The flag falls together with the text: a late echo must not wipe something typed afterwards.
    m_isAwaitingOwnText = false;
    m_inputChat->SetText("");
}

void FriendView::ShowFriend() {
    const std::vector<CFriendInfo>& friends = Account().ListFriendInfo();
    GetChild<Text>("Image/Node_Friend/Txt_Tip")->SetEnabled(friends.empty());
    // The selection survives a refresh as long as that player is still a friend. Otherwise the
    // first friend takes over: with 12 selected and only 15 and 20 left, 15 becomes the partner.
    // An empty list resets it to 0.
    const CFriendInfo* partner = Account().GetFriendInfo(m_selectedUid);
    if (friends.empty()) {
        SetPartner(0, "");
    } else if (!partner) {
        partner = &friends.front();
    }
    if (partner) {
        SetPartner(partner->m_iFriendUin, partner->m_szName);
    }
    // Filled after SetPartner, because the highlight compares each cell with the new
    // m_selectedUid.
    m_listFriend.Fill(friends, [this](TemplateFriend& cell, const CFriendInfo& info) {
        cell.UpdateData(info);
        cell.SetSelected(info.m_iFriendUin == m_selectedUid);
    });
    GetChild("Image/Node_Friend/ScrollView_Firend/List")
        ->SetHeight(FriendListHeight(friends.size()));
    UpdateChat();
}

void FriendView::SelectFriend(const TemplateFriend& cell) {
    SetPartner(cell.Uid(), cell.Name());
    for (TemplateFriend* other : m_listFriend) {
        // All cells are set, not just the clicked one, which also clears the previous highlight.
        other->SetSelected(other->Uid() == m_selectedUid);
    }
    UpdateChat();
}

// Own and partner bubbles interleave in the order of the messages.
void FriendView::UpdateChat() {
    if (m_selectedUid == 0) {
        return;
    }
    const auto& conversations = ChatManage::Instance().DicChatInfo();
    const auto found = conversations.find(m_selectedUid);
    // Own and partner bubbles come from two separate lists, so each has its own count of cells
    // used.
    size_t own = 0;
    size_t other = 0;
    float height = 0;
    // A friend without any messages falls through to the hiding below, which clears the bubbles of
    // the previous partner.
    if (found != conversations.end()) {
        const int self = GamePlayer::ClientUniqueUserId();
        for (int position = 0; const ChatInfo& info : found->second) {
            const bool isOwn = info.m_iUid == self;
            CellList<TemplateChat>& kind = isOwn ? m_listChatSelf : m_listChatOther;
            size_t& used = isOwn ? own : other;
            // Asked before the indexing, because kind[used] adds the missing cell and the size
            // would then no longer tell.
            const bool isNew = used >= kind.size();
            TemplateChat& bubble = kind[used];
            if (isNew) {
                // The clones' ids are "Self_" + n and "Other" + n.
                bubble.SetEmojiId(fmt::format("{}{}", isOwn ? "Self_" : "Other", used));
            }
            ++used;
            bubble.Show();
            bubble.UpdateData(info);
            // The position counts over both lists. For the messages own, other, own, the first own
            // bubble goes to 0, the partner's to 1 and the second own bubble to 2.
            bubble.GetNode().SetSiblingIndex(position++);
            height += bubble.Height();
        }
    }
    m_listChatSelf.HideFrom(own);
    m_listChatOther.HideFrom(other);
    // No gap follows the last bubble. Without messages this gives -4, which the minimum of 370
    // below absorbs.
    height -= kChatGap;
    GetChild("Image/Node_Friend/ScrollView_Chat/List")
        ->SetHeight(std::max(height, kChatListHeight));
}

// Another's message leaves what the player is typing alone.
void FriendView::OnPrivateTalk() {
    // The input is emptied only if a text was sent and the newest message with the current partner
    // is the player's own text. An own emoji does not count, so sending one leaves the draft
    // standing.
    if (m_isAwaitingOwnText) {
        const auto& conversations = ChatManage::Instance().DicChatInfo();
        const auto found = conversations.find(m_selectedUid);
        const bool echoed = found != conversations.end() && !found->second.empty() &&
                            found->second.back().m_iUid == GamePlayer::ClientUniqueUserId() &&
                            found->second.back().m_bMsg;
        if (echoed) {
            ClearInput();
        }
    }
    UpdateChat();
}

bool FriendView::OnConfirmKey(Key key) {
    return key == Key::Return && PressByKey(m_btnSendMsg);
}

void FriendView::OnBtnSendMsgClick() {
    if (m_selectedUid == 0) {
        // The typed text is kept, as nothing has been sent.
        PopUIManager::Instance().ShowFloat("还没有好友，加一位好友才能私聊");
        return;
    }
    const std::string text = m_inputChat->GetText();
    if (text.empty()) {
        return;
    }
    // Raised before the request, so that it is already in place whenever the echo is handled. The
    // text itself stays in the input until then.
    m_isAwaitingOwnText = true;
    NetLogic<PlayerNetLogic>().RequestPrivateTalk(m_selectedUid, true, text);
}

void FriendView::SendEmoji(const std::string& key) {
    // The panel closes even without a partner, but nothing is sent. The waiting flag is left
    // alone, since an emoji does not come from the input.
    if (m_selectedUid != 0) {
        NetLogic<PlayerNetLogic>().RequestPrivateTalk(m_selectedUid, false, key);
    }
    m_objChatEmoji->SetActive(false);
}

void FriendView::OnBtnExpressionClick() {
    m_objChatEmoji->SetActive(!m_objChatEmoji->Active());
}

void FriendView::ShowAplay() {
    m_listAplay.Fill(Account().ListFriendAplay(), &TemplateAplay::UpdateData);
}

void FriendView::OnBtnAllRefuseClick() {
    // All uins go out in a single request, the same one that a cell's refuse button sends with
    // just its own.
    std::vector<int> uins;
    for (const CFriendApply& application : Account().ListFriendAplay()) {
        uins.push_back(application.m_iApplyUin);
    }
    NetLogic<PlayerNetLogic>().RequestDeleteFriendApply(uins);
}

void FriendView::ShowAddFriendPanel(bool isShown) {
    // For the backdrop only the image is switched, for the panel the whole node.
    GetChild<Image>("Img_AddFriendBg")->SetEnabled(isShown);
    GetChild("Img_AddFriend")->SetActive(isShown);
}

void FriendView::UpdateAddFriend(std::vector<CFriendApply> list) {
    const std::vector<CFriendInfo>& friends = Account().ListFriendInfo();
    // Existing friends are taken out by uin, as the stored list may be older than the friend list.
    std::erase_if(list, [&](const CFriendApply& player) {
        return std::ranges::find(friends, player.m_iApplyUin, &CFriendInfo::m_iFriendUin) !=
               friends.end();
    });
    // The full list is kept although only six are shown, so a later refresh can fill a freed
    // place: of eight players, one becoming a friend leaves seven, and the seventh of the old list
    // moves into view.
    m_recommended = std::move(list);
    const size_t shown = std::min(m_recommended.size(), kRecommendedCells);
    m_listAddFriend.Fill(std::span(m_recommended).first(shown), &TemplateAddFriend::UpdateData);
}

}  // namespace lodestep
