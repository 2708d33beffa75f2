/*
 * Shows the chat text of the channel that fits the scene, opens the chat and offers a panel of
 * emoji to send. The constructor picks the event to follow by InTown, and Refresh reads the same
 * channel from the store whenever the HUD is shown. An emoji cell gets its key and the panel
 * through UpdateData; a click then sends the key to the server and closes the panel.
 */
#include "presentation/hud/controls/ChatBar.h"

#include "net/NetLogicManager.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"
#include "ui/GUIManager.h"

namespace lodestep {

void EmojiTemplate::Init() {
    OnClick("", [this] { OnBtnClick(); });
}

void EmojiTemplate::UpdateData(const std::string& key, const std::string& firstFrame,
                               Handle<Node> panel) {
    m_strId = key;
    m_panel = panel;
    UIHelper::SetImage(GetChild<Image>(""), "ChatMojo", firstFrame);
}

void EmojiTemplate::OnBtnClick() {
    NetLogic<PlayerNetLogic>().RequestLobbyEmoji(m_strId);
    m_panel->SetActive(false);
}

ChatBar::ChatBar(BattleView& hud) : HudPart(hud) {
    hud.OnClick("Bottom/Btn_Chat", [this] { OnBtnChatClick(); });
    hud.OnClick("Bottom/Btn_Expression",
                [this] { m_objChatEmoji->SetActive(!m_objChatEmoji->Active()); });
    hud.On(InTown() ? LogicEventType::UpdateWorldChat : LogicEventType::UpdateTeamChat,
           [this](const Args& args) { m_txtChat->SetText(args[0].Text()); });

    // The row stands as a dungeon needs it. In the town, the nodes under Town_Bottom lend it their
    // rectangles and positions.
    if (InTown()) {
        const auto takePlace = [](Node& node, const Node& place) {
            node.SetRectTransform(place.GetRectTransform());
            node.SetAnchoredPosition(place.AnchoredPosition());
        };
        takePlace(*GetChild("Bottom"), *GetChild("Town_Bottom"));
        for (const char* part : {"Btn_Expression", "Btn_Chat", "Btn_Friend", "Emoji_Bg"}) {
            takePlace(*GetChild(fmt::format("Bottom/{}", part)),
                      *GetChild(fmt::format("Town_Bottom/{}", part)));
        }
    }

    m_listEmoji.Init(hud, "Bottom/Emoji_Bg/ScrollView/List/Image");
    m_listEmoji.Fill(ChatManage::DicEmoji(), [this](EmojiTemplate& cell, const auto& emoji) {
        const auto& [key, frames] = emoji;
        // The first frame serves as the picture in the panel, so an emoji must have at least one:
        // front needs an element.
        cell.UpdateData(key, frames.front(), m_objChatEmoji);
    });
}

void ChatBar::Refresh() {
    const ChatManage& chat = ChatManage::Instance();
    m_txtChat->SetText(InTown() ? chat.GetWorldChatContent() : chat.GetTeamChatContent());
}

void ChatBar::OnBtnChatClick() const {
    if (InTown()) {
        GUIManager::Instance().ShowView(ViewId::WorldChatView);
    } else {
        SendLogicEventForce(ViewId::WorldChatView, LogicEventType::ShowTeamChatBtn);
    }
}

}  // namespace lodestep
