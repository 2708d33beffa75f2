/*
 * Sends the own role's moves and pick-up requests through its current scene. PositionReporter
 * gathers frame time until a report is due and then sends only a change. ItemCollector fills one
 * request that Flush sends and empties.
 */
#include "scene/entities/roles/RoleReports.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/roles/GameXRole.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr float kReportInterval = 0.05f;
constexpr float kForgetMargin = 0.2f;        // beyond the pick-up radius
constexpr size_t kMostItemsInRequest = 500;  // what one packet holds

}  // namespace

void PositionReporter::Reset(const Vector3& position) {
    m_vLastReportPos = position;
    m_isReportTerminus = true;
    m_fReportElasped = 0;
}

void PositionReporter::CheckReportPos(const CGameXRole& role, eStateDefine state,
                                      float fDeltaTime) {
    if (state == eStateDefine::TRANSMIT || state == eStateDefine::FALL_DOWN) {
        return;
    }
    m_fReportElasped += fDeltaTime;
    if (m_fReportElasped < kReportInterval) {
        return;
    }
    // Starts again from 0 and drops the remainder: frames of 0.016 s reach 0.064 on the fourth, so
    // reports are then 0.064 s apart.
    m_fReportElasped = 0;
    const Vector3& position = role.GetPosition();
    const bool stopped = state != eStateDefine::MOVE;
    // A role that halts on the spot it last reported still sends once more, because the stop flag
    // differs.
    if (NearlyEqual(position, m_vLastReportPos) && stopped == m_isReportTerminus) {
        return;
    }
    role.GetCurrentScene()->Send(
        RequestMoveOperation{m_vLastReportPos, position, role.GetFaceIndex(), stopped});
    m_vLastReportPos = position;
    m_isReportTerminus = stopped;
}

void ItemCollector::TryPickUpItem(const CGameXRole& role, float fRadius) {
    for (const auto& [id, item] : role.GetCurrentScene()->GetItemDict()) {
        if (!item->IsAutomaticPickUp()) {
            continue;
        }
        const float distance = CGameExtention::Distance(role.GetPosition(), item->GetPosition());
        // Between the two limits nothing changes: with fRadius 1 an item is asked for below 1.0
        // and forgotten beyond 1.2, so wavering at the edge does not ask twice.
        if (distance > fRadius + kForgetMargin) {
            std::erase(m_iPickUpItemList, id);
        } else if (distance < fRadius && std::ranges::count(m_iPickUpItemList, id) == 0) {
            m_iPickUpItemList.push_back(id);
            m_request.m_aiEntityID.push_back(id);
            // 700 new items leave as 500 here and 200 after the loop.
            if (m_request.m_aiEntityID.size() == kMostItemsInRequest) {
                Flush(role);
            }
        }
    }
    Flush(role);
}

// Leaves m_iPickUpItemList alone, so a repeated call asks again.
void ItemCollector::AskFor(const CGameXRole& role, int itemID) {
    m_request.m_aiEntityID.push_back(itemID);
    Flush(role);
}

void ItemCollector::Flush(const CGameXRole& role) {
    if (!m_request.m_aiEntityID.empty()) {
        m_request.m_vPos = role.GetPosition();
        role.GetCurrentScene()->Send(m_request);
        m_request.m_aiEntityID.clear();
    }
}

}  // namespace lodestep
