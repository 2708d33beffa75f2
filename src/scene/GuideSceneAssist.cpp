/*
 * Opens and shuts the doors of the tutorial by a list of the rooms already entered. Entering a new
 * room shuts its doors and adds it to the list; finishing the right lesson in it opens only the
 * doors that lead to rooms not yet on the list.
 */
#include "scene/GuideSceneAssist.h"

#include "core/math/CGameCommon.h"
#include "scene/SceneLogic.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

using CGameCommon::get_int64_key;

void CGuideSceneAssist::Initialize() {
    // Replaces the list of an earlier run. The starting room counts as visited at once, so its
    // doors are not shut on arrival.
    m_lVisitList.assign(1, get_int64_key(0, 0));
}

void CGuideSceneAssist::OnTransmitEnd(int64_t lWaveID) {
    if (!IsVisited(lWaveID)) {
        CloseConnectedDoor(lWaveID);
        m_lVisitList.push_back(lWaveID);
    }
}

void CGuideSceneAssist::Learn(Lesson lesson) {
    // The way leads from (0, 0) through these to (-1, -1).
    static constexpr std::pair<int64_t, Lesson> kLessons[] = {
        {get_int64_key(1, 0), Lesson::Fight},  {get_int64_key(1, 1), Lesson::Fight},
        {get_int64_key(0, 1), Lesson::Break},  {get_int64_key(-1, 1), Lesson::Gold},
        {get_int64_key(-1, 0), Lesson::Relic},
    };
    const int64_t room = m_stScene.GetSelfRole().GetWaveID();
    // Room and lesson must match as a pair: gold picked up in (1, 0) opens nothing, in (-1, 1) it
    // does.
    if (std::ranges::count(kLessons, std::pair(room, lesson)) > 0) {
        OpenDoor(room);
    }
}

void CGuideSceneAssist::OpenDoor(int64_t lWaveID) {
    for (const auto& [id, door] : m_stScene.GetDoorDict()) {
        // After the fight in (1, 0), a door to (1, 1) opens while one back to (0, 0) is left as it
        // is.
        if (door->GetWaveID() == lWaveID && !IsVisited(door->GetFarWaveID())) {
            door->UpdateState(eDoorState::Opened);
        }
    }
}

void CGuideSceneAssist::CloseConnectedDoor(int64_t lWaveID) {
    for (const auto& [id, door] : m_stScene.GetDoorDict()) {
        if (door->GetWaveID() == lWaveID) {
            door->UpdateState(eDoorState::Closed);
        }
    }
}

bool CGuideSceneAssist::IsVisited(int64_t lWaveID) const {
    return std::ranges::count(m_lVisitList, lWaveID) > 0;
}

}  // namespace lodestep
