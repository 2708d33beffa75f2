/*
 * Collects frame time and, once per interval at most, sends the role's ground position and face if
 * it has moved since the last report.
 */
#include "town/objects/LobbyReporter.h"

#include "protocol/CodeEngine.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneHost.h"
#include "town/LobbyLogic.h"

namespace lodestep {

void LobbyReporter::CheckReportPos(const CLobbyXObject& role, float fDeltaTime) {
    m_fReportElasped += fDeltaTime;
    if (m_fReportElasped < kInterval) {
        return;
    }
    // The surplus is dropped: with frames of 0.2 s the tick comes at 0.6 s, and the next count
    // starts from zero.
    m_fReportElasped = 0;
    const Vector3& position = role.GetPosition();
    if (NearlyEqual(position, m_vLastReportPos)) {
        return;
    }
    m_vLastReportPos = position;
    const CRequestUpdateLobbyPos report{role.GetFaceIndex(), {position.x, position.z}};
    if (const auto body = CodeEngine::encode(report)) {
        role.GetLobby()->Host().Send(report.kId, *body);
    }
}

}  // namespace lodestep
