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

}  // namespace
}  // namespace lodestep
