// Picks players to invite into the own team: the friends, or players that the server recommends.
#pragma once

#include "protocol/lobby/TeamRecords.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

class ScrollView;

class InviteJoinView final : public IView {
public:
    static constexpr ViewId kId = ViewId::InviteJoinView;

    // A player cell: the head opens the player card, the button invites.
    class TemplateItem final : public IGroup {
    public:
        void UpdateData(int uid, int tempId, const std::string& name, int lv, bool bOnLine);
        int Uid() const { return m_iUid; }

    private:
        void Init() override;
        void OnBtnInviteClick();
        void OnBtnHeadClick();

        Handle<Image> m_imgHead;
        Handle<Text> m_txtName;
        Handle<Text> m_txtLv;
        Handle<Text> m_txtState;
        int m_iUid = 0;
        int m_iLv = 0;
        int m_iFriend = 0;
    };

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }

private:
    static constexpr int kFriendTab = 0;
    static constexpr int kPushTab = 1;

    void Init() override;
    void OnShow() override;
    void OnHide() override;

    void UpdateFriend();
    void UpdatePush();
    void ReqPushData();
    void UpdatePushData(const std::vector<CPlayerBaseInfo>& list);
    void ShowTip(bool isShown, std::string_view text);
    void SetPanelHeight(float height);

    Tabs m_tabs;
    CellList<TemplateItem> m_listItem;
    Handle<ScrollView> m_scrollView;
};

}  // namespace lodestep
