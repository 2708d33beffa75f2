/*
 * Routes the server's scene messages, the frame and the player's input to the logic of the current
 * mode: solo dungeon, server dungeon, town or none. OnMessage looks the id up in one constant
 * table, whose entry decodes the body and calls a handler. A load notice picks the mode and
 * prepares its dungeon, entry and events follow, and a cancel, a leave or the results end the run
 * and set the mode to none. Both dungeon logics outlast a run and share one view and one host with
 * the town, so a change of either has to be passed on to all of them.
 */
#include "scene/SceneLogicManager.h"

#include "content/tables/DataManager.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "protocol/CodeEngine.h"
#include "protocol/scene/SceneEventBatch.h"
#include "protocol/scene/SceneRequests.h"
#include "scene/ServerSceneLogic.h"
#include "scene/SoloSceneLogic.h"
#include "scene/TownLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

constexpr int kTownRoom = 0;
// Tells the player that the level's map is missing and that it cannot be entered.
constexpr char kRefusedRun[] = "关卡的地图缺失，无法进入";

// The answers that only need telling to the player, and only when they are refusals.

void ShowRefusal(int result, const std::string& reason) {
    // Zero is success and stays silent; any other result puts the reason on the screen.
    if (result != 0) {
        SceneLogicManager::OnActionFail(reason);
    }
}

// Two texts for two readers: the fixed warning goes to the log, the server's reason to the player.
void WarnOfRefusal(const ResponseCommonToClint& response, std::string_view warning) {
    if (response.m_iResultID != 0) {
        Debuger::LogWarning(warning);
        SceneLogicManager::OnActionFail(response.m_szReasonMessage);
    }
}

// The answers name their result and reason fields differently, m_szReason here and
// m_szReasonMessage in the next, hence a small handler for each type around the shared
// ShowRefusal.
void ResSceneMatch(const CResponseSceneMatch& response) {
    ShowRefusal(response.m_nResultID, response.m_szReason);
}

void ResSingleChallenge(const CResponseCommonChallenge& response) {
    ShowRefusal(response.m_nResultID, response.m_szReasonMessage);
}

void ResMultiMatch(const CResponseEliteChallenge& response) {
    ShowRefusal(response.m_nResultID, response.m_szReasonMessage);
}

void ResponsePickUpItem(const CResponsePickUpItem& response) {
    ShowRefusal(response.m_nResultID, response.m_szReason);
}

void ResponseBuyShopGoods(const ResponseCommonToClint& response) {
    ShowRefusal(response.m_iResultID, response.m_szReasonMessage);
}

void ResponseSceneUsePortal(const ResponseCommonToClint& response) {
    // The player sees this fixed text, "teleport failed", and not the reason in the response.
    ShowRefusal(response.m_iResultID, "传送失败!");
}

// The warnings of this handler and the next two say that opening the chest, opening the door and
// using the potion failed.
void SCResponseOpenChest(const ResponseCommonToClint& response) {
    WarnOfRefusal(response, "-------打开宝箱失败--------");
}

void SCResponseOpenDoor(const ResponseCommonToClint& response) {
    WarnOfRefusal(response, "-------开门失败--------");
}

void SCResponseUsePotion(const ResponseCommonToClint& response) {
    WarnOfRefusal(response, "-------使用药水失败--------");
}

void SCResSceneLoadedProgress(const ResponseSceneLoadedProgress&) {
    Debuger::Log("----SCResSceneLoaded-------");
}

// The altar screen reads the result.
void ResponseAltarRoomPray(const ResponseAltarPray& response) {
    // Sent for every result, refusals included, and with no pop-up from here.
    SendLogicEvent(LogicEventType::AltarRoomPray, {response});
}

// The first room of a run whose map the content lacks: no room could be drawn or walked without it.
const GamePlayBase* RoomWithoutMap(const NotifyStartLoadScene& load) {
    // The result points into `load` and is good only as long as that message lives. If the rooms
    // name the maps 3, 9 and 12 and the content lacks the last two, the room with map 9 is given.
    // An empty list gives null, as does one with every map present.
    const TerrainDescContainer& terrains = DataManager::Instance().TerrainContainer();
    const auto lacking = std::ranges::find_if(load.m_listGamePlay, [&](const GamePlayBase& room) {
        return !terrains.HasMap(room.m_iTterrainId);
    });
    return lacking != load.m_listGamePlay.end() ? &*lacking : nullptr;
}

