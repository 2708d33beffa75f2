/*
 * Binds the action buttons and sticks, and keeps the buttons' places, sizes and visibility. What
 * is seen depends on each button's m_bCanShow, on the last call that showed or hid the controls,
 * and on the interact button, which stands in for the current main button. A layout names a button
 * for each slot; the one in the main slot grows and lends its place to the interact button. Plain
 * presses go out as logic events, while the aimed throw is requested from the server directly.
 */
#include "presentation/hud/controls/ActionButtons.h"

#include "core/GamePlayer.h"
#include "core/settings/ButtonLayout.h"
#include "net/NetLogicManager.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/hud/controls/TaskList.h"
#include "presentation/input/Joystick.h"
#include "presentation/objects/player/Player.h"
#include "services/logic/BattleNetLogic.h"

namespace lodestep {

namespace {

// The skill ids that AttackEvent carries. The aimed throw sends kBoomrangThrow in its server
// request too.
constexpr int kCommonAttack = 1;
constexpr int kBoomrangThrow = 2;
constexpr int kBombThrow = 3;

constexpr std::string_view kJumpPath = "Bottom_Right/Btn_Jump";
constexpr std::string_view kBoomrangPath = "Bottom_Right/Btn_AttackBoomrang";
constexpr std::string_view kBombPath = "Bottom_Right/Btn_AttackBomb";
constexpr std::string_view kAttackPath = "Bottom_Right/Btn_AttackComm";
// By `ActionButton`.
constexpr std::array kPaths{kJumpPath, kBoomrangPath, kBombPath, kAttackPath};

// Until a layout says otherwise, button 3, the attack button, sits in this slot and is the main
// one.
constexpr size_t kMainSlot = 3;

struct ButtonSize {
    float m_face;
    float m_glyph;
};
constexpr ButtonSize kMainSize{160, 128};
constexpr ButtonSize kSideSize{110, 100};

}  // namespace

ActionButtons::ActionButtons(BattleView& hud, TaskList& tasks)
    : HudPart(hud), m_tasks(tasks), m_joystick(GetChild<Joystick>("Joystick_Left")) {
    BindButtons();
    BindAimStick();
    // Comes after BindButtons, which records the positions that a stored layout picks from.
    LoadCustomBtnPos();
    hud.On(LogicEventType::ShowOperateBtn,
           [this](const Args& args) { ShowOperateBtn(args[0].Int() == 1); });
    hud.On(LogicEventType::SaveCustomBtnPos, [this](const Args& args) {
        if (const auto* slots = args[2].Get<std::vector<int>>()) {
            SaveCustomBtnPos(args[0].Vec2(), args[1].Vec2(), *slots);
        }
    });
}

void ActionButtons::BindButtons() {
    for (size_t i = 0; i < kCount; ++i) {
        m_buttons[i].m_node = GetChild(kPaths[i]);
        // Taken before a layout moves anything. SetBtnPos places buttons by these positions, so
        // reading them later would mix up the slots.
        m_listVecSkillsPos[i] = m_buttons[i].m_node->AnchoredPosition();
    }
    m_objCurrentMainBtn = m_buttons[kMainSlot].m_node;

    m_hud.OnPress(kJumpPath, [this] {
        m_tasks.SetCurrentTaskEffect(true);
        SendLogicEvent(LogicEventType::JumpEvent);
    });
    m_hud.OnPress(kAttackPath, [this] { Attack(kCommonAttack); });
    m_hud.OnClick(kBoomrangPath, [this] { Attack(kBoomrangThrow); });
    m_hud.OnPress(kBombPath, [this] { Attack(kBombThrow); });
}

void ActionButtons::BindAimStick() {
    const Handle<Joystick> stick = m_joystickBoomrang->GetComponent<Joystick>();
    ShowAimStick(true);
    // The last sibling is drawn on top, so the held stick covers the rest of its group; the
    // release puts it back beneath them.
    stick->m_OnPointerDown.AddListener(m_hud,
                                       [stick](Vector2) { stick->GetNode().SetAsLastSibling(); });
    stick->m_OnPointerUp.AddListener(m_hud, [this, stick](Vector2 deflection) {
        stick->GetNode().SetAsFirstSibling();
        // Only the direction counts, not how far the stick was pulled: (3, 4) becomes (0.6, 0.8).
        OnBtnAttackBoomrang(Normalized(deflection));
    });
}

// A dungeon aims the throw itself, so there the stick would only mislead.
void ActionButtons::ShowAimStick(bool isShown) {
    m_joystickBoomrang->SetActive(isShown && InTown());
}

void ActionButtons::Attack(int skillID) {
    m_tasks.SetCurrentTaskEffect(true);
    SendLogicEvent(LogicEventType::AttackEvent, {skillID});
}

void ActionButtons::OnBtnAttackBoomrang(Vector2 vec) {
    m_tasks.SetCurrentTaskEffect(true);
    if (const Handle<Player> player = BattleData::Instance().m_PlayerSelf) {
        // The screen position's y is sent as the third coordinate and the lift as the second: a
        // player at (5, 2) with a lift of 1 goes out as (5, 1, 2).
        const Vector2 ground = player->ScreenPosition();
        NetLogic<BattleNetLogic>().RequestAimedSkillToServer(
            kBoomrangThrow, {ground.x, player->BodyLift(), ground.y}, vec);
    }
}

void ActionButtons::HandOverJoystick() {
    if (GameChar* account = GamePlayer::Instance()) {
        // The account holds the stick before the event goes out, so a listener can already fetch
        // it there. Without an account, neither happens.
        account->SetPlayerJoystick(m_joystick);
        SendLogicEvent(LogicEventType::SetPlayerJoystick);
    }
}

void ActionButtons::StopSteering() {
    // Switching the stick off and on is what lets go of a drag; the zero direction below then
    // halts the player. The stick ends up shown even if it was hidden before.
    ShowJoystick(false);
    ShowJoystick(true);
    const Handle<Player> player = BattleData::Instance().m_PlayerSelf;
    if (player && player->m_Control) {
        player->m_Control->JoyControlState({}, false);
    }
}

void ActionButtons::DropTaskWhileSteering() {
    // Checked in each frame of the town's HUD, so a drag is noticed without an event from the
    // stick.
    if (BattleData::Instance().m_PlayerSelf && m_joystick->IsDraging()) {
        m_tasks.SetCurrentTaskEffect(true);
    }
}

void ActionButtons::ShowOperateBtn(bool isShow) {
    ShowJoystick(isShow);
    ShowAimStick(isShow);
    for (const Control& button : m_buttons) {
        button.m_node->SetActive(isShow && button.m_bCanShow);
    }
    // Jump and Attack stay away as long as the interact button is up. The flag remembers this, so
    // that HideInteract knows to bring them back.
    m_isWaitingForInteract = isShow && m_imgInteract->GetNode().Active();
    if (m_isWaitingForInteract) {
        Get(ActionButton::Jump).m_node->SetActive(false);
        Get(ActionButton::Attack).m_node->SetActive(false);
    }
}

void ActionButtons::HideButtons(bool locks) {
    for (Control& button : m_buttons) {
        button.m_node->SetActive(false);
        // With `locks`, ShowOperateBtn skips the buttons until Unlock frees them. Without it,
        // earlier locks are lifted as well, and the next ShowOperateBtn(true) may show all four.
        button.m_bCanShow = !locks;
    }
}

// Shows the button at once instead of waiting for ShowOperateBtn, and returns its node so that
// HudGuide can point at it.
Node& ActionButtons::Unlock(ActionButton action) {
    Control& button = Get(action);
    button.m_bCanShow = true;
    button.m_node->SetActive(true);
    return *button.m_node;
}

void ActionButtons::ShowInteract(std::string_view icon, std::string_view key) {
    m_objCurrentMainBtn->SetActive(false);
    m_imgInteract->GetNode().SetActive(!icon.empty());
    m_txtInteractKey->SetText(key);
    UIHelper::SetIcon(m_imgInteract, icon);
}

void ActionButtons::HideInteract() {
    m_imgInteract->GetNode().SetActive(false);
    m_objCurrentMainBtn->SetActive(true);
    // The interact node is already off here, so ShowOperateBtn finds it inactive, clears the flag
    // and shows the unlocked buttons again.
    if (m_isWaitingForInteract) {
        ShowOperateBtn(true);
    }
}

void ActionButtons::LoadCustomBtnPos() {
    if (const std::optional<ButtonLayout> stored = ButtonLayout::Stored()) {
        SaveCustomBtnPos(stored->m_stick, stored->m_cluster, stored->m_slots);
    }
}

void ActionButtons::SaveCustomBtnPos(Vector2 stick, Vector2 cluster, std::span<const int> slots) {
    m_objJoyBg->SetLocalPosition({stick, 0});
    m_rectSkill->SetLocalPosition({cluster, 0});
    m_joystick->Init();
    SetBtnPos(slots);
}

void ActionButtons::SetBtnPos(std::span<const int> slots) {
    // The index is the place, the value the button that goes there: {3, 1, 2, 0} puts Attack in
    // Jump's place and makes Jump the main button. Entries past the fourth are ignored, and a
    // button that is not named stays where it is.
    for (size_t slot = 0; slot < std::min(slots.size(), kCount); ++slot) {
        // A negative id wraps to a huge size_t, so the single comparison below rejects it too.
        const auto id = static_cast<size_t>(slots[slot]);
        if (id >= kCount) {
            continue;
        }
        m_buttons[id].m_node->SetAnchoredPosition(m_listVecSkillsPos[slot]);
        if (slot == kMainSlot) {
            MakeMain(*m_buttons[id].m_node);
        }
    }
}

void ActionButtons::MakeMain(Node& button) {
    m_objCurrentMainBtn = button;
    // The button must already stand in its slot, because its position is copied here. SetBtnPos
    // moves it first.
    m_imgInteract->GetNode().SetAnchoredPosition(button.AnchoredPosition());
    // All the buttons are resized, so that the former main one shrinks back from 160 and 128 to
    // 110 and 100.
    for (const Control& each : m_buttons) {
        const ButtonSize size = each.m_node == m_objCurrentMainBtn ? kMainSize : kSideSize;
        each.m_node->SetSize(Vector2(size.m_face));
        each.m_node->Find("Image")->SetSize(Vector2(size.m_glyph));
    }
}

}  // namespace lodestep
