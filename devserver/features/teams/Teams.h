// Teams for the elite and chieftain stages: forming them, the list of open teams for those who
// watch it, invitations, and the captain's powers. Teams live only while the server runs.
#pragma once

#include <set>

#include "devserver/realm/Realm.h"
#include "protocol/lobby/TeamMessages.h"

namespace lodestep::devserver {

struct Team {
    struct Member {
        int m_Uin = 0;
        bool m_IsReady = false;
    };

    int m_Id = 0;
    int m_MapType = 0;
    int m_MapIndex = 0;
    // The captain first.
    std::vector<Member> m_Members;

    int Captain() const { return m_Members.front().m_Uin; }
};

// A team's dungeon stage.
struct TeamStage {
    int m_MapType = 0;
    int m_MapIndex = 0;
};

class Teams : public Feature {
public:
    explicit Teams(Realm& realm);

    // The player's team, if any: for team chat and team runs.
    const Team* TeamOf(int uin) const;
    // A member who drops in a team run stays in the team until the run ends; then these, who are
    // still away, leave it.
    void ForgetOffline(const std::vector<int>& uins);

private:
    CResponseGetTeamList List(Player& player, const CRequestGetTeamList&);
    CResponseCloseTeamEvent StopWatching(Player& player, const CRequestCloseTeamEvent&);
    CResponseGetSelfTeam Own(Player& player, const CRequestGetSelfTeam&);
    CResponseCreateTeam Create(Player& player, const CRequestCreateTeam& request);
    CResponseJoinTeam Join(Player& player, const CRequestJoinTeam& request);
    CResponseLeaveTeam Leave(Player& player, const CRequestLeaveTeam&);
    CResponseKickTeamPlayer Kick(Player& player, const CRequestKickTeamPlayer& request);
    CResponseUpdateTeamMap ChangeMap(Player& player, const CRequestUpdateTeamMap& request);
    CResponseUpdateTeamState Ready(Player& player, const CRequestUpdateTeamState& request);
    CResponseTeamStartGame Start(Player& player, const CRequestTeamStartGame&);
    CResponseTeamInviteRecommend Recommend(Player& player, const CRequestTeamInviteRecommend&);
    CResponseTeamInvite Invite(Player& player, const CRequestTeamInvite& request);

    Team* EditTeamOf(int uin);
    Team& CaptainedTeam(const Player& player);
    // Refuses a stage that does not exist, that the player's level does not reach, or that the
    // player has no runs left for today.
    void RequireStage(const Account& account, int mapType, int mapIndex) const;
    int NewTeamId() const;

    // Takes the player out of the team; the team ends with its last member.
    void Drop(Team& team, int uin);
    void Disconnected(Player& player);

    CSelfTeam Describe(const Team& team) const;
    COtherTeam DescribeOpen(const Team& team) const;
    // Every member gets the team as it now is.
    void TellMembers(const Team& team);
    void TellWatchers(const CTeamEvent& event);

    Realm& m_Realm;
    // By id.
    std::map<int, Team> m_Teams;
    // Those who have the team list open, by uin.
    std::set<int> m_Watchers;
    // The stage of the team that each player was in last, by uin: the own-team answer of one
    // without a team names it, for the team screen to open on.
    std::map<int, TeamStage> m_LastStages;
};

}  // namespace lodestep::devserver
