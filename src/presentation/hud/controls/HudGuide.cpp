/*
 * Holds the HUD's controls back during the tutorial and gives them out again. In a dungeon the
 * constructor hides the buttons, and locks them too on early guide rows; events then free them
 * token by token through ActionButtons and MenuButtons. Resume, called whenever the HUD is shown,
 * chooses by scene and row between the flight over the town, the plain controls and the tutorial
 * screen. The row lives in GuideManager, and the bag lesson moves it on from here.
 */
#include "presentation/hud/controls/HudGuide.h"

#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/base/Strings.h"
#include "net/account/GameChar.h"
#include "presentation/SceneBuilder.h"
#include "presentation/hud/controls/ActionButtons.h"
#include "presentation/hud/controls/MenuButtons.h"
#include "services/guide/GuideManager.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// Rows of the guide table. From the first on, every action has been taught.
constexpr int kActionsTaughtRow = 50;
constexpr int kFirstRunRow = 53;

// Has the tutorial screen mark the jump button in its own way.
constexpr int kJumpMark = 1;

void ShowGuide() {
    SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide);
}

void PointAt(Args target) {
    SendLogicEventForce(ViewId::GuideView, LogicEventType::GuideShowTip, std::move(target));
}

bool IsInTownStretch() {
    // Without an account there is no progress to compare, and the answer is false.
    const GameChar* account = GamePlayer::Instance();
    return account && (account->GuideProcess() == kGuideFirstTownStretch ||
                       account->GuideProcess() == kGuideSecondTownStretch);
}

}  // namespace

HudGuide::HudGuide(BattleView& hud, ActionButtons& actions, MenuButtons& menu)
    : HudPart(hud), m_actions(actions), m_menu(menu) {
    hud.On(LogicEventType::ShowSkillBtnByGuide,
           [this](const Args& args) { ShowSkillBtnByGuid(args[0].Text()); });
    hud.On(LogicEventType::GuideShowBut,
           [this](const Args& args) { GuideCameraMove(args[0].Int() == 1); });
    hud.On(LogicEventType::GuideEnd, [this](const Args&) { GiveEverythingBack(); });
    if (CommonDefine::IsGuideMode && !InTown()) {
        // Row 49 locks the buttons, so ShowOperateBtn cannot bring them back before their lesson.
        // From row 50 on they are merely hidden until the next ShowOperateBtn(true).
        m_actions.HideButtons(GuideManager::Instance().m_iGuideId < kActionsTaughtRow);
        m_menu.AllowBag(false);
    }
}

void HudGuide::Resume() {
    if (!CommonDefine::IsGuideMode) {
        return;
    }
    const int row = GuideManager::Instance().m_iGuideId;
    // Null in a dungeon, so a single test of `town` below covers both the scene and its builder.
    const Handle<SceneBuilder> town = InTown() ? SceneBuilder::Current() : nullptr;
    if (town && row == GuideRow::kTownArrival) {
        town->GuideCameraMove();
        // A GuideShowBut event with 1 undoes this and goes on with the tutorial.
        GuideCameraMove(false);
    } else if (!InTown() && row == kFirstRunRow) {
        // If the HUD was made on this row, the constructor left the buttons unlocked, as 53 is not
        // below 50, so they can all appear now.
        m_actions.ShowOperateBtn(true);
    } else if (!InTown() || row == GuideRow::kSecondTownStretch || IsInTownStretch()) {
        // In a dungeon, all the other rows end up here. In the town it takes the second stretch's
        // row or an account whose progress is in one of the two stretches.
        ShowGuide();
    }
}

void HudGuide::ShowSkillBtnByGuid(std::string_view tokens) {
    // "jump|bomb" frees the two in that order. A token that Unlock does not know changes nothing.
    for (const std::string_view token : Split(tokens, '|')) {
        Unlock(token);
    }
}

void HudGuide::Unlock(std::string_view token) {
    if (token == "move") {
        m_actions.ShowJoystick(true);
    } else if (token == "jump") {
        PointAt({m_actions.Unlock(ActionButton::Jump).Position(), kJumpMark});
    } else if (token == "attack_1") {
        PointAt({m_actions.Unlock(ActionButton::Attack).Position()});
    } else if (token == "attack_2") {
        PointAt({m_actions.Unlock(ActionButton::Boomrang).Position()});
    } else if (token == "bomb") {
        PointAt({m_actions.Unlock(ActionButton::Bomb).Position()});
    } else if (token == "bag") {
        m_menu.AllowBag(true);
        // The row goes up before ShowGuide, so that the tutorial screen goes on from the next row
        // and not from the one just done.
        ++GuideManager::Instance().m_iGuideId;
        ShowGuide();
    }
}

void HudGuide::GuideCameraMove(bool isShow) {
    ShowGroups(isShow);
    if (isShow) {
        ShowGuide();
        SendLogicEvent(LogicEventType::ShowNickNameAfer);
    }
}

void HudGuide::ShowGroups(bool isShow) {
    // Switches whole groups, so a button inside keeps its own state: a locked jump button is still
    // hidden when Bottom_Right returns.
    for (const char* group : {"Top_Left", "Top_Right", "Joystick_Left", "Bottom_Right"}) {
        GetChild(group)->SetActive(isShow);
    }
}

// The tutorial may end anywhere, also halfway through a lesson that holds controls back.
void HudGuide::GiveEverythingBack() {
    ShowGroups(true);
    // The constructor holds nothing back in the town, so there is nothing to unlock there.
    if (!InTown()) {
        for (const ActionButton button : {ActionButton::Jump, ActionButton::Boomrang,
                                          ActionButton::Bomb, ActionButton::Attack}) {
            m_actions.Unlock(button);
        }
        m_menu.AllowBag(true);
    }
    // Comes after the unlocking, because it skips locked buttons. It also holds Jump and Attack
    // back again if the interact button is up.
    m_actions.ShowOperateBtn(true);
}

}  // namespace lodestep
