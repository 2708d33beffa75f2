/*
 * Drives the smith's screen: the left toggles choose a piece, the tabs choose between upgrading,
 * gem slots and composing, and a toggle that is switched on ends in RedrawPanel, which fills the
 * panel in view. The selected piece and the inlay flag are shared by the handlers and are written
 * on a toggle's off event too, so the on event has to come last. An upgrade goes out as a request
 * and returns as a logic event, which updates the account and then redraws the levels. The
 * tutorial runs alongside, moving its row from 59 through 60 to 61 and locking toggles and the
 * upgrade button on the way.
 */
#include "screens/progression/equipment/UpgradeView.h"

#include <fmt/format.h>

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/goods/EquipDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/text/AttrDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "screens/progression/equipment/GemstoneView.h"
#include "services/guide/GuideManager.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

constexpr std::string_view kCentre = "Node_Contre/Centre";
constexpr std::string_view kGradeBlock = "Node_Contre/Centre/Img_BtnBg";
constexpr std::string_view kGrade = "Node_Contre/Centre/Img_BtnBg/Btn_Grade";
// Indexed like the left toggles. ShowGemColours reads kPieces names from here, so the two sizes
// have to change together.
constexpr std::string_view kGemColours[] = {"红宝石", "黄宝石", "蓝宝石", "紫宝石", "黑曜石"};
constexpr Color kTooFew = Color::FromBytes(255, 137, 105);
constexpr Color kEnough = Color::FromBytes(196, 217, 114);
// A record that the account lacks reads as this level.
constexpr int kLevelWithoutRecord = 2;

// The tutorial rows of this screen.
constexpr int kGuideFirstUpgrade = 59;
constexpr int kGuideSecondUpgrade = 60;
constexpr int kGuideClose = 61;
constexpr Vector2 kGradeTip{250, 110};
constexpr Vector2 kToggleTip{124, 115};
constexpr float kToggleTipShift = 10;
constexpr float kCloseTip = 84;
// The piece of the first upgrade, chosen when the screen opens; the toggle that the tutorial points
// at for the second.
constexpr EquipType kGuideFirstPiece = EquipType::CommonAttack;
constexpr int kGuideToggle = 2;

// Switches the text component and leaves the node's own active state alone.
void SetShown(Handle<Text> text, bool isShown) {
    text->SetEnabled(isShown);
}

// The first argument is a position; two numbers follow it for the upgrade button and the toggle,
// one for the close button.
void Tip(const Args& args) {
    SendLogicEventForce(ViewId::GuideView, LogicEventType::GuideShowTip, args);
}

// The close button hangs from the window's corner, so its position is not its middle.
Vector3 CentreOf(const Node& node) {
    return node.LocalToWorld().Point(Vector3(node.LocalRect().Center(), 0));
}

// Called after Tip, and does nothing while the guide view is not enabled.
void GuideToFront() {
    if (GUIManager::Instance().IsViewEnabled(ViewId::GuideView)) {
        GUIManager::Instance().GetView(ViewId::GuideView)->GetNode().SetAsLastSibling();
    }
}

}  // namespace

void UpgradeView::Init() {
    m_StackMode = StackMode::Overlay;
    AddLogicEventListener(LogicEventType::UpgrageNotice);
    AddLogicEventListener(LogicEventType::UpdateGemSlotInfo);
    AddLogicEventListener(LogicEventType::ComposeGenSucc);
    // The press itself does nothing; the background closes the screen on release, through
    // onClickUp.
    const Handle<UIClickEvent> background = OnPress("Img_Close", [] {});
    background->onClickUp = [this] { OnBtnBgClick(); };
    OnClick("Node_Contre/Btn_Close", [this] {
        AudioManager::Instance().Play2DSound("click");
        OnBtnBgClick();
    });
    m_btnGrade = OnClick(kGrade, [this] { OnBtnGradeClick(); });
    m_togStrengthen = OnToggle("Node_Contre/Tog_Side/Tog_Strengthen",
                               [this](bool on) { OnTabClick(Tab::Strengthen, on); });
    m_togInlay =
        OnToggle("Node_Contre/Tog_Side/Tog_Inlay", [this](bool on) { OnTabClick(Tab::Inlay, on); });
    m_togCompose = OnToggle("Node_Contre/Tog_Side/Tog_Compose",
                            [this](bool on) { OnTabClick(Tab::Compose, on); });
    for (int i = 0; i < kPieces; ++i) {
        // Node names count from 1 and indices from 0: index 0 is Tog_1 and stands for EquipType 1.
        // The index is captured by value because the handler outlives the loop.
        m_listToggle[static_cast<size_t>(i)] =
            OnToggle(fmt::format("Node_Contre/Left/ScrollView/List/Tog_{}", i + 1),
                     [this, i](bool on) { OnLeftToggleClick(i, on); });
    }
    m_inlayBtn1 = CreateGroup<InlayBtn>("Node_Contre/Inlay/Btn_Slot1");
    m_inlayBtn2 = CreateGroup<InlayBtn>("Node_Contre/Inlay/Btn_Slot2");
    m_gemstoneView = CreateGroup<GemstoneView>("GemstoneView");
    // The three add buttons share one handler, so which of them was clicked makes no difference.
    for (int k = 1; k <= 3; ++k) {
        OnClick(fmt::format("Node_Contre/Compose/Btn_Add{}", k),
                [this] { OnBtnComposeSelectClick(); });
    }
    m_btnCompose = OnClick("Node_Contre/Compose/Btn_Compse", [this] { OnBtnComposeClick(); });
}

