/*
 * Switches a layer's objects on and off through the nodes its records hold. Hide and Show share
 * SetLayerActive, which also covers trap partners and restores monster looks and attack poses.
 * Task markers go their own way: Hide turns them off, but only ShowTask brings the chosen one
 * back.
 */
#include "tools/editor/state/MapInfo.h"

#include "engine/animation/Animator.h"
#include "tools/editor/state/PlacedLook.h"

namespace lodestep::editor {
namespace {

void SetActive(const Handle<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

// Reaches only the records stored now: an object whose record was replaced or removed keeps the
// state it had.
void SetObjectsActive(const auto& store, bool active) {
    for (const auto& [key, record] : store) {
        SetActive(record->m_gameObject, active);
    }
}

void SetPartnersActive(const Trap& trap, bool active) {
    for (const Handle<Node>& partner : trap.m_parterList) {
        SetActive(partner, active);
    }
}

void ShowAttackPose(const GeologyInfo& geology) {
    // Ids 7034 to 7037 pass, so 7035 gets the trigger and 7038 returns here, as does a record
    // without an object.
    if (!MapInfo::ShowsAttackPose(geology.m_ID) || !geology.m_gameObject) {
        return;
    }
    if (Animator* animator = BodyAnimator(*geology.m_gameObject)) {
        animator->SetTrigger("Attack");
    }
}

}  // namespace

void MapInfo::Hide() {
    SetLayerActive(false);
    HideTask();
    SetActive(m_objDropPos, false);
}

void MapInfo::Show() {
    SetLayerActive(true);
    SetActive(m_objDropPos, true);
}

// Scene objects before their partners, hazards after theirs, in both directions.
void MapInfo::SetLayerActive(bool active) {
    // A monster comes back in its template's first look, and is given its own again.
    for (const auto& [key, record] : m_dicBreakItemTopInfo) {
        SetActive(record->m_gameObject, active);
        if (active && record->m_gameObject) {
            ShowMonsterLook(*record->m_gameObject, record->m_ID);
        }
    }
    SetObjectsActive(m_dicItemInfo, active);
    SetObjectsActive(m_dicChestInfo, active);
    for (const auto& [key, record] : m_dicSceneObjectInfo) {
        SetActive(record->m_gameObject, active);
        SetPartnersActive(record->m_Trap, active);
    }
    for (const auto& [key, record] : m_dicGeologyInfo) {
        SetPartnersActive(record->m_Trap, active);
        SetActive(record->m_gameObject, active);
        if (active) {
            ShowAttackPose(*record);
        }
    }
    SetObjectsActive(m_dicRandomInfo, active);
}

void MapInfo::HideTask() {
    for (const Record<TaskInfo>& task : m_TaskList) {
        SetActive(task->m_gameObject, false);
    }
}

void MapInfo::ShowTask() {
    // Clearing the listed markers first leaves no earlier choice showing. HideTask walks
    // m_TaskList alone, so the chosen task must be in that list for its marker to be hidden again.
    HideTask();
    if (m_ChooseTask) {
        SetActive(m_ChooseTask->m_gameObject, true);
    }
}

}  // namespace lodestep::editor
