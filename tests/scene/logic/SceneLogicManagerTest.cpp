/*
 * Feeds the scene manager with server messages, user actions and town calls, and checks how its
 * mode changes and what it passes on. A load message followed by an enter message brings up a run;
 * a result or the player's own leave ends it. Effects are read from the mode, the host's list of
 * flow calls, the text on the recorded screens and the captured log. A LogCapture has to exist
 * before the message whose complaints it should hold.
 */
#include "engine/objects/World.h"
#include "protocol/lobby/TownMessages.h"
#include "protocol/scene/SceneRequests.h"
#include "scene/SampleRows.h"
#include "scene/TownLogic.h"
#include "scene/UserActions.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/ViewRecorder.h"

namespace lodestep {
namespace {

using namespace testing;
using Mode = eSceneLogicMode;

// The manager takes ownership of the town, so the calls are counted in an integer that the test
// keeps and can read.
struct CountingTown : TownLogic {
    explicit CountingTown(int& calls) : m_calls(calls) {}

    void OnEnterLobby(const CResponseRoomPlayer&) override { ++m_calls; }
    void Update(float) override { ++m_calls; }
    void OnUserAction(CUserAction&) override { ++m_calls; }
    void NavigateToPositon(Vector2) override { ++m_calls; }
    void OnLobbyEvent(const CNotifyLobbyEvent&) override { ++m_calls; }