// Decodes the message that a handler takes and calls it; false for a malformed body.
template <class Message>
bool Deliver(void (*handler)(const Message&), SceneLogicManager&, ByteSpan body) {
    // The handler sees a message only when the whole body decoded; otherwise nothing is called and
    // the false result makes OnMessage log it.
    const std::optional<Message> message = CodeEngine::decode<Message>(body);
    if (message) {
        handler(*message);
    }
    return message.has_value();
}

// The same for handlers that are members of the manager. The type of the handler selects the
// overload and also tells which message to decode.
template <class Message>
bool Deliver(void (SceneLogicManager::*handler)(const Message&), SceneLogicManager& manager,
             ByteSpan body) {
    const std::optional<Message> message = CodeEngine::decode<Message>(body);
    if (message) {
        (manager.*handler)(*message);
    }
    return message.has_value();
}

// With the handler as a template argument, each instance is a plain function without captures,
// which is what the function pointer in a Route can hold. A table row therefore needs no decoding
// code of its own.
template <auto Handler>
bool To(SceneLogicManager& manager, ByteSpan body) {
    return Deliver(Handler, manager, body);
}

// The role has long acted on its jump or roll; the answer only ends the wait for it.
bool SCResponseJump(SceneLogicManager&, ByteSpan) {
    // The body is not looked at, so this answer is never logged as malformed. The route still
    // makes the id one of those in MessageIds.
    return true;
}
bool SCResponseRoll(SceneLogicManager&, ByteSpan) {
    return true;
}

}  // namespace

// One row of the table: a message id and the function that handles its raw body, which answers
// false for a malformed one.
struct SceneLogicManager::Route {
    NetMessageID m_id;
    bool (*m_deliver)(SceneLogicManager&, ByteSpan);
};

std::span<const SceneLogicManager::Route> SceneLogicManager::Routes() {
    using Id = NetMessageID;
    using Self = SceneLogicManager;
    // Static, because the returned span only refers to the array. MessageIds and OnMessage both
    // read this table, so a new message needs just a row here. The scene events have a lambda
    // instead of To because their handler reads the raw body itself. Of two rows with one id, only
    // the first would be reached.
    static constexpr Route kRoutes[] = {
        {Id::MSG_NOTIFY_SCENE_EVENT,
         [](Self& self, ByteSpan body) { return self.SCSceneEventNotice(body); }},
        {Id::MSG_SCENE_MATCH, To<ResSceneMatch>},
        {Id::MSG_SCENE_COMMON_CHALLENGE, To<ResSingleChallenge>},
        {Id::MSG_SCENE_ELITE_CHALLENGE, To<ResMultiMatch>},
        {Id::MSG_NOTIFY_START_LOAD_SCENE, To<&Self::SCNotifyStartLoadScene>},
        {Id::MSG_LOAD_SCENE_PROGRESS, To<SCResSceneLoadedProgress>},
        {Id::MSG_NOTIFY_ENTER_SCENE, To<&Self::SCNotifySceneEnter>},
        {Id::MSG_NOTIFY_GAME_CANCEL, To<&Self::SCNotifyGameCancel>},
        {Id::MSG_LEAVE_SCENE, To<&Self::SCResponseLeaveScene>},
        {Id::MSG_NOTIFY_ROLE_DATA, To<&Self::SCNoticeRole>},
        {Id::MSG_NOTIFY_GAME_REPLAY, To<&Self::SCNoticeGameReplay>},
        {Id::MSG_SCENE_JUMP_OPERATION, SCResponseJump},
        {Id::MSG_SCENE_ROLL_OPERATION, SCResponseRoll},
        {Id::MSG_SCENE_OPEN_CHEST, To<SCResponseOpenChest>},
        {Id::MSG_SCENE_OPEN_DOOR, To<SCResponseOpenDoor>},
        {Id::MSG_SCENE_USE_POTION, To<SCResponseUsePotion>},
        {Id::MSG_SCENE_AMEND_POSTION, To<&Self::SCNotifyAmendPosition>},
        {Id::MSG_SCENE_PICK_UP_ITEM, To<ResponsePickUpItem>},
        {Id::MSG_GET_ATTR_INFO, To<&Self::ResponseGetAttrInfo>},
        {Id::MSG_SCENE_BUY_SHOP_GOODS, To<ResponseBuyShopGoods>},
        {Id::MSG_SCENE_ALTAR_ROOM_PRAY, To<ResponseAltarRoomPray>},
        {Id::MSG_SCENE_USE_PORTAL, To<ResponseSceneUsePortal>},
        {Id::MSG_SCENE_GAME_BALANCE, To<&Self::GameBalance>},
        {Id::MSG_SCENE_ELITE_BALANCE, To<&Self::EliteBalance>},
        {Id::MSG_SCENE_CHIEFTAIN_BALANCE, To<&Self::ChieftainBalance>},
    };
    return kRoutes;
}

