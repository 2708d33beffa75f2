/*
 * Shows a door by switching a handful of child parts: body, lock, hiding wall, half-transparent
 * door and hint. UpdateState turns each door state into a set of visible parts, and some
 * transitions also read which parts are showing, so the parts themselves carry state from one call
 * to the next. SetMaskWall sizes the wall and starts the door hidden; Reveal takes that wall away
 * and informs the side masks, the room and the minimap. Update offers the opening prompt for a
 * locked door when the player is near.
 */
#include "presentation/objects/props/Door.h"

#include "content/tables/room/DoorDesc.h"
#include "core/CommonDefine.h"
#include "presentation/BattleData.h"
#include "presentation/objects/ViewParts.h"
#include "services/guide/GuideManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

constexpr float kReach = 0.4f;
constexpr float kCellSize = 0.2f;
// How far from the door's centre a wall begins; the top wall has a face to clear.
constexpr float kWallInset = 0.1f;
constexpr float kTopWallInset = 0.5f;

}  // namespace

void Door::OnBind() {
    m_objLock = UIHelper::GetChild(GetNode(), "NeedKey");
    m_spLockRenderer = ComponentOf<SpriteRenderer>(m_objLock);
    m_objHideWall = UIHelper::GetChild(GetNode(), "Hide");
    m_spMaskWall = UIHelper::GetChild<SpriteRenderer>(m_objHideWall, "DynamicBody");
    m_objAlphaDoor = UIHelper::GetChild(GetNode(), "Alpha");
    m_objHideTip = UIHelper::GetChild(GetNode(), "Flash");
    m_sideMasks = SideMasks::Find();
    TakeServerPosFromNode();
}

// The row's number is cast unchecked, so it must match the values of eDoorFace.
eDoorFace Door::Side() const {
    return static_cast<eDoorFace>(m_desc->m_direct);
}

// The distance is in cells: 5 cells make a wall 1.0 long. The door ends up hidden and not open,
// but m_currntState is left as it was.
void Door::SetMaskWall(int iDistance) {
    if (m_spMaskWall) {
        StretchWall(kCellSize * static_cast<float>(iDistance));
    }
    m_bIsOpened = false;
    Conceal();
}

void Door::StretchWall(float length) {
    Node& wall = m_spMaskWall->GetNode();
    const Vector3 at = wall.LocalPosition();
    // A sprite grows to both sides of its middle, so the wall is moved out by half its length plus
    // the inset to keep its near edge fixed. At length 1.0 the middle is at y = 1.0 for Forward
    // and -0.6 for Back, and at x = 0.6 for Right and -0.6 for Left. The other coordinate is kept.
    const float half = length / 2;
    const eDoorFace side = Side();
    if (side == eDoorFace::Forward || side == eDoorFace::Back) {
        SetSpriteHeight(m_spMaskWall, length);
        wall.SetLocalPosition(
            {at.x, side == eDoorFace::Forward ? half + kTopWallInset : -half - kWallInset, 0});
    } else if (side == eDoorFace::Left || side == eDoorFace::Right) {
        SetSpriteWidth(m_spMaskWall, length);
        wall.SetLocalPosition(
            {side == eDoorFace::Right ? half + kWallInset : -half - kWallInset, at.y, 0});
    }
}

void Door::UpdateState(eDoorState doorState) {
    switch (doorState) {
        case eDoorState::Opened:
            Open();
            break;
        case eDoorState::Closed:
            Close();
            break;
        case eDoorState::Locked:
            ShowPart(m_objLock, true);
            ShowPart(m_objAlphaDoor, false);
            ShowPart(m_objHideWall, false);
            break;
        case eDoorState::Hided:
            Conceal();
            break;
        case eDoorState::Destory:
            Reveal();
            ShowPart(m_objAlphaDoor, false);
            ShowPart(m_objHideTip, false);
            break;
        // Only the half-transparent door is seen here, while HalfOpened shows the body along with
        // it. Open relies on this difference.
        case eDoorState::HalfHided:
            Reveal();
            ShowPart(m_objBody, false);
            ShowPart(m_objAlphaDoor, true);
            break;
        // The hint is added to whatever is showing, and stays until Destory hides it.
        case eDoorState::Tips:
            ShowPart(m_objHideTip, true);
            break;
        case eDoorState::HalfOpened:
            ShowPart(m_objBody, true);
            ShowPart(m_objAlphaDoor, true);
            break;
    }
    // Stored only after the switch, because Open needs the previous state to recognise HalfOpened.
    m_currntState = doorState;
}

// A door that was hidden opens as a bare hole in the wall.
void Door::Open() {
    SwitchTrigger(m_Animator, "Open");
    m_bIsOpened = true;
    // This has to be asked before the parts are hidden below. From HalfHided the body stays away;
    // from HalfOpened it remains and its opening is seen.
    if (IsPartShown(m_objHideWall) ||
        (IsPartShown(m_objAlphaDoor) && m_currntState != eDoorState::HalfOpened)) {
        ShowPart(m_objBody, false);
    }
    ShowPart(m_objLock, false);
    ShowPart(m_objHideWall, false);
    ShowPart(m_objAlphaDoor, false);
    if (CommonDefine::IsGuideMode) {
        GuideManager::Instance().OpenDoor();
    }
}

// A locked door is shut already.
void Door::Close() {
    // The lock must be tested before it is hidden, or a locked door would play its closing again.
    if (!IsPartShown(m_objLock)) {
        SwitchTrigger(m_Animator, "Close");
    }
    ShowPart(m_objLock, false);
    ShowPart(m_objAlphaDoor, false);
    m_bIsOpened = false;
}

void Door::Conceal() {
    ShowPart(m_objBody, false);
    ShowPart(m_objLock, false);
    ShowPart(m_objAlphaDoor, false);
    ShowPart(m_objHideWall, true);
}

void Door::Reveal() {
    if (m_roomInfo) {
        // The masks stand at the current room, which the far side of a passage is not in.
        if (m_roomInfo == BattleData::Instance().m_CurrentRoomInfo) {
            // Uncovering for another room would open a gap in the masks at the wrong place.
            m_sideMasks.Uncover(Side());
        }
        // The room is told about the door even when it is not the current one.
        m_roomInfo->SetDoor(Side(), true);
    }
    SendLogicEvent(LogicEventType::UpdateMiniMap, {1});
    ShowPart(m_objHideWall, false);
}

void Door::Update() {
    // The visible lock is the condition, so a door that is merely closed offers no prompt.
    UpdatePrompt(!m_bIsOpened && IsPartShown(m_objLock) && IsPlayerWithin(kReach));
}

Args Door::PromptArgs() {
    return {this, "打开门"};
}

void Door::SortLayer() {
    SetSpriteOrder(m_spLockRenderer, SortingOrder() + 1);
}

}  // namespace lodestep
