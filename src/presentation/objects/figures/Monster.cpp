/*
 * Turns the simulation's state changes, hits and buffs into what a monster or bomb shows: animator
 * triggers, overlays, sounds and interface events. A state change is stored in m_eCurrentState and
 * goes through SetTrigger, which passes Attack and Death on to their own methods. Buffs and
 * effects make their overlays when needed, and Update and MovePostion then keep those that hang on
 * the node level with the body. OnBind comes first, since it looks up the fuse, the flame and the
 * direction parameter that later calls use.
 */
#include "presentation/objects/figures/Monster.h"

#include <algorithm>

#include "content/AudioManager.h"
#include "content/ResDef.h"
#include "content/tables/battle/MonsterDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/base/Strings.h"
#include "engine/tweens/Tween.h"
#include "presentation/effects/Effects.h"
#include "scene/entities/EntityDefine.h"
#include "services/guide/GuideManager.h"

namespace lodestep {

namespace {

// Length of one electric effect; another that arrives while it still shows adds the same again.
constexpr float kElectrifiedSeconds = 1;

// A monster that shows one of its skills by a trigger of its own, and all others by "Attack".
struct SpecialAttack {
    eMonsterID m_monster;
    int m_skillID;
    std::string_view m_trigger;
};

// Attack takes the first row whose monster matches. A Lurker using skill 1015 fires "AttackOver",
// and with any other skill it fires "Attack".
constexpr SpecialAttack kSpecialAttacks[] = {
    {eMonsterID::EliteLurker, 10070, "AttackOver"},
    {eMonsterID::Lurker, 1015, "AttackOver"},
    {eMonsterID::Anubis, 1012, "Run"},
};

// 1 up the screen, 0 to a side, -1 down; nothing beyond half a turn.
std::optional<float> VerticalAim(float angle) {
    // Each range leaves out its lower end and includes its upper one: 45 gives 1, while -45
    // already counts as a side.
    if (angle > -45 && angle <= 45) {
        return 1;
    }
    if (angle > -135 && angle <= 135) {
        return 0;
    }
    // So 136 and -135 both give -1, while -180 or 200 give nothing and leave the choice to the
    // caller.
    return angle > -180 && angle <= 180 ? std::optional(-1.0f) : std::nullopt;
}

// Takes the second part of the resource path: "a/b/c" gives "b", and a path without a slash gives
// "unknown".
std::string_view HeadIconOf(const MonsterDesc& row) {
    const auto parts = Split(row.m_res, '/');
    return parts.size() > 1 ? parts[1] : "unknown";
}

}  // namespace

void Monster::OnBind() {
    m_eCurrentState = ActionState::Idle;
    // Kept so that SetDirect leaves an animator without this parameter alone.
    m_bIsHaveFaceDir = m_Animator && m_Animator->HasParameter("DirectX");
    ShowPart(m_objShadow, true);
    m_flame = ViewOverlay(GetNode().Find("Flame"));
    m_leadWire = ViewOverlay(m_objBody->Find("LeadWire"));
}

// Undoes what Explode and Die leave behind: the shadow and the fuse show again, the status
// overlays are hidden and the body is back in its place.
void Monster::Init(bool /*bDelete*/) {
    m_eCurrentState = ActionState::Idle;
    RestBody();
    // RestBody resets the scale of the node, not that of the body, so the body's own is set here.
    m_objBody->SetLocalScale(Vector3(1));
    ShowPart(m_objShadow, true);
    for (ViewOverlay* overlay : {&m_flame, &m_poison, &m_electrific, &m_addHP, &m_addAttackAndHP}) {
        overlay->Show(false);
    }
    m_leadWire.Show(true);
    TakeServerPosFromNode();
}

void Monster::RestBody() {
    m_objBody->SetLocalPosition({m_fBodyX, m_fBodyHight, 0});
    GetNode().SetLocalScale(Vector3(1));
    ScaleShadow(0);
}

// Flame and poison hang on the node rather than on the body, so they must be moved to its height
// as it rises and falls.
void Monster::Update() {
    ScaleShadow(BodyLift());
    const Vector3 onBody{0, m_objBody->LocalPosition().y, 0};
    m_flame.MoveTo(onBody);
    m_poison.MoveTo(onBody);
}

void Monster::MovePostion(const Vector3& pos) {
    StandAt(pos);
    // This overlay also hangs on the node, but takes the body's sideways offset as well as its
    // height.
    m_electrific.MoveTo(m_objBody->LocalPosition());
}

void Monster::SetDirect(int directX, int directY) {
    if (m_bIsHaveFaceDir) {
        SetAnimatorDirect(m_aniWeapon, {directX, directY});
        SetAnimatorDirect(m_Animator, {directX, directY});
    }
}

void Monster::SortLayer() {
    for (ViewOverlay* overlay :
         {&m_flame, &m_electrific, &m_leadWire, &m_addHP, &m_addAttackAndHP}) {
        overlay->SetOrder(SortingOrder() + 1);
    }
    // Flame and poison sit at the same spot, so poison gets one order more to lie on top.
    m_poison.SetOrder(SortingOrder() + 2);
}

// The state is stored even where SetTrigger then refuses it, so ChangeMonsterType replays what the
// simulation last said.
void Monster::UpateState(ActionState state, std::optional<StateArgs> args) {
    m_eCurrentState = state;
    SetTrigger(state, args);
}

void Monster::ChangeMonsterType(int typ) {
    Debuger::Log("-------ChangeMonsterType------");
    if (m_Animator) {
        m_Animator->SetInteger("Type", typ);
    }
    // Fires the trigger of the current state again, now that "Type" has changed. No args go along,
    // so Attack reads the skill as 0 and an ordinary monster does not swing anew.
    SetTrigger(m_eCurrentState, std::nullopt);
}

void Monster::SetTrigger(ActionState state, std::optional<StateArgs> args) {
    if (!HasState(state)) {
        return;
    }
    // Clears triggers still waiting, which could otherwise start an outdated animation after the
    // new one. This also happens for states that have no case below.
    ResetTriggers(m_Animator);
    switch (state) {
        case ActionState::Idle:
        case ActionState::Move:
            Debuger::Log("-----{}----{}", TriggerOf(state), m_iEntityID);
            [[fallthrough]];
        case ActionState::Jump:
        case ActionState::Sleep:
        case ActionState::Awake:
            m_Animator->SetTrigger(TriggerOf(state));
            break;
        case ActionState::Attack:
            Attack(args);
            break;
        case ActionState::Death:
            Die();
            break;
        default:
            break;
    }
}

// The order of the cases matters. Pharaoh and Slithice leave before the warning; the monsters in
// kSpecialAttacks get the warning but leave before args are tested, so without args they attack as
// with skill 0.
void Monster::Attack(std::optional<StateArgs> args) {
    const auto id = static_cast<eMonsterID>(m_iTemplateID);
    const bool isBomb = m_eType == eBattleObjType::BOMB;
    const int skillID = args ? args->m_iSkillID : 0;
    if (id == eMonsterID::Pharaoh || id == eMonsterID::Slithice) {
        m_Animator->SetTrigger(std::to_string(skillID));
        return;
    }
    if (id != eMonsterID::LobbyBird && !isBomb) {
        CommonHelper::WarningAttack(*this);
    }
    const auto* special = std::ranges::find(kSpecialAttacks, id, &SpecialAttack::m_monster);
    if (special != std::end(kSpecialAttacks)) {
        m_Animator->SetTrigger(skillID == special->m_skillID ? special->m_trigger : "Attack");
        return;
    }
    if (!args) {
        Debuger::Log("------技能为 Null-------");
        return;
    }
    // With several skills the number is set as a trigger in addition to "Attack": skill 1003 sets
    // both "1003" and "Attack".
    if (m_desc->m_aiSkillList.size() > 1) {
        m_Animator->SetTrigger(std::to_string(skillID));
    }
    m_Animator->SetTrigger("Attack");
    if (isBomb) {
        Explode();
    }
    if (m_aniWeapon) {
        AimWeapon(args->m_fAngle);
        m_aniWeapon->SetTrigger("Attack");
    }
}

void Monster::Explode() {
    m_leadWire.Show(false);
    // Tweens stop before RestBody, since one still running would move or scale the parts again
    // after the reset.
    for (const Handle<Node>& part : {m_objBody, Handle<Node>(GetNode()), m_objShadow}) {
        if (part) {
            Tween::Kill(*part);
        }
    }
    RestBody();
    ShowPart(m_objShadow, false);
    AudioManager::Instance().Play2DSound("bomb");
    // The mark appears at the height to which RestBody has just returned the body.
    CommonHelper::ShowMarkEffect(ScreenPosition() + Vector2(0, m_fBodyHight));
}

void Monster::AimWeapon(float angle) {
    const auto id = static_cast<eMonsterID>(m_iTemplateID);
    // Relies on the order of eMonsterID: an id placed between WhiteWorm and Snake joins those that
    // aim through animator parameters instead of turning the weapon.
    if (id >= eMonsterID::WhiteWorm && id <= eMonsterID::Snake) {
        // An angle outside VerticalAim's ranges keeps the weapon's last vertical direction.
        const float directY = VerticalAim(angle).value_or(m_aniWeapon->GetFloat("DirectY"));
        SetAnimatorDirect(m_aniWeapon, {m_Animator->GetFloat("DirectX"), directY});
    } else {
        // Follows the body's present height, so that the weapon turns at the right level, and
        // keeps its own sideways offset.
        m_objWeapon->SetLocalPosition(
            {m_objWeapon->LocalPosition().x, m_objBody->LocalPosition().y, 0});
        m_objWeapon->SetLocalRotation(angle);
    }
}

void Monster::Die() {
    // Drops the timer of the electric effect, whose overlay is hidden below instead.
    TimerManager::Instance().DestroyByTarget(this);
    ShowPart(m_objShadow, false);
    m_Animator->SetTrigger("Death");
    AudioManager::Instance().Play2DSound("death");
    for (ViewOverlay* overlay : {&m_flame, &m_poison, &m_electrific}) {
        overlay->Show(false);
    }
    if (CommonDefine::IsGuideMode) {
        GuideManager::Instance().AttackEnd();
    }
    Debuger::Log("-----Death----{}", m_iEntityID);
}

void Monster::BeHit(eDamageType damageType, int iDeltaHP) {
    FlashFor(damageType);
    // The first value is the filled share of the bar: 30 of 50 gives 0.6. A full health of 0 gives
    // 0 rather than a division by zero. The row in m_desc must be set by now.
    SendLogicEvent(
        LogicEventType::UpdateMonsterHP,
        {m_fHP > 0 ? m_fCurrenHP / m_fHP : 0.0f,
         FormatFloat(m_fCurrenHP) + "/" + FormatFloat(m_fHP), m_desc->m_name, HeadIconOf(*m_desc)});
    BattleObj::BeHit(damageType, iDeltaHP);
}

void Monster::AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) {
    const auto show = [bAdd](ViewOverlay& overlay, std::string_view name, Node& parent,
                             float height) {
        overlay.Make(name, RES_DEF::RESPATH_BUFFER, parent, {0, height, 0});
        overlay.Show(bAdd);
    };
    if (buffer == eBufferResID::Fire) {
        show(m_flame, "Flame", GetNode(), m_fBodyHight);
    } else if (buffer == eBufferResID::Poison) {
        // Height matters only until the next Update, which moves the overlay to the body.
        show(m_poison, "Poison", GetNode(), m_fBodyHight);
    } else if (buffer == eBufferResID::AddHP && bAdd) {
        // Removing this buffer changes nothing here, since the branch is taken only when adding.
        show(m_addHP, "AddHP", *m_objBody, 0);
    } else if (buffer == eBufferResID::AddAttackAndHP) {
        show(m_addAttackAndHP, "AddAttackAndHP", BodyPart(), 0);
    }
}

void Monster::AddEffect(int effectID) {
    if (effectID != eEffectID::ELECTRIFICEFFECT) {
        return;
    }
    // Must be read before Make and Show below, after which the overlay would count as shown.
    const bool isElectrified = m_electrificTimer && IsPartShown(m_electrific.GetNode());
    m_electrific.Make("ElectrificEffect", RES_DEF::RESPATH_EFFECT, GetNode());
    m_electrific.Show(true);
    m_electrific.MoveTo(m_objBody->LocalPosition());
    if (isElectrified) {
        // Lengthens the running timer, as a second one would leave the first to hide the overlay
        // too early. With 0.4 seconds left, 1.4 remain.
        m_electrificTimer->m_TimeLeft +=
            RoundToInt(kElectrifiedSeconds * TimerManager::kUnitsPerSecond);
    } else {
        // The entity id keeps the timers of different monsters apart, and passing this as the
        // target lets Die remove the timer.
        m_electrificTimer = TimerManager::Instance().AddTimer(
            "ELECTRIFICEFFECT_" + std::to_string(m_iEntityID), kElectrifiedSeconds, this,
            [this] { m_electrific.Show(false); });
    }
}

}  // namespace lodestep