SceneLogicManager& SceneLogicManager::Instance() {
    static SceneLogicManager instance;
    return instance;
}

SceneLogicManager::SceneLogicManager() {
    // Shares the setup with Reset, so a new manager and a reset one start from the same state.
    Reset();
}

// Defined here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
SceneLogicManager::~SceneLogicManager() = default;

// Destroys both dungeon logics and the town, so pointers from GetDungeon or RunningTown do not
// survive it. The new logics are not connected here: they show and send nothing until SetView,
// SetHost or SetTown is called, and the earlier view, host and town have to be given again.
void SceneLogicManager::Reset() {
    m_eSceneLogicMode = eSceneLogicMode::None;
    m_view = nullptr;
    m_host = &SceneHost::Offline();
    m_stServerScene = std::make_unique<CServerSceneLogic>();
    m_stSoloScene = std::make_unique<CSoloSceneLogic>();
    m_stLobbyLogic.reset();
    m_startLoad = {};
    m_enterScene = {};
    m_roleData = {};
    m_gameReplay = {};
    m_eventBatch = std::make_unique<CNotifySceneEvent>();
}

void SceneLogicManager::SetView(SceneView* view) {
    m_view = view;
    ConnectLogics();
}

void SceneLogicManager::SetHost(SceneHost* host) {
    // Null means offline. Since Reset also sets a host, m_host is never null and the handlers use
    // it without a test.
    m_host = host != nullptr ? host : &SceneHost::Offline();
    ConnectLogics();
}

// Every logic keeps its own pointers to the view and the host, so each setter reconnects them all,
// and the setters can be called in any order. A null view is replaced here and not in SetView, so
// m_view itself may be null.
void SceneLogicManager::ConnectLogics() {
    SceneView& view = m_view != nullptr ? *m_view : SceneView::None();
    m_stServerScene->Connect(view, *m_host);
    m_stSoloScene->Connect(view, *m_host);
    if (m_stLobbyLogic) {
        m_stLobbyLogic->Connect(view, *m_host);
    }
}

void SceneLogicManager::SetTown(std::unique_ptr<TownLogic> town) {
    // The previous town is destroyed here. Null is allowed and leaves the manager without a town;
    // the new one is connected only after it is in place.
    m_stLobbyLogic = std::move(town);
    ConnectLogics();
}

// Both logics exist all the time, so the mode alone decides which one counts as running. In the
// town and between runs the answer is null, which is how the handlers below ignore messages that
// come outside a run.
CSceneLogic* SceneLogicManager::GetDungeon() const {
    switch (m_eSceneLogicMode) {
        case eSceneLogicMode::Solo:
            return m_stSoloScene.get();
        case eSceneLogicMode::Server:
            return m_stServerScene.get();
        default:
            return nullptr;
    }
}

TownLogic* SceneLogicManager::RunningTown() const {
    // Null in two cases: the mode is not Lobby, or it is but no town was set.
    return m_eSceneLogicMode == eSceneLogicMode::Lobby ? m_stLobbyLogic.get() : nullptr;
}

