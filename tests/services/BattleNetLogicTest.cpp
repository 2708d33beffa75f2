#include "protocol/CommonProto.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"
#include "services/ServicesFixture.h"

namespace lodestep {
namespace {

using Battle = LoggedInFixture;

TEST_F(Battle, ARunLeadsFromTheTownAndBack) {
    Push(NotifyStartLoadScene{});
    EXPECT_EQ(m_flow.m_state, GameStateId::GameBattle);
    NetLogic<BattleNetLogic>().ReqSceneLoadedProgress();
    EXPECT_EQ(Expect<RequestSceneLoadedProgress>().m_iUin, kUin);

    GamePlayer::SetPlayerID(3);
    Push(NotifyEnterScene{.m_iSceneID = 12, .m_astPlayer = {{.m_iEntityID = 3}}});
    EXPECT_EQ(GamePlayer::SceneID(), 12);
    EXPECT_THAT(m_events.Take(), testing::Contains(LogicEventType::EnterBattleScene));
    Push(CResponseGetAttrInfo{.m_iMaxHP = 80});
    EXPECT_EQ(Account().MaxHp(), 80);

    NetLogic<BattleNetLogic>().RequestCommon(ActionOperationEnum::Attack, 5);
    NetLogic<BattleNetLogic>().RequestAltarRoomPray(2);
    EXPECT_EQ(Expect<RequestAltarPray>().m_iPrayType, 2);

    Push(ResponseLeaveScene{.m_iUin = kUin});
    EXPECT_EQ(Expect<CRequestEnterRoom>().m_iRoomID, kTownRoomID);
    Push(CResponseEnterRoom{});
    EXPECT_EQ(m_flow.m_state, GameStateId::GameMenu);
}

// The leave is the only way out of a run's result: pressed while the link is down, it waits under
// the reconnection's mask and follows the game login on the link that comes back, once.
TEST_F(Battle, ALeaveWhileTheLinkIsDownFollowsTheLoginOnTheNextOne) {
    GamePlayer::SetSceneID(12);
    m_game.HangUp();
    Await([] { return !GameNet().IsConnected(); });
    NetLogic<BattleNetLogic>().CSReqLeaveScene();
    NetLogic<BattleNetLogic>().CSReqLeaveScene();
    EXPECT_EQ(m_views.Text(ViewId::MaskPopView), "ReConnect");

    EXPECT_EQ(Expect<CRequestGameLogin>().m_iSceneID, 12);
    EXPECT_EQ(Expect<CommonProto>(NetMessageID::MSG_LEAVE_SCENE).m_iUin, kUin);
    EXPECT_FALSE(m_views.IsShown(ViewId::MaskPopView));
    Push(CResponseGameLogin{.m_iPlayerID = 3, .m_iSceneID = 12});
    Push(ResponseLeaveScene{.m_iUin = kUin});
    EXPECT_EQ(Expect<CRequestEnterRoom>().m_iRoomID, kTownRoomID);

    // Closing the connection forgets a leave that waits.
    m_game.HangUp();
    Await([] { return !GameNet().IsConnected(); });
    NetLogic<BattleNetLogic>().CSReqLeaveScene();
    GameNet().Disconnect();
    ConnectGame();
    m_game.HangUp();
    Expect<CRequestGameLogin>();
    ExpectNothingSent();
}

}  // namespace
}  // namespace lodestep
