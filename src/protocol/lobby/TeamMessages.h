// Forming a team for a dungeon run, and invitations to one.
#pragma once

#include "protocol/NetMessageID.h"
#include "protocol/lobby/LobbyReply.h"
#include "protocol/lobby/TeamRecords.h"

namespace lodestep {

// Asks for the open teams; the player's own team has a separate request, CRequestGetSelfTeam.
struct CRequestGetTeamList {
    static constexpr auto kId = NetMessageID::MSG_GET_TEAM_LIST;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

// Holds the result code and reason itself instead of deriving from LobbyReply. The list follows
// only if wire.Result returns true, and otherwise stays as it was.
struct CResponseGetTeamList {
    static constexpr auto kId = NetMessageID::MSG_GET_TEAM_LIST;

    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};
    std::vector<COtherTeam> m_teamList{};

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_szReasonMessage)) {
            wire(m_teamList);
        }
    }
};

struct CRequestCreateTeam {
    static constexpr auto kId = NetMessageID::MSG_CREATE_TEAM;

    int32_t m_iUin = 0;
    // Goes out at full width here and in the other requests, while COtherTeam and CSelfTeam send
    // type and index through Int8. A value has to fit that smaller form to come back in a team
    // record.
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMapType, m_iMapIndex); }
};

// Gives the map but no team id. The id arrives in a CSelfTeam, by CNotifyTeamInfo or
// CResponseGetSelfTeam.
struct CResponseCreateTeam : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_CREATE_TEAM;

    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iMapType, m_iMapIndex);
        }
    }
};

// Names the map as well as the team. The reply returns only the team id.
struct CRequestJoinTeam {
    static constexpr auto kId = NetMessageID::MSG_JOIN_TEAM;

    int32_t m_iUin = 0;
    int32_t m_iTeamID = 0;
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iTeamID, m_iMapType, m_iMapIndex); }
};

struct CResponseJoinTeam : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_JOIN_TEAM;

    int32_t m_iTeamID = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iTeamID);
        }
    }
};

// Carries no team id; the player alone tells which team is meant.
struct CRequestLeaveTeam {
    static constexpr auto kId = NetMessageID::MSG_LEAVE_TEAM;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

struct CResponseLeaveTeam : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_LEAVE_TEAM;

    // Nothing follows the result, so the value of Opening is not needed. The call itself must
    // stay, as it is what handles the common head of the reply.
    void Fields(auto& wire) { Opening(wire); }
};

struct CRequestKickTeamPlayer {
    static constexpr auto kId = NetMessageID::MSG_KICK_TEAM_PLAYER;

    int32_t m_iUin = 0;
    // The player to remove, while m_iUin is the one who asks. Both are int32_t, so swapping them
    // in Fields would turn the request round.
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

struct CResponseKickTeamPlayer : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_KICK_TEAM_PLAYER;

    int32_t m_iDstUin = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin);
        }
    }
};

// Has the same layout as CRequestCreateTeam; only the kId makes it a change and not a new team.
struct CRequestUpdateTeamMap {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_TEAM_MAP;

    int32_t m_iUin = 0;
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMapType, m_iMapIndex); }
};

struct CResponseUpdateTeamMap : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_TEAM_MAP;

    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iMapType, m_iMapIndex);
        }
    }
};

struct CRequestUpdateTeamState {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_TEAM_STATE;

    int32_t m_iUin = 0;
    // The state itself is sent, not a toggle, so the message means the same whatever the state was
    // before.
    bool m_isReady = false;

    void Fields(auto& wire) { wire(m_iUin, m_isReady); }
};

struct CResponseUpdateTeamState : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_TEAM_STATE;

    bool m_isReady = false;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_isReady);
        }
    }
};

struct CRequestTeamStartGame {
    static constexpr auto kId = NetMessageID::MSG_TEAM_START_GAME;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

// Only a result, without any data on the run to come.
struct CResponseTeamStartGame : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_TEAM_START_GAME;

    void Fields(auto& wire) { Opening(wire); }
};

struct CNotifyTeamInfo {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_TEAM_INFO;

    // A complete team, not a change to one. Its id may be 0 or less, which means no team, so check
    // that before using the rest.
    CSelfTeam m_stTeam{};

    void Fields(auto& wire) { wire(m_stTeam); }
};

struct CNotifyTeamEvent {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_TEAM_EVENT;

    std::vector<CTeamEvent> m_teamList{};

    // Each entry starts with a type number that selects the CTeamEvent alternative with the same
    // kType. LogUnknownTeamEvent is handed over for numbers that match none.
    void Fields(auto& wire) { wire(TaggedList(m_teamList, LogUnknownTeamEvent)); }
};

// The player closed the team screen and wants no more team events.
struct CRequestCloseTeamEvent {
    static constexpr auto kId = NetMessageID::MSG_CLOSE_TEAM_EVENT;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

struct CResponseCloseTeamEvent : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_CLOSE_TEAM_EVENT;

    void Fields(auto& wire) { Opening(wire); }
};

struct CRequestGetSelfTeam {
    static constexpr auto kId = NetMessageID::MSG_GET_SELF_TEAM;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

// The same CSelfTeam as in CNotifyTeamInfo, but behind a result. On failure m_stTeam keeps its
// default id 0, which reads as no team.
struct CResponseGetSelfTeam : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_SELF_TEAM;

    CSelfTeam m_stTeam{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_stTeam);
        }
    }
};

struct CNotifyLeaveTeam {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_LEAVE_TEAM;

    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};

    // Code and reason are both always sent, even with code 0. Using wire.Result here could change
    // the layout.
    void Fields(auto& wire) { wire(m_nResultID, m_szReasonMessage); }
};

struct CRequestTeamInviteRecommend {
    static constexpr auto kId = NetMessageID::MSG_TEAM_INVITE_RECOMMEND;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

struct CResponseTeamInviteRecommend : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_TEAM_INVITE_RECOMMEND;

    // Uses CPlayerBaseInfo, whose numbers are not narrowed, and not the CTeamPlayer of a team.
    std::vector<CPlayerBaseInfo> m_astPlayerList{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_astPlayerList);
        }
    }
};

struct CRequestTeamInvite {
    static constexpr auto kId = NetMessageID::MSG_TEAM_INVITE;

    int32_t m_iUin = 0;
    // The invited player. That player gets a CNotifyTeamInvite, where m_iUin is the inviter.
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

struct CResponseTeamInvite : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_TEAM_INVITE;

    int32_t m_iDstUin = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin);
        }
    }
};

struct CNotifyTeamInvite {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_TEAM_INVITE;

    int32_t m_iUin = 0;  // the inviter
    std::string m_szName{};
    // Team and map together are what a CRequestJoinTeam needs, so an invitation can be accepted
    // from this message alone.
    int32_t m_iTeamID = 0;
    int32_t m_iMapType = 0;
    int32_t m_iMapIndex = 0;

    void Fields(auto& wire) {
        // The name passes through WithoutNul, unlike the names in the team records. Keep the
        // wrapper, as the field is then not handled as a plain string.
        wire(m_iUin, WithoutNul{m_szName}, m_iTeamID, m_iMapType, m_iMapIndex);
    }
};

}  // namespace lodestep
