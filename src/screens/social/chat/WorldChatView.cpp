/*
 * Shows the world or team channel as a list of reused rows and sends what the player types or
 * picks. An incoming line raises an event, and the whole log of the channel on view is drawn again
 * from ChatManage, after which the list's height is summed from its rows. Sending only makes a
 * request through Say; the player's own line appears, and the input empties, when the event for it
 * arrives.
 */
#include "screens/social/chat/WorldChatView.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/text/Text.h"
#include "net/NetLogicManager.h"
#include "net/account/GameChar.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

constexpr float kWidestLine = 312;
// A text of this height fits the bubble's base height of 100; whatever it has beyond that is added
// to the bubble.
constexpr float kLineHeight = 29;
constexpr float kTextBubble = 100;
constexpr float kEmojiBubble = 111;
constexpr float kShortestList = 632;
constexpr int kFriend = 1;
constexpr int kStranger = 2;

bool IsOwn(int uin) {
    return uin == GamePlayer::ClientUniqueUserId();
}

// A line without a sender's uin is the server's own, as the local server's console answers: no
// player whose head, level or card there is to show.
bool IsFromAPlayer(const ChatInfo& info) {
    return info.m_iUid != 0;
}

}  // namespace

// Lines

void WorldChatView::TemplateItem::Init() {
    m_imgBg = GetChild<Image>("");
    m_objHeadFrame = GetChild("Img_HeadFrame");
    m_imgHead = GetChild<Image>("Img_Head");
    m_btnHead = OnClick("Img_Head", [this] { OnBtnHeadClick(); });
    m_txtName = GetChild<Text>("Txt_Name");
    m_txtChat = GetChild<Text>("Img_ChatBg/Text");
    m_content = GetChild<SizeFitter>("Img_ChatBg/Text");
    m_imgEmoji = GetChild<Image>("Img_ChatBg/Image");
}

void WorldChatView::TemplateItem::UpdateData(size_t index, const ChatInfo& info) {
    // The name depends on the row's index alone, so a redraw of the same row finds the timer it
    // started earlier and Play replaces it instead of adding a second one.
    m_emoji.Bind(*this, m_imgEmoji, fmt::format("Emoji_World_{}", index));
    m_iUid = info.m_iUid;
    m_iLv = info.m_iLv;
    m_iType = info.m_bFriend ? kFriend : kStranger;
    m_strName = info.m_strName;
    const bool isFromAPlayer = IsFromAPlayer(info);
    // The player's own head and a server line's head cannot be pressed, so no card is requested
    // for either.
    m_btnHead->SetInteractable(isFromAPlayer && !IsOwn(info.m_iUid));
    m_objHeadFrame->SetActive(isFromAPlayer);
    m_btnHead->GetNode().SetActive(isFromAPlayer);
    // A character without a row leaves the head blank rather than the last sender's.
    const CharacterDesc* character =
        isFromAPlayer
            ? DataManager::Instance().CharacterContainer().GetCharacterDescByID(info.m_iTemplateId)
            : nullptr;
    // The sprite is looked up only when the character has a row; the image is also switched off
    // when SetImage reports failure.
    m_imgHead->SetEnabled(character && UIHelper::SetImage(m_imgHead, "Head", character->m_res));
    m_txtName->SetText(isFromAPlayer
                           ? fmt::format("Lv.{}   {}", info.m_iLv, EscapeMarkup(info.m_strName))
                           : EscapeMarkup(info.m_strName));

    Node& bubble = GetNode();
    m_txtChat->GetNode().SetActive(info.m_bMsg);
    m_imgEmoji->GetNode().SetActive(!info.m_bMsg);
    if (info.m_bMsg) {
        m_txtChat->SetText(EscapeMarkup(info.m_strMsg));
        Node& text = m_txtChat->GetNode();
        // The width is settled before the fit, because the height depends on where the text wraps.
        // A short line keeps its preferred width, a long one is held to 312 and grows downwards.
        text.SetWidth(std::min(m_txtChat->PreferredWidth(), kWidestLine));
        m_content->Fit();
        const float height = text.Size().y;
        // A text 87 high gives a bubble of 87 - 29 + 100 = 158, while one of 29 or less gives 100.
        bubble.SetHeight(height > kLineHeight ? height - kLineHeight + kTextBubble : kTextBubble);
        return;
    }
    if (info.m_strMsg.empty()) {
        return;
    }
    // Each new line redraws all rows, so the emoji goes on from the frame it had reached instead
    // of jumping back to its first at every message. Zero cycles keep it running.
    m_emoji.Play(info.m_strMsg, EmojiAnimation::Replay::WhereItStood, 0);
    bubble.SetHeight(kEmojiBubble);
}

