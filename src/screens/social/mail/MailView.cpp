/*
 * Keeps a pool of mail rows in step with the mail store and shows one of them open beside the
 * list. OnShow fills the rows from MailManager and clicks the first; after that the GetMailReward,
 * DeleteMail and AddMail events change single rows. A click on a row that is not open yet ends in
 * OpenMail, which restyles the row open before, fills the right side and decides whether the
 * button takes or deletes. Rows and store share the same MailData, so a state set here is the
 * store's state too. The button itself only sends requests.
 */
#include "screens/social/mail/MailView.h"

#include <algorithm>

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {

namespace {

// Titles of up to 8 characters stay whole. A longer one keeps its first 7 and gains three dots.
constexpr size_t kLongestTitle = 8;
constexpr size_t kTitleCut = 7;
constexpr int kSecondsPerDay = 86400;
// The text background takes the greater height when the mail has no attachments, because the
// reward block is hidden then.
constexpr float kBodyHeight = 252;
constexpr float kBodyHeightWithoutAttachments = 344;
constexpr float kRowGap = 1;

// Widths and anchored x of the panels in the template's frame.
struct PanelLayout {
    float m_rightWidth;
    float m_rightBgWidth;
    float m_rightX;
    float m_leftX;
};
constexpr PanelLayout kMailsLayout{946, 750, -485, -295};
constexpr PanelLayout kNoMailLayout{430, 100, -214, -24};

std::string ShortTitle(std::string_view title) {
    return CharacterCount(title) > kLongestTitle ? Substring(title, 0, kTitleCut) + "..."
                                                 : std::string(title);
}

bool HasUntakenAttachments(const MailData& mail) {
    return !mail.m_dicProp.empty() && mail.m_eState != eMailState::Taken;
}

}  // namespace

// Mail rows

void MailView::Template::Init() {
    m_txtTitle = GetChild<Text>("Txt_Title");
    m_txtLimitTime = GetChild<Text>("Txt_LimitTime");
    m_imgReaded = GetChild<Image>("Img_Readed");
    m_imgNoRead = GetChild<Image>("Img_NoRead");
    m_imgSelect = GetChild<Image>("Img_Select");
    m_imgReward = GetChild<Image>("Img_Reward");
    m_btn = OnClick("", [this] { OnBtnClick(); });
}

int MailView::Template::SurplusDays(int expireTime, int64_t now) {
    // Counted in 32 bits, wrapping as the clock's and the server's seconds may.
    const auto left = static_cast<int32_t>(static_cast<uint32_t>(expireTime) -
                                           static_cast<uint32_t>(static_cast<int32_t>(now)));
    // A started day counts as a whole one: 86400 seconds left give 1, and 86401 give 1 + 1 = 2. A
    // mail 86400 seconds overdue gives -1, which the next line raises to 1.
    const int days = left / kSecondsPerDay + (left % kSecondsPerDay != 0 ? 1 : 0);
    return std::max(days, 1);
}

// Rows are reused, so this resets every part of the look that OnBtnClick or GetReward may have
// changed on an earlier mail.
void MailView::Template::SetDate(MailPtr date) {
    const MailView& view = Owner<MailView>();
    m_mailData = std::move(date);
    m_btn->SetInteractable(true);
    m_txtTitle->SetText(ShortTitle(m_mailData->m_strTitle));
    const bool isNew = m_mailData->m_eState == eMailState::New;
    m_imgNoRead->GetNode().SetActive(isNew);
    m_imgReaded->GetNode().SetActive(!isNew);
    m_imgSelect->GetNode().SetActive(false);
    m_txtTitle->SetColor(isNew ? view.m_colorNoReadTitle : view.m_colorReaded);
    m_imgReward->GetNode().SetActive(HasUntakenAttachments(*m_mailData));
    m_txtLimitTime->SetColor(view.m_colorReaded);
    m_txtLimitTime->SetText(fmt::format(
        "有效期:{}天",
        SurplusDays(m_mailData->m_iExpireTime, CommonHelper::GetCurrentDateTimeToLong())));
}

void MailView::Template::ReadedMail() {
    const MailView& view = Owner<MailView>();
    m_btn->SetInteractable(true);
    m_imgReaded->GetNode().SetActive(true);
    m_imgNoRead->GetNode().SetActive(false);
    m_imgSelect->GetNode().SetActive(false);
    m_txtTitle->SetColor(view.m_colorReaded);
    m_txtLimitTime->SetColor(view.m_colorReaded);
}

void MailView::Template::GetReward() {
    // The store holds this mail as well, so OpenMail finds it Taken when the row is opened again
    // and offers deletion.
    m_mailData->m_eState = eMailState::Taken;
    m_imgReward->GetNode().SetActive(false);
}

// OnShow, AddMail and DeleteMail call this too, to open a row without a press.
void MailView::Template::OnBtnClick() {
    AudioManager::Instance().Play2DSound("click");
    MailView& view = Owner<MailView>();
    // For the open row it stops here. OpenMail would otherwise run ReadedMail on that same row and
    // take away its selected look.
    if (view.IsOpen(*this)) {
        return;
    }
    m_imgReaded->GetNode().SetActive(false);
    m_imgNoRead->GetNode().SetActive(false);
    m_imgSelect->GetNode().SetActive(true);
    m_btn->SetInteractable(false);
    m_txtLimitTime->SetColor(view.m_colorSelectLimitTime);
    m_txtTitle->SetColor(view.m_colorSelectTitle);
    view.OpenMail(*this);
}

// Attachment slots

void MailView::TemplateReward::Init() {
    m_imgIcon = GetChild<Image>("Image");
    m_txtNum = GetChild<Text>("Text");
}

// An id that is neither a prop nor an item leaves the slot without an icon.
void MailView::TemplateReward::SetData(int id, int count) {
    m_txtNum->SetText(std::to_string(count));
    const DataManager& tables = DataManager::Instance();
    bool shown = false;
    // Props are looked up first, so an id found in both tables gets the prop's icon.
    if (const PropDesc* prop = tables.PropContainer().GetPropDescById(id)) {
        shown = UIHelper::SetImage(m_imgIcon, "Prop", prop->m_res);
    } else if (const ItemDesc* item = tables.ItemContainer().GetItemData(id)) {
        shown = UIHelper::SetImage(m_imgIcon, "Item", item->m_res);
    }
    m_imgIcon->SetEnabled(shown);
}

// The screen

void MailView::Init() {
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Bg", [this] { Hide(); });
    m_imgRight = GetChild<Image>("Img_Right");
    m_imgRightBg = GetChild<Image>("Img_Right/Img_Bg");
    m_objNode = GetChild("Img_Right/Img_Bg/Node");
    m_imgDescBg = GetChild<Image>("Img_Right/Img_Bg/Node/Img_DescBg");
    m_txtTitle = GetChild<Text>("Img_Right/Img_Bg/Node/Txt_Title");
    m_txtFrom = GetChild<Text>("Img_Right/Img_Bg/Node/Txt_From");
    m_txtDesc = GetChild<Text>("Img_Right/Img_Bg/Node/Txt_Desc");
    m_txtReward = GetChild("Img_Right/Img_Bg/Node/Txt_Reward");
    // The slot names count from 1: index 0 binds Img_Reward1 and index 4 binds Img_Reward5.
    for (size_t i = 0; i < m_listReward.size(); ++i) {
        m_listReward[i] = &*CreateGroup<TemplateReward>(
            fmt::format("Img_Right/Img_Bg/Node/Txt_Reward/Reward_Bg/Img_Reward{}", i + 1));
    }
    // Delete mode is the button made non-interactable, so the press is heard on pointer-down.
    m_btnGetOrDelete = GetChild<Button>("Img_Right/Img_Bg/Node/Btn_Get");
    m_getOrDelete = OnPress("Img_Right/Img_Bg/Node/Btn_Get", [this] { BtnDeleteMailClick(); });
    m_txtGet = GetChild<Text>("Img_Right/Img_Bg/Node/Btn_Get/Txt_Get");
    m_txtDelete = GetChild<Text>("Img_Right/Img_Bg/Node/Btn_Get/Txt_Delete");
    OnClickWithSound("Img_Right/Btn_Return", [this] { Hide(); });
    m_imgLeft = GetChild<Image>("Img_Left");
    m_txtNoMail = GetChild<Text>("Img_Left/Txt_NoMail");
    m_scrollRect = GetChild<ScrollView>("Img_Left/ScrollView");
    m_listTemplate.Init(*this, "Img_Left/ScrollView/Grid/Btn_Template");
    m_listTemplate[0].Hide();
    AddLogicEventListener(LogicEventType::GetMailReward);
    AddLogicEventListener(LogicEventType::DeleteMail);
    AddLogicEventListener(LogicEventType::AddMail);
}

bool MailView::OnConfirmKey(Key key) {
    return key == Key::Return && PressByKey(m_getOrDelete);
}

void MailView::OnReceiveLogicEvent(const EventPackage& package) {
    switch (package.EventType) {
        case LogicEventType::GetMailReward:
            GetMailReward(package.EventObject[0].Int());
            break;
        case LogicEventType::DeleteMail:
            DeleteMail(package.EventObject[0].Int());
            break;
        case LogicEventType::AddMail:
            // An argument that does not hold a MailPtr gives null, and the event is passed over.
            if (const auto* mail = package.EventObject[0].Get<MailPtr>()) {
                AddMail(*mail);
            }
            break;
        default:
            break;
    }
}

void MailView::OnShow() {
    // Row 0 may still be the open one from the last time. Without this reset IsOpen would be true
    // for it and the click below would do nothing.
    m_currentTem = nullptr;
    const std::vector<MailPtr>& mails = MailManager::Instance().ListMail();
    m_order.clear();
    for (size_t i = 0; i < mails.size(); ++i) {
        Template& row = m_listTemplate[i];
        row.Show();
        row.SetDate(mails[i]);
        // AddMail may have moved rows to the front, so the order on screen is set again to match
        // the store's.
        row.GetNode().SetSiblingIndex(static_cast<int>(i));
        m_order.push_back(&row);
    }
    m_listTemplate.HideFrom(mails.size());
    for (size_t i = mails.size(); i < m_listTemplate.size(); ++i) {
        m_order.push_back(&m_listTemplate[i]);
    }
    ShowNoMail(mails.empty());
    // The first mail opens through the same path as a press, so showing the screen already marks
    // it as read.
    if (!mails.empty()) {
        m_order.front()->OnBtnClick();
    }
    SetGridSize();
}

void MailView::ShowNoMail(bool noMail) {
    m_txtNoMail->GetNode().SetActive(noMail);
    // The node's active flag doubles as the record of the current layout. When it equals noMail it
    // is the opposite of what is wanted, so both change; otherwise the layout already fits.
    if (m_objNode->Active() == noMail) {
        m_objNode->SetActive(!noMail);
        SwitchLayout(noMail ? Layout::NoMail : Layout::Mails);
    }
}

void MailView::SwitchLayout(Layout layout) {
    const PanelLayout& to = layout == Layout::Mails ? kMailsLayout : kNoMailLayout;
    Node& right = m_imgRight->GetNode();
    right.SetWidth(to.m_rightWidth);
    m_imgRightBg->GetNode().SetWidth(to.m_rightBgWidth);
    right.SetAnchoredPosition({to.m_rightX, right.AnchoredPosition().y});
    m_imgLeft->GetNode().SetAnchoredPosition({to.m_leftX, right.AnchoredPosition().y});
}

void MailView::OpenMail(Template& tem) {
    // The row open until now is restyled before the pointer moves on. OnShow and DeleteMail clear
    // the pointer first, so a refilled or removed row is not touched here.
    if (m_currentTem) {
        m_currentTem->ReadedMail();
    }
    m_currentTem = &tem;
    MailData& mail = *tem.Mail();
    m_txtTitle->SetText(mail.m_strTitle);
    m_txtFrom->SetText(mail.m_strFrom);
    m_txtDesc->SetText(mail.m_strContent);
    // The last mail may have had no attachments and left the tall height behind.
    m_imgDescBg->GetNode().SetHeight(kBodyHeight);

    size_t used = 0;
    // With two attachments, slots 0 and 1 are filled and slots 2 to 4 are hidden below. The loop
    // stops once all five slots are in use.
    for (const auto& [id, count] : mail.m_dicProp) {
        if (used == m_listReward.size()) {
            break;
        }
        m_listReward[used]->Show();
        m_listReward[used++]->SetData(id, count);
    }
    for (size_t i = used; i < m_listReward.size(); ++i) {
        m_listReward[i]->Hide();
    }
    // This check has to come before the branches below, which move a New mail to Readed. Opening
    // the mail again then does not call ReadMail a second time.
    if (mail.m_eState == eMailState::New) {
        MailManager::Instance().ReadMail(mail.m_id);
    }

    const bool hasAttachments = !mail.m_dicProp.empty();
    if (hasAttachments && mail.m_eState == eMailState::Taken) {
        // The attachments are already taken: the button deletes, while the slots stay in view.
        SetTakeMode(false);
        m_txtReward->SetActive(true);
    } else if (!hasAttachments) {
        SetTakeMode(false);
        mail.m_eState = eMailState::Readed;
        m_imgDescBg->GetNode().SetHeight(kBodyHeightWithoutAttachments);
        m_txtReward->SetActive(false);
    } else if (mail.m_eState == eMailState::New || mail.m_eState == eMailState::Readed) {
        // New and Readed are treated alike, so it does not matter whether ReadMail has already
        // changed the state.
        SetTakeMode(true);
        mail.m_eState = eMailState::Readed;
        m_txtReward->SetActive(true);
    }
}

// The flag, the button's interactable state and the two labels must change together, since
// BtnDeleteMailClick reads both the flag and the button to choose its request.
void MailView::SetTakeMode(bool canTake) {
    m_bCanGetReward = canTake;
    m_btnGetOrDelete->SetInteractable(canTake);
    m_txtGet->GetNode().SetActive(canTake);
    m_txtDelete->GetNode().SetActive(!canTake);
}

void MailView::BtnDeleteMailClick() {
    AudioManager::Instance().Play2DSound("click");
    if (!m_currentTem) {
        return;
    }
    const int id = m_currentTem->Mail()->m_id;
    Debuger::Log("----BtnDeleteMailClick---:{}", id);
    // Neither request changes the view. GetMailReward comes back and switches the button to delete
    // mode, so a later press asks for deletion, and the DeleteMail event then removes the row.
    if (m_bCanGetReward) {
        MailManager::Instance().ReqGetReward(id);
    } else if (!m_btnGetOrDelete->Interactable()) {
        MailManager::Instance().ReqDeleteMail(id);
    }
}

// Returns a snapshot in list order. Hiding a row afterwards does not shift its entries, which
// DeleteMail relies on to find the neighbours.
std::vector<MailView::Template*> MailView::ShownRows() const {
    std::vector<Template*> shown;
    std::ranges::copy_if(m_order, std::back_inserter(shown),
                         [](const Template* row) { return row->Enabled(); });
    return shown;
}

void MailView::AddMail(const MailPtr& mail) {
    Template& row = m_listTemplate.Spare();
    // A spare row may have been used before and still sit in m_order. Taking it out first keeps it
    // from appearing there twice.
    std::erase(m_order, &row);
    m_order.insert(m_order.begin(), &row);
    row.Show();
    row.SetDate(mail);
    row.GetNode().SetAsFirstSibling();
    SetGridSize();
    // An inactive node means that no mail was on show, so the new one opens at once. Otherwise the
    // mail being read stays open.
    if (!m_objNode->Active()) {
        ShowNoMail(false);
        row.OnBtnClick();
    }
}

void MailView::DeleteMail(int id) {
    const std::vector<Template*> shown = ShownRows();
    const auto found = std::ranges::find_if(
        shown, [&](const Template* row) { return row->Mail() && row->Mail()->m_id == id; });
    if (found == shown.end()) {
        return;
    }
    (*found)->Hide();
    if (*found == m_currentTem) {
        // Cleared before a neighbour opens, so that OpenMail does not restyle the hidden row. The
        // next row takes over, or the previous one at the end of the list: of A, B and C, deleting
        // B opens C, and deleting C opens B.
        m_currentTem = nullptr;
        if (found + 1 != shown.end()) {
            (*(found + 1))->OnBtnClick();
        } else if (found != shown.begin()) {
            (*(found - 1))->OnBtnClick();
        } else {
            ShowNoMail(true);
        }
    }
    SetGridSize();
}

void MailView::GetMailReward(int id) {
    for (Template* row : ShownRows()) {
        if (row->Mail()->m_id == id) {
            row->GetReward();
            // Another mail may have been opened while the request was under way, and the button
            // belongs to the open one.
            if (row == m_currentTem) {
                SetTakeMode(false);
            }
            return;
        }
    }
}

void MailView::SetGridSize() {
    // The count comes from the store, so an add or delete has to be in it before the event arrives
    // for the height to fit. Ten rows of height 60 need 10 * 60 + 9 * 1 = 609. An empty list gives
    // -1, which turns scrolling off.
    const float rowHeight = m_listTemplate[0].GetNode().Size().y;
    const auto count = static_cast<float>(MailManager::Instance().ListMail().size());
    const float total = rowHeight * count + (count - 1) * kRowGap;
    const bool scrolls = total > m_scrollRect->GetNode().Size().y;
    m_scrollRect->SetVertical(scrolls);
    if (scrolls) {
        GetChild("Img_Left/ScrollView/Grid")->SetHeight(total);
    }
}

}  // namespace lodestep
