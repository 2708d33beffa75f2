// A team run: the server simulates the scene, and the client only its own role and the boomerangs.
#pragma once

#include "scene/ActionQueue.h"
#include "scene/EntityPool.h"
#include "scene/SceneLogic.h"

namespace lodestep {

class CGameXOtherPet;
class CGameXOtherRole;
struct NotifyGameReplay;

class CServerSceneLogic final : public CSceneLogic {
public:
    CServerSceneLogic();
    ~CServerSceneLogic() override;

    eSceneLogicMode GetSceneMode() const override { return eSceneLogicMode::Server; }

    void Update(float elapsed) override;
    // Rebuilds all but the own role and the doors from the snapshot sent after a reconnect.
    void OnGameReplay(const NotifyGameReplay& snapshot);
    void OnSceneEvent(const CNotifySceneEvent& batch) override;

    void OnServerAction(const CServerSceneAction& stAction) override {
        m_stActionList.Push(stAction);
    }
    CGameXBullet* CreateBullet(int iTemplateID, const Vector3& vBulletPos, CGameXEntity* stHost,
                               const Vector3& vFireDir) override;

    CGameXEntity* GetEntity(int iObjectID) const override;
    CGameXPlayer* GetPlayer(int iObjectID) const override;
    // A team-mate who leaves stays here, marked offline.
    const EntityMap<CGameXOtherRole>& GetOtherRoleDict() const { return m_stOtherRoleDict; }
    CGameXOtherRole* GetOtherRole(int iObjectID) const { return m_stOtherRoleDict.Find(iObjectID); }
    CGameXOtherPet* GetOtherPet(int iObjectID) const;
    // Sets up the team-mate of this record, new or known.
    CGameXOtherRole& EnterOtherRole(const GameEntity& record);
    // A team-mate who comes into the run, or comes back to it, is drawn, with its pet.
    void ShowOtherRole(const GameEntity& record);
    // One who leaves or drops out of it stays here, offline, and is drawn no more.
    void TakeOffOtherRole(CGameXOtherRole& role);

private:
    void ClearObject() override;
    void EnterTeamMate(const GameEntity& record) override { EnterOtherRole(record); }
    void RecycleOtherRoles();
    void SendServerAction() { m_stActionList.Flush(Host()); }
    template <class T>
    void DeleteAll();
    void DeleteReplacedEntities();
    void DeleteFigure(CGameXOtherRole& role);
    void ReplayDoor(const stGameDoor& record);
    void ReplayPlayer(const GameEntity& record);

    EntityPool<CGameXOtherRole> m_otherRolePool;
    EntityMap<CGameXOtherRole> m_stOtherRoleDict;
    ActionQueue<CServerSceneAction> m_stActionList{CRequestServerAction::kId};
};

}  // namespace lodestep
