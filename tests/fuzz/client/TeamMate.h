// A second member of the client's team, who talks to the local server at the level of its
// messages: it joins the client's team, gets ready, loads the run with it and then stands there.
#pragma once

#include <string>

#include "devserver/TestClient.h"
#include "devserver/realm/Realm.h"

namespace lodestep {

// Gives the player of that uin back today's team runs, which a long session of the fuzzer uses up.
void RenewTeamRuns(devserver::Realm& realm, int uin);

class TeamMate {
public:
    // Logs in with a role of that name at the level that the team stages take, and leaves a team
    // that an earlier link of the account had left it in: a fresh login also ends its run.
    TeamMate(devserver::Realm& realm, devserver::Service& login, const std::string& name);
    ~TeamMate();
    TeamMate(const TeamMate&) = delete;
    TeamMate& operator=(const TeamMate&) = delete;

    // Joins the team that the player of that uin is in, ready to start. False without one.
    bool JoinTeamOf(int uin);
    // Answers a run's load; the rest of what the server says is forgotten.
    void Poll();

private:
    devserver::Realm& m_Realm;
    devserver::TestClient m_Client;
};

}  // namespace lodestep
