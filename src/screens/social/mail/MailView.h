// The mailbox: the list of mails on the left, the open mail on the right with its attachments, and
// one button that takes the attachments and then deletes the mail.
#pragma once

#include <array>

#include "services/stores/MailManager.h"
#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class Button;
class Image;
class ScrollView;
class Text;
class UIClickEvent;

class MailView final : public IView {
public:
    static constexpr ViewId kId = ViewId::MailView;

    // One mail's row. It shares the store's mail.
    class Template final : public IGroup {
    public:
        void SetDate(MailPtr date);
        // The look of a row that is no longer open.
        void ReadedMail();
        void GetReward();
        const MailPtr& Mail() const { return m_mailData; }
        // Whole days until the mail expires, at least 1.
        static int SurplusDays(int expireTime, int64_t now);

        void OnBtnClick();

    private:
        void Init() override;

        Handle<Text> m_txtTitle;
        Handle<Text> m_txtLimitTime;
        Handle<Image> m_imgReaded;
        Handle<Image> m_imgNoRead;
        Handle<Image> m_imgSelect;
        Handle<Image> m_imgReward;
        Handle<Button> m_btn;
        MailPtr m_mailData;
    };

    // One attachment's slot.
    class TemplateReward final : public IGroup {
    public:
        void SetData(int id, int count);

    private:
        void Init() override;

        Handle<Image> m_imgIcon;
        Handle<Text> m_txtNum;
    };

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }
    // Return presses the open mail's button, 领取 or 删除.
    bool OnConfirmKey(Key key) override;

    void OpenMail(Template& tem);

    const Color m_colorSelectTitle{1, 1, 1, 1};
    const Color m_colorNoReadTitle{0, 0, 0, 1};
    const Color m_colorSelectLimitTime{56 / 255.0f, 86 / 255.0f, 97 / 255.0f, 1};
    const Color m_colorReaded{96 / 255.0f, 96 / 255.0f, 96 / 255.0f, 1};
    bool IsOpen(const Template& tem) const { return m_currentTem == &tem; }

private:
    enum class Layout { Mails, NoMail };

    void Init() override;
    void OnShow() override;
    void BtnDeleteMailClick();
    void SetTakeMode(bool canTake);
    void AddMail(const MailPtr& mail);
    void DeleteMail(int id);
    void GetMailReward(int id);
    void ShowNoMail(bool noMail);
    void SwitchLayout(Layout layout);
    void SetGridSize();
    std::vector<Template*> ShownRows() const;

    Handle<Image> m_imgRight;
    Handle<Image> m_imgRightBg;
    Handle<Node> m_objNode;
    Handle<Image> m_imgDescBg;
    Handle<Text> m_txtTitle;
    Handle<Text> m_txtFrom;
    Handle<Text> m_txtDesc;
    Handle<Node> m_txtReward;
    std::array<TemplateReward*, 5> m_listReward{};
    Handle<Button> m_btnGetOrDelete;
    Handle<UIClickEvent> m_getOrDelete;
    Handle<Text> m_txtGet;
    Handle<Text> m_txtDelete;
    Handle<Image> m_imgLeft;
    Handle<Text> m_txtNoMail;
    Handle<ScrollView> m_scrollRect;
    CellList<Template> m_listTemplate;
    // The rows in list order: a pushed mail's row moves to the front. Hidden rows stay for reuse.
    std::vector<Template*> m_order;
    Template* m_currentTem = nullptr;
    bool m_bCanGetReward = true;
};

}  // namespace lodestep
