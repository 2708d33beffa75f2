// The dungeon world of one run: its entities, its collision grid and its object ids. The solo and
// the server logic add the frame and decide what is reported.
#pragma once

#include "protocol/codec/WireWriter.h"
#include "protocol/scene/ServerActions.h"
#include "protocol/scene/SoloActions.h"
#include "scene/SceneEntities.h"
#include "scene/SceneLogicMode.h"
#include "scene/SceneView.h"
#include "scene/grid/SceneCollide.h"

#include <memory>

namespace lodestep {

class CGameXPet;
class CGameXPlayer;
class CGameXRole;
class CGuideSceneAssist;
class SceneHost;
struct CNotifySceneEvent;
struct CUserAction;
struct EventGameGood;
struct GameEntity;
struct NotifyEnterScene;
struct NotifyStartLoadScene;
struct stGameDoor;
struct BulletDesc;
enum class eGeologyType;

class CSceneLogic {
public:
    CSceneLogic(const CSceneLogic&) = delete;
    CSceneLogic& operator=(const CSceneLogic&) = delete;
    virtual ~CSceneLogic();

    // Both must outlive their use here. Until this is called nothing is shown or sent.
    void Connect(SceneView& view, SceneHost& host);
    SceneView& View() const { return *m_view; }

    // Sends a request at once, outside the frame's batch of actions.
    template <class Message>
    void Send(NetMessageID id, const Message& message) {
        m_bodyByte.Clear();
        m_bodyByte.Write(message);
        SendBody(id);
    }
    template <class Message>
    void Send(const Message& message) {
        Send(Message::kId, message);
    }

    // The life of a run: load, enter, frames, and one of three ends.
    virtual void Initialize(const NotifyStartLoadScene& load);
    void OnEnterScene(const NotifyEnterScene& enter);
    // `elapsed` is the frame's time in seconds, unclamped.
    virtual void Update(float elapsed) = 0;
    void OnLeaveScene();
    void OnGameCancel() { OnLeaveScene(); }
    void OnGameBalance() { OnLeaveScene(); }

    virtual void OnSceneEvent(const CNotifySceneEvent& batch);
    void OnUserAction(CUserAction& stAction);
    void OnRoleData(int bombs);
    void OnAmendPosition(const Vector3& position);
    // The own role has arrived in another room.
    void OnTransmitEnd();

    // Each mode queues its own kind of report and drops the other.
    virtual void OnSoloAction(const CSoloSceneAction&) {}
    virtual void OnServerAction(const CServerSceneAction&) {}
    // Reports after a delay in seconds, unless an action of that type is already waiting.
    virtual void OnDelayAction(const CSoloSceneAction&, float /*fDelayTime*/) {}
    // Reports a hit in a solo run. Only a skill has an id to give.
    void ReportDamage(const CGameXEntity& source, const CGameXEntity& target, int skillID = 0);

    virtual eSceneLogicMode GetSceneMode() const = 0;
    bool IsSolo() const { return GetSceneMode() == eSceneLogicMode::Solo; }
    eSceneType GetSceneType() const { return m_iSceneType; }
    int GetSceneID() const { return m_iSceneID; }
    int GetChapterID() const { return m_iChapterID; }
    int GetRepentCostHP() const { return m_iRepentCostHP; }
    void SetRepentCostHP(int hp) { m_iRepentCostHP = hp; }
    CSceneCollide& GetSceneCollide() { return m_stCollide; }
    const CSceneCollide& GetSceneCollide() const { return m_stCollide; }
    // Null outside the tutorial.
    CGuideSceneAssist* GetGuide() const;

    CGameXRole& GetSelfRole() const { return *m_stSelfRole; }
    // False until the own role has entered the run.
    bool HasSelfRole() const;
    // The own role, if it has entered under this id.
    CGameXRole* FindSelfRole(int iObjectID) const;
    const Vector3& GetSelfPos() const;
    CGameXPet* GetSelfPet() const;
    CGameXBullet* GetSelfBoomerang() const;

    const EntityMap<CGameXDoor>& GetDoorDict() const { return m_entities.All<CGameXDoor>(); }
    const EntityMap<CGameXItem>& GetItemDict() const { return m_entities.All<CGameXItem>(); }
    const EntityMap<CGameXChest>& GetChestDict() const { return m_entities.All<CGameXChest>(); }
    const EntityMap<CGameXSceneObject>& GetSceneObjectDict() const {
        return m_entities.All<CGameXSceneObject>();
    }
    const EntityMap<CGameXGeology>& GetGeologyDict() const {
        return m_entities.All<CGameXGeology>();
    }
    const EntityMap<CGameXBullet>& GetBulletDict() const { return m_entities.All<CGameXBullet>(); }
    const EntityMap<CGameXMonster>& GetMonsterDict() const {
        return m_entities.All<CGameXMonster>();
    }

