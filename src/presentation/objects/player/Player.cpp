/*
 * Shows a player and, for the own player, ties the view to the joystick, the camera and the change
 * of rooms. State changes go through UpateState to SetTrigger, which marks death and stun and
 * locks control; a return to Idle unlocks it through Recover. Prayer and relic animations lock
 * control by a timer and give it back only to a player who is neither dead nor stunned. Shown
 * buffers are also noted in BattleData, from which OnBind restores them.
 */
#include "presentation/objects/player/Player.h"

#include <utility>

#include "content/AudioManager.h"
#include "content/ResDef.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "engine/objects/Time.h"
#include "engine/tweens/Tween.h"
#include "net/NetLogicManager.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/input/Joystick.h"
#include "presentation/objects/figures/Npc.h"
#include "protocol/scene/SceneEvents.h"
#include "scene/entities/EntityDefine.h"
#include "services/guide/GuideManager.h"
#include "services/logic/BattleNetLogic.h"
#include "ui/GUIManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

// In this chapter the own player's light effect stays hidden.
constexpr int kSunlitChapter = 3;
constexpr float kDungeonEmojiHeight = 0.43f;
constexpr int kDungeonNameHeight = 95;
constexpr int kTownNameHeight = 80;
// Widths of a full health bar, which UpdateHpSprite multiplies by the share of health left.
constexpr float kOwnBarWidth = 0.23f;
constexpr float kOtherBarWidth = 0.212f;
constexpr float kRelicSeconds = 2.2f;
constexpr float kPrayerSeconds = 3;
// A lift up to this counts as landed, so a tiny remainder does not keep m_bFallDown set.
constexpr float kLandedHeight = 0.001f;

// Returns a reference, so that AddOrDeleteBuffer can write through it. The own player has one
// array, and the other players share the second.
BattleData::BodyBuffers& ShownBuffers(bool isSelf) {
    BattleData& data = BattleData::Instance();
    return isSelf ? data.m_arrPlayerBodyBuffer : data.m_arrPlayerOtherBodyBuffer;
}

void ChangeRoom(RoomInfo& room) {
    BattleData& data = BattleData::Instance();
    const auto rename = [](Handle<RoomInfo> named, std::string_view suffix) {
        if (named && named->m_objTerrain) {
            named->m_objTerrain->SetName(
                fmt::format("TerrainObj_{}{}", named->m_iTterrainId, suffix));
        }
    };
    data.m_LastRoomInfo = std::exchange(data.m_CurrentRoomInfo, room);
    // The old room is renamed first. If both are the same room, it still ends up with the suffix,
    // for example "TerrainObj_7_Current".
    rename(data.m_LastRoomInfo, "");
    rename(room, "_Current");
    SendLogicEvent(LogicEventType::UpdateMiniMap);
}

// The jump button rolls the own player over a pit; the simulation may also call it a jump.
bool IsLeap(ActionState state) {
    return state == ActionState::Roll || state == ActionState::Jump;
}

// The tutorial's teachers stay behind, and the next lesson begins.
void EnterTutorialRoom() {
    BattleData& data = BattleData::Instance();
    const GuideManager& guide = GuideManager::Instance();
    if (!guide.GetIsFinish() || !data.m_CurrentRoomInfo ||
        data.m_CurrentRoomInfo->m_iTterrainId == guide.m_iLastTterrainId) {
        return;
    }
    if (data.m_LastRoomInfo) {
        // Empties the room's list before the nodes go, so that no handles to destroyed teachers
        // stay in it.
        for (const Handle<Npc>& npc : std::exchange(data.m_LastRoomInfo->m_listNpc, {})) {
            if (npc) {
                // Removed from BattleData while the view still exists, since its entity id is
                // needed for that.
                data.RemoveBattleObj(npc->m_iEntityID);
                npc->GetNode().Destroy();
            }
        }
    }
    SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide, {"enter_room"});
}

}  // namespace

