/*
 * Plays a second player by posting protocol requests through a test client and editing the realm
 * directly. The constructor logs in, creates the role and enters the town, and only then can the
 * account be edited. Joining a team comes after that, and from then on Poll must be called again
 * and again, as it is what answers a scene load waiting in the inbox.
 */
#include "fuzz/client/TeamMate.h"

#include <algorithm>

#include "devserver/features/teams/Teams.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/TeamMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"

namespace lodestep {
namespace {

// As the team journey's players have it: every team stage is open from there.
constexpr int kLevel = 8;

}  // namespace

void RenewTeamRuns(devserver::Realm& realm, int uin) {
    if (devserver::Player* player = realm.FindPlayer(uin)) {
        realm.Transact([&] {
            devserver::Account& account = player->Edit();
            account.m_Elite.m_UsedToday = 0;
            account.m_Chieftain.m_UsedToday = 0;
        });
    }
}

TeamMate::TeamMate(devserver::Realm& realm, devserver::Service& login, const std::string& name)
    : m_Realm(realm), m_Client(realm) {
    m_Client.Verify(login, name);
    m_Client.Post(CRequestGameLogin{name, m_Client.m_Uin, devserver::kNoScene});
    m_Client.Post(CRequestCreateRole{m_Client.m_Uin, 1, name});
    m_Client.Post(CRequestEnterRoom{kTownRoomID});
    // The level goes straight into the account, so the login and role requests have to come first;
    // without such a player the edit is skipped.
    if (devserver::Player* player = m_Realm.FindPlayer(m_Client.m_Uin)) {
        m_Realm.Transact([&] { player->Edit().m_Level = kLevel; });
    }
    RenewTeamRuns(m_Realm, m_Client.m_Uin);
    m_Client.Post(CRequestLeaveTeam{m_Client.m_Uin});
    m_Client.m_Inbox.clear();
}

TeamMate::~TeamMate() {
    m_Client.Hangup();
}

bool TeamMate::JoinTeamOf(int uin) {
    const devserver::Team* team = m_Realm.Get<devserver::Teams>().TeamOf(uin);
    if (!team) {
        return false;
    }
    m_Client.Post(CRequestJoinTeam{m_Client.m_Uin, team->m_Id, team->m_MapType, team->m_MapIndex});
    m_Client.Post(CRequestUpdateTeamState{m_Client.m_Uin, true});
    // Looked up in the server's teams, not read from a reply.
    return m_Realm.Get<devserver::Teams>().TeamOf(m_Client.m_Uin) != nullptr;
}

void TeamMate::Poll() {
    const bool loads = std::ranges::any_of(m_Client.m_Inbox, [](const Packet& packet) {
        return packet.m_head.m_shMessageID == NotifyStartLoadScene::kId;
    });
    // Cleared before the answer is posted, so that whatever the answer brings in stays for the
    // next call.
    m_Client.m_Inbox.clear();
    if (loads) {
        m_Client.Post(RequestSceneLoadedProgress{m_Client.m_Uin, 1});
    }
}

}  // namespace lodestep
