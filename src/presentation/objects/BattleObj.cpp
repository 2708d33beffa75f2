/*
 * Ties a template's nodes to a view and carries that view from its first binding to its return to
 * the pool. `Bind` looks the parts up once and notes which are switched on, and `Retire` puts them
 * back that way for the next user. A simulation position is split in two: the root stands on the
 * ground and "Body" is raised by the height. The end of a "Death" animation arrives as an event
 * and leads through `DeleteSelf` to the view's removal. Prompts combine a flag in each view with
 * one selection shared by all.
 */
#include "presentation/objects/BattleObj.h"

#include <cmath>
#include <utility>

#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/math/CGameCommon.h"
#include "presentation/BattleData.h"
#include "presentation/BattleManager.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/objects/player/Player.h"
#include "services/guide/GuideManager.h"

namespace lodestep {

namespace {

// The names must match the animators' parameters exactly. A state without an entry, such as None,
// gets an empty name from `TriggerOf`.
constexpr std::pair<ActionState, std::string_view> kStateParameters[] = {
    {ActionState::Idle, "Idle"},      {ActionState::Move, "Move"},
    {ActionState::Jump, "Jump"},      {ActionState::Attack, "Attack"},
    {ActionState::BeHit, "BeHit"},    {ActionState::Death, "Death"},
    {ActionState::Stun, "Stun"},      {ActionState::Sleep, "Sleep"},
    {ActionState::Awake, "Awake"},    {ActionState::Roll, "Roll"},
    {ActionState::OpenedObj, "Open"}, {ActionState::Blocked, "CanOpen"},
    {ActionState::Droped, "Droped"},
};

Color NumberColor(eDamageType damageType) {
    switch (damageType) {
        case eDamageType::HPRecover:
            return Color::FromBytes(17, 226, 1);
        case eDamageType::Normal:
            return colors::kWhite;
        case eDamageType::Fire:
            return Color::FromBytes(238, 0, 26);
        case eDamageType::Electric:
            return Color::FromBytes(4, 189, 255);
        case eDamageType::Bomb:
            return Color::FromBytes(255, 12, 4);
        case eDamageType::Poison:
            return Color::FromBytes(9, 99, 16);
        case eDamageType::Crit:
            return Color::FromBytes(255, 255, 0);
    }
    // Reached by any damage type without a case above.
    return colors::kBlue;
}

}  // namespace

void BattleObj::Bind() {
    // Stands before the guard, so each call registers the listener, while the parts are looked up
    // just once. A second look could record parts hidden during play as the template's own
    // setting.
    AddLogicEventListener(LogicEventType::AnimatiorPlayOver);
    if (std::exchange(m_bIsStart, true)) {
        return;
    }
    BindParts();
    OnBind();
}

void BattleObj::BindParts() {
    Node& root = GetNode();
    // The one part that a template must have, since it is used at once. The others may be missing.
    m_objBody = root.Find("Body");
    m_fBodyX = m_objBody->LocalPosition().x;
    m_fBodyHight = m_objBody->LocalPosition().y;
    // Must be set before `BodyPart` is first called, or the renderer and animator would be taken
    // from the outer body.
    m_objPlayerBody = m_objBody->Find("Body");
    m_spRenderer = BodyPart().GetComponent<SpriteRenderer>();
    m_Animator = BodyPart().GetComponent<Animator>();

    m_objShadow = root.Find("Shadow");
    m_spRendererShadow = ComponentOf<SpriteRenderer>(m_objShadow);

    m_objWeapon = root.Find("Weapon");
    if (!m_objWeapon && m_objPlayerBody) {
        m_objWeapon = m_objPlayerBody->Find("Weapon");
    }
    m_spRendererWeapon = ComponentOf<SpriteRenderer>(m_objWeapon);
    m_aniWeapon = ComponentOf<Animator>(m_objWeapon);

    // Starts at the children and leaves the root out, because the pool switches the root itself.
    for (int i = 0; i < root.ChildCount(); ++i) {
        root.Child(i).Walk([this](Node& part) {
            m_templateSwitches.push_back({part, part.Active()});
        });
    }
}

std::string_view BattleObj::TriggerOf(ActionState state) {
    for (const auto& [known, parameter] : kStateParameters) {
        if (known == state) {
            return parameter;
        }
    }
    return {};
}

bool BattleObj::AreNamesShown() {
    return !CommonDefine::IsGuideMode ||
           GuideManager::Instance().m_iGuideId >= GuideRow::kFirstTownStretch;
}

bool BattleObj::HasState(ActionState state) const {
    return m_Animator && m_Animator->HasParameter(TriggerOf(state));
}

bool BattleObj::EnterState(ActionState state) {
    return std::exchange(m_eCurrentState, state) != state;
}

void BattleObj::SetFacing(int face) {
    m_iCurrentFace = face;
    // `SetDirect` runs only for one of the four faces; for other indices the view keeps the
    // direction it shows.
    if (const auto direct = FacingDirect()) {
        SetDirect(RoundToInt(direct->x), RoundToInt(direct->y));
    }
}

std::optional<Vector2> BattleObj::FacingDirect() const {
    const auto& directs = CGameCommon::g_faceDirectList;
    // Entry 0 of the list is never used, so a list of five entries allows the indices 1 to 4.
    if (m_iCurrentFace < 1 || m_iCurrentFace >= std::ssize(directs)) {
        return std::nullopt;
    }
    return GroundPoint(directs[m_iCurrentFace]);
}

void BattleObj::StandAt(const Vector3& pos) {
    m_vecServerPos = pos;
    GetNode().SetPosition(GroundPoint(pos));
    // If "Body" rests at 0.2 and `pos` is (3, 0.5, 2), the root goes to (3, 2) and the body to a
    // local height of 0.7. `BodyLift` then gives back 0.5.
    m_objBody->SetLocalPosition({0, m_fBodyHight + pos.y, 0});
}

void BattleObj::TakeServerPosFromNode() {
    m_vecServerPos = {ScreenPosition().x, 0, ScreenPosition().y};
}

void BattleObj::ScaleShadow(float height) {
    // A height of 0.25 leaves the shadow at 0.75 of its size. The clamp keeps it from turning
    // negative above 1 or growing below 0.
    const Vector3 scale(1 - Clamp01(height));
    if (m_objShadow && m_objShadow->LocalScale() != scale) {
        m_objShadow->SetLocalScale(scale);
    }
}

void BattleObj::UpdateScale(float fScale) {
    BodyPart().SetLocalScale({fScale, fScale, 1});
}

void BattleObj::UpdateAnimatorScale(float fSpeed) {
    SetAnimatorSpeed(m_Animator, fSpeed);
    SetAnimatorSpeed(m_aniWeapon, fSpeed);
    // Tells `Retire` that the speed has to go back to 1. It is not cleared again.
    m_isSpeedChanged = true;
}

void BattleObj::BeHit(eDamageType damageType, int iDeltaHP) {
    // Only announces the change, as position, amount, colour and whether it was a critical hit.
    // The health fields are not touched.
    SendLogicEvent(
        LogicEventType::DeltaHP,
        {GetNode().Position(), iDeltaHP, NumberColor(damageType), damageType == eDamageType::Crit});
}

void BattleObj::FlashFor(eDamageType damageType) {
    const bool isHealed = damageType == eDamageType::HPRecover;
    CommonHelper::BeHitEffect(*this, nullptr, isHealed ? colors::kGreen : colors::kClear);
}

void BattleObj::Init(bool /*bDelete*/) {
    // With None stored, the first real state of the next life counts as a change in `EnterState`,
    // even if it equals the last one of this life.
    m_eCurrentState = ActionState::None;
    if (m_spRenderer) {
        m_spRenderer->SetColor(colors::kWhite);
    }
}

// The next user must find nothing of this life: no prompt, timer, hidden part or hit-stop.
void BattleObj::Retire() {
    WithdrawPrompt();
    // `WithdrawPrompt` returns early when no prompt is up, so a selection that remains without one
    // is cleared here.
    Deselect();
    TimerManager::Instance().DestroyByTarget(this);
    for (const PartSwitch& part : m_templateSwitches) {
        ShowPart(part.m_node, part.m_isActive);
    }
    if (m_isSpeedChanged) {
        UpdateAnimatorScale(1);
    }
    m_bIsOpened = false;
    Init(true);
    // Comes last, because from here on the pool may hand the node to another user.
    BattleObjPool::RecoverBattleObj(m_eType, m_iTemplateID, GetNode());
}

void BattleObj::DeleteSelf() {
    // A view whose id was taken when it was made must not delete the id's holder.
    if (BattleData::Instance().GetBattleObjByID(m_iEntityID) == this) {
        BattleManager::Instance().DeletObject(m_iEntityID);
    } else if (GetNode().Active()) {
        // An inactive root means that the view is already back in the pool; this keeps it from
        // being put there twice.
        Retire();
    }
}

void BattleObj::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::AnimatiorPlayOver) {
        return;
    }
    const auto* animator = package.EventObject[0].As<Animator>();
    // The event reaches every listening view, whichever animator has finished, so each must first
    // check that the animator is its own.
    if (animator && DiesWith(*animator) && package.EventObject[1].Text() == "Death") {
        Debuger::Log(m_eType == eBattleObjType::GEOLOGY ? "------AnimatiorPlayOver--地质----1--"
                                                        : "------AnimatiorPlayOver------1--");
        DeleteSelf();
    }
}