void SceneLogicManager::Update(float elapsed) {
    // At most one logic gets the frame. With no run and no town, nothing is updated.
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->Update(elapsed);
    } else if (TownLogic* town = RunningTown()) {
        town->Update(elapsed);
    }
}

void SceneLogicManager::OnUserAction(CUserAction& stAction) {
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnUserAction(stAction);
    } else if (TownLogic* town = RunningTown()) {
        town->OnUserAction(stAction);
    }
}

Vector3 SceneLogicManager::GetSelfPos() const {
    const CSceneLogic* dungeon = GetDungeon();
    // Outside a dungeon, the town included, this gives a default Vector3, which a caller cannot
    // tell from a real position of that value.
    return dungeon != nullptr ? dungeon->GetSelfPos() : Vector3{};
}

int SceneLogicManager::GetRepentCostHP() const {
    const CSceneLogic* dungeon = GetDungeon();
    return dungeon != nullptr ? dungeon->GetRepentCostHP() : 0;
}

void SceneLogicManager::OnEnterLobby(const CResponseRoomPlayer& stResponseBody) {
    // The mode has to change first, because RunningTown answers null in any other mode and the
    // town would miss the message.
    m_eSceneLogicMode = eSceneLogicMode::Lobby;
    if (TownLogic* town = RunningTown()) {
        town->OnEnterLobby(stResponseBody);
    }
}

void SceneLogicManager::NavigateToPositon(Vector2 vDestPos) {
    if (TownLogic* town = RunningTown()) {
        town->NavigateToPositon(vDestPos);
    }
}

void SceneLogicManager::OnLobbyEvent(const CNotifyLobbyEvent& stNotifyBody) {
    if (TownLogic* town = RunningTown()) {
        town->OnLobbyEvent(stNotifyBody);
    }
}

std::vector<NetMessageID> SceneLogicManager::MessageIds() {
    std::vector<NetMessageID> ids;
    for (const Route& route : Routes()) {
        ids.push_back(route.m_id);
    }
    return ids;
}

void SceneLogicManager::OnMessage(NetMessageID id, ByteSpan body) {
    // Each call of Routes gives a new span over the same static array, so the iterator stays valid
    // and can be compared with the end of another span.
    const auto route = std::ranges::find(Routes(), id, &Route::m_id);
    // An id without a route is passed over in silence. Only a routed message whose body fails is
    // logged, with its id in hexadecimal: 418 appears as 0x1A2.
    if (route != Routes().end() && !route->m_deliver(*this, body)) {
        Debuger::LogWarning("scene message 0x{:X} is malformed", static_cast<int>(id));
    }
}

void SceneLogicManager::OnActionFail(const std::string& strFailReason) {
    SendLogicEventForce(ViewId::FloatPopView, LogicEventType::PopFloat, {strFailReason});
}

// A run that names a map which the content lacks is left at once, and the player stays where they
// are: it is the server's mistake, or a content of another version, and no reason to end the game.
void SceneLogicManager::SCNotifyStartLoadScene(const NotifyStartLoadScene& load) {
    // Checked before anything is stored, so a refused run leaves the mode and the last load
    // message as they were, and a running town keeps running.
    if (const GamePlayBase* room = RoomWithoutMap(load)) {
        Debuger::LogWarning(
            "The server's run (chapter {}, stage {}) is refused: its room {} at ({}, {}) names the "
            "map Map/{}.xml, which the content lacks",
            load.m_iChapterID, load.m_iMapIndex, room->m_iGamePlayID, room->m_iPosX, room->m_iPosZ,
            room->m_iTterrainId);
        OnActionFail(kRefusedRun);
        m_host->RefuseLoadScene();
        return;
    }
    m_startLoad = load;
    // Every value other than kServerSceneMode means a solo run. One of the two dungeon modes is
    // set from here on, so GetDungeon cannot be null in the next statement.
    m_eSceneLogicMode =
        load.m_iSceneMode == kServerSceneMode ? eSceneLogicMode::Server : eSceneLogicMode::Solo;
    GetDungeon()->Initialize(load);
    // The host is told last, when the dungeon is already initialized for the run.
    m_host->StartLoadScene();
}

