// The login server. Any account name is admitted, as the client sends no real password: that is
// why this server listens on loopback only.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/lobby/LoginMessages.h"

namespace lodestep::devserver {

class LoginService : public Service {
public:
    LoginService(Realm& realm, uint16_t gamePort) : m_Realm(realm), m_GamePort(gamePort) {}

    void OnPacket(Link& link, const Packet& packet) override;

private:
    CResponseAccountVerify Verify(const std::string& login);

    Realm& m_Realm;
    uint16_t m_GamePort;
};

}  // namespace lodestep::devserver
