/*
 * Runs the login from the account check to the town against two local servers, one for login and
 * one for the game. The fixture's helpers build on each other: ConnectLogin opens the first link,
 * ReachGameServer answers the account check and returns the game login, and ReachSnapshot accepts
 * that login and stops where the client has asked for its game data. Each test goes on from one of
 * these points with its own replies. The order matters, because the client asks for the next thing
 * only after the previous answer.
 */
#include "core/settings/PlayerPrefsManager.h"
#include "protocol/lobby/FriendMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

using enum NetMessageID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Login : public ServicesFixture {
protected:
    Login() {
        GamePlayer::SetPlayerAccount("ann");
        // Connects to the game server's address and logs in from the callback, which runs once the
        // link is up, so that the login request does not go out too early.
        m_flow.m_connectGameServer = [] {
            GameNet().ConnectToServer(CommonDefine::Server_GAME_ADRESS,
                                      [] { NetLogic<LoginNetLogic>().ReqEnterGameServer(); });
        };
    }

    void ConnectLogin() {
        LoginNet().ConnectToServer(m_login.Address(),
                                   [] { NetLogic<LoginNetLogic>().ReqEnterLoginServer(); });
        // Waits for both ends: the client may count as connected before the server has accepted
        // it, and a reply sent by then would have no client to go to.
        Await([this] { return LoginNet().IsConnected() && m_login.HasClient(); });
    }

    // An accepted account whose connector is the fixture's own game server; the port is read at
    // run time. The name is spelled "Ann", unlike the "ann" that was typed in, to show which of
    // the two is kept.
    CResponseAccountVerify Verified() const {
        return {.m_strAccount = "Ann",
                .m_iUin = kUin,
                .m_szSignature = {1, 2, 3},
                .m_szConnectorIP = "127.0.0.1",
                .m_shConnectorPort = static_cast<uint16_t>(m_game.Address().port)};
    }

    // Up to the game login, which is left unanswered. The login server hangs up at once.
    Packet ReachGameServer() {
        // The request is taken before the reply is sent. The hang-up comes after the reply and
        // must not disturb the move to the game server.
        ConnectLogin();
        Expect(m_login, MSG_ACCOUNT_VERIFY);
        m_login.Send(Verified(), MSG_ACCOUNT_VERIFY);
        m_login.HangUp();
        return Expect(m_game, MSG_GAME_LOGIN);
    }

    void ReachSnapshot() {
        ReachGameServer();
        // Scene -1 means that the server holds no run for this player, so the client goes on to
        // ask for its game data.
        m_game.Send(CResponseGameLogin{.m_iPlayerID = 3, .m_iSceneID = -1});
        Expect(m_game, MSG_GET_GAME_DATA);
    }

    LogCapture m_log;
};

TEST_F(Login, ANewPlayerCreatesARoleAndReachesTheTown) {
    ReachSnapshot();
    EXPECT_EQ(GamePlayer::PlayerAccount(), "Ann");
    EXPECT_EQ(GamePlayer::PlayerID(), 3);
    EXPECT_FALSE(PlayerPrefsManager::Instance().GetFirstTime().empty());

    Push(CResponseGetGameData{.m_iResultID = kResultNoRole});
    EXPECT_TRUE(m_views.IsShown(ViewId::CreateNameView));
    // An account without a role has no player object yet. Creating the role does not make one
    // either; the snapshot that follows does.
    EXPECT_EQ(GamePlayer::Instance(), nullptr);

    NetLogic<PlayerNetLogic>().ReqCreateRole(6, "安");
    const auto role = Expect<CRequestCreateRole>();
    EXPECT_EQ(std::tie(role.m_iUin, role.m_iTemplateID, role.m_szRoleName),
              std::tuple(kUin, 6, "安"));
    Push(CResponseCreateRole{});
    EXPECT_THAT(m_events.Take(), ElementsAre(LogicEventType::CreatRoleSucc));

    Push(CResponseGetGameData{.m_szPlayerName = "安"});
    EXPECT_EQ(GamePlayer::Instance()->StrName(), "安");
    EXPECT_EQ(Expect<CRequestEnterRoom>().m_iRoomID, kTownRoomID);
    Expect(m_game, MSG_HALL_HEARTBEAT);

    Push(CResponseEnterRoom{});
    // Again after a lost link: the town asks for its roster, which may have been lost with it.
    Push(CResponseEnterRoom{});
    // The second answer leads to a request for the roster and not to another entry, so the flow
    // below records "enter" just once.
    Expect(m_game, MSG_LOBBY_SYNC_PLAYERS);
    EXPECT_EQ(m_flow.m_state, GameStateId::GameMenu);
    EXPECT_THAT(m_flow.m_calls, ElementsAre("enter"));
    EXPECT_FALSE(m_views.IsShown(ViewId::ModePopView));
    EXPECT_EQ(m_log.Problems(), "");
}

