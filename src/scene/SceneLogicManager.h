// The one entry to the simulations. It knows which of the solo, server and town logic is running,
// and hands it the frames, the player's commands and the server's scene messages.
#pragma once

#include "protocol/scene/SceneMessages.h"
#include "scene/SceneLogicMode.h"

#include <memory>
#include <span>

namespace lodestep {

class CSceneLogic;
class CServerSceneLogic;
class CSoloSceneLogic;
class SceneHost;
class SceneView;
class TownLogic;
struct CNotifyLobbyEvent;
struct CNotifySceneEvent;
struct CResponseGetAttrInfo;
struct CResponseRoomPlayer;
struct CUserAction;

class SceneLogicManager {
public:
    static SceneLogicManager& Instance();

    SceneLogicManager();
    ~SceneLogicManager();

    // Forgets every run, the town and both connections.
    void Reset();
    // Runs no simulation until the server starts the next.
    void Stop() { m_eSceneLogicMode = eSceneLogicMode::None; }

    // Each must outlive its use here; null disconnects it.
    void SetView(SceneView* view);
    void SetHost(SceneHost* host);
    void SetTown(std::unique_ptr<TownLogic> town);
    TownLogic* GetTown() const { return m_stLobbyLogic.get(); }

    eSceneLogicMode GetMode() const { return m_eSceneLogicMode; }
    // Null outside a run.
    CSceneLogic* GetDungeon() const;

    // `elapsed` is the frame's time in seconds, unclamped.
    void Update(float elapsed);
    void OnUserAction(CUserAction& stAction);

    // Zero outside a run.
    Vector3 GetSelfPos() const;
    int GetRepentCostHP() const;

    void OnEnterLobby(const CResponseRoomPlayer& stResponseBody);
    void NavigateToPositon(Vector2 vDestPos);
    void OnLobbyEvent(const CNotifyLobbyEvent& stNotifyBody);

    // The ids that OnMessage handles. A malformed body is logged and has no effect.
    static std::vector<NetMessageID> MessageIds();
    void OnMessage(NetMessageID id, ByteSpan body);
    static void OnActionFail(const std::string& strFailReason);

    // The last message of each kind, for the screens that are built frames later.
    const NotifyStartLoadScene& GetStartLoad() const { return m_startLoad; }
    const NotifyEnterScene& GetEnterScene() const { return m_enterScene; }
    const NotifyRoleData& GetRoleData() const { return m_roleData; }
    const NotifyGameReplay& GetGameReplay() const { return m_gameReplay; }

private:
    struct Route;
    static std::span<const Route> Routes();

    void ConnectLogics();
    TownLogic* RunningTown() const;

    void SCNotifyStartLoadScene(const NotifyStartLoadScene& load);
    void SCNotifySceneEnter(const NotifyEnterScene& enter);
    bool SCSceneEventNotice(ByteSpan body);
    void SCNotifyGameCancel(const NotifyGameCancel&);
    void SCResponseLeaveScene(const ResponseLeaveScene& response);
    void SCNoticeRole(const NotifyRoleData& data);
    void SCNoticeGameReplay(const NotifyGameReplay& snapshot);
    void SCNotifyAmendPosition(const NotifyAmendPosition& amendment);
    void ResponseGetAttrInfo(const CResponseGetAttrInfo& response);
    void GameBalance(const NotifyGameBalance& results) { GameOver(results, eSceneType::Common); }
    void EliteBalance(const NotifyGameBalance& results) { GameOver(results, eSceneType::Elite); }
    void ChieftainBalance(const NotifyGameBalance& results) {
        GameOver(results, eSceneType::Chieftain);
    }
    void GameOver(NotifyGameBalance results, eSceneType mapType);

    eSceneLogicMode m_eSceneLogicMode = eSceneLogicMode::None;
    SceneView* m_view = nullptr;
    SceneHost* m_host = nullptr;
    std::unique_ptr<CServerSceneLogic> m_stServerScene;
    std::unique_ptr<CSoloSceneLogic> m_stSoloScene;
    std::unique_ptr<TownLogic> m_stLobbyLogic;
    NotifyStartLoadScene m_startLoad;
    NotifyEnterScene m_enterScene;
    NotifyRoleData m_roleData;
    NotifyGameReplay m_gameReplay;
    std::unique_ptr<CNotifySceneEvent> m_eventBatch;  // kept for its buffer
};

}  // namespace lodestep