void BattleObj::AddLogicEventListener(LogicEventType eventType) {
    LogicEventDispatcher::Instance().AddListener(eventType, this, &BattleObj::OnReceiveLogicEvent);
}

void BattleObj::RemoveLogicEventListener(LogicEventType eventType) {
    LogicEventDispatcher::Instance().RemoveListener(eventType, this,
                                                    &BattleObj::OnReceiveLogicEvent);
}

bool BattleObj::IsPlayerWithin(float range) const {
    const Handle<Player> self = BattleData::Instance().m_PlayerSelf;
    return self && Distance(self->ScreenPosition(), ScreenPosition()) < range;
}

bool BattleObj::IsPlayerWithin(Vector2 reach) const {
    const Handle<Player> self = BattleData::Instance().m_PlayerSelf;
    if (!self) {
        return false;
    }
    const Vector2 offset = self->ScreenPosition() - ScreenPosition();
    // Both limits are exclusive: with a reach of (2, 1), an offset of (1.9, -0.9) is within and
    // (2, 0) is not.
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

void BattleObj::UpdatePrompt(bool isInReach) {
    if (!isInReach) {
        WithdrawPrompt(true);
    } else if (!m_bMsgView) {
        m_bMsgView = true;
        OnPromptChanged(true);
        // Set before the notice goes out, so its listeners already find this object selected. With
        // two objects in reach, the one whose prompt came up last is selected.
        BattleData::Instance().m_CurrentSelectObj = this;
        SendLogicEvent(LogicEventType::ShowTipNotice, PromptArgs());
    }
}

void BattleObj::WithdrawPrompt(bool isLeftBehind) {
    // Makes repeated calls harmless: only the first after a raised prompt sends anything.
    if (!std::exchange(m_bMsgView, false)) {
        return;
    }
    OnPromptChanged(false);
    Deselect();
    SendLogicEvent(LogicEventType::HideTipNotice, isLeftBehind ? Args{this} : Args{this, true});
}

void BattleObj::RenewPrompt() {
    // The flag has stayed up since the prompt was raised, so `OnPromptChanged` is not called
    // again; only the selection and the notice are renewed.
    if (m_bMsgView) {
        BattleData::Instance().m_CurrentSelectObj = this;
        SendLogicEvent(LogicEventType::ShowTipNotice, PromptArgs());
    }
}

void BattleObj::Deselect() {
    Handle<BattleObj>& selection = BattleData::Instance().m_CurrentSelectObj;
    // Another object may have been selected since, and its selection must stay.
    if (selection.Get() == this) {
        selection = nullptr;
    }
}

}  // namespace lodestep