    int& m_calls;
};

// Being an Object lets the fixture register itself as the owner of event listeners.
class Manager : public SampleScene, public Object {
protected:
    World m_world;
    ViewRecorder m_screens;
};

TEST_F(Manager, TheTownRunsOnlyInItsMode) {
    int calls = 0;
    m_manager.SetTown(std::make_unique<CountingTown>(calls));
    const auto poke = [&] {
        CUserUsePortalAction action;
        m_manager.Update(kFrame);
        m_manager.OnUserAction(action);
        m_manager.NavigateToPositon({});
        m_manager.OnLobbyEvent({});
        // Hands back the count and clears it, so that each poke starts from zero.
        return std::exchange(calls, 0);
    };
    EXPECT_EQ(poke(), 0);
    m_manager.OnEnterLobby({});
    // Five, not four: OnEnterLobby has already counted one call before the four made by poke.
    EXPECT_EQ(poke(), 5);
    EXPECT_EQ(m_manager.GetRepentCostHP(), 0);
    Start();
    EXPECT_EQ(poke(), 0);
    Event(CSceneEventRepentCostHP{kSelf, 35});
    EXPECT_EQ(m_manager.GetRepentCostHP(), 35);
}

TEST_F(Manager, ARunLoadsEntersAndIsLeftOnlyByItsOwnPlayer) {
    m_load.m_iSceneMode = kServerSceneMode;
    Receive(m_load);
    Receive(m_enter);
    // Neither another player's leave nor a failed one may end the run; only code 0 with the
    // player's own uin does.
    Receive(ResponseLeaveScene{0, "", kUin + 1});
    Receive(ResponseLeaveScene{1, "no"});
    EXPECT_EQ(m_manager.GetMode(), Mode::Server);
    Receive(ResponseLeaveScene{0, "", kUin});
    EXPECT_EQ(m_manager.GetMode(), Mode::None);
    Receive(NotifyGameCancel{});
    EXPECT_THAT(m_host.m_flow, ElementsAre("StartLoadScene", "NotifySceneEnter 77",
                                           "EnterRoomReq 0", "NotifyGameCancel"));
}

// A run whose room names a map that the content lacks could be neither drawn nor walked; it is the
// server's mistake, and the town goes on.
TEST_F(Manager, ARunWithAMapThatTheContentLacksIsRefusedAndTheTownGoesOn) {
    int calls = 0;
    m_manager.SetTown(std::make_unique<CountingTown>(calls));
    m_manager.OnEnterLobby({});
    AddRoom(1, 0).m_iTterrainId = 1;
    m_load.m_listGamePlay.back().m_iGamePlayID = 1210501;
    const LogCapture log;
    Receive(m_load);
    EXPECT_EQ(m_manager.GetMode(), Mode::Lobby);
    EXPECT_EQ(log.Problems(),
              "The server's run (chapter 1, stage 0) is refused: its room 1210501 at (1, 0) names "
              "the map Map/1.xml, which the content lacks\n");
    EXPECT_EQ(m_screens.Text(ViewId::FloatPopView), "关卡的地图缺失，无法进入");
    // The server's answer to the leave does not take the player out of the town.
    Receive(ResponseLeaveScene{0, "", kUin});
    EXPECT_EQ(m_manager.GetMode(), Mode::Lobby);
    EXPECT_THAT(m_host.m_flow, ElementsAre("RefuseLoadScene"));
    EXPECT_EQ(m_manager.GetStartLoad().m_listGamePlay.size(), 0u);
}

TEST_F(Manager, ResultsEndTheRunAndTellTheMapType) {
    // Without a run, a result must not open the result screen.
    Receive(NotifyGameBalance{}, NetMessageID::MSG_SCENE_GAME_BALANCE);
    EXPECT_FALSE(m_screens.IsShown(ViewId::GameOverView));
    // The three messages share one body, so the map type has to come from the message id. Each
    // case needs its own Start, because the result ends the run.
    const std::pair<NetMessageID, eSceneType> cases[] = {
        {NetMessageID::MSG_SCENE_GAME_BALANCE, eSceneType::Common},
        {NetMessageID::MSG_SCENE_ELITE_BALANCE, eSceneType::Elite},
        {NetMessageID::MSG_SCENE_CHIEFTAIN_BALANCE, eSceneType::Chieftain}};
    for (const auto& [id, type] : cases) {
        Start();
        Receive(NotifyGameBalance{.m_iGameTime = 42}, id);
        const EventPackage shown = m_screens.Last(ViewId::GameOverView);
        EXPECT_THAT(shown.EventObject[0].Get<NotifyGameBalance>(),
                    Pointee(AllOf(Field(&NotifyGameBalance::m_iMapType, type),
                                  Field(&NotifyGameBalance::m_iGameTime, 42))));
        EXPECT_EQ(m_manager.GetMode(), Mode::None);
    }
}

TEST_F(Manager, RefusalsBecomeTips) {
    const auto tip = [this](const auto& response, NetMessageID id) {
        // Hides the tip of the previous case, whose text could otherwise pass for an answer to
        // this one.
        GUIManager::Instance().HideView(ViewId::FloatPopView);
        Receive(response, id);
        return m_screens.Text(ViewId::FloatPopView);
    };
    for (const NetMessageID id :
         {NetMessageID::MSG_SCENE_OPEN_CHEST, NetMessageID::MSG_SCENE_OPEN_DOOR,
          NetMessageID::MSG_SCENE_USE_POTION, NetMessageID::MSG_SCENE_BUY_SHOP_GOODS}) {
        EXPECT_EQ(tip(ResponseCommonToClint{1, 7, "no key"}, id), "no key");
        // A response with its default values is a success and must show no tip.
        EXPECT_EQ(tip(ResponseCommonToClint{}, id), "");
    }
    for (const NetMessageID id :
         {NetMessageID::MSG_SCENE_MATCH, NetMessageID::MSG_SCENE_COMMON_CHALLENGE,
          NetMessageID::MSG_SCENE_ELITE_CHALLENGE, NetMessageID::MSG_SCENE_PICK_UP_ITEM}) {
        EXPECT_EQ(tip(CResponseSceneMatch{1, "locked"}, id), "locked");
    }
    // For the portal the server's text is dropped in favour of a fixed one.
    EXPECT_EQ(tip(ResponseCommonToClint{1, 7, "any"}, NetMessageID::MSG_SCENE_USE_PORTAL),
              "传送失败!");
}

TEST_F(Manager, AccountNewsIsPassedOn) {
    std::vector<LogicEventType> raised;
    for (const auto type : {LogicEventType::UpdateItemNum, LogicEventType::GetAttrInfo}) {
        LogicEventDispatcher::Instance().AddListener(
            type, this, [&](const EventPackage& event) { raised.push_back(event.EventType); });
    }
    Start();
    Receive(NotifyRoleData{.m_iUin = kUin, .m_iBomb = 3});
    // News of another player must leave the count at 3 and raise no event, which is why
    // UpdateItemNum appears once below.
    Receive(NotifyRoleData{.m_iUin = kUin + 1, .m_iBomb = 9});
    EXPECT_EQ(Role().GetBombNum(), 3);
    EXPECT_EQ(m_manager.GetRoleData().m_iBomb, 3);
    // The refused answer and the good one both raise GetAttrInfo, but UpdateAttrDefine reaches the
    // host only once.
    Receive(CResponseGetAttrInfo{1, "no"});
    Receive(CResponseGetAttrInfo{});
    EXPECT_THAT(m_host.m_flow, ElementsAre("UpdateAttrDefine"));
    EXPECT_THAT(raised, ElementsAre(LogicEventType::UpdateItemNum, LogicEventType::GetAttrInfo,
                                    LogicEventType::GetAttrInfo));
}

TEST_F(Manager, AShortMessageChangesNothingButABatchKeepsItsWholeEvents) {
    Start();
    const LogCapture log;
    // The load message breaks off early. It has to be dropped whole: the mode stays Solo and the
    // earlier load keeps its one room.
    m_manager.OnMessage(NetMessageID::MSG_NOTIFY_START_LOAD_SCENE, FromHex("01 02 0000"));
    EXPECT_EQ(m_manager.GetMode(), Mode::Solo);
    EXPECT_THAT(m_manager.GetStartLoad().m_listGamePlay, SizeIs(1));
    // This batch breaks off inside its second event. The first is complete and is still carried
    // out, and the log reports the batch as malformed all the same.
    m_manager.OnMessage(NetMessageID::MSG_NOTIFY_SCENE_EVENT, FromHex("0002 02 0007 02 00"));
    EXPECT_THAT(m_view.Take(), ElementsAre("DeletObject 7"));
    EXPECT_EQ(log.Problems(),
              "scene message 0x3101 is malformed\nscene message 0x3104 is malformed\n");
}

}  // namespace
}  // namespace lodestep