void Player::OnBind() {
    AddLogicEventListener(LogicEventType::ShowNickNameAfer);
    AddLogicEventListener(LogicEventType::SetPlayerJoystick);
    m_eCurrentState = ActionState::Idle;
    m_bIsInBattle = !GameFlow::Instance().IsGameState(GameStateId::GameMenu);
    // Control has to be attached before binding, as its presence alone marks the own player.
    // BindChildren, SetControl and SendName below depend on this flag.
    m_bIsSelf = m_Control != nullptr;
    m_physicsComponent.SetActiveGravity(true);
    BindChildren();
    // Has to follow BindChildren, which picks the bar whose width is set.
    UpdateHpSprite(eDamageType::HPRecover);
    if (m_bIsSelf) {
        BecomeSelf();
    }
    // A copy, because AddOrDeleteBuffer writes to the same array while the loop runs.
    const BattleData::BodyBuffers buffers = ShownBuffers(m_bIsSelf);
    for (size_t i = 0; i < buffers.size(); ++i) {
        if (buffers[i]) {
            // Buffer ids start at 1, so slot 0 holds id 1.
            AddOrDeleteBuffer(static_cast<eBufferResID>(i + 1), true);
        }
    }
    TakeServerPosFromNode();
    if (AreNamesShown()) {
        SendName();
    }
}

void Player::BindChildren() {
    Node& body = BodyPart();
    m_buffs.Bind(body);
    m_aniEffect = UIHelper::GetChild<Animator>(body, "Effect");

    const Handle<Node> ownBar = UIHelper::GetChild(body, "Player_HP/HP_Self");
    const Handle<Node> otherBar = UIHelper::GetChild(body, "Player_HP/HP_Other");
    ShowPart(ownBar, m_bIsInBattle && m_bIsSelf);
    ShowPart(otherBar, m_bIsInBattle && !m_bIsSelf);
    // Just the bar that belongs to this kind of player is kept, so later width changes reach that
    // one alone.
    m_spHP = UIHelper::GetChild<SpriteRenderer>(m_bIsSelf ? ownBar : otherBar, "HP");

    m_objDrict = UIHelper::GetChild(GetNode(), "Direction");
    ShowPart(m_objDrict, m_bIsSelf);
    m_objLightEfect = UIHelper::GetChild(GetNode(), "LightEffect");
    ShowPart(m_objLightEfect,
             m_bIsSelf && m_bIsInBattle && BattleData::Instance().m_iChapterID != kSunlitChapter);

    const auto emoji = UIHelper::GetChild<SpriteRenderer>(body, "Emoji");
    if (emoji && m_bIsInBattle) {
        emoji->GetNode().SetLocalPosition({0, kDungeonEmojiHeight, 0});
    }
    m_emoji.Bind(emoji, m_iUid);
}

void Player::BecomeSelf() {
    // Only the own player listens, so a prayer never starts on the views of others.
    AddLogicEventListener(LogicEventType::StartPray);
    m_camera.Bind();
    SetControl();
    ViewOverlay().Make("WalkEffect", RES_DEF::RESPATH_EFFECT, GetNode());
}

// Runs at binding and again on SetPlayerJoystick, since the stick may appear later or be replaced.
// The stick already in use is skipped, as its listeners would otherwise be added twice.
void Player::SetControl() {
    const GameChar* account = GamePlayer::Instance();
    if (!m_bIsSelf || !account || !account->PlayerJoystick() ||
        account->PlayerJoystick() == m_joystick) {
        return;
    }
    m_joystick = account->PlayerJoystick();
    m_joystick->m_OnValueChanged.AddListener(
        *this, [this](Vector2 value) { m_Control->OnJoystickValue(value); });
    m_joystick->m_OnPointerUp.AddListener(
        *this, [this](Vector2 value) { m_Control->JoyControlState(value, false); });
}

