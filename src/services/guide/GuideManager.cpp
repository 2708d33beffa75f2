/*
 * Walks the player through the rows of the guide table, with m_iGuideId as the position that the
 * game's events push forward. An action event checks the current row and opens a step; the
 * matching end event closes it and shows a later row, while m_bIsSkillGuide marks a step as open
 * between the two. Room events count once each, and only in their own room. Each room change also
 * reports time, health lost and counts for the room just left.
 */
#include "services/guide/GuideManager.h"

#include "content/tables/DataManager.h"
#include "content/tables/progress/GuideDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "engine/base/Strings.h"
#include "engine/objects/Time.h"
#include "net/account/GameChar.h"
#include "services/ServicePresenter.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// With no current terrain the optional is empty and equals no id, so the answer is false.
bool IsInRoom(int terrainId) {
    return ServicePresenter::Instance().CurrentTerrainId() == terrainId;
}

// True only the first time that it is asked in that room.
bool FirstTimeIn(int terrainId, bool& happened) {
    // The room is tested first, so an event in another room does not use up the flag.
    return IsInRoom(terrainId) && !std::exchange(happened, true);
}

void MarkObjects(int templateId) {
    SendLogicEvent(LogicEventType::ShowSceneStarEffect, {templateId});
}

void MoveMarkerTo(int templateId) {
    SendLogicEvent(LogicEventType::HideSceneStarEffect);
    MarkObjects(templateId);
}

void SaveProgress(int progress) {
    NetLogic<PlayerNetLogic>().SendFinshGuid(progress);
}

}  // namespace

GuideManager& GuideManager::Instance() {
    static GuideManager instance;
    return instance;
}

const GuideDesc* GuideManager::PeekGuide(int offset) const {
    return DataManager::Instance().GuideContianer().GetGuideInfo(m_iGuideId + offset);
}

// More than a lookup: arriving at a stretch row saves progress, and a missing row ends the guide.
// PeekGuide reads a row without these effects.
const GuideDesc* GuideManager::GetCurrentGuide() {
    const GuideDesc* row = PeekGuide(0);
    if (!row) {
        EndGuide();
    } else if (m_iGuideId == GuideRow::kFirstTownStretch) {
        SaveProgress(kGuideFirstTownStretch);
    } else if (m_iGuideId == GuideRow::kSecondTownStretch) {
        SaveProgress(kGuideSecondTownStretch);
    }
    return row;
}

void GuideManager::EndGuide() {
    CommonDefine::IsGuideMode = false;
    CommonDefine::IsSuspendMonster = false;
    if (GameChar* account = GamePlayer::Instance()) {
        account->SetGuideProcess(kGuideFinished);
    }
    SaveProgress(kGuideFinished);
    SendLogicEvent(LogicEventType::GuideEnd);
}

void GuideManager::ShowNextGuide() {
    ++m_iGuideId;
    m_desc = GetCurrentGuide();
    // An "active_dialogue" row becomes current without the event that shows the guide.
    if (m_desc && m_desc->m_type != "active_dialogue") {
        SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide);
    }
}

void GuideManager::SetCurrentGuide() {
    m_bCurrentFinish = false;
    // Must precede the next assignment, as the log below reports the room just left. Without a
    // current terrain the old id stays.
    m_iLastTterrainId = m_iInitTterrainId;
    m_iInitTterrainId = ServicePresenter::Instance().CurrentTerrainId().value_or(m_iInitTterrainId);
    if (m_iInitTterrainId == GuideRoom::kGold) {
        MarkObjects(GuideObject::kGoldVein);
    } else if (m_iInitTterrainId == GuideRoom::kBomb) {
        MarkObjects(GuideObject::kBombBox);
    }
    SendGuidLog(false);
}

void GuideManager::SendGuidLog(bool isLast) {
    const float now = Time::RealTime();
    const float usedTime = now - std::exchange(m_fEnterRoomTime, now);

    const ServicePresenter::OwnPlayer player = ServicePresenter::Instance().GetOwnPlayer();
    // Read before m_iEnterRoomHP is overwritten. Entering a room with 80 and leaving with 65
    // reports 15 lost, and 65 becomes the next room's start. After the first room, the maximum is
    // the start value.
    const int hpBefore =
        m_iLastTterrainId == GuideRoom::kFirst ? static_cast<int>(player.m_fMaxHP) : m_iEnterRoomHP;
    m_iEnterRoomHP = static_cast<int>(player.m_fHP);

    NetLogic<PlayerNetLogic>().SendGuidLog(isLast ? m_iInitTterrainId : m_iLastTterrainId, usedTime,
                                           m_iInteractCount, hpBefore - m_iEnterRoomHP,
                                           m_iReviveCount);
    m_iInteractCount = 0;
    m_iReviveCount = 0;
}

