// Entering the town, and who walks where in it. Positions are on the ground: (x, depth).
#pragma once

#include "engine/base/Math.h"
#include "protocol/NetMessageID.h"
#include "protocol/codec/WireForms.h"

namespace lodestep {

inline constexpr int32_t kTownRoomID = 0;

struct CRequestEnterRoom {
    static constexpr auto kId = NetMessageID::MSG_LOGIC_ENTERROOM;

    int32_t m_iRoomID = 0;

    void Fields(auto& wire) { wire(m_iRoomID); }
};

struct CResponseEnterRoom {
    static constexpr auto kId = NetMessageID::MSG_LOGIC_ENTERROOM;

    int16_t m_shResultID = 0;
    std::string m_strReason{};
    int32_t m_iRoomID = 0;

    void Fields(auto& wire) {
        wire(m_shResultID, m_iRoomID);
        if (m_shResultID != 0) {
            wire(m_strReason);
        }
    }
};

struct CLobbyPlayer {
    int32_t m_iUin = 0;
    int16_t m_shPlayerID = 0;
    std::string m_strName{};
    Vector2 m_vPos{};
    int32_t m_iFacing = 0;
    int32_t m_iPetID = 0;  // an id without a pet row means no pet
    int32_t m_iTemplateID = 0;

    void Fields(auto& wire) {
        wire(m_iUin, m_shPlayerID, m_strName, m_vPos, Int8(m_iFacing), Int16(m_iPetID),
             Int16(m_iTemplateID));
    }
};

struct CResponseRoomPlayer {
    static constexpr auto kId = NetMessageID::MSG_LOBBY_SYNC_PLAYERS;

    std::vector<CLobbyPlayer> m_stPlayerList{};

    void Fields(auto& wire) { wire(m_stPlayerList); }
};

enum class eEventType : uint8_t { None, eEventAddPlayer, eEventDeletePlayer, eEventUpdatePlayer };

struct CLobbyEvent {
    eEventType m_eEventType = eEventType::None;
    int16_t m_shPlayerID = 0;
    Vector2 m_vPos{};
    int32_t m_iFacing = 0;
    CLobbyPlayer m_stLobbyPlayer{};  // of an arrival, which also fills the three fields above

    // An unknown type is taken to have no body, and reads as `None`.
    void Fields(auto& wire) {
        wire(m_eEventType);
        if (m_eEventType == eEventType::eEventAddPlayer) {
            wire(m_stLobbyPlayer);
        } else if (m_eEventType == eEventType::eEventDeletePlayer) {
            wire(m_shPlayerID);
        } else if (m_eEventType == eEventType::eEventUpdatePlayer) {
            wire(m_shPlayerID, m_vPos, Int8(m_iFacing));
        }
        if constexpr (kIsReading<decltype(wire)>) {
            Complete();
        }
    }

    void Complete() {
        if (m_eEventType > eEventType::eEventUpdatePlayer) {
            m_eEventType = eEventType::None;
        } else if (m_eEventType == eEventType::eEventAddPlayer) {
            m_shPlayerID = m_stLobbyPlayer.m_shPlayerID;
            m_vPos = m_stLobbyPlayer.m_vPos;
            m_iFacing = m_stLobbyPlayer.m_iFacing;
        }
    }
};

struct CNotifyLobbyEvent {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_LOBBY_EVENT;

    std::vector<CLobbyEvent> m_stEventList{};

    void Fields(auto& wire) { wire(m_stEventList); }
};

// The own position. It has no reply.
struct CRequestUpdateLobbyPos {
    static constexpr auto kId = NetMessageID::MSG_LOBBY_UPDATE_STATE;

    int32_t m_iFace = 0;
    Vector2 m_vecPos{};

    void Fields(auto& wire) { wire(Int8(m_iFace), m_vecPos); }
};

}  // namespace lodestep