void Player::SendName() {
    if (!m_strName.empty()) {
        SendLogicEvent(LogicEventType::ShowNickName,
                       {m_objBody, m_strName, m_bIsSelf ? TxtNameType::Self : TxtNameType::Other,
                        m_bIsInBattle ? kDungeonNameHeight : kTownNameHeight});
    }
}

void Player::Retire() {
    // Finishes the tweens while their node still exists.
    Tween::Complete(GetNode());
    GetNode().Destroy();
}

void Player::OnDestroy() {
    Debuger::Log("--Player--OnDestroy----");
    // Later calls test m_Control, so AllowControl and SetDirect simply pass over it once it is
    // gone.
    m_Control.reset();
}

void Player::OnReceiveLogicEvent(const EventPackage& package) {
    // The base is not asked: a dead player lies there until revived.
    if (package.EventType == LogicEventType::ShowNickNameAfer) {
        SendName();
    } else if (package.EventType == LogicEventType::SetPlayerJoystick) {
        SetControl();
    } else if (package.EventType == LogicEventType::StartPray) {
        StarPray(package.EventObject[0].Int());
    }
}

void Player::Update() {
    // Advances only the bob; gravity, jump and knock-back have steps of their own that this call
    // does not run.
    m_physicsComponent.Update();
    if (m_bIsSelf) {
        UpdateSelf();
    }
    // Adds the lift of the outer body to the bob of the inner one, so the shadow answers to both.
    ScaleShadow(BodyLift() + (m_objPlayerBody ? m_objPlayerBody->LocalPosition().y : 0));
}

void Player::UpdateSelf() {
    // A stick that is hidden or destroyed in mid-drag never reports its release.
    const bool hasLostStick = m_joystick.WasSet() && !(m_joystick && m_joystick->IsDraging());
    if (hasLostStick && m_Control->IsSteeredByJoystick()) {
        // Reports the release in the stick's place, through the same call that a real one makes.
        m_Control->JoyControlState({}, false);
    }
    m_Control->Update();
    // Following would snap the camera into the new room's bounds and spoil the glide.
    if (!m_bTransmit) {
        m_camera.Follow(ScreenPosition());
    }
    // Can only clear the flag, once the body is back on the ground.
    m_bFallDown = m_bFallDown && BodyLift() > kLandedHeight;
    if (m_objLightEfect && !m_bFallDown) {
        // The light stays where it was during a fall and follows the body again after landing.
        m_objLightEfect->SetLocalPosition(m_objBody->LocalPosition());
    }
}

void Player::SetDirect(int directX, int directY) {
    m_direct = {directX, directY};
    SetAnimatorDirect(m_Animator, m_direct);
    // While the control has a direction of its own, the arrow is left as it is.
    if (m_Control && !m_Control->GetCurrentDirect()) {
        SetDirectIcon();
    }
}

void Player::SetDirectIcon() {
    PointArrow(FacingDirect().value_or(Vector2(0)));
}

void Player::PointArrow(Vector2 direct) {
    if (m_objDrict) {
        // Measured from straight down, so a direction of (0, -1) gives no rotation.
        m_objDrict->SetLocalRotation(SignedAngle({0, -1}, direct));
    }
}

void Player::UpdateAnimatorScale(float fSpeed) {
    BattleObj::UpdateAnimatorScale(fSpeed);
    SetAnimatorSpeed(m_aniEffect, fSpeed);
}

void Player::UpateState(ActionState state, std::optional<StateArgs> args) {
    // The previous state is kept for the check below and for SetTrigger, which needs it to see
    // whether a roll interrupts an attack.
    m_eLastState = std::exchange(m_eCurrentState, state);
    // The simulation carries the jump button's leap, so it has landed when that state ends.
    if (m_bIsSelf && CommonDefine::IsGuideMode && IsLeap(m_eLastState) && !IsLeap(state)) {
        GuideManager::Instance().JumpEnd();
    }
    SetTrigger(state, args);
    if (state == ActionState::Idle) {
        Recover();
    }
}