TEST_F(Login, TheLoginTypePicksTheMessageAndThePasswordIsNotLogged) {
    CommonDefine::LoginType = "2";
    // A character that is unlikely to turn up in any other log text, so finding it would point to
    // the password.
    CommonDefine::PlaceholderPassword = "§";
    ConnectLogin();
    const Packet verify = Expect(m_login, MSG_WHITE_ACCOUNT_VERIFY);
    EXPECT_EQ(CodeEngine::decode<CRequestAccountVerify>(verify.m_body).value().m_strPassword, "§");
    EXPECT_THAT(m_log.All(), testing::Not(HasSubstr("§")));

    // No message belongs to this type, so the request ends in a logged problem that names the
    // setting.
    CommonDefine::LoginType = "3";
    NetLogic<LoginNetLogic>().ReqEnterLoginServer();
    EXPECT_THAT(m_log.Problems(), HasSubstr("LoginType"));
}

TEST_F(Login, WithoutAnAcceptedAccountTheLoginScreenIsShown) {
    GamePlayer::SetPlayerAccount("");
    ConnectLogin();
    EXPECT_TRUE(m_views.IsShown(ViewId::LoginView));

    // Hidden by hand, so that finding the screen shown again after the dialog proves that
    // confirming the refusal opened it.
    GUIManager::Instance().HideView(ViewId::LoginView);
    m_login.Send(CResponseAccountVerify{1, "banned"}, MSG_ACCOUNT_VERIFY);
    Await([this] { return m_views.IsShown(ViewId::DialogPopView); });
    EXPECT_EQ(m_views.Dialog().content, "banned");
    m_views.Confirm();
    EXPECT_TRUE(m_views.IsShown(ViewId::LoginView));
    // The link stays open after a refusal, so another account can be tried on it.
    EXPECT_TRUE(LoginNet().IsConnected());
}

TEST_F(Login, ASignatureThatCannotBeSentBackIsMalformed) {
    ConnectLogin();
    CResponseAccountVerify reply = Verified();
    // The client returns the signature in the header of its game login, where room is limited. One
    // of 2020 bytes does not fit, so the whole reply is refused and the user id keeps its unset
    // value of -1.
    reply.m_szSignature.resize(2020);
    m_login.Send(reply, MSG_ACCOUNT_VERIFY);
    Await([this] { return !m_log.Problems().empty(); });
    EXPECT_EQ(GamePlayer::ClientUniqueUserId(), -1);
}

TEST_F(Login, ARefusedGameLoginShowsItsReasonAndLeadsBack) {
    // The signature from the account check must come back unchanged in the header's optional
    // bytes.
    EXPECT_EQ(ReachGameServer().m_head.m_szOptional, Verified().m_szSignature);
    m_game.Send(CResponseGameLogin{1, "full"});
    Await([this] { return m_views.IsShown(ViewId::ModePopView); });
    EXPECT_EQ(m_views.Text(ViewId::ModePopView), "full");
    m_views.ConfirmMode();
    EXPECT_THAT(m_flow.m_calls, ElementsAre("relogin"));
}

