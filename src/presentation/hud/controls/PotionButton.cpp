/*
 * Tells a tap on the potion button from a hold: a tap shows the potion's tip, a hold drinks it.
 * The button and the Q key share OnBtnPotionClick and OnBtnPotionClickUp, which begin and end a
 * press in m_press. In between, UsePotion runs in each frame and takes the press from Held to
 * Drinking and then to Drunk, timed from m_fClickDownTime. A change of potion calls Interrupt
 * first, so that an unfinished press is closed while its potion is still known.
 */
#include "presentation/hud/controls/PotionButton.h"

#include <utility>

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/objects/Time.h"
#include "net/NetLogicManager.h"
#include "presentation/BattleData.h"
#include "presentation/hud/controls/TaskList.h"
#include "presentation/hud/floating/HeadBanner.h"
#include "presentation/input/FightKeys.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/objects/player/Player.h"
#include "services/logic/BattleNetLogic.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

namespace {

// In seconds: a longer press drinks, and the bottle takes this long to empty.
constexpr float kLongestTap = 0.2f;
constexpr float kDrinkTime = 1.5f;
constexpr Key kPotionKey = Key::Q;

constexpr size_t kTipCharactersPerLine = 11;
constexpr float kTipLineHeight = 26;
constexpr float kTipFrameHeight = 148;

// Also null for a player without a control, so callers can use m_Control without a check of their
// own.
Player* ControlledPlayer() {
    Player* player = BattleData::Instance().m_PlayerSelf.Get();
    return player && player->m_Control ? player : nullptr;
}

}  // namespace

PotionButton::PotionButton(BattleView& hud, TaskList& tasks, HeadBanner& banner)
    : HudPart(hud), m_tasks(tasks), m_banner(banner) {
    const auto button = hud.OnPress("Bottom_Right/Btn_Potion", [this] { OnBtnPotionClick(); });
    button->onClickUp = [this] { OnBtnPotionClickUp(); };
    // The hold that a full drink takes, tap limit included: 0.2 + 1.5 gives 1.7 seconds. Both
    // hints follow if the constants change.
    const std::string hold = fmt::format("{:.1f}秒", kLongestTap + kDrinkTime);
    GetChild<Text>("Bottom_Right/Btn_Potion/Txt_Hold")->SetText("按住" + hold);
    GetChild<Text>("Bottom_Right/Btn_Potion/Img_Tip/Txt_Hint")
        ->SetText(fmt::format("按住按钮或 Q 键{}饮用", hold));
    hud.OnPress("", [this] { m_rectPotionTip->SetActive(false); });
}

const ItemDesc* PotionButton::TakePotion(int id) {
    // Must come before m_descPotion changes. Otherwise a drink under way would go on and ask the
    // server for the new potion, or use a null one.
    Interrupt();
    m_rectPotionTip->SetActive(false);
    m_descPotion = DataManager::Instance().ItemContainer().GetItemData(id);
    if (m_descPotion) {
        m_imgBtnPotion->SetEnabled(true);
        UIHelper::SetIcon(m_imgBtnPotion, m_descPotion->m_res);
    }
    return m_descPotion;
}

void PotionButton::AddPotion(int id) {
    if (!TakePotion(id)) {
        // Not the picture of the potion before it.
        m_imgBtnPotion->SetEnabled(false);
    }
    // Shown even for an unknown id, and a press then does nothing because m_descPotion is null.
    // ShowPotion leaves the button's visibility alone in that case.
    m_btnPotion->SetActive(true);
}

void PotionButton::ShowPotion(int id) {
    if (TakePotion(id)) {
        m_btnPotion->SetActive(true);
    }
}

void PotionButton::HidePotion() {
    // A hidden button never hears its release.
    Interrupt();
    // Only after Interrupt: UsePotion uses the potion unchecked while a press is Held or Drinking.
    m_descPotion = nullptr;
    m_btnPotion->SetActive(false);
}

