// One account as the running server knows it, online or not. It lives as long as the server.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "devserver/accounts/Account.h"
#include "devserver/transport/Link.h"
#include "protocol/CodeEngine.h"

namespace lodestep::devserver {

constexpr int kNoScene = -1;

class Player {
public:
    Player(Account account, int id) : m_Account(std::move(account)), m_Id(id) {}
    Player(const Player&) = delete;

    int Uin() const { return m_Account.m_Uin; }
    // Names the player's figure, in town and in a run.
    int Id() const { return m_Id; }
    bool IsOnline() const { return static_cast<bool>(m_Link); }

    const Account& Data() const { return m_Account; }
    // The changes are saved when the request or tick is over, or undone if it is refused.
    Account& Edit() {
        if (!m_Unedited) {
            m_Unedited = m_Account;
        }
        return m_Account;
    }

    // Goes out when the request or tick is over, after the reply. Nothing reaches an offline
    // player.
    template <typename Message>
    void Send(const Message& message, NetMessageID id = Message::kId) {
        if (IsOnline()) {
            m_Outbox.emplace_back(id, CodeEngine::encode(message).value());
        }
    }

    // The run that the player is in, which a reconnection resumes.
    int m_SceneId = kNoScene;
    // What the latest account verification handed out.
    Bytes m_Signature;

private:
    friend class Realm;

    Account m_Account;
    std::optional<Account> m_Unedited;
    int m_Id;
    Handle<Link> m_Link;
    // The client has its snapshot, and so can take pushes about the account.
    bool m_HasSnapshot = false;
    std::vector<std::pair<NetMessageID, Bytes>> m_Outbox;
};

}  // namespace lodestep::devserver
