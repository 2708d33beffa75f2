// The local server with the shipped tables, and clients that talk to it without sockets.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "content/tables/Tables.h"
#include "devserver/realm/LoginService.h"
#include "engine/platform/Files.h"
#include "protocol/lobby/PlayerMessages.h"

namespace lodestep::devserver {

class TestClient : public Link {
public:
    explicit TestClient(Service& service) : m_Service(service) {}

    void Send(NetMessageID id, ByteSpan body) override {
        m_Inbox.push_back({{.m_shMessageID = id}, Bytes(body.begin(), body.end())});
    }
    void Close() override { m_Closed = true; }

    template <typename Request>
    void Post(const Request& request, NetMessageID id = Request::kId) {
        m_Service.OnPacket(*this, {{.m_shMessageID = id, .m_szOptional = m_Signature},
                                   CodeEngine::encode(request).value()});
    }

    // Removes and returns the messages of that kind received so far.
    template <typename Message>
    std::vector<Message> TakeAll(NetMessageID id = Message::kId) {
        std::vector<Message> messages;
        std::erase_if(m_Inbox, [&](const Packet& packet) {
            if (packet.m_head.m_shMessageID == id) {
                messages.push_back(CodeEngine::decode<Message>(packet.m_body).value());
            }
            return packet.m_head.m_shMessageID == id;
        });
        return messages;
    }

    // The latest of them; there must be one.
    template <typename Message>
    Message Take(NetMessageID id = Message::kId) {
        const std::vector<Message> messages = TakeAll<Message>(id);
        if (messages.empty()) {
            throw std::runtime_error("nothing arrived as " + ToString(id));
        }
        return messages.back();
    }

    template <typename Reply>
    Reply Ask(const auto& request, NetMessageID id = Reply::kId) {
        Post(request, id);
        return Take<Reply>(id);
    }

    void Hangup() { m_Service.OnClosed(*this); }

    int m_Uin = 0;
    Bytes m_Signature;
    std::vector<Packet> m_Inbox;
    bool m_Closed = false;

private:
    Service& m_Service;
};

class RealmTest : public testing::Test {
protected:
    RealmTest() { Restart(); }

    static const Tables& ShippedTables();

    // A new server on the same saved accounts. Earlier clients are gone.
    void Restart(bool allowConsole = true);

    // Verified at the login server, but not logged in to the game yet.
    TestClient& Verify(const std::string& login);
    TestClient& LogIn(const std::string& login, int sceneId = kNoScene);
    // Logged in with a role of that name, standing in the town, with an empty inbox.
    TestClient& Join(const std::string& name);

    Player& PlayerOf(const TestClient& client) { return *m_Realm->FindPlayer(client.m_Uin); }
    void Arrange(const TestClient& client, const std::function<void(Account&)>& change) {
        m_Realm->Transact([&] { change(PlayerOf(client).Edit()); });
    }

    // What the next restart serves; the shipped tables unless a fixture says otherwise.
    const Tables* m_Tables = &ShippedTables();
    std::filesystem::path m_StagesFile;
    TemporaryFolder m_Folder;
    std::optional<AccountStore> m_Store;
    std::optional<Realm> m_Realm;
    std::deque<TestClient> m_Clients;
};

}  // namespace lodestep::devserver
