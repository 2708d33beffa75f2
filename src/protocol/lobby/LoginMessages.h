// Account verification on the login server, and the start and end of a game session.
#pragma once

#include "protocol/NetMessageID.h"
#include "protocol/codec/WireForms.h"

namespace lodestep {

// Sent as MSG_ACCOUNT_VERIFY or MSG_WHITE_ACCOUNT_VERIFY.
struct CRequestAccountVerify {
    std::string m_strAccount{};
    std::string m_strPassword{};

    void Fields(auto& wire) { wire(m_strAccount, m_strPassword); }
};

struct CResponseAccountVerify {
    int16_t m_shResultID = 0;
    std::string m_szReason{};
    std::string m_strAccount{};
    int32_t m_iUin = 0;
    std::array<uint8_t, 16> m_szEncryKey{};
    Bytes m_szSignature{};  // goes into the header of the game login
    std::string m_szConnectorIP{};
    uint16_t m_shConnectorPort = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_shResultID, m_szReason)) {
            wire(m_strAccount, m_iUin, Fixed(m_szEncryKey), Blob{m_szSignature}, m_szConnectorIP,
                 m_shConnectorPort);
        }
    }
};

struct CRequestGameLogin {
    static constexpr auto kId = NetMessageID::MSG_GAME_LOGIN;

    std::string m_strAccount{};
    int32_t m_iUin = 0;
    int32_t m_iSceneID = 0;  // the dungeon the client was last in, or -1

    void Fields(auto& wire) { wire(m_strAccount, m_iUin, m_iSceneID); }
};

struct CResponseGameLogin {
    static constexpr auto kId = NetMessageID::MSG_GAME_LOGIN;

    int16_t m_shResultID = 0;
    std::string m_strReason{};
    int32_t m_iPlayerID = 0;
    int16_t m_shServerVersion = 0;
    int32_t m_iSceneID = 0;  // the dungeon the server holds the player in, or -1

    void Fields(auto& wire) {
        if (wire.Result(m_shResultID, m_strReason)) {
            wire(m_iPlayerID, m_shServerVersion, m_iSceneID);
        }
    }
};

struct CNotifyKickPlayer {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_KICK_PLAYER;

    int32_t m_nReasonID = 0;
    std::string m_szReasonMessage{};

    void Fields(auto& wire) { wire(Int16(m_nReasonID), m_szReasonMessage); }
};

}  // namespace lodestep
