// The world and team chat: a tab for each channel, its lines as bubbles with the sender's head,
// name and text or animated emoji, and an input with a send button and a panel of emoji.
#pragma once

#include "screens/social/EmojiAnimation.h"
#include "services/stores/ChatManage.h"
#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

class Button;
class Image;
class InputField;
class SizeFitter;
class Text;

class WorldChatView final : public IView {
public:
    static constexpr ViewId kId = ViewId::WorldChatView;

    // One line of a channel. Its emoji timer ends with it.
    class TemplateItem final : public IGroup {
    public:
        // `index` is the row's place in the list, which names its emoji timer.
        void UpdateData(size_t index, const ChatInfo& info);
        // The bubble's height, which follows its content.
        float Height() const;

    private:
        void Init() override;
        void OnBtnHeadClick() const;

        Handle<Image> m_imgBg;
        Handle<Node> m_objHeadFrame;
        Handle<Image> m_imgHead;
        Handle<Button> m_btnHead;
        Handle<Text> m_txtName;
        Handle<Text> m_txtChat;
        Handle<SizeFitter> m_content;
        Handle<Image> m_imgEmoji;
        EmojiAnimation m_emoji;
        int m_iUid = 0;
        int m_iType = 2;  // 1 when the sender was a friend
        int m_iLv = 0;
        std::string m_strName;
    };

    // A button of the emoji panel.
    class EmojiTemplate final : public IGroup {
    public:
        void UpdateData(const std::string& key, const std::string& firstFrame);

    private:
        void Init() override;
        void OnBtnClick() const;

        std::string m_strId;
    };

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }
    // Return sends the line, in the input or out of it.
    bool OnConfirmKey(Key key) override;

    // Sends on the current tab's channel.
    void Say(bool bMsg, const std::string& strMsg) const;
    void HideEmojiPanel();

private:
    enum Tab { kWorldTab = 0, kTeamTab = 1 };

    void Init() override;
    void OnShow() override;
    void OnHide() override;
    void OnTogChange(Tab tab);
    void OnBtnExpressionClick();
    void UpdateChat(const ChatLog& lines);
    void SetListHight();
    void OnBtnSendClick();

    bool m_bIsGameMenu = false;
    Tabs m_tabs;
    Handle<InputField> m_input;
    Handle<Button> m_btnSend;
    Handle<Node> m_objChatEmoji;
    CellList<TemplateItem> m_listItem;
    CellList<EmojiTemplate> m_listEmoji;
};

}  // namespace lodestep