bool UpgradeView::OnConfirmKey(Key key) {
    if (key != Key::Return || m_gemstoneView->Enabled()) {
        return false;
    }
    // The second button is tried only when the first did not take the key, so one Return never
    // both upgrades and composes.
    return PressByKey(m_btnGrade) || PressByKey(m_btnCompose);
}

bool UpgradeView::OnStepKey(int step) {
    return !m_gemstoneView->Enabled() && StepByKey(m_listToggle, step);
}

// Drops the choices left from the last visit, then writes the labels and starts the tutorial's
// step. The piece and the tab are chosen later, when ShowUpgradeView arrives.
void UpgradeView::OnShow() {
    m_currentComp.reset();
    m_currentInlaySlot = nullptr;
    ShowLevelLabels();
    GuideOnShow();
}

Handle<Toggle> UpgradeView::TabToggle(Tab tab) const {
    return tab == Tab::Strengthen ? m_togStrengthen : tab == Tab::Inlay ? m_togInlay : m_togCompose;
}

Node& UpgradeView::LeftToggle(int index) const {
    return m_listToggle[static_cast<size_t>(index)]->GetNode();
}

// The record of a type, or none when the account's list is short.
const CEquipInfo* UpgradeView::Record(EquipType type) const {
    const std::vector<CEquipInfo>& list = GamePlayer::Instance()->ListEquipInfo();
    // Types count from 1, so type 1 reads entry 0. Type 0 would wrap round to a huge index, which
    // is why the type is tested as well as the size. With three records, type 4 gives index 3 and
    // so no record. The callers here read the result at once and do not keep the pointer, which
    // leads into the account's list.
    const auto index = static_cast<size_t>(type) - 1;
    return static_cast<int>(type) >= 1 && index < list.size() ? &list[index] : nullptr;
}

void UpgradeView::ShowLevelLabels() {
    for (int i = 0; i < kPieces; ++i) {
        const CEquipInfo* record = Record(static_cast<EquipType>(i + 1));
        const std::string label = fmt::format("Lv.{}", record ? record->m_iEquipLv : 0);
        // Both captions get the text, since the toggle's state decides which of the two is
        // visible.
        LeftToggle(i).Find("Txt_Enable")->GetComponent<Text>()->SetText(label);
        LeftToggle(i).Find("Txt_Disnable")->GetComponent<Text>()->SetText(label);
    }
}

void UpgradeView::ShowGemColours() {
    for (int i = 0; i < kPieces; ++i) {
        const std::string name(kGemColours[i]);
        LeftToggle(i).Find("Txt_Enable")->GetComponent<Text>()->SetText(name);
        LeftToggle(i).Find("Txt_Disnable")->GetComponent<Text>()->SetText(name);
    }
}

// Switches the piece's picture on the upgrade panel and on the inlay panel together, so that both
// agree whichever tab is opened next. A type outside 1 to kPieces has no picture and is ignored.
void UpgradeView::ShowPictures(EquipType type, bool isShown) {
    const int i = static_cast<int>(type);
    if (i < 1 || i > kPieces) {
        return;
    }
    GetChild<Image>(fmt::format("{}/Img_Icon/Image_{}", kCentre, i))->SetEnabled(isShown);
    GetChild<Image>(fmt::format("Node_Contre/Inlay/Img_{}", i))->SetEnabled(isShown);
}

