/*
 * Plays the client's login and game connections against scripted servers and checks what is
 * handled, what is sent and which dialogs appear. The fixture listens to one message id, records
 * the number in each such packet and then runs an optional action of the test's own; it also
 * counts the logins of both connections. A test writes bytes or hangs up on the server's side,
 * lets frames pass with Frame, Settle or Await, and then looks at the records, the log and the
 * views.
 */
#include "engine/base/Strings.h"
#include "protocol/CommonProto.h"
#include "support/CaughtFailures.h"
#include "support/Hex.h"
#include "support/LogCapture.h"
#include "support/NetFixture.h"

namespace lodestep {
namespace {

using enum NetMessageID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kEcho = MSG_NOTIFY_PLAYER_LEVEL;

class Connection : public NetFixture {
protected:
    Connection() {
        NetMessageDispatcher::Instance().AddListener<CommonProto>(
            kEcho, [this](const CommonProto& body) {
                // Recorded before the test's action runs, so a packet whose action throws or
                // disconnects still shows in m_handled.
                m_handled.push_back(body.m_iUin);
                if (m_onHandled) {
                    m_onHandled();
                }
            });
        GameNet().SetLogin([this] { ++m_logins; });
        LoginNet().SetLogin([this] { ++m_logins; });
    }

    // Joins one framed packet per value into a single stream, so that the test decides where the
    // writes fall.
    static Bytes Packets(std::initializer_list<int> values) {
        Bytes stream;
        for (const int value : values) {
            const Bytes packet = ScriptedServer::Frame(kEcho, *CodeEngine::encode(value));
            stream.insert(stream.end(), packet.begin(), packet.end());
        }
        return stream;
    }

    // Runs frames until that many connects in all have been refused.
    void AwaitRefusals(size_t count) {
        Await([&] {
            // Turns each "Connect failed" into a one-character separator and counts the pieces:
            // two refusals give three pieces, and 3 > 2 ends the wait. The count covers the whole
            // captured log, not just what came since the call.
            return Split(Replace(m_log.All(), "Connect failed", "\f"), '\f').size() > count;
        });
    }

