// The requests that the own role makes by itself as it walks about.
#pragma once

#include "engine/base/Math.h"
#include "protocol/scene/SceneRequests.h"
#include "protocol/scene/SceneTypes.h"

#include <vector>

namespace lodestep {

class CGameXRole;

// Tells the server of a team run where the role is: only on change, at most 20 times a second.
class PositionReporter {
public:
    void Reset(const Vector3& position);
    void CheckReportPos(const CGameXRole& role, eStateDefine state, float fDeltaTime);

private:
    Vector3 m_vLastReportPos{};
    bool m_isReportTerminus = true;  // the last report said that the role had stopped
    float m_fReportElasped = 0;
};

// Asks for the items that the role walks over, once for each approach.
class ItemCollector {
public:
    void Reset() { m_iPickUpItemList.clear(); }
    void TryPickUpItem(const CGameXRole& role, float fRadius);
    void AskFor(const CGameXRole& role, int itemID);

private:
    void Flush(const CGameXRole& role);

    std::vector<int> m_iPickUpItemList;  // asked for, and not yet walked away from
    CRequestPickUpItem m_request;
};

}  // namespace lodestep
