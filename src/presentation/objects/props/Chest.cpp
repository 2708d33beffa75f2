#include "presentation/objects/props/Chest.h"

#include "content/tables/room/ChestDesc.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

namespace {

// A miner who touches a chest is offered it. Up or down the screen his feet meet the chest's
// block, which fills its cell and keeps him 0.15 from its centre. Side by side their drawings,
// 0.22 and 0.23 wide, meet first, 0.22 apart, before his body reaches the block; a walking step
// more is allowed for.
constexpr Vector2 kReach{0.25f, 0.2f};

}  // namespace

void Chest::OnBind() {
    m_rendLock = ComponentOf<SpriteRenderer>(GetNode().Find("Lock"));
    m_rendBlocked = ComponentOf<SpriteRenderer>(GetNode().Find("Blocked"));
    TakeServerPosFromNode();
}

void Chest::Init(bool bDelete) {
    HideLocks();
    if (bDelete) {
        m_eCurrentState = ActionState::None;
        m_tally.Leave();
    } else {
        m_tally.Enter(m_vecServerPos, eRoomType::CommonRoom, RoomContent::Chest);
    }
}

void Chest::HideLocks() {
    EnableSprite(m_rendLock, false);
    EnableSprite(m_rendBlocked, false);
}

void Chest::UpateState(ActionState state, std::optional<StateArgs> /*args*/) {
    if (EnterState(state)) {
        SetTrigger(state);
    }
}

void Chest::SetTrigger(ActionState state) {
    switch (state) {
        case ActionState::Idle:
            SwitchTrigger(m_Animator, "Idle");
            HideLocks();
            // The next frame raises it again, with the text for what it takes now.
            WithdrawPrompt();
            break;
        case ActionState::Death:
            ShowPart(m_objShadow, false);
            m_tally.Leave();
            SwitchTrigger(m_Animator, "Death");
            break;
        case ActionState::OpenedObj:
            m_tally.Leave();
            SwitchTrigger(m_Animator, "Open");
            m_bIsOpened = true;
            break;
        case ActionState::Blocked:
            EnableSprite(m_rendBlocked, true);
            break;
        default:
            break;
    }
}

void Chest::Update() {
    UpdatePrompt(!m_bIsOpened && IsPlayerWithin(kReach));
}

Args Chest::PromptArgs() {
    if (IsSpriteEnabled(m_rendBlocked)) {
        return {this, "需要炸弹炸开"};
    }
    const bool needsKey = IsSpriteEnabled(m_rendLock) || m_desc->m_type == kLockedType;
    return {this, needsKey ? "需要钥匙打开" : "打开宝箱"};
}

void Chest::OnPromptChanged(bool isShown) {
    CommonHelper::TipOutLine(m_spRenderer, isShown);
}

void Chest::SortLayer() {
    SetSpriteOrder(m_rendLock, SortingOrder() + 1);
    SetSpriteOrder(m_rendBlocked, SortingOrder() + 2);
}

}  // namespace lodestep