    LogCapture m_log;
    std::vector<int> m_handled;
    CommonVoidDelegate m_onHandled;
    int m_logins = 0;
};

TEST_F(Connection, HeaderNamesThePlayerAndSignsOnlyTheGameLogin) {
    GamePlayer::SetClientUniqueUserId(7);
    GamePlayer::SetPlayerID(3);
    GamePlayer::SetGameUserSign(FromHex("aabb"));
    ConnectGame();
    GameNet().Send(MSG_GAME_LOGIN, CommonProto());
    GameNet().Send(MSG_GET_GAME_DATA, CommonProto());

    const Packet login = Expect(m_game, MSG_GAME_LOGIN);
    const Packet next = Expect(m_game, MSG_GET_GAME_DATA);
    EXPECT_EQ(std::pair(login.m_head.m_iUin, int{login.m_head.m_shPlayerID}), std::pair(7, 3));
    EXPECT_EQ(login.m_head.m_szOptional, FromHex("aabb"));
    // The 7 set above as four bytes, high byte first, although the message was built without a
    // number.
    EXPECT_EQ(login.m_body, FromHex("00000007"));
    EXPECT_THAT(next.m_head.m_szOptional, IsEmpty());
    EXPECT_EQ(next.m_head.m_iSequence, login.m_head.m_iSequence + 1);
}

TEST_F(Connection, PacketsArriveOnceAndInOrderWhereverTheStreamIsCut) {
    ConnectGame();
    const Bytes stream = Packets({1, 2});
    // Tries each possible cut, even inside a header. At the last one the whole stream goes first
    // and the second write is empty.
    for (size_t cut = 1; cut <= stream.size(); ++cut) {
        m_handled.clear();
        m_game.Write(ByteSpan(stream).first(cut));
        Frame();
        m_game.Write(ByteSpan(stream).subspan(cut));
        Settle();
        EXPECT_THAT(m_handled, ElementsAre(1, 2)) << cut;
    }
}

TEST_F(Connection, ABadPacketIsDroppedAndTheNextIsHandled) {
    ConnectGame();
    m_onHandled = [this] {
        if (m_handled.back() == 1) {
            throw std::runtime_error("a handler's own fault");
        }
    };
    // Three bytes are too few for the four-byte number that the body should hold.
    m_game.Write(ScriptedServer::Frame(kEcho, FromHex("000000")));
    m_game.Write(ScriptedServer::Frame(MSG_NOTIFY_MAP_DATA, {}));
    m_game.Write(Packets({1, 2}));
    Settle();
    EXPECT_THAT(m_handled, ElementsAre(1, 2));
    EXPECT_THAT(m_log.Problems(), HasSubstr("malformed MSG_NOTIFY_PLAYER_LEVEL"));
    EXPECT_THAT(m_log.All(), HasSubstr("recv message 0x320c without callback function."));
    // The one failure is the throw for packet 1. The malformed body and the id without a listener
    // are merely logged, and none of the three costs the connection.
    EXPECT_EQ(TakeCaughtFailures(), 1);
    EXPECT_EQ(m_game.AcceptedCount(), 1);
}

// The verification names the account and the game server, so only the login server may send it.
TEST_F(Connection, TheGameServerCannotSendTheVerification) {
    int verified = 0;
    NetMessageDispatcher::Instance().AddListener(MSG_ACCOUNT_VERIFY, [&](ByteSpan) {
        ++verified;
        return true;
    });
    ConnectGame();
    m_game.Write(ScriptedServer::Frame(MSG_ACCOUNT_VERIFY, {}));
    // This echo follows the verification in the stream, so once it is handled, a count of 0 means
    // dropped and not just late.
    Push(CommonProto(5), kEcho);
    EXPECT_EQ(verified, 0);
    EXPECT_THAT(m_log.Problems(), HasSubstr("GameNetwork dropped MSG_ACCOUNT_VERIFY"));
    EXPECT_THAT(m_handled, ElementsAre(5));
}

TEST_F(Connection, AnIdKeepsItsFirstHandler) {
    // The fixture's constructor has already taken this id, so this second listener is refused with
    // a log line and the echo still reaches the first.
    NetMessageDispatcher::Instance().AddListener(kEcho, [](ByteSpan) { return true; });
    EXPECT_THAT(m_log.Problems(), HasSubstr("message is repeated: MSG_NOTIFY_PLAYER_LEVEL"));
    ConnectGame();
    Push(CommonProto(5), kEcho);
    EXPECT_THAT(m_handled, ElementsAre(5));
}

TEST_F(Connection, BrokenFramingReconnects) {
    ConnectGame();
    m_game.Write(FromHex("00000000"));
    // Where a bad body costs one packet, bad framing costs the link: a second accept and a login
    // show that the client connected anew.
    Await([this] { return m_logins == 1 && m_game.AcceptedCount() == 2; });
    Push(CommonProto(5), kEcho);
    EXPECT_THAT(m_handled, ElementsAre(5));
}

TEST_F(Connection, AHandlerMayCloseItEvenAsTheServerHangsUp) {
    ConnectGame();
    Expect(m_game, kPing);
    m_onHandled = [] { GameNet().Disconnect(); };
    // Both packets and the hang-up are sent before the test lets a frame pass, so the first
    // handler closes the connection with a packet and a loss still waiting. Packet 2 must not be
    // handled after that.
    m_game.Write(Packets({1, 2}));
    m_game.HangUp();
    Await([] { return !GameNet().IsConnected(); });
    // Leaves plenty of time for a reconnect, which must not follow a Disconnect that the client
    // itself asked for.
    Frame(60);
    Frame();
    EXPECT_THAT(m_handled, ElementsAre(1));
    EXPECT_EQ(m_game.AcceptedCount(), 1);
}

TEST_F(Connection, WhatCannotBeSentAwaitsNoReply) {
    GameNet().SendBody(kEcho, {});
    EXPECT_THAT(m_log.Problems(), HasSubstr("Connection is missing"));
    ConnectGame();
    // One byte over the limit: 2030 is refused here and 2029 goes out below.
    GameNet().SendBody(kEcho, Bytes(2030));
    GameNet().Send(kEcho, std::string(40000, 'a'));
    // If a refused send left a wait behind, the connection would later time out over a request
    // that was not sent.
    EXPECT_FALSE(GameNet().IsBlocking());
    ExpectNothingSent();

    GameNet().SendBody(kEcho, Bytes(2029));
    EXPECT_TRUE(GameNet().IsBlocking());
    EXPECT_EQ(Expect(m_game, kEcho).m_body.size(), 2029u);
}

TEST_F(Connection, PingsAndHeartbeatsKeepTheirIntervals) {
    ConnectGame();
    Expect(m_game, kPing);
    Frame(2);
    EXPECT_EQ(GameNet().LastPing(), 0);
    Frame(0.5);
    // The test writes no answer to the ping. LastPing still reads 0 after 2 seconds, and then
    // gives the whole wait, 2 + 0.5.
    EXPECT_EQ(GameNet().LastPing(), 2.5f);
    Frame(100);
    ExpectNothingSent();

    GameNet().StartHeartBeat();
    Expect(m_game, MSG_HALL_HEARTBEAT);
    Frame(30);
    ExpectNothingSent();
    // At 30 seconds nothing is sent and at 30.5 the next heartbeat goes: the interval must be
    // exceeded, not just reached.
    Frame(0.5);
    Expect(m_game, MSG_HALL_HEARTBEAT);
}

TEST_F(Connection, SilenceTimesOutFromTheFirstUnansweredRequest) {
    ConnectGame();
    GameNet().SendBody(kEcho, {});
    Frame(15);
    Settle();  // any packet ends the wait
    GameNet().SendBody(kEcho, {});
    Frame(15);
    // Must not restart the wait. From the request before it, 15 + 5 = 20 seconds are still allowed
    // and one more is too many.
    GameNet().SendBody(kEcho, {});
    Frame(5);
    Frame();
    EXPECT_FALSE(m_views.IsShown(ViewId::ModePopView));
    Frame(1);
    Frame();
    EXPECT_EQ(m_views.Text(ViewId::ModePopView), "LoginTimeOut");
    m_views.ConfirmMode();
    EXPECT_THAT(m_flow.m_calls, ElementsAre("reset"));

    m_flow.m_state = GameStateId::GameBattle;
    GameNet().SendBody(kEcho, {});
    Frame(21);
    Frame();
    EXPECT_EQ(m_views.Text(ViewId::FloatPopView), "SendTimeOut");
    EXPECT_FALSE(m_views.IsShown(ViewId::ModePopView));
}

TEST_F(Connection, ALostLinkIsRetriedUntilTheFinalDialog) {
    ConnectGame();
    m_game.SetListening(false);
    m_game.HangUp();
    for (size_t attempt = 1; attempt <= 6; ++attempt) {
        // The refusals run one ahead of the number on the mask: it reads 1/6 after the second and
        // 6/6 after the seventh.
        AwaitRefusals(attempt + 1);
        Frame(2);
        EXPECT_THAT(m_views.Text(ViewId::MaskPopView),
                    testing::StartsWith(fmt::format("正在重新连接网络[{}/6].", attempt)));
        Frame(8);
    }
    Await([this] { return m_views.IsShown(ViewId::DialogPopView); });
    EXPECT_FALSE(m_views.IsShown(ViewId::MaskPopView));
    m_views.Confirm();
    EXPECT_THAT(m_flow.m_calls, ElementsAre("quit"));

    Frame();
    // The server must listen again before Cancel, which starts another connect where Confirm asked
    // to quit.
    m_game.SetListening(true);
    m_views.Cancel();
    Await([this] { return m_logins == 1; });
    EXPECT_FALSE(m_views.IsShown(ViewId::DialogPopView));
}

TEST_F(Connection, ALossInTheBackgroundWaitsForTheResume) {
    ConnectGame();
    NetworkManager::Instance().OnPauseBackground();
    m_game.HangUp();
    Await([] { return !GameNet().IsConnected(); });
    // However long the pause lasts, no reconnect is tried: the server still counts one accept.
    Frame(60);
    Frame();
    EXPECT_EQ(m_game.AcceptedCount(), 1);

    NetworkManager::Instance().OnResumeBackground();
    EXPECT_EQ(m_views.Text(ViewId::MaskPopView), "ReConnect");
    Await([this] { return m_logins == 1; });
    EXPECT_FALSE(m_views.IsShown(ViewId::MaskPopView));
}

TEST_F(Connection, DisconnectCancelsAConnectUnderWayAndASecondConnectIsIgnored) {
    std::string called;
    // Goes to the login server's address, so that m_game sees just the connects made after the
    // Disconnect.
    GameNet().ConnectToServer(m_login.Address(), [&] { called += "cancelled"; });
    GameNet().Disconnect();
    GameNet().ConnectToServer(m_game.Address(), [&] { called += "first"; });
    GameNet().ConnectToServer(m_game.Address(), [&] { called += "second"; });
    Await([&] { return !called.empty() && m_game.HasClient(); });
    // Gives a late callback of the cancelled or the second connect time to add its word, which
    // would spoil the comparison.
    Settle();
    EXPECT_EQ(called, "first");
}

TEST_F(Connection, TheLoginConnectionAsksThePlayer) {
    m_login.SetListening(false);
    LoginNet().ConnectToServer(m_login.Address(), nullptr);
    Await([this] { return m_views.IsShown(ViewId::DialogPopView); });
    EXPECT_EQ(m_views.Dialog().content, "EnterLoginServerFailed");

    m_login.SetListening(true);
    m_views.Confirm();
    Await([this] { return m_logins == 1 && m_login.HasClient(); });
    // A quiet minute shows that the login connection sends no pings or heartbeats of its own
    // accord.
    Frame(60);
    Frame();
    EXPECT_THAT(m_login.Received(), IsEmpty());

    m_login.HangUp();
    Await([this] { return m_views.IsShown(ViewId::ModePopView); });
    EXPECT_EQ(m_views.Text(ViewId::ModePopView), "LoginServerDisconnect");
}

}  // namespace
}  // namespace lodestep