// Valid once UpdateData has sized the row, which is why SetListHight runs after all rows are
// filled.
float WorldChatView::TemplateItem::Height() const {
    return GetNode().Size().y;
}

void WorldChatView::TemplateItem::OnBtnHeadClick() const {
    // The values are positional, so their order is part of the contract with the receiver. The
    // head goes as the name of the sprite on show, not as a character id.
    SendLogicEventForce(ViewId::PlayerBriefView, LogicEventType::PlayerBrief,
                        {m_iType, std::string(m_imgHead->SpriteName()), m_strName, m_iLv, m_iUid});
}

// The emoji panel

void WorldChatView::EmojiTemplate::Init() {
    OnClick("", [this] { OnBtnClick(); });
}

void WorldChatView::EmojiTemplate::UpdateData(const std::string& key,
                                              const std::string& firstFrame) {
    m_strId = key;
    UIHelper::SetImage(GetChild<Image>(""), "ChatMojo", firstFrame);
}

void WorldChatView::EmojiTemplate::OnBtnClick() const {
    WorldChatView& view = Owner<WorldChatView>();
    // What is sent is the emoji's key, with false marking it as no text; the receiving row looks
    // its frames up by that key.
    view.Say(false, m_strId);
    view.HideEmojiPanel();
}

// The screen

void WorldChatView::Init() {
    m_StackMode = StackMode::Overlay;
    m_bIsGameMenu = GameFlow::Instance().IsGameState(GameStateId::GameMenu);
    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Image/Btn_Close", [this] { Hide(); });
    // Tabs are added in the order of the Tab enum, because its values serve as their indices in
    // m_tabs.
    m_tabs.Add(*this, "Image/Node_Tog/Tog_1", [this] { OnTogChange(kWorldTab); });
    m_tabs.Add(*this, "Image/Node_Tog/Tog_2", [this] { OnTogChange(kTeamTab); });
    m_input = GetChild<InputField>("Image/InputField");
    // Return in the input sends, as the send button does.
    m_input->m_OnSubmit.AddListener(*this, [this](const auto&) { OnBtnSendClick(); });
    m_btnSend = OnClick("Image/Btn_Send", [this] { OnBtnSendClick(); });
    m_objChatEmoji = GetChild("Image/Emoji_Bg");
    OnClick("Image/Btn_Expression",
            [this] { m_objChatEmoji->SetActive(!m_objChatEmoji->Active()); });
    m_listItem.Init(*this, "Image/ScrollView/List/Img_Item");
    // The first cell is the template from the layout, which would otherwise stand there as an
    // empty line until a message came.
    m_listItem.HideFrom(0);
    m_listEmoji.Init(*this, "Image/Emoji_Bg/ScrollView/List/Image");
    m_listEmoji.Fill(ChatManage::DicEmoji(), [](EmojiTemplate& cell, const auto& emoji) {
        const auto& [key, frames] = emoji;
        cell.UpdateData(key, frames.front());
    });
}

// Every showing draws the world channel afresh, whether or not its tab was on already.
void WorldChatView::OnShow() {
    AddLogicEventListener(LogicEventType::NotifyLobbyTalk);
    AddLogicEventListener(LogicEventType::NotifyTeamTalk);
    // The world tab is offered only in the GameMenu state.
    m_tabs[kWorldTab].GetNode().SetActive(m_bIsGameMenu);
    m_tabs.Select(kWorldTab);
}