float PotionButton::HeldTime() const {
    return Time::RealTime() - m_fClickDownTime;
}

void PotionButton::OnBtnPotionClick() {
    if (!m_descPotion) {
        return;
    }
    m_tasks.SetCurrentTaskEffect(true);
    AudioManager::Instance().Play2DSound("click");
    m_press = Press::Held;
    m_fClickDownTime = Time::RealTime();

    // Whole division counts the lines beyond the first: 25 characters give 25 / 11 = 2, and a
    // height of 148 + 2 * 26 = 200.
    const size_t furtherLines = Utf16Length(m_descPotion->m_desc) / kTipCharactersPerLine;
    m_txtPotionName->SetText(m_descPotion->m_name);
    m_txtPotionDesc->SetText(m_descPotion->m_desc);
    m_rectPotionTip->SetHeight(kTipFrameHeight + kTipLineHeight * static_cast<float>(furtherLines));
}

void PotionButton::UsePotion() {
    // Read first, so that a key released in this frame ends the press before its length is judged.
    ReadKey();
    if (m_press == Press::Held && HeldTime() > kLongestTap) {
        StartDrinking();
    }
    // Checks the state anew, since StartDrinking may have refused and set it to None.
    if (m_press != Press::Drinking) {
        return;
    }
    // The time of a tap does not count: after 0.95 seconds the progress is (0.95 - 0.2) / 1.5 =
    // 0.5.
    const float progress = (HeldTime() - kLongestTap) / kDrinkTime;
    m_banner.SetDrinkProgress(progress);
    if (progress > 1) {
        // Keeps the request from going out again in the next frame while the button is still held.
        m_press = Press::Drunk;
        m_banner.Hide();
        NetLogic<BattleNetLogic>().RequestCommon(ActionOperationEnum::UsePotion,
                                                 m_descPotion->m_id);
    }
}

void PotionButton::ReadKey() {
    if (Input::KeyPressed(kPotionKey) && m_btnPotion->ActiveInScene() && AreFightKeysFree()) {
        m_isKeyHeld = true;
        OnBtnPotionClick();
    }
    // Asks only whether the key began the press, not whether the button is visible or the keys are
    // free. With those checks a release could be missed, and the drink would go on without the
    // key.
    if (Input::KeyReleased(kPotionKey) && std::exchange(m_isKeyHeld, false)) {
        OnBtnPotionClickUp();
    }
}

void PotionButton::StartDrinking() {
    Player* player = ControlledPlayer();
    if (player && !player->m_Control->m_bIsCanMove) {
        // Dead, stunned or busy: the end of the drink would set the player free.
        m_press = Press::None;
        return;
    }
    m_press = Press::Drinking;
    m_banner.ShowDrink(*m_descPotion);
    // Without a controlled player, the drink still runs and shows its progress; there is just
    // nobody to hold still or animate.
    if (player) {
        player->m_eCurrentState = ActionState::None;
        player->m_Control->m_bIsCanMove = false;
        FireTrigger(player->m_Animator, "Drink");
    }
}

void PotionButton::OnBtnPotionClickUp() {
    // Reset as it is read, so a second release of the same press, such as the real one after
    // Interrupt, finds None and does nothing.
    const Press press = std::exchange(m_press, Press::None);
    if (press == Press::Held) {
        m_rectPotionTip->SetActive(true);
    } else if (press != Press::None) {
        // Reached from Drinking and Drunk alike: the player can move again at the release, not
        // when the bottle is empty.
        m_banner.Hide();
        if (Player* player = ControlledPlayer()) {
            player->m_Control->m_bIsCanMove = true;
            player->m_Control->AfterAction();
        }
    }
}

void PotionButton::Interrupt() {
    if (m_press == Press::Held || m_press == Press::Drinking) {
        OnBtnPotionClickUp();
    }
}

}  // namespace lodestep
