/*
 * Turns polled keys and events from the logic bus into requests to the battle simulation. Both
 * sources end in the same methods, so a jump, an attack or a use passes the same checks however it
 * was started. Steering sends nothing by itself: it is kept as a control type, an aim and the
 * stick's last value, and read through `GetCurrentDirect`. The aim outlives the steering and gives
 * attacks their direction.
 */
#include "presentation/input/PlayerControl.h"

#include <utility>

#include "content/tables/room/SceneObjectDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "net/NetLogicManager.h"
#include "presentation/BattleData.h"
#include "presentation/input/FightKeys.h"
#include "presentation/input/PickUpKey.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/player/Player.h"
#include "presentation/objects/props/SceneObj.h"
#include "scene/entities/EntityDefine.h"
#include "services/guide/GuideManager.h"
#include "services/logic/BattleNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// `Update` tests each entry by itself, so two of these keys pressed in one frame send two
// requests, in this order.
constexpr std::pair<Key, eCharacterSkill> kSkillKeys[] = {
    {Key::J, eCharacterSkill::Common},
    {Key::K, eCharacterSkill::Bumerang},
    {Key::R, eCharacterSkill::Bomb},
};

constexpr int kPressesToShakeOffStun = 5;
constexpr float kStruggleSeconds = 0.05f;
constexpr float kStruggleStrength = 0.03f;

BattleNetLogic& Battle() {
    return NetLogic<BattleNetLogic>();
}

void ReportToGuide(eCharacterSkill skill) {
    if (skill == eCharacterSkill::Common) {
        GuideManager::Instance().AttackComm();
    } else if (skill == eCharacterSkill::Bumerang) {
        GuideManager::Instance().AttackBoomrang();
    } else if (skill == eCharacterSkill::Bomb) {
        GuideManager::Instance().AttackBomb();
    }
}

void Use(const SceneObj& object) {
    switch (object.Type()) {
        case eSceneObjectType::Altar:
            GUIManager::Instance().ShowView(ViewId::PrayView);
            break;
        case eSceneObjectType::Portal:
            // In the tutorial dungeon a portal leaves the scene instead of leading on. The pool is
            // emptied first, because its nodes belong to that scene and go with it.
            if (BattleData::Instance().IsTutorialDungeon()) {
                BattleObjPool::ClearPool();
                Battle().CSReqLeaveScene();
            } else {
                Battle().RequestSceneUsePortal();
            }
            break;
        case eSceneObjectType::Bubble:
            Battle().BubbleFlowerInteract(object.m_iEntityID);
            break;
        case eSceneObjectType::LockedIronWall:
            Battle().RequestCommon(ActionOperationEnum::OpenIronLock, object.m_iEntityID);
            break;
        default:
            break;
    }
}

}  // namespace

PlayerControl::PlayerControl(Player& player) : m_player(player) {
    LogicEventDispatcher& bus = LogicEventDispatcher::Instance();
    bus.AddListener(LogicEventType::JumpEvent, this, [this](const EventPackage&) { JumpSkill(); });
    // The event's first argument is the skill's id, the same number that `RowID` gives for a key.
    bus.AddListener(LogicEventType::AttackEvent, this, [this](const EventPackage& package) {
        UseAttackSkill(package.EventObject[0].Int());
    });
    bus.AddListener(LogicEventType::UseItem, this,
                    [this](const EventPackage&) { OpenOrPickUpItem(); });
}

void PlayerControl::Update() {
    // Polled before the check below, so that turning and letting go are noticed even while the
    // fight keys are taken. Otherwise the control type could stay on Keyboard after the keys have
    // stopped.
    KeyboardContril();
    if (!AreFightKeysFree()) {
        return;
    }
    if (Input::KeyPressed(Key::Space)) {
        JumpSkill();
    }
    for (const auto& [key, skill] : kSkillKeys) {
        if (Input::KeyPressed(key)) {
            UseAttackSkill(RowID(skill));
        }
    }
    if (Input::KeyPressed(Key::E)) {
        OpenOrPickUpItem();
    }
}

void PlayerControl::KeyboardContril() {
    const DirectionKeys::Change change = m_keys.Poll();
    if (change.m_hasTurned) {
        SetDirIcon(m_keys.Direction());
    }
    // The latest change wins: starting with the keys takes over from the stick, and stopping them
    // ends steering of either kind until the stick reports again.
    if (change.m_hasStopped) {
        m_iControlType = ControlType::None;
    } else if (change.m_hasStarted) {
        m_iControlType = ControlType::Keyboard;
    }
}

