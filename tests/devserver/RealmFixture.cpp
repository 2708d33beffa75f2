/*
 * Builds a realm over a store in a temporary folder and walks test clients through verification,
 * login and entry to the town. Each step rests on the one before: Join calls LogIn, and LogIn
 * calls Verify. The accounts outlast Restart because the folder does.
 */
#include "RealmFixture.h"

#include "devserver/features/Features.h"
#include "engine/assets/Assets.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/TownMessages.h"

namespace lodestep::devserver {

const Tables& RealmTest::ShippedTables() {
    static Tables tables(FolderTableSource(Assets::DefaultFolder() / "Resources/Config"));
    // The static's initializer runs LoadAll once per process.
    [[maybe_unused]] static const bool loaded = (tables.LoadAll(), true);
    return tables;
}

void RealmTest::Restart(bool allowConsole) {
    // Clients were made from the realm and the realm from the store, so they go in that order.
    m_Clients.clear();
    m_Realm.reset();
    m_Store.emplace(m_Folder.Path() / "accounts.sqlite");
    m_Realm.emplace(*m_Tables, *m_Store, RealmOptions{allowConsole, 1, m_StagesFile});
    AddFeatures(*m_Realm);
}

TestClient& RealmTest::Verify(const std::string& login) {
    LoginService service(*m_Realm, 0);
    // A deque keeps earlier references valid as clients are added.
    TestClient& client = m_Clients.emplace_back(*m_Realm);
    client.Verify(service, login);
    return client;
}

TestClient& RealmTest::LogIn(const std::string& login, int sceneId) {
    TestClient& client = Verify(login);
    client.Post(CRequestGameLogin{login, client.m_Uin, sceneId});
    return client;
}

TestClient& RealmTest::Join(const std::string& name) {
    TestClient& client = LogIn(name);
    client.Post(CRequestCreateRole{client.m_Uin, 1, name});
    EXPECT_EQ(client.Ask<CResponseGetGameData>(CommonProto(0)).m_szPlayerName, name);
    client.Post(CRequestEnterRoom{kTownRoomID});
    client.m_Inbox.clear();
    return client;
}

}  // namespace lodestep::devserver
