// World, team and private chat. The message id tells a text from an emoji, which travels as its
// key.
#pragma once

#include "protocol/codec/WireForms.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

struct CRequestLobbyTalk {
    int32_t m_iUin = 0;
    std::string m_szMessage{};

    void Fields(auto& wire) { wire(m_iUin, m_szMessage); }
};

struct CResponseLobbyTalk : LobbyReply {
    std::string m_szMessage{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_szMessage);
        }
    }
};

struct CNotifyLobbyTalk {
    int32_t m_iUin = 0;  // the sender
    int32_t m_iTemplateID = 0;
    int32_t m_iLevel = 0;
    std::string m_szName{};
    std::string m_szMessage{};

    void Fields(auto& wire) {
        wire(m_iUin, m_iTemplateID, m_iLevel, WithoutNul{m_szName}, WithoutNul{m_szMessage});
    }
};

struct CRequestPrivateTalk {
    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;
    std::string m_szMessage{};

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin, m_szMessage); }
};

struct CResponsePrivateTalk : LobbyReply {
    int32_t m_iDstUin = 0;
    std::string m_szMessage{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin, WithoutNul{m_szMessage});
        }
    }
};

// These have the world channel's layouts under their own ids.
using CNotifyPrivateTalk = CNotifyLobbyTalk;
using CRequestTeamTalk = CRequestLobbyTalk;
using CResponseTeamTalk = CResponseLobbyTalk;
using CNotifyTeamTalk = CNotifyLobbyTalk;

}  // namespace lodestep
