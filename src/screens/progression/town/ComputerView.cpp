/*
 * Drives the four tabs of the town computer, with most of the working state kept in the widgets
 * themselves. Init wires the buttons, OnShow turns on the first tab, and OnToggleClick swaps the
 * panels and resets the safe when its tab opens. The coin count lives in its input field and is
 * changed by ChangeCoins. In the safe the field holds the amount and the slider's side of the
 * middle holds the direction, so OnSliderMove writes the field from the slider, while ChangeSaft
 * writes the field and then moves the slider through MoveSliderTo. The cool-down runs on one named
 * timer that ShowToCoin starts and TickCoolDown ends.
 */
#include "screens/progression/town/ComputerView.h"

#include <fmt/format.h>
#include <cfenv>
#include <cmath>

#include "content/tables/DataManager.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "core/TimerManager.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "services/guide/GuideManager.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

// The timer's name is also the sign that a cool-down is running: SetToCoinTime looks it up before
// it touches the estimate.
constexpr std::string_view kCoolDownTimer = "MakeCoinNeedTime";
// The slider's middle, where nothing is exchanged. Below it tickets turn into gold, above it gold
// turns into tickets.
constexpr float kNeutral = 0.5f;
// Lets a + at the neutral point start the gold-to-tickets direction.
constexpr float kNudge = 0.0001f;
// Seconds of holding below which a repeat still counts as the first step.
constexpr float kFirstRepeat = 0.01f;
// Indexed by the value of Tab, so the order here must follow that enum.
constexpr std::string_view kPanels[] = {"Img_Bg/ToCoin", "Img_Bg/Packge", "Img_Bg/CoinUpgrade",
                                        "Img_Bg/Safe"};

// The tutorial rows of this screen.
constexpr int kGuideMint = 56;
constexpr int kGuideLeave = 57;
constexpr Vector2 kMintTip{224, 100};

constexpr std::string_view kNoEnergy = "遗迹能量不足";

// A field that holds no whole number reads as 0.
int NumberIn(const InputField& field) {
    // Negative numbers are raised to 0 as well, so callers can count on a result of 0 or more.
    return std::max(ParseInt(Trim(field.GetText())).value_or(0), 0);
}

// nearbyint follows the current rounding mode, which by default sends ties to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4. The cast then has no fraction left to cut off.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

void SetInteractable(const Handle<UIClickEvent>& button, bool isOn) {
    button->GetNode().GetComponent<Button>()->SetInteractable(isOn);
}

bool IsInteractable(const Handle<UIClickEvent>& button) {
    return button->GetNode().GetComponent<Button>()->Interactable();
}

int Gold() {
    return GamePlayer::Instance()->Gold();
}

int Tickets() {
    return GamePlayer::Instance()->Ticket();
}

}  // namespace

