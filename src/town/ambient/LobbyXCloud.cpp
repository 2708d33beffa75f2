/*
 * Places a cloud in a strip of sky picked by its id, then drifts it along x and z at a constant
 * speed. Each Update either reports the new position to the view or, once the cloud is out of
 * bounds, queues its id with the lobby and leaves. The lobby later returns it to the pool, so
 * Initialize must set everything anew.
 */
#include "town/ambient/LobbyXCloud.h"

#include <span>

#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneView.h"
#include "town/LobbyLogic.h"

namespace lodestep {

namespace {

constexpr int kTemplates[] = {2120, 2121, 2122, 2123};
constexpr float kHeight = 0.4f;
constexpr float kSpeed = 0.1f;
constexpr float kSkyWidth = 20;
constexpr float kSkyDepth = 12;

struct Strip {
    float minX;
    float maxX;
    float minZ;
    float maxZ;
};

constexpr Strip kOverTheTown[] = {{1, 3, 4, 8}, {4, 6, 4, 8}, {7, 9, 4, 8}};
constexpr Strip kAtTheEdge[] = {
    {0.1f, 1, 2.5f, 2.5f}, {9, 10, 2.5f, 2.5f}, {3, 4, 2.5f, 2.5f}, {6, 7, 2, 2}};

Vector3 DrawPosition(std::span<const Strip> strips, int id) {
    // Consecutive ids fall into different strips. The first two clouds, 300001 and 300002, get
    // strips 1 and 2 of the three over the town; 300003 gets strip 3 of the four at the edge.
    const Strip& strip = strips[id % strips.size()];
    CGameRandom& random = CGameRandom::Instance();
    return {random.RandFloat(strip.minX, strip.maxX), kHeight,
            random.RandFloat(strip.minZ, strip.maxZ)};
}

}  // namespace

bool CLobbyXCloud::IsValidPos(const Vector3& point) {
    return point.x >= 0 && point.x <= kSkyWidth && point.z >= 0 && point.z <= kSkyDepth;
}

void CLobbyXCloud::Initialize(int id, bool isAnyPos) {
    // The id must be set before the position, which is drawn from the strip it picks.
    m_iObjectID = id;
    m_iTemplateID = GetRandomCloudID();
    m_vPos = isAnyPos ? GetRandomPos() : GetBornPos();
}

int CLobbyXCloud::GetRandomCloudID() {
    return CGameRandom::Instance().Choose(kTemplates);
}

Vector3 CLobbyXCloud::GetRandomPos() const {
    return DrawPosition(kOverTheTown, m_iObjectID);
}

Vector3 CLobbyXCloud::GetBornPos() const {
    return DrawPosition(kAtTheEdge, m_iObjectID);
}

void CLobbyXCloud::OnEnterLobby(CLobbyLogic& stLobby) {
    CLobbyXObject::OnEnterLobby(stLobby);
    View().AddSceneObject(m_iObjectID, m_vPos, m_iTemplateID, eStateDefine::IDLE);
}

void CLobbyXCloud::Update(float fDeltaTime) {
    m_vPos += CGameExtention::Horizontal({1, 0, 1}) * fDeltaTime * kSpeed;
    if (IsValidPos(m_vPos)) {
        View().UpdatePosition(m_iObjectID, m_vPos);
    } else {
        // Queued while GetLobby() still gives the lobby. The cloud stays in the lobby's map until
        // the walk that called this Update is over.
        GetLobby()->RecycleObject(m_iObjectID);
        OnLeaveLobby();
    }
}

}  // namespace lodestep
