// Tells the server where the own role is: on the ticks of a clock, and only when it has moved.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class CLobbyXObject;

class LobbyReporter {
public:
    static constexpr float kInterval = 0.5f;

    // From a position that the server knows.
    explicit LobbyReporter(const Vector3& start = {}) : m_vLastReportPos(start) {}

    void CheckReportPos(const CLobbyXObject& role, float fDeltaTime);

private:
    Vector3 m_vLastReportPos;
    float m_fReportElasped = 0;
};

}  // namespace lodestep