bool GuideManager::IsCurrentAction(std::string_view action) {
    const GuideDesc* row = GetCurrentGuide();
    return row && row->m_type_value == action;
}

// The row after the one that asks for the jump holds its range, "start|end".
void GuideManager::MoveAndJump() {
    if (!IsCurrentAction("move|jump")) {
        return;
    }
    ++m_iGuideId;
    const GuideDesc* row = GetCurrentGuide();
    if (!row) {
        return;
    }
    // For "3|8" the jump must end beyond 8; the start is not used. A malformed range keeps the
    // previous end.
    if (const auto range = Split(row->m_type_value, '|'); range.size() == 2) {
        m_fJumpEnd = ParseFloat(range[1]).value_or(m_fJumpEnd);
    }
    m_bIsSkillGuide = true;
    SendLogicEvent(LogicEventType::GuideHideTip);
}

void GuideManager::JumpEnd() {
    if (!std::exchange(m_bIsSkillGuide, false)) {
        return;
    }
    if (ServicePresenter::Instance().GetOwnPlayer().m_fX > m_fJumpEnd) {
        m_bCurrentFinish = true;
        ShowNextGuide();
    } else {
        // Back from the range row to the row that asks for the jump, so that MoveAndJump can start
        // another try.
        --m_iGuideId;
    }
}

// An open step is tested first, which also spares the row lookup and its effects. The row after
// the action becomes current until the step ends.
bool GuideManager::StartAttackStep(std::string_view action) {
    if (m_bIsSkillGuide || !IsCurrentAction(action)) {
        return false;
    }
    m_bIsSkillGuide = true;
    ++m_iGuideId;
    return true;
}

void GuideManager::AttackComm() {
    if (StartAttackStep("attack_1")) {
        SendLogicEvent(LogicEventType::GuideHideTip);
    }
}

void GuideManager::AttackBoomrang() {
    if (StartAttackStep("attack_2")) {
        SendLogicEvent(LogicEventType::GuideHideTip);
    }
}

void GuideManager::AttackBomb() {
    StartAttackStep("bomb");
}

// Moves on by two rows in all.
void GuideManager::FinishStep() {
    m_bIsSkillGuide = false;
    m_bCurrentFinish = true;
    // This row is passed over without a lookup, so it neither shows nor saves anything. From row
    // 10, ShowNextGuide then loads row 12.
    ++m_iGuideId;
    ShowNextGuide();
}

void GuideManager::AttackEnd() {
    if (m_bIsSkillGuide) {
        FinishStep();
    }
}

void GuideManager::BreakBox() {
    if (FirstTimeIn(GuideRoom::kBomb, m_bIsBreakBox)) {
        FinishBombPickupIfDone();
    }
}

void GuideManager::DropBomb() {
    if (FirstTimeIn(GuideRoom::kBomb, m_bIsDropBomb)) {
        FinishBombPickupIfDone();
    }
}

// The box's death and its drop arrive in either order.
void GuideManager::FinishBombPickupIfDone() {
    // The first of the two events finds the other flag still false and stops here; the second
    // finishes the step. As each flag turns true once, the step cannot finish twice.
    if (m_bIsBreakBox && m_bIsDropBomb) {
        MoveMarkerTo(GuideObject::kWall);
        FinishStep();
    }
}

void GuideManager::BreakWall() {
    if (FirstTimeIn(GuideRoom::kBomb, m_bIsUseBomb)) {
        SendLogicEvent(LogicEventType::GuideHideTip);
        MoveMarkerTo(GuideObject::kBehindWall);
        // Goes on only if AttackBomb opened the step; otherwise the marker moves but the row
        // stays.
        AttackEnd();
    }
}

void GuideManager::DropGold() {
    if (!std::exchange(m_bIsDropGold, true)) {
        SendLogicEvent(LogicEventType::HideSceneStarEffect);
    }
}

void GuideManager::PickupGold() {
    if (FirstTimeIn(GuideRoom::kGold, m_bIsGetGold)) {
        FinishStep();
    }
}

void GuideManager::PickupRelic() {
    if (FirstTimeIn(GuideRoom::kRelic, m_bIsGetRelic)) {
        FinishStep();
    }
}

void GuideManager::OpenDoor() {
    if (IsInRoom(GuideRoom::kLast)) {
        m_bCurrentFinish = true;
        ++m_iGuideId;
        // No further room will be entered to trigger the report, so the last one is sent here,
        // under the current room's id.
        SendGuidLog(true);
    }
}

}  // namespace lodestep
