// The client's network layer against scripted servers, with recorders for the views and game
// states.
#pragma once

#include "core/CommonDefine.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "engine/objects/Time.h"
#include "engine/objects/World.h"
#include "engine/platform/UserData.h"
#include "net/NetLogicManager.h"
#include "net/NetMessageDispatcher.h"
#include "net/NetworkManager.h"
#include "support/Eventually.h"
#include "support/ScriptedServer.h"
#include "support/TableFixture.h"
#include "support/ViewRecorder.h"

#include <gmock/gmock.h>

namespace lodestep {

class FlowRecorder : public GameFlow {
public:
    FlowRecorder() { Connect(*this); }

    void EnterGameState(GameStateId state) override {
        m_state = state;
        m_calls.emplace_back("enter");
    }
    bool IsGameState(GameStateId state) const override { return state == m_state; }
    bool IsLoadFinished(GameStateId state) const override { return state == m_state; }
    void ConnectGameServer() override { m_connectGameServer(); }
    void ResetGame() override { m_calls.emplace_back("reset"); }
    void ReloginGame() override { m_calls.emplace_back("relogin"); }
    void QuitApplication() override { m_calls.emplace_back("quit"); }

    GameStateId m_state = GameStateId::GameStart;
    std::vector<std::string> m_calls;
    CommonVoidDelegate m_connectGameServer;
};

class NetFixture : public testing::Test {
protected:
    NetFixture() {
        UserData::Reset();
        CommonDefine::Reset();
        GamePlayer::Reset();
        NetworkManager::Instance().Init();
    }
    ~NetFixture() override {
        NetworkManager::Instance().ExitGame();
        NetLogicManager::Instance().Reset();
        GamePlayer::Reset();
    }

    static GameNetConnect& GameNet() { return NetworkManager::Instance().GameNet(); }
    static LoginNetConnect& LoginNet() { return NetworkManager::Instance().LoginNet(); }

    // The game's clock moves only by what a test passes here.
    void Frame(double seconds = 0) {
        m_world.Step(seconds);
        NetworkManager::Instance().Update();
        m_login.Poll();
        m_game.Poll();
    }

    // Runs frames until the condition holds.
    void Await(const std::function<bool()>& condition) {
        const bool held = Eventually([&] {
            Frame();
            return condition();
        });
        if (!held) {
            throw std::runtime_error("waited in vain");
        }
    }

    void ConnectGame() {
        GameNet().ConnectToServer(m_game.Address(), nullptr);
        Await([this] { return GameNet().IsConnected() && m_game.HasClient(); });
    }

    // The client's next packet other than a ping, unless a ping is asked for. It must be an `id`.
    Packet Expect(ScriptedServer& server, NetMessageID id) {
        std::deque<Packet>& received = server.Received();
        Await([&] {
            while (!received.empty() && id != kPing &&
                   received.front().m_head.m_shMessageID == kPing) {
                received.pop_front();
            }
            return !received.empty();
        });
        Packet packet = std::move(received.front());
        received.pop_front();
        EXPECT_EQ(ToString(packet.m_head.m_shMessageID), ToString(id));
        return packet;
    }

    template <class Request>
    Request Expect(NetMessageID id = Request::kId) {
        return CodeEngine::decode<Request>(Expect(m_game, id).m_body).value();
    }

    // Fails if the client has sent the game server anything but pings.
    void ExpectNothingSent() {
        GameNet().SendBody(kMarker, {});
        Expect(m_game, kMarker);
    }

    // Runs frames until the client has handled everything that the game server has sent.
    void Settle() {
        NetMessageDispatcher& dispatcher = NetMessageDispatcher::Instance();
        if (!dispatcher.IsBlockMsg(kServerMarker)) {
            dispatcher.AddListener(kServerMarker, [this](ByteSpan) { return m_isSettled = true; });
        }
        m_isSettled = false;
        m_game.Write(ScriptedServer::Frame(kServerMarker, {}));
        Await([this] { return m_isSettled; });
    }

    template <class Message>
    void Push(const Message& message, NetMessageID id = Message::kId) {
        m_game.Send(message, id);
        Settle();
    }

    static constexpr auto kPing = NetMessageID::MSG_CLIENT_PING;
    // Ids that the protocol leaves free.
    static constexpr auto kMarker = static_cast<NetMessageID>(1);
    static constexpr auto kServerMarker = static_cast<NetMessageID>(2);

    World m_world;
    TableFixture m_tables;
    ViewRecorder m_views;
    FlowRecorder m_flow;
    ScriptedServer m_login;
    ScriptedServer m_game;

private:
    bool m_isSettled = false;
};

}  // namespace lodestep