void UpgradeView::ShowLeftLabels(EquipType type, bool isSwitch) {
    const int i = static_cast<int>(type) - 1;
    if (i < 0 || i >= kPieces) {
        return;
    }
    SetShown(LeftToggle(i).Find("Txt_Enable")->GetComponent<Text>(), isSwitch);
    SetShown(LeftToggle(i).Find("Txt_Disnable")->GetComponent<Text>(), !isSwitch);
}

void UpgradeView::OnLeftToggleClick(int index, bool isSwitch) {
    if (isSwitch) {
        // The old piece's pictures have to go before m_eEquipType is overwritten, as nothing else
        // remembers which ones were showing.
        ShowPictures(m_eEquipType, false);
    }
    // Written on the off event too. Going from piece 1 to piece 3, the off event sets 1 and the on
    // event then sets 3; in the reverse order piece 1 would stay selected.
    m_eEquipType = static_cast<EquipType>(index + 1);
    if (isSwitch) {
        GuideOnToggle(index);
    }
    ShowLeftLabels(m_eEquipType, isSwitch);
    if (!isSwitch) {
        return;
    }
    ShowPictures(m_eEquipType, true);
    RedrawPanel(false);
}

void UpgradeView::OnTabClick(Tab tab, bool isSwitch) {
    const std::string_view base = tab == Tab::Strengthen ? "Node_Contre/Tog_Side/Tog_Strengthen"
                                  : tab == Tab::Inlay    ? "Node_Contre/Tog_Side/Tog_Inlay"
                                                         : "Node_Contre/Tog_Side/Tog_Compose";
    SetShown(GetChild<Text>(fmt::format("{}/Txt_Enable", base)), isSwitch);
    SetShown(GetChild<Text>(fmt::format("{}/Txt_Disenable", base)), !isSwitch);
    const std::pair<Tab, std::string_view> panels[] = {{Tab::Strengthen, kCentre},
                                                       {Tab::Inlay, "Node_Contre/Inlay"},
                                                       {Tab::Compose, "Node_Contre/Compose"}};
    for (const auto& [panelTab, path] : panels) {
        // Switched on, a tab shows its own panel and hides the other two. Switched off, it does
        // the opposite, and both other panels are active until the on event of the new tab hides
        // the one not wanted.
        GetChild(path)->SetActive((panelTab == tab) == isSwitch);
    }
    // True after Inlay goes on, and also for a moment after another tab goes off. From Strengthen
    // to Compose it turns true on the off event and false on the on event, before RedrawPanel
    // reads it.
    m_bIsInlay = tab == Tab::Inlay ? isSwitch : !isSwitch;
    // The tab's off event dims the selected piece's caption, and the next tab's on event lights it
    // again.
    ShowLeftLabels(m_eEquipType, isSwitch);
    if (!isSwitch) {
        return;
    }
    ShowPictures(m_eEquipType, true);
    const bool isCompose = tab == Tab::Compose;
    // The left list serves two purposes: gem colours with gem icons while composing, levels with
    // equipment icons on the other two tabs.
    if (isCompose) {
        ShowGemColours();
    } else {
        ShowLevelLabels();
    }
    for (int i = 0; i < kPieces; ++i) {
        LeftToggle(i).Find("Image")->GetComponent<Image>()->SetEnabled(!isCompose);
        LeftToggle(i).Find("Img_Gem")->GetComponent<Image>()->SetEnabled(isCompose);
    }
    RedrawPanel(isCompose);
}

// The inlay flag is tested first. A left toggle passes false for isComposeTab, so there the state
// of the compose toggle decides between composing and upgrading.
void UpgradeView::RedrawPanel(bool isComposeTab) {
    if (m_bIsInlay) {
        TogClickInlay();
    } else if (isComposeTab || m_togCompose->IsOn()) {
        TogClickCompose();
    } else {
        TogClickUpgrade();
    }
}

void UpgradeView::TogClickUpgrade() {
    // Without a record the panel shows the row of kLevelWithoutRecord, the same level that
    // CanAfford assumes.
    const CEquipInfo* record = Record(m_eEquipType);
    ShowLevels(static_cast<int>(m_eEquipType), record ? record->m_iEquipLv : kLevelWithoutRecord,
               true);
}

