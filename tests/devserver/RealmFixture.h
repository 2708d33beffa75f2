// The local server with the shipped tables, and clients that talk to it without sockets.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "TestClient.h"
#include "content/tables/Tables.h"
#include "devserver/realm/LoginService.h"
#include "engine/platform/Files.h"
#include "protocol/lobby/PlayerMessages.h"

namespace lodestep::devserver {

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
