// The cells of the friend screen.
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/friends/FriendView.h"
#include "screens/social/players/PlayerFaces.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"

namespace lodestep {

namespace {

// Text wider than this wraps; narrower text keeps its own width, and the bubble shrinks to it.
constexpr float kWidestBubbleText = 408;
constexpr float kBubbleTextMargin = 28;
constexpr float kEmojiBubbleHeight = 68;
// The bubble's text rectangle plus this is its share of the content.
constexpr float kBubblePitchExtra = 32;

}  // namespace

void FriendView::TemplateFriend::Init() {
    m_imgHead = GetChild<Image>("Img_Head");
    m_txtName = GetChild<Text>("Txt_Name");
    // The handlers read m_iUid when clicked, not when they are set up, so one registration serves
    // whichever friend the cell shows later.
    m_btnRecive =
        OnClick("Btn_Recive", [this] { NetLogic<PlayerNetLogic>().RequestGetFriendGift(m_iUid); });
    OnClick("", [this] { OnBtnSelectClick(); });
    OnClick("Img_Head", [this] { OnBtnHeadClick(); });
    OnClick("Btn_Send", [this] { NetLogic<PlayerNetLogic>().RequestGiveFriendGift(m_iUid); });
}

void FriendView::TemplateFriend::UpdateData(const CFriendInfo& info) {
    m_iUid = info.m_iFriendUin;
    m_iLevel = info.m_iLevel;
    PlayerFaces::ShowLiteral(m_txtName, info.m_szName);
    PlayerFaces::ShowHead(m_imgHead, info.m_iTemplateID);
    GetChild<Text>("Txt_Lv")->SetText(PlayerFaces::LevelText(info.m_iLevel));
    GetChild("Img_Online")->SetActive(info.m_isOnline);
    // A gift already given takes the send button away until the friend's data says otherwise.
    GetChild("Btn_Send")->SetActive(!info.m_isGivedGift);

    // Collected without having been received says nothing: the button stays as it was.
    if (info.m_isRecvedGift) {
        m_btnRecive->GetNode().SetActive(true);
        // A gift that was received but not yet collected can be pressed; once collected, the
        // button stays visible but dead. With neither flag set it is hidden below.
        m_btnRecive->SetInteractable(!info.m_isGetedGift);
    } else if (!info.m_isGetedGift) {
        m_btnRecive->GetNode().SetActive(false);
    }
}

void FriendView::TemplateFriend::SetSelected(bool isSelected) {
    GetChild("Img_Select")->SetActive(isSelected);
}

std::string FriendView::TemplateFriend::Name() const {
    // UpdateData stores the name nowhere but in the label, so SelectFriend gets it from there for
    // the chat's heading.
    return m_txtName->GetText();
}

void FriendView::TemplateFriend::OnBtnSelectClick() {
    Owner<FriendView>().SelectFriend(*this);
}

void FriendView::TemplateFriend::OnBtnHeadClick() {
    PlayerFaces::OpenBrief(PlayerFaces::kFriend, m_imgHead, m_txtName, m_iLevel, m_iUid);
}

void FriendView::TemplateChat::Init() {
    m_txtChat = GetChild<Text>("Img_ChatBg/Text");
}

void FriendView::TemplateChat::SetEmojiId(const std::string& id) {
    // Timer names are global, so each bubble needs an id of its own, or one bubble's play would
    // stop another's. This has to run before the first UpdateData with an emoji, as an unbound
    // animation does not play.
    m_strIdEmoji = "Emoji_Friend_" + id;
    m_emoji.Bind(*this, GetChild<Image>("Img_ChatBg/Image"), m_strIdEmoji);
}

void FriendView::TemplateChat::UpdateData(const ChatInfo& info) {
    const Handle<Node> emojiNode = GetChild("Img_ChatBg/Image");
    m_txtChat->SetEnabled(info.m_bMsg);
    emojiNode->SetActive(!info.m_bMsg);
    if (info.m_bMsg) {
        // A reused bubble may have shown an emoji before; without the stop, its timer would go on
        // changing the hidden image.
        m_emoji.Stop();
        PlayerFaces::ShowLiteral(m_txtChat, info.m_strMsg);
        const Handle<SizeFitter> fitter = m_txtChat->GetNode().GetComponent<SizeFitter>();
        // The fit is set anew each time, because a long message shown earlier in this bubble
        // leaves it unconstrained.
        fitter->SetHorizontalFit(FitMode::PreferredSize);
        fitter->FitWidth();
        if (m_txtChat->GetNode().Size().x > kWidestBubbleText) {
            // The fitter lets go of the width before it is fixed, so that it does not stretch the
            // text again. A text of 500 is cut to 408 and wraps; one of 200 is left as it is.
            fitter->SetHorizontalFit(FitMode::Unconstrained);
            m_txtChat->GetNode().SetWidth(kWidestBubbleText);
        }
        // The height comes last, since it follows from the final width and the wrapping.
        fitter->FitHeight();
        const Vector2 textSize = m_txtChat->GetNode().Size();
        // The side margins are one and a half times the constant: a text 200 wide gives a
        // background of 200 + 28 + 14 = 242.
        GetChild("Img_ChatBg")->SetWidth(textSize.x + kBubbleTextMargin + kBubbleTextMargin / 2);
        GetNode().SetHeight(textSize.y + kBubbleTextMargin);
        return;
    }
    // An emoji without a key leaves the bubble as it stood.
    if (info.m_strMsg.empty()) {
        return;
    }
    // The emoji's background is as wide as the bubble is high plus one margin, 68 + 28 = 96.
    GetChild("Img_ChatBg")->SetWidth(kEmojiBubbleHeight + kBubbleTextMargin);
    // UpdateChat redraws the whole conversation for each message, so running emoji carry on from
    // their current frame, without end.
    m_emoji.Play(info.m_strMsg, EmojiAnimation::Replay::WhereItStood, 0);
    GetNode().SetHeight(kEmojiBubbleHeight);
}

float FriendView::TemplateChat::Height() const {
    // UpdateChat sums these shares to size the scrolled content, so it must be asked after
    // UpdateData.
    return m_txtChat->GetNode().Size().y + kBubblePitchExtra;
}

void FriendView::EmojiTemplate::Init() {
    OnClick("", [this] { OnBtnClick(); });
}

void FriendView::EmojiTemplate::UpdateData(int id) {
    // The table's keys are numbers written as text, so id 3 looks up "3". The key is kept even
    // when no frames are found, and the picture then stays as it was.
    m_strId = std::to_string(id);
    if (const auto* frames = ChatManage::DicEmoji().Find(m_strId); frames && !frames->empty()) {
        UIHelper::SetImage(GetNode().GetComponent<Image>(), "ChatMojo", frames->front());
    }
}

void FriendView::EmojiTemplate::OnBtnClick() {
    Owner<FriendView>().SendEmoji(m_strId);
}

void FriendView::TemplateAplay::Init() {
    // Neither answer touches the cell; the list is drawn again when UpdateFriendAplay arrives.
    OnClick("Btn_Agree", [this] { NetLogic<PlayerNetLogic>().RequestAddFriend(m_iUid); });
    OnClick("Btn_Refuse",
            [this] { NetLogic<PlayerNetLogic>().RequestDeleteFriendApply({m_iUid}); });
}

void FriendView::TemplateAplay::UpdateData(const CFriendApply& info) {
    m_iUid = info.m_iApplyUin;
    PlayerFaces::ShowHead(GetChild<Image>("Img_Head"), info.m_iTemplateID);
    PlayerFaces::ShowLiteral(GetChild<Text>("Txt_Name"), info.m_szName);
    GetChild<Text>("Txt_Lv")->SetText(PlayerFaces::LevelText(info.m_iLevel));
}

void FriendView::TemplateAddFriend::Init() {
    m_btnAdd = OnClick("Btn_Add", [this] { Apply(); });
}

void FriendView::TemplateAddFriend::Apply() {
    NetLogic<PlayerNetLogic>().RequestApplyFriend(m_iUid);
    // The button is locked at once, without waiting for an answer, so the same player cannot be
    // applied to twice from this cell.
    ShowApplied(true);
}

void FriendView::TemplateAddFriend::ShowApplied(bool isApplied) {
    m_btnAdd->SetInteractable(!isApplied);
    GetChild<Text>("Btn_Add/Text")->SetText(isApplied ? "已申请" : "申请");
}

void FriendView::TemplateAddFriend::UpdateData(const CFriendApply& info) {
    // The comparison has to precede the assignment of m_iUid. A redraw for the same player keeps
    // the applied state, while another player in the cell gets a fresh button: a cell that applied
    // to 7 stays locked for 7 and opens for 9.
    if (info.m_iApplyUin != m_iUid) {
        ShowApplied(false);
    }
    m_iUid = info.m_iApplyUin;
    PlayerFaces::ShowHead(GetChild<Image>("Img_Head"), info.m_iTemplateID);
    PlayerFaces::ShowLiteral(GetChild<Text>("Txt_Name"), info.m_szName);
    GetChild<Text>("Txt_Lv")->SetText(PlayerFaces::LevelText(info.m_iLevel));
}

}  // namespace lodestep