void ComputerView::Init() {
    m_StackMode = StackMode::Overlay;
    const GlobalDescContianer& globals = DataManager::Instance().GlobalDescContainer();
    // The hold times are read before any Repeater call below, because Repeater copies them into
    // the button it makes.
    m_fPressTime = globals.GetChangeSpeedBtnDownLongTime();
    const std::vector<std::string> repeat = globals.GetChangeSpeedBtnDownLongDelta();
    if (repeat.size() >= 2) {
        // The interval is kept at 0.01 or more because Step divides by it. A list with fewer than
        // two entries, or an entry that does not parse, leaves the defaults from the header.
        m_fDeltaTime = std::max(ParseFloat(repeat[0]).value_or(m_fDeltaTime), 0.01f);
        m_iDeltaNum = ParseInt(repeat[1]).value_or(m_iDeltaNum);
    }
    m_iMackCoinCD = globals.GetMakeCoinCD();
    AddLogicEventListener(LogicEventType::UpgrageNotice);
    AddLogicEventListener(LogicEventType::UpdateGameItemData);

    OnPress("Img_Close", [this] { OnBtnHideClick(); });
    OnClick("Img_Bg/Btn_Close", [this] { OnBtnHideClick(); });
    OnClick("Img_Bg/Btn_Grade", [this] { OnBtnGradeClick(); });
    for (int i = 0; i < 4; ++i) {
        // The toggles are named from 1 and Tab counts from 0, so Tog_1 is ToCoin and Tog_4 is
        // Saft.
        const auto tab = static_cast<Tab>(i);
        m_tabs[static_cast<size_t>(i)] =
            OnToggle(fmt::format("Img_Bg/Left/ScrollView/List/Tog_{}", i + 1),
                     [this, tab](bool isOn) { OnToggleClick(tab, isOn); });
    }
    m_inputToCoin = GetChild<InputField>("Img_Bg/ToCoin/Input_Num");
    m_inputSaft = GetChild<InputField>("Img_Bg/Safe/InputNum");
    m_slider = GetChild<Slider>("Img_Bg/Safe/Slider");
    m_slider->m_OnValueChanged.AddListener(*this, [this](float value) { OnSliderMove(value); });
    m_btnToCoinReduce =
        Repeater("Img_Bg/ToCoin/Input_Num/Btn_Reduce", [this](int step) { ChangeCoins(-step); });
    m_btnToCoinAdd =
        Repeater("Img_Bg/ToCoin/Input_Num/Btn_Add", [this](int step) { ChangeCoins(step); });
    m_btnSaftReduce =
        Repeater("Img_Bg/Safe/Btn_Reduce", [this](int step) { ChangeSaft(-step, false); });
    m_btnSaftAdd = Repeater("Img_Bg/Safe/Btn_Add", [this](int step) { ChangeSaft(step, false); });
    // The first + of the safe nudges the slider off the neutral point.
    m_btnSaftAdd->onClickDown = [this] { ChangeSaft(1, true); };
    // Replaces the handler Repeater set, to pass on whether this is still the first step. Since
    // the interval is at least 0.01, a hold shorter than kFirstRepeat completes no interval and
    // Step gives 1.
    m_btnSaftAdd->onClickLongArg = [this](float countTime) {
        ChangeSaft(Step(countTime), countTime < kFirstRepeat);
    };
    OnClick("Img_Bg/ToCoin/Img_Progress/Button", [] {});
}

bool ComputerView::OnConfirmKey(Key key) {
    // The key is tested first, so the button is looked up for Return alone.
    return key == Key::Return && PressByKey(GetChild<Button>("Img_Bg/Btn_Grade"));
}

bool ComputerView::OnStepKey(int step) {
    return StepByKey(m_tabs, step);
}

// Pointer down changes the value by one; held, by a step that grows with the time held.
Handle<UIClickEvent> ComputerView::Repeater(std::string_view path,
                                            std::function<void(int)> change) {
    // The handlers take their own copies of change, because the parameter is gone once Repeater
    // returns, while the button keeps calling them.
    const Handle<UIClickEvent> button = OnPress(path, [change] { change(1); });
    button->m_bUseLongClick = true;
    button->m_fLongClickTime = m_fPressTime;
    button->m_fLongClickIntervalTrck = m_fDeltaTime;
    button->onClickLongArg = [this, change](float countTime) { change(Step(countTime)); };
    return button;
}

int ComputerView::Step(float countTime) const {
    // Only whole intervals count, and the added 1 makes even the shortest hold move the value.
    // With the default interval of 0.1 and step of 5, a hold of 0.35 seconds gives 5 * 3 + 1 = 16.
    return m_iDeltaNum * static_cast<int>(std::floor(countTime / m_fDeltaTime)) + 1;
}

