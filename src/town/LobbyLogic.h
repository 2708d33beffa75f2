// The root of the town simulation. It lasts the whole run, and owns the players, the boomerang,
// the birds, the clouds and the shapes that block the way.
#pragma once

#include <list>

#include "scene/EntityMap.h"
#include "scene/EntityPool.h"
#include "scene/SceneLogicMode.h"
#include "scene/TownLogic.h"
#include "town/ambient/LobbyXBird.h"
#include "town/ambient/LobbyXCloud.h"
#include "town/ambient/Perches.h"
#include "town/ground/LobbyCollide.h"
#include "town/objects/LobbyXBullet.h"
#include "town/objects/LobbyXOther.h"
#include "town/objects/LobbyXRole.h"

namespace lodestep {

class CLobbyLogic final : public TownLogic {
public:
    CLobbyLogic();

    eSceneLogicMode GetSceneType() const { return eSceneLogicMode::Lobby; }

    void Connect(SceneView& view, SceneHost& host) override;
    SceneView& View() const { return *m_view; }
    SceneHost& Host() const { return *m_host; }

    // Replaces the players by those of the roster. Birds and clouds carry on where they were.
    void OnEnterLobby(const CResponseRoomPlayer& room) override;
    // The server never moves the own role: events about it are dropped.
    void OnLobbyEvent(const CNotifyLobbyEvent& events) override;
    void Update(float elapsed) override;
    // In the town the jump command rolls.
    void OnUserAction(CUserAction& action) override;
    void NavigateToPositon(Vector2 destination) override;

    void CreateBoomerang(const Vector3& vPos, const Vector3& vCastDirect, CLobbyXRole& stHost);
    // Has a cloud removed at the end of the frame.
    void RecycleObject(int iObjectID) { m_iRecycleObjectList.push_back(iObjectID); }

    CLobbyXRole& GetSelfRole() { return m_stSelfRole; }
    CLobbyXOther* GetOtherRole(int iObjectID) const { return m_stOtherDict.Find(iObjectID); }
    const EntityMap<CLobbyXOther>& GetOtherDict() const { return m_stOtherDict; }
    const EntityMap<CLobbyXCloud>& GetCloudDict() const { return m_stCloudDict; }
    const CLobbyCollide& GetLobbyCollide() const { return m_stCollide; }
    // Null unless it is flying.
    const CLobbyXBullet* GetBoomerang() const;

private:
    bool HasSelfRole() const { return m_stSelfRole.GetLobby() != nullptr; }
    void AddPlayers(const CResponseRoomPlayer& room);
    void CreateOtherRole(const CLobbyPlayer& player);
    void RecycleOtherRole(int id);
    void ShowAgain(CLobbyXObject& object);
    void AddBirds();
    void AddClouds();
    void CreateCloud(bool isAnyPos);
    void RecycleClouds();
    void CheckCreateCloud(float dt);

    SceneView* m_view;
    SceneHost* m_host;
    CLobbyCollide m_stCollide;
    CLobbyXRole m_stSelfRole;
    CLobbyXBullet m_stBoomerang;
    EntityPool<CLobbyXOther> m_otherPool;
    EntityMap<CLobbyXOther> m_stOtherDict;

    Perches m_perches;
    std::list<CLobbyXBird> m_birds;
    EntityPool<CLobbyXCloud> m_cloudPool;
    EntityMap<CLobbyXCloud> m_stCloudDict;
    std::vector<int> m_iRecycleObjectList;
    int m_cloudSerial = 0;
    float m_fCreateCloudElapsedTime = 0;
};

}  // namespace lodestep
