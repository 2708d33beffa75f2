// The last lines of the scene's chat channel, and the panel of emoji to show over one's head.
#pragma once

#include "presentation/hud/HudPart.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class EmojiTemplate final : public IGroup {
public:
    void UpdateData(const std::string& key, const std::string& firstFrame, Handle<Node> panel);

private:
    void Init() override;
    void OnBtnClick();

    std::string m_strId;
    Handle<Node> m_panel;
};

class ChatBar : HudPart {
public:
    explicit ChatBar(BattleView& hud);

    void Refresh();

private:
    void OnBtnChatClick() const;

    Handle<Text> m_txtChat = GetChild<Text>("Bottom/Btn_Chat/Image/Text");
    Handle<Node> m_objChatEmoji = GetChild("Bottom/Emoji_Bg");
    CellList<EmojiTemplate> m_listEmoji;
};

}  // namespace lodestep