    CGameXDoor* GetDoor(int id) const { return GetDoorDict().Find(id); }
    CGameXItem* GetItem(int id) const { return GetItemDict().Find(id); }
    CGameXChest* GetChest(int id) const { return GetChestDict().Find(id); }
    CGameXSceneObject* GetSceneObject(int id) const { return GetSceneObjectDict().Find(id); }
    CGameXGeology* GetGeology(int id) const { return GetGeologyDict().Find(id); }
    CGameXBullet* GetBullet(int id) const { return GetBulletDict().Find(id); }
    CGameXMonster* GetMonster(int id) const { return GetMonsterDict().Find(id); }
    // What can fire or be aimed at: a monster, scene object, hazard, the own role or a pet.
    virtual CGameXEntity* GetEntity(int iObjectID) const;
    // The own role or, in a team run, a team-mate.
    virtual CGameXPlayer* GetPlayer(int iObjectID) const;

    int64_t GetWaveID(const Vector3& vPos) const { return m_stCollide.GetWaveID(vPos); }
    // A room other than `lWaveID` that lies within a cell of the point; `lWaveID` without one.
    int64_t CheckWaveID(float x, float z, int64_t lWaveID) const;
    // Looks only in the own role's room.
    bool HasAnyGeology(eGeologyType eType, const Vector3& vPos) const;
    // A reachable floor cell; in a solo run, one that neither the role nor a monster stands in.
    Vector3 GetRandomPositon(int64_t lWaveID, const Vector3& vStartPos);

    // What the client makes. Each is null for an unknown template. A monster or hazard belongs to
    // the own role's room and joins its map at the end of the frame; a bullet joins at once.
    CGameXMonster* CreateMonster(int iTemplateID, const Vector3& vPos, CGameXEntity* stHost);
    CGameXMonster* CreateTurnIntoMonster(int iObjectID, int iTemplateID, const Vector3& vPos);
    CGameXGeology* CreateGeology(int iTemplateID, const Vector3& vPos);
    virtual CGameXBullet* CreateBullet(int iTemplateID, const Vector3& vBulletPos,
                                       CGameXEntity* stHost, const Vector3& vFireDir);
    // CreateMonster, and the report of it.
    void SummonMonster(int iTemplateID, const Vector3& vPos, CGameXEntity& stHost);

    // What the server announces. Each joins at once, and is null when its id is taken; a monster
    // or scene object also when its template is unknown.
    CGameXMonster* CreateMonster(const GameEntity& stServerMonster);
    CGameXGeology* CreateGeology(const GameEntity& record);
    CGameXSceneObject* CreateSceneObject(const GameEntity& record);
    CGameXChest* CreateChest(const GameEntity& record);
    CGameXItem* CreateItem(const GameEntity& record);
    CGameXItem* CreateGoods(const EventGameGood& goods);
    // Gives the bullet that has the id already, if there is one.
    CGameXBullet& AddBullet(int iObjectID, const BulletDesc& row, const Vector3& vPos,
                            CGameXEntity* stHost, const Vector3& vFireDir);

    // Recycles the entity at the end of the frame. The caller removes its view.
    void AddDestoryGameObject(int iObjectID) { m_iWaitDestroyObjectList.push_back(iObjectID); }
    // At the end of the frame, sets alight the oil that this burning thing touches.
    void TrySpreadOil(const CGameXEntity& stEntity);

    // These recycle at once, so they are for message handlers and never for an entity's update.
    // The first two tell the tutorial; each answers whether the id was there.
    bool RemoveMonster(int iObjectID);
    bool RemoveSceneObject(int iObjectID);
    // Whichever of a monster, hazard, scene object, item or chest has the id.
    bool RemoveEntity(int iObjectID);
    SceneEntities& Entities() { return m_entities; }
    // The server has destroyed a scene object.
    virtual void OnSceneObjectDeath(CGameXSceneObject& object);

protected:
    CSceneLogic();

    // Recycles everything but the own role, without telling the view.
    virtual void ClearObject();
    void CreateDoor(const stGameDoor& record, int64_t lWaveID);
    void EnterSelfRole(const GameEntity& record);
    virtual void EnterTeamMate(const GameEntity&) {}
    bool IsInCurrentRoom(const CGameXEntity& entity) const;
    void UpdateSelfRole(float dt);
    // Applies the additions and removals that had to wait, then spreads fire over oil.
    void EndFrame();
    SceneHost& Host() const { return *m_host; }

    int m_iSceneID = -1;
    bool m_isGameStarted = false;

private:
    static constexpr int kDefaultRepentCostHP = 20;

    int GenerateUniqueID() { return ++m_iUniqueID; }
    void SendBody(NetMessageID id);
    template <class T>
    bool Join(T& entity);
    void DelayAddObject();
    void RecycleAllObject();
    bool RemoveWaiting(int iObjectID);
    void ActuallySpreadOil();

    SceneView* m_view;
    SceneHost* m_host;
    eSceneType m_iSceneType{};
    int m_iChapterID = 0;
    int m_iUniqueID = kClientIDBase;
    int m_iRepentCostHP = kDefaultRepentCostHP;
    WireWriter m_bodyByte;
    CSceneCollide m_stCollide;
    std::unique_ptr<CGameXRole> m_stSelfRole;
    SceneEntities m_entities;
    std::unique_ptr<CGuideSceneAssist> m_stSceneAssist;
    std::vector<CGameXMonster*> m_stDelayMonsterStack;
    std::vector<CGameXGeology*> m_stDelayGeologyStack;
    std::vector<int> m_iWaitDestroyObjectList;
    std::vector<int> m_stSpreadList;
    std::vector<Vector3> m_occupants;  // scratch of GetRandomPositon
};

}  // namespace lodestep