void WorldChatView::OnHide() {
    RemoveLogicEventListener(LogicEventType::NotifyLobbyTalk);
    RemoveLogicEventListener(LogicEventType::NotifyTeamTalk);
}

// A line redraws only its own channel's tab. The input is emptied only by the player's own line.
void WorldChatView::OnReceiveLogicEvent(const EventPackage& package) {
    const ChatManage& chat = ChatManage::Instance();
    switch (package.EventType) {
        case LogicEventType::NotifyLobbyTalk:
            // A line for the channel out of view needs no drawing here: OnTogChange reads the full
            // log when its tab is chosen.
            if (m_tabs.Current() == kWorldTab) {
                UpdateChat(chat.ListChatWorld());
                // The lobby event is judged by the newest line in the log, whereas the team event
                // below carries its line with it. Since the input is emptied here and not on
                // sending, a text whose line never comes back stays in the input.
                if (!chat.ListChatWorld().empty() && IsOwn(chat.ListChatWorld().back().m_iUid)) {
                    m_input->SetText("");
                }
            }
            break;
        case LogicEventType::NotifyTeamTalk:
            if (m_tabs.Current() == kTeamTab) {
                UpdateChat(chat.ListChatTeam());
                // An event without a line still redraws the tab but leaves the input alone.
                const auto* line =
                    package.EventObject.empty() ? nullptr : package.EventObject[0].Get<ChatInfo>();
                if (line && IsOwn(line->m_iUid)) {
                    m_input->SetText("");
                }
            }
            break;
        case LogicEventType::ShowTeamChatBtn:
            m_tabs.Select(kTeamTab);
            break;
        default:
            break;
    }
}

void WorldChatView::OnTogChange(Tab tab) {
    // A draft belongs to the channel it was typed for, so switching drops it rather than letting
    // it go out on the other one.
    m_input->SetText("");
    const ChatManage& chat = ChatManage::Instance();
    UpdateChat(tab == kWorldTab ? chat.ListChatWorld() : chat.ListChatTeam());
}

void WorldChatView::UpdateChat(const ChatLog& lines) {
    size_t i = 0;
    for (const ChatInfo& line : lines) {
        // Rows are matched to lines by position and the list grows when the log is longer than
        // before. The same row may therefore show another sender after a redraw, so UpdateData has
        // to set every part of it.
        TemplateItem& row = m_listItem[i];
        row.Show();
        row.UpdateData(i++, line);
    }
    // Rows left from a longer log are hidden, not destroyed: after 10 lines, a log of 7 hides rows
    // 7 to 9.
    m_listItem.HideFrom(i);
    SetListHight();
}

void WorldChatView::SetListHight() {
    float total = 0;
    for (const TemplateItem* row : m_listItem) {
        // Hidden rows keep the size of their last content and must not count.
        total += row->Enabled() ? row->Height() : 0;
    }
    // Five one-line bubbles sum to 500 and the list stays at 632; eight make it 800.
    GetChild("Image/ScrollView/List")->SetHeight(std::max(total, kShortestList));
}

bool WorldChatView::OnConfirmKey(Key key) {
    return key == Key::Return && PressByKey(m_btnSend);
}

void WorldChatView::OnBtnSendClick() {
    const std::string text = m_input->GetText();
    // Only a completely empty input is held back; spaces alone are sent.
    if (!text.empty()) {
        Say(true, text);
    }
}

void WorldChatView::Say(bool bMsg, const std::string& strMsg) const {
    // The channel is read at the moment of sending, so the text, Return and the emoji panel all
    // follow the tab that is on.
    if (m_tabs.Current() == kWorldTab) {
        NetLogic<PlayerNetLogic>().RequestLobbyTalk(bMsg, strMsg);
    } else if (m_tabs.Current() == kTeamTab) {
        NetLogic<PlayerNetLogic>().RequestTeamTalk(bMsg, strMsg);
    }
}

void WorldChatView::OnBtnExpressionClick() {
    m_objChatEmoji->SetActive(!m_objChatEmoji->Active());
}

void WorldChatView::HideEmojiPanel() {
    m_objChatEmoji->SetActive(false);
}

}  // namespace lodestep
