// The friends overlay: the friend list with gifts and a private chat with the selected friend,
// the applications to become one, and a panel of recommended players to apply to.
#pragma once

#include "protocol/lobby/FriendMessages.h"
#include "screens/social/EmojiAnimation.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

class Button;
class InputField;
struct ChatInfo;

class FriendView final : public IView {
public:
    static constexpr ViewId kId = ViewId::FriendView;

    class TemplateFriend final : public IGroup {
    public:
        void UpdateData(const CFriendInfo& info);
        void SetSelected(bool isSelected);
        int Uid() const { return m_iUid; }
        std::string Name() const;

    private:
        void Init() override;
        void OnBtnSelectClick();
        void OnBtnHeadClick();

        Handle<Image> m_imgHead;
        Handle<Text> m_txtName;
        Handle<Button> m_btnRecive;
        int m_iUid = 0;
        int m_iLevel = 0;
    };

    // A bubble of the private chat.
    class TemplateChat final : public IGroup {
    public:
        // Names the bubble's emoji timer.
        void SetEmojiId(const std::string& id);
        void UpdateData(const ChatInfo& info);
        // What the bubble adds to the content's height.
        float Height() const;

    private:
        void Init() override;

        Handle<Text> m_txtChat;
        std::string m_strIdEmoji;
        EmojiAnimation m_emoji;
    };

    class EmojiTemplate final : public IGroup {
    public:
        void UpdateData(int id);

    private:
        void Init() override;
        void OnBtnClick();

        std::string m_strId;
    };

    // An application, with agree and refuse.
    class TemplateAplay final : public IGroup {
    public:
        void UpdateData(const CFriendApply& info);

    private:
        void Init() override;

        int m_iUid = 0;
    };

    // A recommended player, with a button that applies to become friends.
    class TemplateAddFriend final : public IGroup {
    public:
        void UpdateData(const CFriendApply& info);

    private:
        void Init() override;
        // Once sent, the application is not sent again from the same offer.
        void Apply();
        void ShowApplied(bool isApplied);

        int m_iUid = 0;
        Handle<Button> m_btnAdd;
    };

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }
    // Return sends the line, in the input or out of it.
    bool OnConfirmKey(Key key) override;

    // The selected friend's uin, or 0.
    int SelectedFriend() const { return m_selectedUid; }
    void SelectFriend(const TemplateFriend& cell);
    void SendEmoji(const std::string& key);

private:
    static constexpr int kFriendTab = 0;
    static constexpr int kAplayTab = 1;

    void Init() override;
    void OnShow() override;

    void ShowFriendPage();
    void ShowAplayPage();
    void ShowFriend();
    void UpdateChat();
    void ShowAplay();
    // One who has become a friend since the server recommended them is not offered.
    void UpdateAddFriend(std::vector<CFriendApply> list);
    void OnPrivateTalk();

    void OnBtnSendMsgClick();
    void OnBtnExpressionClick();
    void OnBtnAllRefuseClick();
    void ShowAddFriendPanel(bool isShown);
    void SetPartner(int uid, std::string_view name);
    void ClearInput();

    Tabs m_tabs;
    CellList<TemplateFriend> m_listFriend;
    CellList<TemplateChat> m_listChatOther;
    CellList<TemplateChat> m_listChatSelf;
    CellList<EmojiTemplate> m_listEmoji;
    CellList<TemplateAplay> m_listAplay;
    CellList<TemplateAddFriend> m_listAddFriend;
    // What the add-friend panel shows.
    std::vector<CFriendApply> m_recommended;
    Handle<InputField> m_inputChat;
    Handle<Button> m_btnSendMsg;
    Handle<Node> m_objNodeFriend;
    Handle<Node> m_objNodeAplay;
    Handle<Node> m_objChatEmoji;

    // The selection follows the friend, not the cell's place in the sorted list.
    int m_selectedUid = 0;
    // The player's own text is on its way; its echo clears the input.
    bool m_isAwaitingOwnText = false;
};

}  // namespace lodestep