// The current level's row names the piece and its material; the next level's row the count and
// the gold that reaching it takes.
void UpgradeView::ShowLevels(int type, int lv, bool isFullRedraw) {
    const EquipDescContainer& rows = DataManager::Instance().EquipContainer();
    const EquipDesc* cur = rows.GetEquipDescByTypeAndLv(type, lv);
    // Without a row for the current level nothing is touched, and the panel keeps what it showed
    // before.
    if (!cur) {
        return;
    }
    const EquipDesc* next = rows.GetEquipDescByTypeAndLv(type, lv + 1);
    GetChild<Text>(fmt::format("{}/Txt_Name", kCentre))->SetText(cur->m_name);
    GetChild<Text>(fmt::format("{}/Txt_Function", kCentre))->SetText(cur->m_desc);
    const Handle<Text> stuff = GetChild<Text>(fmt::format("{}/Img_StuffBg/Txt_Num", kGradeBlock));
    // The material comes from the current row and its count from the next: at level 3, row 3 names
    // the material and row 4 says how many are needed.
    const int owned = GamePlayer::Instance()->GetPropNum(cur->m_prop_id);
    // The attribute's name and the material's picture are set only on a full redraw; after an
    // upgrade of the piece they are left as they are.
    if (isFullRedraw) {
        if (const std::string* name =
                DataManager::Instance().AttrContianer().GetArrtName(cur->m_attr_type)) {
            GetChild<Text>(fmt::format("{}/Img_HurtBg/Txt_Hurt", kCentre))->SetText(*name);
        }
        if (const PropDesc* prop =
                DataManager::Instance().PropContainer().GetPropDescById(cur->m_prop_id)) {
            UIHelper::SetImage(
                GetChild<Image>(fmt::format("{}/Img_StuffBg/Img_Stuff", kGradeBlock)), "Prop",
                prop->m_res);
        }
    }
    // The count's colour says whether the material is there after an upgrade too, which uses it up.
    if (next) {
        // Having exactly the needed count is enough: 5 owned of 5 takes kEnough, 4 of 5 takes
        // kTooFew.
        stuff->SetColor(owned < next->m_prop_count ? kTooFew : kEnough);
    }
    const Handle<Text> level = GetChild<Text>(fmt::format("{}/Img_LvBg/Txt_Lv/Text", kCentre));
    const Handle<Text> hurt = GetChild<Text>(fmt::format("{}/Img_HurtBg/Txt_Hurt/Text", kCentre));
    // No next row means the top level: the cost block with its button gives way to the maximum
    // text, and only the current level and value are written.
    GetChild(kGradeBlock)->SetActive(next != nullptr);
    GetChild<Text>("Node_Contre/Txt_MaxUpgrade")->SetEnabled(next == nullptr);
    if (!next) {
        level->SetText(fmt::format("Lv.{}", lv));
        hurt->SetText(std::to_string(cur->m_attr_value));
        return;
    }
    // Owned before needed, so 12 owned with 5 needed reads 12/5.
    stuff->SetText(fmt::format("{}/{}", owned, next->m_prop_count));
    level->SetText(fmt::format("Lv.{} → Lv.{}", lv, lv + 1));
    hurt->SetText(fmt::format("{} → {}", cur->m_attr_value, next->m_attr_value));
    GetChild<Text>(fmt::format("{}/Txt_Gold", kGrade))->SetText(std::to_string(next->m_cost_gold));
}

void UpgradeView::OnBtnGradeClick() {
    AudioManager::Instance().Play2DSound("click");
    // Read before the request: the answer changes what the account holds.
    const bool isAffordable = CanAfford(m_eEquipType);
    // Sent whether or not the account can pay; the result in the reply decides what happens to the
    // level. The tutorial does not wait for that reply and goes by the local count taken above.
    NetLogic<PlayerNetLogic>().ReqTalentUpgrade(static_cast<int>(m_eEquipType));
    GuideAfterUpgrade(isAffordable);
}

// Mirrors ShowLevels: material from the current row, count and gold from the next. Equality
// suffices, so a cost of 300 gold and 5 pieces is met by exactly 300 and 5, but not by 299. At the
// top level there is no next row and the answer is false.
bool UpgradeView::CanAfford(EquipType type) const {
    const CEquipInfo* record = Record(type);
    const int lv = record ? record->m_iEquipLv : kLevelWithoutRecord;
    const EquipDescContainer& rows = DataManager::Instance().EquipContainer();
    const EquipDesc* cur = rows.GetEquipDescByTypeAndLv(static_cast<int>(type), lv);
    const EquipDesc* next = rows.GetEquipDescByTypeAndLv(static_cast<int>(type), lv + 1);
    const GameChar* account = GamePlayer::Instance();
    return cur && next && account && account->Gold() >= next->m_cost_gold &&
           account->GetPropNum(cur->m_prop_id) >= next->m_prop_count;
}