void SceneLogicManager::SCNotifySceneEnter(const NotifyEnterScene& enter) {
    m_enterScene = enter;
    // The message is stored and the host is told even when no dungeon is running; only the
    // dungeon's own entry is skipped.
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnEnterScene(enter);
    }
    m_host->NotifySceneEnter(enter.m_iSceneID);
}

// Even of a batch that is cut short, the whole events are applied.
bool SceneLogicManager::SCSceneEventNotice(ByteSpan body) {
    // Read by hand because Deliver would drop a batch that does not decode completely. For a
    // truncated batch the false result comes after the events are applied, so the log warns of a
    // message that still had its effect.
    WireReader reader(body);
    reader(*m_eventBatch);
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnSceneEvent(*m_eventBatch);
    }
    return reader.Ok();
}

void SceneLogicManager::SCNotifyGameCancel(const NotifyGameCancel&) {
    // The dungeon must end before the mode is cleared, since GetDungeon finds it through the mode.
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnGameCancel();
    }
    m_eSceneLogicMode = eSceneLogicMode::None;
    m_host->NotifyGameCancel();
}

void SceneLogicManager::SCResponseLeaveScene(const ResponseLeaveScene& response) {
    // Already in the town, as after a refused run, there is nothing to go back to.
    if (response.m_nResultID != 0 || response.m_iUin != GamePlayer::ClientUniqueUserId() ||
        RunningTown()) {
        return;
    }
    // After a cancel or the results the mode is already None, so there is no dungeon left to end,
    // but the request for the town room still goes out.
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnLeaveScene();
    }
    m_eSceneLogicMode = eSceneLogicMode::None;
    m_host->EnterRoomReq(kTownRoom);
}

void SceneLogicManager::SCNoticeRole(const NotifyRoleData& data) {
    if (data.m_iUin != GamePlayer::ClientUniqueUserId()) {
        return;
    }
    // Kept even without a dungeon, while the bombs are handed on only to a running one. The event
    // follows last, so its listeners find both up to date.
    m_roleData = data;
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnRoleData(data.m_iBomb);
    }
    SendLogicEvent(LogicEventType::UpdateItemNum, {1});
}

void SceneLogicManager::SCNoticeGameReplay(const NotifyGameReplay& snapshot) {
    // The log line says that a team run is being reconnected after a lost connection.
    Debuger::Log("---组队断线重连---");
    m_gameReplay = snapshot;
    // Only a server run is restored from the snapshot. In any other mode it is just stored, and
    // the event is sent all the same.
    if (m_eSceneLogicMode == eSceneLogicMode::Server) {
        m_stServerScene->OnGameReplay(snapshot);
    }
    SendLogicEvent(LogicEventType::GameReplay);
}

void SceneLogicManager::SCNotifyAmendPosition(const NotifyAmendPosition& amendment) {
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnAmendPosition(amendment.m_vAmendPos);
    }
}

void SceneLogicManager::ResponseGetAttrInfo(const CResponseGetAttrInfo& response) {
    // A refusal leaves the host's attributes alone. The event goes out either way and carries no
    // result, and on success it comes after the update, so listeners can read the new values.
    if (response.m_nResultID == 0) {
        m_host->UpdateAttrDefine(response);
    }
    SendLogicEvent(LogicEventType::GetAttrInfo);
}

// The results screen opens while the scene is still there.
void SceneLogicManager::GameOver(NotifyGameBalance results, eSceneType mapType) {
    // Once a run has ended, a second set of results, or one that follows a cancel, opens no
    // screen.
    if (m_eSceneLogicMode == eSceneLogicMode::None) {
        return;
    }
    // `results` is a copy, so the map type can be filled in before it goes to the screen without
    // touching the caller's message.
    results.m_iMapType = mapType;
    SendLogicEventForce(ViewId::GameOverView, LogicEventType::GameOver, {results});
    if (CSceneLogic* dungeon = GetDungeon()) {
        dungeon->OnGameBalance();
    }
    // Cleared last, because OnGameBalance needs the dungeon that the mode selects. Later events
    // and frames then find no dungeon; the town room is requested only when a leave answer
    // arrives.
    m_eSceneLogicMode = eSceneLogicMode::None;
}

}  // namespace lodestep