void ComputerView::OnShow() {
    // A tab that is already on has no change to report, so its handler is called directly;
    // otherwise switching it on is left to bring the handler.
    if (m_tabs[0]->IsOn()) {
        OnToggleClick(Tab::ToCoin, true);
    } else {
        m_tabs[0]->SetIsOn(true);
    }
    if (!CommonDefine::IsGuideMode) {
        return;
    }
    // Only the computer's own row marks the mint button: opened at another, it is the usual screen.
    const int guideId = GuideManager::Instance().m_iGuideId;
    if (guideId == kGuideMint) {
        // Starts at 1, so the minting tab stays usable while the other three are locked.
        // OnBtnGradeClick unlocks them again.
        for (size_t i = 1; i < m_tabs.size(); ++i) {
            m_tabs[i]->SetEnabled(false);
        }
        SendLogicEventForce(ViewId::GuideView, LogicEventType::GuideShowTip,
                            {GetChild("Img_Bg/Btn_Grade")->Position(), kMintTip.x, kMintTip.y});
        if (const Handle<IView> guide = GUIManager::Instance().GetView(ViewId::GuideView)) {
            guide->GetNode().SetAsLastSibling();
        }
    } else if (guideId == kGuideLeave) {
        for (const Handle<Toggle>& tab : m_tabs) {
            tab->SetEnabled(true);
        }
    }
}

void ComputerView::OnDestroy() {
    // The timer's callback holds a bare pointer to this view, so it must not outlive it.
    TimerManager::Instance().Destroy(kCoolDownTimer);
}

void ComputerView::OnBtnHideClick() {
    const bool isGuide = CommonDefine::IsGuideMode;
    // Closing is refused until the mint button has been pressed, since that press is what moves
    // the tutorial on to kGuideLeave.
    if (isGuide && GuideManager::Instance().m_iGuideId == kGuideMint) {
        return;
    }
    Hide();
    // The view hides first and the guide is told afterwards, so the next tutorial step appears
    // with this screen already out of the way.
    if (isGuide && GuideManager::Instance().m_iGuideId == kGuideLeave) {
        SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide, {});
        SendLogicEvent(LogicEventType::GuideHideTip);
    }
}

// Minting and the upgrades have no request behind them: the press says why nothing comes of it,
// in the words of the button's own state for that. In the tutorial the highlighted button leads on.
void ComputerView::OnBtnGradeClick() {
    PopUIManager::Instance().ShowFloat(kNoEnergy);
    if (CommonDefine::IsGuideMode && GuideManager::Instance().m_iGuideId == kGuideMint) {
        // Moving the id on is what lets OnBtnHideClick close the view from now on. A second press
        // finds the new id and skips this block.
        GuideManager::Instance().m_iGuideId = kGuideLeave;
        SendLogicEvent(LogicEventType::GuideHideTip);
        for (const Handle<Toggle>& tab : m_tabs) {
            tab->SetEnabled(true);
        }
    }
}

void ComputerView::OnToggleClick(Tab tab, bool isSwitch) {
    // A tab change can report both the tab going off and the one coming on; only the latter does
    // any work.
    if (!isSwitch) {
        return;
    }
    // Choosing any tab ends the countdown, and ShowToCoin is the one place that starts it again.
    TimerManager::Instance().Destroy(kCoolDownTimer);
    SetShow(tab);
    if (tab == Tab::Saft) {
        ShowSaft();
    }
}

void ComputerView::SetShow(Tab tab) {
    for (int i = 0; i < 4; ++i) {
        GetChild(kPanels[i])->SetActive(static_cast<int>(tab) == i);
    }
    // The safe has its own confirm button, while the other three tabs share Btn_Grade, so exactly
    // one of the two is shown.
    GetChild("Img_Bg/Safe/Btn")->SetActive(tab == Tab::Saft);
    GetChild("Img_Bg/Btn_Grade")->SetActive(tab != Tab::Saft);
}

// Minting.

void ComputerView::SetToCoinTime(int num) {
    // While the cool-down timer exists the estimate is left alone; TickCoolDown writes it afresh
    // when the time is up. With the default of 120 per coin, 3 coins give 360 to format.
    if (!TimerManager::Instance().GetTimer(kCoolDownTimer)) {
        GetChild<Text>("Img_Bg/ToCoin/Txt_Time")
            ->SetText("预计需要冷却时长:" + UIHelper::GetTimeWithInGame(num * m_iMackCoinCD));
    }
}