// From a stun, or from death when revived.
void Player::Recover() {
    // Reading and clearing in one step makes each recovery happen once; an Idle without death or
    // stun before it changes nothing.
    if (std::exchange(m_bIsDead, false)) {
        AllowControl(true);
    }
    // A revival without a stun ends here, so the stun events are not sent for it.
    if (!std::exchange(m_bIsStun, false)) {
        return;
    }
    AllowControl(true);
    if (m_Control) {
        m_Control->m_iStunClick = 0;
    }
    SendLogicEvent(LogicEventType::HidePictureOnHead);
    SendLogicEvent(LogicEventType::CancelStun);
}

void Player::AllowControl(bool isAllowed) {
    // Views of other players have no control and are passed over.
    if (m_Control) {
        m_Control->m_bIsCanMove = isAllowed;
    }
}

// Cases that break go on to fire the state's own trigger at the end. Attack returns because it
// fires its own, and states without a case return with nothing but the old triggers cleared.
void Player::SetTrigger(ActionState state, std::optional<StateArgs> args) {
    ResetTriggers(m_Animator);
    switch (state) {
        case ActionState::Idle:
            if (m_Animator) {
                m_Animator->Advance(0);
            }
            break;
        case ActionState::Move:
        case ActionState::Jump:
            break;
        case ActionState::Death:
            m_bIsDead = true;
            AllowControl(false);
            AudioManager::Instance().Play2DSound("death");
            break;
        case ActionState::Stun:
            m_bIsStun = true;
            AllowControl(false);
            SendLogicEvent(LogicEventType::ShowStunIcon);
            break;
        case ActionState::Roll:
            // Ends the weapon's swing, which runs on an animator of its own and would otherwise
            // play on through the roll.
            if (m_eLastState == ActionState::Attack) {
                ResetTriggers(m_aniWeapon);
                FireTrigger(m_aniWeapon, "Idle");
            }
            break;
        case ActionState::Attack:
            Attack(args ? args->m_iSkillID : 0);
            return;
        default:
            return;
    }
    FireTrigger(m_Animator, TriggerOf(state));
}

// A boomerang plays on the effect animator, other skills on the weapon; the body gets the same
// trigger in both cases, such as "1001" for skill 1001.
void Player::Attack(int skillID) {
    const bool isThrow = skillID == RowID(eCharacterSkill::Bumerang);
    if (!isThrow) {
        Debuger::Log("--Time--Attack-:{}", Time::RealTime());
    }
    const std::string trigger = isThrow ? "AttackBullet" : std::to_string(skillID);
    const Handle<Animator> swing = isThrow ? m_aniEffect : m_aniWeapon;
    FireTrigger(m_Animator, trigger);
    // Set before the trigger, so that the swing starts in the direction the player faces.
    SetAnimatorDirect(swing, m_direct);
    FireTrigger(swing, trigger);
    AudioManager::Instance().Play2DSound(isThrow ? "boomerang" : "attack");
}

void Player::BeHit(eDamageType damageType, int iDeltaHP) {
    FlashFor(damageType);
    UpdateHpSprite(damageType);
    BattleObj::BeHit(damageType, iDeltaHP);
}

void Player::UpdateHpSprite(eDamageType damageType) {
    // Also avoids dividing by a full health of 0.
    if (m_fHP <= 0) {
        return;
    }
    const float ratio = m_fCurrenHP / m_fHP;
    // With 30 of 40 health the ratio is 0.75, and the own bar becomes 0.1725 wide. The width is
    // clamped, while the event below carries the ratio as it is.
    SetSpriteWidth(m_spHP, Clamp01(ratio) * (m_bIsSelf ? kOwnBarWidth : kOtherBarWidth));
    if (m_bIsSelf) {
        SendLogicEvent(LogicEventType::UpdatePlayerHP, {ratio, damageType});
    }
}

