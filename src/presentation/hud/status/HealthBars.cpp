/*
 * Keeps two HP displays in step with battle events. A hit on the player sets the main bar at once
 * and sends the late bar after it, so the loss stays visible for a moment; a recovery puts both at
 * the new fill together. Each monster event refills the monster's panel and stamps m_fTime, which
 * ShowMatchOrMonsterHPTime compares with the game time to hide the panel.
 */
#include "presentation/hud/status/HealthBars.h"

#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/objects/Time.h"
#include "engine/tweens/Tween.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/hud/controls/PotionButton.h"
#include "presentation/objects/player/Player.h"

namespace lodestep {

namespace {

// In seconds.
constexpr float kLateBarDelay = 0.5f;
constexpr float kLateBarTime = 0.5f;
constexpr float kMonsterPanelTime = 3;

std::string HPText(const Player& player) {
    return FormatFloat(player.m_fCurrenHP) + "/" + FormatFloat(player.m_fHP);
}

}  // namespace

HealthBars::HealthBars(BattleView& hud, PotionButton& potion)
    : HudPart(hud), m_potion(potion), m_aniBeHitEffect(GetChild<Animator>("BeHitEffect")) {
    if (!InTown()) {
        hud.On(LogicEventType::UpdatePlayerHP, [this](const Args& args) {
            UpdatePlayerHP(args[0].Float(), args[1].Enum<eDamageType>());
        });
    }
    hud.On(LogicEventType::UpdateMaxHp, [this] { ShowHPText(); });
    hud.On(LogicEventType::UpdateMonsterHP, [this](const Args& args) { UpdateMonsterHP(args); });
}

// An account maximum of 120 reads "120/120" in town. With no account there, or no player in a
// dungeon, the old text stays.
void HealthBars::ShowHPText() {
    const GameChar* account = GamePlayer::Instance();
    const Handle<Player> player = BattleData::Instance().m_PlayerSelf;
    if (InTown() && account) {
        const std::string maximum = std::to_string(account->MaxHp());
        m_txtHP->SetText(maximum + "/" + maximum);
    } else if (!InTown() && player) {
        m_txtHP->SetText(HPText(*player));
        // The bar keeps up with its text: a HUD may be made, or the maximum change, without a hit.
        const float fill = player->m_fHP > 0 ? player->m_fCurrenHP / player->m_fHP : 0;
        // An equal fill is left alone: snapping then would cut short a late bar still on its way
        // down after a hit.
        if (fill != m_imgHP->FillAmount()) {
            m_imgHP->SetFillAmount(fill);
            SnapLateBar();
        }
    }
}

void HealthBars::UpdatePlayerHP(float fill, eDamageType damageType) {
    Debuger::Log("----伤害类型---{}", static_cast<int>(damageType));
    if (const Handle<Player> player = BattleData::Instance().m_PlayerSelf) {
        m_txtHP->SetText(HPText(*player));
    }
    m_imgHP->SetFillAmount(fill);
    // A recovery ends here, so it neither flashes nor interrupts the potion.
    if (damageType == eDamageType::HPRecover) {
        SnapLateBar();
        return;
    }
    MoveLateBar(fill);
    m_imgBeHitEffect->SetColor(damageType == eDamageType::Electric ? colors::kWhite : colors::kRed);
    m_aniBeHitEffect->SetTrigger("BeHit");
    m_potion.Interrupt();
}

// After a hit from 0.8 to 0.5 the late bar stands for half a second, then takes another half to
// reach 0.5.
void HealthBars::MoveLateBar(float fill) {
    Image& bar = *m_imgHpLate;
    Tween::To(
        bar, [&bar] { return bar.FillAmount(); }, [&bar](float f) { bar.SetFillAmount(f); }, fill,
        kLateBarTime)
        .Delay(kLateBarDelay);
}

void HealthBars::SnapLateBar() {
    // The tween goes first, or it would still carry the bar to the fill of an earlier hit.
    Tween::Kill(*m_imgHpLate);
    m_imgHpLate->SetFillAmount(m_imgHP->FillAmount());
}

void HealthBars::UpdateMonsterHP(const Args& args) {
    const float fill = args[0].Float();
    m_fTime = Time::GameTime();
    m_imgMonsterHP->SetFillAmount(fill);
    m_txtMonsterHP->SetText(args[1].Text());
    m_txtMonsterName->SetText(args[2].Text());
    UIHelper::SetImage(m_imgMonsterIcon, "Head", args[3].Text());
    // A fill of 0 hides the panel at once, without waiting for the timer.
    m_objMonsterHP->SetActive(fill > 0);
}

void HealthBars::ShowMatchOrMonsterHPTime() {
    if (Time::GameTime() - m_fTime > kMonsterPanelTime) {
        m_objMonsterHP->SetActive(false);
    }
}

}  // namespace lodestep