void ComputerView::ChangeCoins(int delta) {
    const int count = NumberIn(*m_inputToCoin);
    // A minus at zero locks the button and returns before the field is rewritten, so text that
    // holds no number stays as typed.
    if (delta < 0 && count <= 0) {
        SetInteractable(m_btnToCoinReduce, false);
        return;
    }
    // A large held step stops at the limit: 97 with a step of 16 gives 99, and the plus button is
    // then locked.
    const int result = std::clamp(count + delta, 0, kMostCoins);
    if (result == 0) {
        SetInteractable(m_btnToCoinReduce, false);
    }
    if (result == kMostCoins) {
        SetInteractable(m_btnToCoinAdd, false);
    }
    m_inputToCoin->SetText(std::to_string(result));
    SetToCoinTime(result);
    // A step in one direction makes room in the other, so the opposite button is unlocked if an
    // earlier limit had locked it.
    const Handle<UIClickEvent>& opposite = delta < 0 ? m_btnToCoinAdd : m_btnToCoinReduce;
    if (!IsInteractable(opposite)) {
        SetInteractable(opposite, true);
    }
}

// Puts the count back to 1 and shows either the estimate or the progress bar, depending on whether
// cdTime is above zero. Both times are in seconds, as the timer ticks once a second.
void ComputerView::ShowToCoin(int cdTime, int totleCDTime) {
    GetChild<Text>("Img_Bg/Txt_Title")->SetText("铸造能量币");
    GetChild<Text>("Img_Bg/Btn_Grade/Txt_Able")->SetText("开始铸造");
    GetChild<Text>("Img_Bg/Btn_Grade/Txt_Disable")->SetText("冷却中");
    m_inputToCoin->SetText("1");
    GetChild("Img_Bg/Btn_Grade/Image/Img_Gold")->SetActive(true);
    GetChild("Img_Bg/Btn_Grade/Image/Img_Coin")->SetActive(false);
    const bool isCooling = cdTime > 0;
    GetChild("Img_Bg/ToCoin/Txt_Time")->SetActive(!isCooling);
    GetChild("Img_Bg/ToCoin/Img_Progress")->SetActive(isCooling);
    if (!isCooling) {
        SetToCoinTime(1);
        return;
    }
    m_cdTime = cdTime;
    // A total of at least 1 keeps the fill divisions here and in TickCoolDown from dividing by
    // zero.
    m_totleCDTime = std::max(totleCDTime, 1);
    GetChild<Text>("Img_Bg/ToCoin/Img_Progress/Txt_CoolTime")
        ->SetText("冷却进度:" + UIHelper::GetTimeWithInGame(cdTime));
    // The bar shows the share still left, so it empties as time passes: 30 of 120 fills a quarter.
    GetChild<Image>("Img_Bg/ToCoin/Img_Progress/Image")
        ->SetFillAmount(static_cast<float>(cdTime) / static_cast<float>(m_totleCDTime));
    // The old timer goes before the new one is added, so a repeated call starts over from the new
    // cdTime under the same name.
    TimerManager::Instance().Destroy(kCoolDownTimer);
    TimerManager::Instance().AddRealTimerRepeat(kCoolDownTimer, 1, this,
                                                [this] { TickCoolDown(); });
}

void ComputerView::TickCoolDown() {
    // Counts down before it tests. From 3, the first two ticks show 2 and 1, and the third falls
    // through to the ending below.
    if (--m_cdTime >= 1) {
        GetChild<Text>("Img_Bg/ToCoin/Img_Progress/Txt_CoolTime")
            ->SetText("冷却进度:" + UIHelper::GetTimeWithInGame(m_cdTime));
        GetChild<Image>("Img_Bg/ToCoin/Img_Progress/Image")
            ->SetFillAmount(static_cast<float>(m_cdTime) / static_cast<float>(m_totleCDTime));
        return;
    }
    // Ends the repeat before the panel is switched back, so no further tick lowers m_cdTime below
    // zero and SetToCoinTime may write the estimate again.
    TimerManager::Instance().Destroy(kCoolDownTimer);
    GetChild<Text>("Img_Bg/ToCoin/Txt_Time")
        ->SetText("预计需要冷却时长:" +
                  UIHelper::GetTimeWithInGame(NumberIn(*m_inputToCoin) * m_iMackCoinCD));
    GetChild("Img_Bg/ToCoin/Txt_Time")->SetActive(true);
    GetChild("Img_Bg/ToCoin/Img_Progress")->SetActive(false);
    ToCoinShowBtnGrade(0);
}