TEST_F(Login, AReconnectResumesTheRunOnlyIfTheServerStillHoldsIt) {
    ReachSnapshot();
    GamePlayer::SetSceneID(12);
    m_game.HangUp();
    EXPECT_EQ(Expect<CRequestGameLogin>().m_iSceneID, 12);
    // The scene matches the one the client is in, so the run goes on: no new data is requested,
    // and the player keeps id 3 although the reply says 4.
    Push(CResponseGameLogin{.m_iPlayerID = 4, .m_iSceneID = 12});
    ExpectNothingSent();
    EXPECT_EQ(GamePlayer::PlayerID(), 3);

    m_game.HangUp();
    Expect<CRequestGameLogin>();
    // This time the run is gone on the server. The client starts over with a new snapshot request,
    // and the id from the reply now counts.
    m_game.Send(CResponseGameLogin{.m_iPlayerID = 4, .m_iSceneID = -1});
    Expect(m_game, MSG_GET_GAME_DATA);
    EXPECT_EQ(GamePlayer::PlayerID(), 4);
}

TEST_F(Login, AKickShowsItsReasonAndEndsTheConnection) {
    ReachSnapshot();
    m_game.Send(CNotifyKickPlayer{0, "elsewhere"});
    m_game.HangUp();
    Await([] { return !GameNet().IsConnected(); });
    // Leaves a full minute for a reconnection. A kicked player must not come back by itself, so
    // the server's count of accepted links stays at one.
    Frame(60);
    Frame();
    EXPECT_EQ(m_views.Text(ViewId::FloatPopView), "elsewhere");
    EXPECT_EQ(m_game.AcceptedCount(), 1);
}

TEST_F(Login, PushesBeforeTheSnapshotAreDropped) {
    ReachSnapshot();
    // The snapshot has been requested but not answered, so there is no player for these messages
    // to change. They must neither raise events nor move the flow.
    Push(CNotifyGameItemData{});
    Push(CNotifyAttrInfo{});
    Push(CNotifyPlayerLevel{});
    Push(CNotifyMapData{});
    Push(CNotifyFriendInfo{});
    Push(CResponseEnterRoom{});
    EXPECT_THAT(m_events.Take(), IsEmpty());
    EXPECT_THAT(m_flow.m_calls, IsEmpty());
}

TEST_F(Login, ThePingsRoundTripIsAnnounced) {
    ReachSnapshot();
    Frame(0.25);
    Push(kUin, kPing);
    // The value can be compared exactly because 0.25 has an exact binary form.
    EXPECT_EQ(m_events.LastArgs(LogicEventType::PingServer)[0].Float(), 0.25f);
}

TEST_F(Login, WithTheTutorialEnabledANewAccountAsksForItsDungeonOnce) {
    CommonDefine::TutorialEnabled = true;
    ReachSnapshot();
    Push(CResponseGetGameData{});
    Expect<CRequestEnterRoom>();
    Expect(m_game, MSG_HALL_HEARTBEAT);
    // The first answer does not enter the town but asks for the tutorial's dungeon. The second
    // must not ask again, and leads to the town as usual.
    Push(CResponseEnterRoom{});
    Expect(m_game, MSG_SCENE_GAME_GUIDE);
    EXPECT_THAT(m_flow.m_calls, IsEmpty());
    Push(CResponseEnterRoom{});
    EXPECT_EQ(m_flow.m_state, GameStateId::GameMenu);
}

// The progress that the server saves is the account's from then on, so that coming back to the town
// goes on with the stretch that comes next; a refusal changes nothing, nor does any answer without
// the switch, under which the account keeps the tutorial finished.
TEST_F(Login, TheSavedTutorialProgressIsTheAccountsUnderTheSwitchOnly) {
    CommonDefine::TutorialEnabled = true;
    ReachSnapshot();
    Push(CResponseGetGameData{});
    // The empty first part is a result of success, and the 1 is the saved progress. The refused
    // reply further down carries a result id of 1 instead, and its progress of 2 is ignored.
    Push(CResponseGuideProcess{{}, 1});
    EXPECT_EQ(GamePlayer::Instance()->GuideProcess(), 1);
    Push(CResponseGuideProcess{{.m_nResultID = 1, .m_szReasonMessage = "no"}, 2});
    EXPECT_EQ(GamePlayer::Instance()->GuideProcess(), 1);
    CommonDefine::TutorialEnabled = false;
    // A success with a new value, so only the switch can be the reason that the progress stays at
    // 1.
    Push(CResponseGuideProcess{{}, 2});
    EXPECT_EQ(GamePlayer::Instance()->GuideProcess(), 1);
}

}  // namespace
}  // namespace lodestep
