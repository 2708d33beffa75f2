// A client of the local server that talks to it without sockets, at the level of its messages.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/transport/Link.h"
#include "protocol/CodeEngine.h"
#include "protocol/lobby/LoginMessages.h"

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

    // Verified at the login server: from here on the game server takes this client's packets.
    void Verify(Service& login, const std::string& account) {
        const auto verified = TestClient(login).Ask<CResponseAccountVerify>(
            CRequestAccountVerify{account, "-"}, NetMessageID::MSG_ACCOUNT_VERIFY);
        m_Uin = verified.m_iUin;
        m_Signature = verified.m_szSignature;
    }

    int m_Uin = 0;
    Bytes m_Signature;
    std::vector<Packet> m_Inbox;
    bool m_Closed = false;

private:
    Service& m_Service;
};

}  // namespace lodestep::devserver