void UpgradeView::OnUpgradeNotice(const CResponseEquipUpgrade& reply) {
    // Any result but 0 is a failure: its message floats up, and the account and the panel stay
    // unchanged.
    if (reply.m_nResultID != 0) {
        PopUIManager::Instance().ShowFloat(reply.m_szReasonMessage);
        return;
    }
    // The account is updated first, so that later redraws, which read the level through Record,
    // find the new one.
    GamePlayer::Instance()->UpdateTalentLv(reply.m_iEquipID, reply.m_iEquipLv);
    const int index = static_cast<int>(m_eEquipType) - 1;
    if (index < 0 || index >= kPieces) {
        return;
    }
    const std::string label = fmt::format("Lv.{}", reply.m_iEquipLv);
    LeftToggle(index).Find("Txt_Enable")->GetComponent<Text>()->SetText(label);
    LeftToggle(index).Find("Txt_Disnable")->GetComponent<Text>()->SetText(label);
    ShowLevels(static_cast<int>(m_eEquipType), reply.m_iEquipLv, false);
}

void UpgradeView::OnReceiveLogicEvent(const EventPackage& package) {
    const Args& args = package.EventObject;
    switch (package.EventType) {
        case LogicEventType::ShowUpgradeView:
            // The title is the name in the first row passed along; with no argument, another type,
            // an empty list or a null row the title stays as it is.
            if (const auto* rows =
                    args.empty() ? nullptr : args[0].Get<std::vector<const NpcDesc*>>();
                rows && !rows->empty() && rows->front()) {
                GetChild<Text>("Node_Contre/Txt_Title")->SetText(rows->front()->m_name);
            }
            // A toggle that is on already gets its handler called directly, otherwise it is
            // switched on, so the first piece is selected and drawn either way.
            if (m_listToggle[0]->IsOn()) {
                OnLeftToggleClick(0, true);
            } else {
                m_listToggle[0]->SetIsOn(true);
            }
            // A tab still on from an earlier visit is kept; Strengthen is the choice only when
            // none is on.
            if (!m_togStrengthen->IsOn() && !m_togInlay->IsOn() && !m_togCompose->IsOn()) {
                m_togStrengthen->SetIsOn(true);
            }
            break;
        case LogicEventType::UpgrageNotice:
            if (const auto* reply = args.empty() ? nullptr : args[0].Get<CResponseEquipUpgrade>()) {
                OnUpgradeNotice(*reply);
            }
            break;
        case LogicEventType::UpdateGemSlotInfo:
            if (args.size() >= 3) {
                OnGemSlotInfo(args[0].Int(), args[1].Int(), args[2].Int());
            }
            break;
        case LogicEventType::ComposeGenSucc:
            if (m_currentComp && GamePlayer::Instance()->GetPropNum(*m_currentComp) > 0) {
                UpdateCompose(*m_currentComp);
            }
            break;
        default:
            break;
    }
}

// The background, the close button and Escape all come through here, so the tutorial can refuse
// each of them in one place. The picker is hidden along with the screen, and the tutorial goes on
// only after both are gone.
void UpgradeView::OnBtnBgClick() {
    if (GuideRefusesClosing()) {
        return;
    }
    if (m_gemstoneView->Enabled()) {
        m_gemstoneView->Hide();
    }
    Hide();
    GuideAfterClosing();
}

// The tutorial. Its two upgrades are the pickaxe's and the armour's; an upgrade that the account
// cannot pay for is not counted, and the step that asks for it gives way to the close, so that the
// screen never keeps a player who has spent the gold or the ore already.

bool UpgradeView::GuideRefusesClosing() const {
    const int guideId = GuideManager::Instance().m_iGuideId;
    // Only the two upgrade rows hold the screen open; at kGuideClose closing is what the tutorial
    // waits for.
    return CommonDefine::IsGuideMode &&
           (guideId == kGuideFirstUpgrade || guideId == kGuideSecondUpgrade);
}

void UpgradeView::GuideAfterClosing() {
    if (CommonDefine::IsGuideMode && GuideManager::Instance().m_iGuideId == kGuideClose) {
        SendLogicEvent(LogicEventType::GuideHideTip);
        SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide, {});
    }
}

