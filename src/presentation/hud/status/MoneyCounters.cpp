/*
 * Shows the player's counts and explains a counter while it is pressed. In a dungeon an item event
 * copies the counts from the scene's data into BattleData, and SetMoneyInfo writes them to the
 * labels; in town the labels come from the account instead. Every refresh also renews the HP text
 * through HealthBars.
 */
#include "presentation/hud/status/MoneyCounters.h"

#include "core/GamePlayer.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/hud/floating/CommonTips.h"
#include "presentation/hud/status/HealthBars.h"
#include "scene/SceneLogicManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

namespace {

constexpr Vector2 kGoldTipOffset{50, -50};
constexpr Vector2 kTipOffset{0, -50};

void SetCount(Handle<Text> label, int count) {
    label->SetText(std::to_string(count));
}

// Takes any notice that has these three fields, so the start data and the role data share one path
// into BattleData.
void TakeCounts(const auto& notice) {
    BattleData& run = BattleData::Instance();
    run.m_iGold = notice.m_iGold;
    run.m_iBomb = notice.m_iBomb;
    run.m_iKey = notice.m_iKey;
}

}  // namespace

MoneyCounters::MoneyCounters(BattleView& hud, CommonTips& tips, HealthBars& health)
    : HudPart(hud), m_tips(tips), m_health(health) {
    m_txtGold =
        BindCounter("Img_Gold", InTown() ? "黄金:在遗迹中获取" : "本局获取的黄金", kGoldTipOffset);
    m_txtKey = BindCounter("Img_Key", "万能钥匙:可以打开任何枷锁,每次消耗一个", kTipOffset);
    m_txtDiamond = BindCounter("Img_Diamond", "钻石:通过游戏掉落或者充值量获得", kTipOffset);
    // The label is not kept, because nothing here writes the number of tickets.
    BindCounter("Img_Ticket", "飞行券:每天定时更新或者通过购买获得", kTipOffset);
    // The label's parent is the whole counter, so its picture goes with the number.
    m_txtKey->GetNode().Parent()->SetActive(!InTown());

    hud.On(LogicEventType::UpdateItemNum, [this](const Args& args) { UpdateItemNum(args); });
    hud.On(LogicEventType::UpdateGameItemData, [this] { SetMoneyInfo(); });
    // In a dungeon the labels wait for the first event.
    if (InTown()) {
        SetMoneyInfo();
    }
}

Handle<Text> MoneyCounters::BindCounter(const std::string& name, std::string_view tip,
                                        Vector2 tipOffset) {
    const std::string path = "Top_Right/Img_MoneyBg/" + name;
    // The handler keeps only a view of the tip's text, so callers must pass text that outlives it,
    // as literals do. The counter's position is read at each press, not when it is bound.
    const auto press = m_hud.OnPress(path, [this, counter = GetChild(path), tip, tipOffset] {
        ShowTip(tip, Vector2(counter->Position()) + tipOffset);
    });
    press->onClickUp = [this] { CommonTips::Release(m_objBtnTip); };
    return GetChild<Text>(path + "/Text");
}

void MoneyCounters::ShowTip(std::string_view text, Vector2 point) {
    // A tip still in the handle is used again; a new one is fetched only when the handle is empty.
    if (!m_objBtnTip) {
        m_objBtnTip = m_tips.GetCanShowCommonTip();
    }
    m_objBtnTip->SetText(nullptr, text, 0);
    Node& tip = m_objBtnTip->GetNode();
    tip.SetAsLastSibling();
    PlaceAt(tip, point);
    KeepOnScreen(tip);
}

void MoneyCounters::UpdateItemNum(const Args& args) {
    if (args.IsPresent()) {
        TakeCounts(SceneLogicManager::Instance().GetRoleData());
    } else {
        TakeCounts(SceneLogicManager::Instance().GetStartLoad());
    }
    SetMoneyInfo();
}

void MoneyCounters::SetMoneyInfo() {
    if (!InTown()) {
        const BattleData& run = BattleData::Instance();
        SetCount(m_txtGold, run.m_iGold);
        SetCount(m_txtBomb, run.m_iBomb);
        // Diamonds have no count in a run, so their label is written in town alone.
        SetCount(m_txtKey, run.m_iKey);
    } else if (const GameChar* account = GamePlayer::Instance()) {
        SetCount(m_txtGold, account->Gold());
        SetCount(m_txtBomb, account->Bomb());
        SetCount(m_txtKey, account->Key());
        SetCount(m_txtDiamond, account->Diamonds());
    }
    // Runs even when the town has no account yet and the counts above were left as they were.
    m_health.ShowHPText();
}

}  // namespace lodestep