// Locks both count buttons and the mint button. With no time left the disabled caption is changed
// to the lack of energy; otherwise the cooling text from ShowToCoin stays.
void ComputerView::ToCoinShowBtnGrade(int cdTime) {
    SetInteractable(m_btnToCoinReduce, false);
    SetInteractable(m_btnToCoinAdd, false);
    if (cdTime <= 0) {
        GetChild<Text>("Img_Bg/Btn_Grade/Txt_Disable")->SetText(std::string(kNoEnergy));
    }
    SetBtnGrade(false);
}

// The two captions swap together with the button's state, so the text always matches whether it
// can be pressed.
void ComputerView::SetBtnGrade(bool bActive) {
    GetChild("Img_Bg/Btn_Grade/Txt_Able")->SetActive(bActive);
    GetChild("Img_Bg/Btn_Grade/Txt_Disable")->SetActive(!bActive);
    GetChild<Button>("Img_Bg/Btn_Grade")->SetInteractable(bActive);
}

// The safe.

void ComputerView::ShowSaft() {
    GetChild<Text>("Img_Bg/Txt_Title")->SetText("能量保险柜");
    m_inputSaft->SetText("0");
    SetSaveButton(false);
    // One currency is enough to unlock the buttons, as the exchange can go either way.
    const bool hasAny = Gold() > 0 || Tickets() > 0;
    SetInteractable(m_btnSaftReduce, hasAny);
    SetInteractable(m_btnSaftAdd, hasAny);
    // Back to the middle, so no direction is carried over from the last visit.
    m_slider->SetValue(kNeutral);
    ShowSaftLines("(0)", "(0)");
}

void ComputerView::SetSaveButton(bool isUsable) {
    GetChild<Button>("Img_Bg/Safe/Btn")->SetInteractable(isUsable);
    GetChild("Img_Bg/Safe/Btn/Txt_Able")->SetActive(isUsable);
    GetChild("Img_Bg/Safe/Btn/Txt_Disable")->SetActive(!isUsable);
}

// Reads both balances afresh at each call and appends the change as text, so the balances
// themselves are not altered by a preview.
void ComputerView::ShowSaftLines(std::string_view goldChange, std::string_view ticketChange) {
    GetChild<Text>("Img_Bg/Safe/Img_Gold/Text")->SetText(fmt::format("{}{}", Gold(), goldChange));
    GetChild<Text>("Img_Bg/Safe/Img_Coin/Text")
        ->SetText(fmt::format("{}{}", Tickets(), ticketChange));
}

void ComputerView::OnSliderMove(float value) {
    SetSaveButton(true);
    // An exact comparison works here because the middle, 0.5, has an exact float value and is
    // assigned as that same constant.
    if (value == kNeutral) {
        m_inputSaft->SetText("0");
        ShowSaftLines("(0)", "(0)");
        SetSaveButton(false);
        return;
    }
    const bool toGold = value < kNeutral;
    // The limit is the stock of the currency being given up, not the one received.
    const int bound = toGold ? Tickets() : Gold();
    if (bound <= 0) {
        m_slider->SetValue(kNeutral);
        return;
    }
    // Each half of the slider is 0.5 long, so the distance from the middle is doubled to span the
    // whole stock. At 0.25 with 80 tickets: 0.25 * 80 * 2 = 40, shown as 40 more gold and 40 fewer
    // tickets.
    const float share = toGold ? kNeutral - value : value - kNeutral;
    const int amount = RoundHalfEven(share * static_cast<float>(bound) * 2.0f);
    m_inputSaft->SetText(std::to_string(amount));
    // With a small stock a slight move can still round to 0, so minus is locked here too, not just
    // at the exact middle.
    if (amount == 0) {
        SetInteractable(m_btnSaftReduce, false);
    } else if (amount < bound) {
        SetInteractable(m_btnSaftReduce, true);
        SetInteractable(m_btnSaftAdd, true);
    } else {
        SetInteractable(m_btnSaftAdd, false);
    }
    const std::string taken = fmt::format("(-{})", amount);
    const std::string given = fmt::format("(+{})", amount);
    ShowSaftLines(toGold ? given : taken, toGold ? taken : given);
}