void UpgradeView::GuideOnShow() {
    if (!CommonDefine::IsGuideMode || GuideManager::Instance().m_iGuideId != kGuideFirstUpgrade) {
        return;
    }
    // Asked before anything is locked, so that an account that cannot pay is led to the close at
    // once.
    if (!CanAfford(kGuideFirstPiece)) {
        GuideLeadToClose();
        return;
    }
    // Toggle 0, the piece of the first upgrade, stays usable. Toggle 2 is freed again by
    // GuideAfterUpgrade, and 1 and 3 by GuideLeadToClose.
    for (const int i : {1, 2, 3}) {
        CommonHelper::ImageGrey(LeftToggle(i), true);
        m_listToggle[static_cast<size_t>(i)]->SetEnabled(false);
    }
    Tip({m_btnGrade->GetNode().Position(), kGradeTip.x, kGradeTip.y});
    GuideToFront();
}

// The second upgrade waits for the toggle that the tip points at, and then frees the button.
void UpgradeView::GuideOnToggle(int index) {
    if (!CommonDefine::IsGuideMode || index != kGuideToggle ||
        GuideManager::Instance().m_iGuideId != kGuideSecondUpgrade) {
        return;
    }
    // Toggle 2 stands for EquipType 3, hence the added 1.
    if (!CanAfford(static_cast<EquipType>(kGuideToggle + 1))) {
        GuideLeadToClose();
        return;
    }
    // The first piece is locked once the second is chosen, so the player cannot go back to it
    // before pressing the freed button.
    CommonHelper::ImageGrey(LeftToggle(0), true);
    m_listToggle[0]->SetEnabled(false);
    SetGradeButtonFree(true);
    Tip({m_btnGrade->GetNode().Position(), kGradeTip.x, kGradeTip.y});
}

void UpgradeView::GuideAfterUpgrade(bool isCounted) {
    if (!CommonDefine::IsGuideMode) {
        return;
    }
    // A reference, so the assignment below moves the manager's own row, which GuideOnToggle checks
    // when the next toggle is clicked.
    int& guideId = GuideManager::Instance().m_iGuideId;
    // A counted first upgrade goes from 59 to 60. A first one that is not counted goes from 59
    // straight to 61, and the second goes to 61 whether counted or not.
    if (guideId == kGuideFirstUpgrade && isCounted) {
        guideId = kGuideSecondUpgrade;
        CommonHelper::ImageGrey(LeftToggle(kGuideToggle), false);
        m_listToggle[kGuideToggle]->SetEnabled(true);
        // The button stays locked until GuideOnToggle sees the right piece chosen; otherwise the
        // second upgrade could go to the first piece again.
        SetGradeButtonFree(false);
        const Vector3 at = LeftToggle(kGuideToggle).Position();
        Tip({Vector3(at.x - kToggleTipShift, at.y, 0), kToggleTip.x, kToggleTip.y});
        GuideToFront();
    } else if (guideId == kGuideFirstUpgrade || guideId == kGuideSecondUpgrade) {
        GuideLeadToClose();
    }
}

// The upgrades are over, done or given up: the pieces and the button are free again, and the tip
// moves to the close, which shows the tutorial's last line.
void UpgradeView::GuideLeadToClose() {
    // Set first, because from this row on GuideRefusesClosing lets the screen close.
    GuideManager::Instance().m_iGuideId = kGuideClose;
    // Covers the toggles that these steps lock, 1 to 3 in GuideOnShow and 0 in GuideOnToggle.
    // Freeing one that was never locked changes nothing.
    for (int i = 0; i < 4; ++i) {
        CommonHelper::ImageGrey(LeftToggle(i), false);
        m_listToggle[static_cast<size_t>(i)]->SetEnabled(true);
    }
    SetGradeButtonFree(true);
    // The old tip is hidden before the new one is sent; the other way round the new tip would be
    // the one to go.
    SendLogicEvent(LogicEventType::GuideHideTip);
    Tip({CentreOf(*GetChild("Node_Contre/Btn_Close")), kCloseTip});
    GuideToFront();
}

// The button has one caption for each state, and exactly one of them is enabled after the call.
void UpgradeView::SetGradeButtonFree(bool isFree) {
    m_btnGrade->SetInteractable(isFree);
    SetShown(GetChild<Text>(fmt::format("{}/Txt_Able", kGrade)), isFree);
    SetShown(GetChild<Text>(fmt::format("{}/Txt_Disable", kGrade)), !isFree);
}

}  // namespace lodestep