std::optional<Vector2> PlayerControl::GetCurrentDirect() const {
    if (!m_bIsCanMove || m_iControlType == ControlType::None) {
        return std::nullopt;
    }
    // The stick steers whether or not the fight keys are free. Its value is still empty if
    // steering began through `JoyControlState` alone, and the caller then gets nothing.
    if (m_iControlType == ControlType::Joystick) {
        return m_vecDrag;
    }
    // The keys walk the miner only while nothing lies over the fight.
    return AreFightKeysFree() ? std::optional(m_keys.Direction()) : std::nullopt;
}

// A value counts only when both of its components have changed.
void PlayerControl::OnJoystickValue(Vector2 value) {
    // With (0.5, 0.5) taken last, (0.5, 0.8) is dropped and (0.6, 0.8) is taken. After a release
    // `m_vecDrag` is empty, so the first value other than zero counts. Zero is never taken and so
    // cannot end the steering; that needs `JoyControlState` with false.
    const bool isUnchanged = m_vecDrag && (value.x == m_vecDrag->x || value.y == m_vecDrag->y);
    if (value != Vector2(0) && !isUnchanged) {
        m_vecDrag = value;
        JoyControlState(value, true);
    }
}

void PlayerControl::JoyControlState(Vector2 vec, bool bUp) {
    if (bUp) {
        SetDirIcon(vec);
        m_iControlType = ControlType::Joystick;
    } else {
        // `vec` is ignored here and the aim stays, so an attack made while standing still goes the
        // way the player last pointed.
        m_vecDrag.reset();
        m_iControlType = ControlType::None;
    }
}

void PlayerControl::SetDirIcon(Vector2 vec) {
    // Only the direction is kept for aiming; the stick's strength stays in `m_vecDrag`.
    m_vecAllDir = Normalized(vec);
    m_player.PointArrow(m_vecAllDir);
}

void PlayerControl::ChangeState(ActionState state) {
    // Repeating the current state fires no trigger, so callers may ask for the same state again
    // and again.
    if (std::exchange(m_player.m_eCurrentState, state) != state) {
        m_player.SetTrigger(state, std::nullopt);
    }
}

void PlayerControl::JumpSkill() {
    // Stun is tested before `m_bIsCanMove`, so a stunned player who may not move can still
    // struggle.
    if (m_player.m_bIsStun) {
        Struggle();
    } else if (m_bIsCanMove) {
        if (CommonDefine::IsGuideMode) {
            GuideManager::Instance().MoveAndJump();
        }
        Battle().RequestJumpToServer();
    }
}

void PlayerControl::Struggle() {
    if (m_player.m_objPlayerBody) {
        Tween::Shake(*m_player.m_objPlayerBody, kStruggleSeconds, Vector2(kStruggleStrength), 1,
                     90);
    }
    // Presses one to four only shake the body, the fifth asks for the end of the stun, and so does
    // each one after it. The count is public and is not set back here.
    if (++m_iStunClick >= kPressesToShakeOffStun) {
        Battle().CancelStun();
    }
}

void PlayerControl::UseAttackSkill(int iSkill) {
    if (!m_bIsCanMove) {
        return;
    }
    if (CommonDefine::IsGuideMode) {
        ReportToGuide(static_cast<eCharacterSkill>(iSkill));
    }
    const Vector2 ground = m_player.ScreenPosition();
    // The screen's y becomes the simulation's z, and the body's lift becomes the height: at (3, 2)
    // with the body raised by 0.5 this is (3, 0.5, 2).
    const Vector3 castPos{ground.x, m_player.BodyLift(), ground.y};
    Debuger::Log("------攻击----{} pos({}, {}, {})", m_bIsCanMove, castPos.x, castPos.y, castPos.z);
    Battle().RequestSkillToServer(iSkill, castPos, m_vecAllDir);
}

void PlayerControl::OpenOrPickUpItem() {
    // A copy, so the whole method works on one object even if the selection changes during the
    // calls below.
    const Handle<BattleObj> selection = BattleData::Instance().m_CurrentSelectObj;
    if (m_player.m_bTransmit || !selection) {
        return;
    }
    // Chests and doors are told apart by type, scene objects by class. Whatever is left counts as
    // something to pick up.
    if (selection->m_eType == eBattleObjType::CHEST) {
        Battle().RequestCommon(ActionOperationEnum::OpenChest, selection->m_iEntityID);
    } else if (selection->m_eType == eBattleObjType::DOOR) {
        Battle().RequestCommon(ActionOperationEnum::OpenDoor, selection->m_iEntityID);
    } else if (const auto object = selection.As<SceneObj>()) {
        Use(*object);
    } else {
        Battle().PickUpItem(selection->m_iEntityID);
    }
    // The notice goes down after each use, whatever the object was. The selection is tested again
    // below, in case the object has gone in the meantime.
    SendLogicEvent(LogicEventType::HideTipNotice, {selection});
    // Goods, people and the mine gate are left as they were, and their button with them.
    if (selection && !IsServedByPickUpKey(*selection)) {
        selection->RenewPrompt();
    }
}

}  // namespace lodestep