void Player::AddOrDeleteBuffer(eBufferResID buffer, bool bAdd) {
    if (buffer == eBufferResID::Float) {
        m_physicsComponent.SetActiveFloat(bAdd);
    } else if (!m_buffs.Show(buffer, bAdd)) {
        return;
    }
    // The reverse of the loop in OnBind: id 1 goes into slot 0, and a view bound later shows it
    // again.
    ShownBuffers(m_bIsSelf)[static_cast<size_t>(buffer) - 1] = bAdd;
}

// Changes rooms for the own player alone. A target that lies in no known room leaves the room and
// the camera untouched.
void Player::TransmitAction(const Vector3& posTarget) {
    if (!m_bIsSelf) {
        return;
    }
    const Vector2 target = GroundPoint(posTarget);
    Debuger::Log("------Transmit------({}, {})", target.x, target.y);
    RoomInfo* room = BattleData::Instance().GetInRoomInfoByPos(target);
    if (!room) {
        return;
    }
    ChangeRoom(*room);
    m_camera.SetMaskPos();
    if (CommonDefine::IsGuideMode) {
        GuideManager::Instance().JumpEnd();
    }
    // Set before the glide begins, so that UpdateSelf stops following until EndTransmit clears it.
    m_bTransmit = true;
    // The player may be destroyed before the glide ends, so the callback holds a handle and tests
    // it instead of using this.
    m_camera.Glide(ScreenPosition(), target, [self = Handle<Player>(this)] {
        if (self) {
            self->EndTransmit();
        }
    });
}

void Player::EndTransmit() {
    m_bTransmit = false;
    if (CommonDefine::IsGuideMode) {
        EnterTutorialRoom();
    }
}

void Player::GetUsePotionOrRelic(eSceneEventType eventType) {
    if (!m_bIsSelf) {
        return;
    }
    if (eventType == eSceneEventType::DeletePotion) {
        // Gives control back at once, without a timer.
        EndPerformance();
    } else if (eventType == eSceneEventType::AddRelic) {
        Perform("Relic", "GetRelic", kRelicSeconds,
                [] { SendLogicEvent(LogicEventType::HidePictureOnHead); });
    }
}

void Player::StarPray(int iDir) {
    if (m_Animator) {
        // Set before Perform fires "Pray", so that the animation starts in the right direction.
        m_Animator->SetFloat("PrayDir", static_cast<float>(iDir));
    }
    // The request counts from 1, so direction 0 is sent as 1. It goes out when the prayer's time
    // is up, not at its start.
    Perform("Pray", "Pray", kPrayerSeconds,
            [iDir] { NetLogic<BattleNetLogic>().RequestAltarRoomPray(iDir + 1); });
}

// Plays an animation of the view's own, during which the player cannot act.
void Player::Perform(std::string_view trigger, std::string_view timer, float seconds,
                     CommonVoidDelegate afterwards) {
    // The simulation has no part in this animation, so none of its states is claimed until it
    // sends the next one.
    m_eCurrentState = ActionState::None;
    AllowControl(false);
    FireTrigger(m_Animator, trigger);
    // The entity id makes the name differ between players: "GetRelic" for entity 12 becomes
    // "GetRelic12".
    TimerManager::Instance().AddTimer(fmt::format("{}{}", timer, m_iEntityID), seconds, this,
                                      [this, afterwards = std::move(afterwards)] {
                                          // Control is settled first, then the caller's own step
                                          // follows.
                                          EndPerformance();
                                          afterwards();
                                      });
}

// A player who was killed or stunned meanwhile stays down.
void Player::EndPerformance() {
    if (!m_bIsDead && !m_bIsStun) {
        AllowControl(true);
        // Used without a test, since both ways here, relic or potion events and prayers, are open
        // to the own player only.
        m_Control->AfterAction();
    }
}

}  // namespace lodestep
