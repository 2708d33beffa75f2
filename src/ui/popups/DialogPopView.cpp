/*
 * Turns a PopDialog event into a dialog on screen: the arguments become m_dialog, which then
 * decides the buttons, the heading, the awards and the height of the frame. OnShow has to run
 * before the event is handled, since it resets the buttons that the event may then take away.
 * Clicks, keys and escape all answer through one method, which hides the view and runs the
 * matching callback.
 */
#include "ui/popups/DialogPopView.h"

#include "core/Debuger.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

constexpr const char* kDefaultTitle = "提示";
// The x of the sure button while the cancel button stands next to it; alone, it sits at 0.
constexpr float kSureXBesideCancel = 170.0f;
constexpr int kAwardSlots = 10;
constexpr size_t kAwardsPerRow = 6;
constexpr float kAwardRowHeight = 94.0f;
constexpr float kLeastBodyHeight = 116.0f;
// The heading and the buttons.
constexpr float kFrameHeight = 214.0f;

}  // namespace

void DialogPopView::Init() {
    m_Layer = UILayer::Top;
    m_StackMode = StackMode::Overlay;
    m_background = GetChild("Img_Bg");
    m_imgHead = GetChild<Image>("Img_Bg/Img_Head");
    m_imgLine = GetChild<Image>("Img_Bg/Img_Line");
    m_txtTitle = GetChild<Text>("Img_Bg/Txt_Title");
    m_txtName = GetChild<Text>("Img_Bg/Txt_Name");
    m_txtContent = GetChild<Text>("Img_Bg/Node/Txt_Content");
    m_objAward = GetChild("Img_Bg/Node/Obj_Award");
    m_awardSlots.Init(*this, "Img_Bg/Node/Obj_Award/Img_Award", kAwardSlots);
    m_txtSure = GetChild<Text>("Img_Bg/Btn_Sure/Text");
    m_txtCancel = GetChild<Text>("Img_Bg/Btn_Cancel/Text");
    m_btnSure =
        OnClick("Img_Bg/Btn_Sure", [this] { Answer(m_dialog.sureCallBack, m_dialog.sureArgs); });
    m_btnCancel = OnClick("Img_Bg/Btn_Cancel", [this] { OnEscape(); });
}

void DialogPopView::OnShow() {
    MoveSureButton(kSureXBesideCancel);
    m_btnSure->GetNode().SetActive(true);
    m_btnCancel->GetNode().SetActive(true);
}

void DialogPopView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::PopDialog) {
        return;
    }
    std::optional<DialogData> dialog = DialogData::FromArgs(package.EventObject);
    // Without usable arguments the view hides, rather than stand there with the texts of an
    // earlier dialog.
    if (!dialog) {
        Debuger::LogError("DialogPopView params error...");
        Hide();
        return;
    }
    m_dialog = std::move(*dialog);
    m_txtContent->SetText(m_dialog.content);
    // The enabled flag doubles as the record of whether there is a text; FitHeight reads it back
    // to switch the node.
    m_txtContent->SetEnabled(!m_dialog.content.empty());
    ShowButtons();
    ShowHeading();
    // Comes last, as it measures the text set above. SetAward runs before the body of FitHeight,
    // which reads whether m_objAward is active.
    FitHeight(SetAward(m_dialog.listMoney, m_dialog.listProp));
}

EscapeState DialogPopView::OnEscape() {
    // This runs the cancel callback even for a dialog that shows no cancel button.
    Answer(m_dialog.cancelCallBack, m_dialog.cancelArgs);
    return EscapeState::Hide;
}

bool DialogPopView::OnConfirmKey(Key key) {
    if (key == Key::Return || m_dialog.resHead) {
        Answer(m_dialog.sureCallBack, m_dialog.sureArgs);
    }
    return true;
}

// Only OnShow brings the cancel button back, so a dialog that replaces a shown one may lack it.
void DialogPopView::ShowButtons() {
    if (!m_dialog.sureText.empty()) {
        m_txtSure->SetText(m_dialog.sureText);
    }
    if (!m_dialog.cancelText.empty()) {
        m_txtCancel->SetText(m_dialog.cancelText);
    }
    if (!m_dialog.isShowBtnCancel) {
        m_btnCancel->GetNode().SetActive(false);
        MoveSureButton(0.0f);
    }
}

void DialogPopView::ShowHeading() {
    // One flag switches both layouts, so the head and name of a speaker vanish when a plain dialog
    // replaces that line.
    const bool hasSpeaker = m_dialog.resHead.has_value();
    m_txtTitle->GetNode().SetActive(!hasSpeaker);
    m_txtName->GetNode().SetActive(hasSpeaker);
    m_imgLine->GetNode().SetActive(hasSpeaker);
    m_imgHead->GetNode().SetActive(hasSpeaker);
    if (hasSpeaker) {
        m_txtName->SetText(m_dialog.title);
        UIHelper::SetImage(m_imgHead, "Head", *m_dialog.resHead);
    } else {
        m_txtTitle->SetText(m_dialog.title.empty() ? kDefaultTitle : m_dialog.title);
    }
}

bool DialogPopView::SetAward(const std::vector<CMoneyInfo>& listMoney,
                             const std::vector<CPropInfo>& listProp) {
    m_objAward->SetActive(m_awardSlots.Show(listMoney, listProp));
    // Six awards still fit one row and a seventh opens the second; ten slots never need a third.
    return m_awardSlots.Count() > kAwardsPerRow;
}

void DialogPopView::FitHeight(bool hasTwoAwardRows) {
    Node& content = m_txtContent->GetNode();
    // The height is fitted and read before the node may be switched off below.
    content.GetComponent<SizeFitter>()->FitHeight();
    float body = content.Size().y;
    // Without a text, the awards move to the middle.
    content.SetActive(m_txtContent->Enabled());
    if (m_objAward->Active()) {
        body += hasTwoAwardRows ? 2 * kAwardRowHeight : kAwardRowHeight;
    }
    // A text 50 high with eight awards gives 50 + 188 + 214 = 452. The same text alone is raised
    // to 116 and gives 330.
    m_background->SetHeight(std::max(body, kLeastBodyHeight) + kFrameHeight);
}

void DialogPopView::MoveSureButton(float x) {
    Node& button = m_btnSure->GetNode();
    button.SetLocalPosition({x, button.LocalPosition().y, 0.0f});
}

void DialogPopView::Answer(CommonObjectDelegate callback, Args args) {
    // Hidden first, so that a dialog which the callback opens in this view is not hidden again by
    // this call.
    Hide();
    callback(args);
}

}  // namespace lodestep