// Works on the number in the field and takes the direction from the slider's side, then moves the
// slider to match. A positive delta enlarges the exchange in its current direction, whichever that
// is.
void ComputerView::ChangeSaft(int delta, bool isFirstStep) {
    if (delta > 0 && isFirstStep) {
        m_slider->SetValue(m_slider->Value() + kNudge);
    }
    // The exact middle counts as the gold side, the same direction the nudge leads to.
    const int bound = m_slider->Value() < kNeutral ? Tickets() : Gold();
    const int amount = NumberIn(*m_inputSaft);
    // The upper limit is raised to 0 if need be, because clamp requires it not to lie below the
    // lower one. With 30 gold, 25 in the field and a step of 16, the result is 30.
    int result = std::clamp(amount + delta, 0, std::max(bound, 0));
    if (result <= 0) {
        result = 0;
        SetInteractable(m_btnSaftReduce, false);
    }
    if (delta > 0 && result >= bound) {
        SetInteractable(m_btnSaftAdd, false);
    }
    m_inputSaft->SetText(std::to_string(result));
    const Handle<UIClickEvent>& opposite = delta < 0 ? m_btnSaftAdd : m_btnSaftReduce;
    if (!IsInteractable(opposite)) {
        SetInteractable(opposite, true);
    }
    // Comes last, once the field holds the final amount, so the slider is placed from the clamped
    // value.
    MoveSliderTo(result);
}

// The inverse of the sum in OnSliderMove, keeping to the side the slider is already on. With 200
// gold an amount of 50 gives 0.5 / 200 * 50 + 0.5 = 0.625, which OnSliderMove reads back as 50. An
// amount of 0 lands on the middle, and a slider already there is not moved.
void ComputerView::MoveSliderTo(int amount) {
    const float value = m_slider->Value();
    if (value < kNeutral) {
        const int tickets = Tickets();
        m_slider->SetValue(tickets <= 0 ? kNeutral
                                        : kNeutral - kNeutral / static_cast<float>(tickets) *
                                                         static_cast<float>(amount));
    } else if (value > kNeutral) {
        const int gold = Gold();
        m_slider->SetValue(gold <= 0
                               ? kNeutral
                               : kNeutral / static_cast<float>(gold) * static_cast<float>(amount) +
                                     kNeutral);
    }
}

void ComputerView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType == LogicEventType::UpdateGameItemData) {
        // Shows the new balances with no pending change; the field and the slider keep their
        // values.
        ShowSaftLines("(0)", "(0)");
    } else if (package.EventType == LogicEventType::UpgrageNotice) {
        // An event without a payload, or whose first object yields no CResponseEquipUpgrade, is
        // ignored.
        if (const auto* reply = package.EventObject.empty()
                                    ? nullptr
                                    : package.EventObject[0].Get<CResponseEquipUpgrade>()) {
            // Any result other than 0 is a refusal: its message is shown and the stored level
            // stays as it was.
            if (reply->m_nResultID != 0) {
                PopUIManager::Instance().ShowFloat(reply->m_szReasonMessage);
            } else {
                GamePlayer::Instance()->UpdateTalentLv(reply->m_iEquipID, reply->m_iEquipLv);
            }
        }
    }
}

}  // namespace lodestep
