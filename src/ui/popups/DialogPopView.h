// The modal dialog: a text or a speaker's line, up to ten awards, and one or two buttons.
#pragma once

#include "ui/IView.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/AwardSlots.h"

namespace lodestep {

class DialogPopView final : public IView {
public:
    static constexpr ViewId kId = ViewId::DialogPopView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override;
    // Return takes the main button; so does F on a speaker's line, which ends a talk. Any other F
    // stops here, short of the town behind.
    bool OnConfirmKey(Key key) override;

private:
    void Init() override;
    void OnShow() override;

    void ShowButtons();
    void ShowHeading();
    // Whether the awards need two rows.
    bool SetAward(const std::vector<CMoneyInfo>& listMoney, const std::vector<CPropInfo>& listProp);
    void FitHeight(bool hasTwoAwardRows);
    void MoveSureButton(float x);
    // By value: the callback may open the next dialog.
    void Answer(CommonObjectDelegate callback, Args args);

    Handle<Node> m_background;
    Handle<Image> m_imgHead;
    Handle<Image> m_imgLine;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtName;
    Handle<Text> m_txtContent;
    Handle<Node> m_objAward;
    AwardSlots m_awardSlots;
    Handle<Button> m_btnSure;
    Handle<Button> m_btnCancel;
    Handle<Text> m_txtSure;
    Handle<Text> m_txtCancel;
    DialogData m_dialog;
};

}  // namespace lodestep
