// The mailbox.
#pragma once

#include <vector>
#include "protocol/NetMessageID.h"
#include "protocol/Records.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

// Travels as its int32 number, from None as 0 to Taken as 3, so a new state belongs at the end,
// where it shifts no existing number.
enum class eMailState : int32_t { None, New, Readed, Taken };

// One whole mail, text and attached items included. The paged list and CNotifyAddMail both carry
// it, so they change together.
struct CMailInfo {
    int32_t m_iMailID = 0;
    eMailState m_iMailState{};
    int32_t m_iExpireTime = 0;  // seconds since 1970 on the local wall clock
    std::string m_szSender{};
    std::string m_szTitle{};
    std::string m_szContent{};
    std::vector<CPropInfo> m_listPropInfo{};

    void Fields(auto& wire) {
        wire(m_iMailID, m_iMailState, m_iExpireTime, m_szSender, m_szTitle, m_szContent,
             m_listPropInfo);
    }
};

struct CRequestGetMailData {
    static constexpr auto kId = NetMessageID::MSG_GET_MAIL_DATA;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

// One request is answered with every page in turn.
struct CResponseGetMailData : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_MAIL_DATA;

    int32_t m_iPage = 0;  // from 1
    // Since pages count from 1 and come in turn, the last one is where m_iPage equals
    // m_iTotalPage.
    int32_t m_iTotalPage = 0;
    // The mails of this page only; a receiver that wants the whole mailbox has to gather the
    // pages.
    std::vector<CMailInfo> m_astMail{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iPage, m_iTotalPage, m_astMail);
        }
    }
};

struct CRequestReadMail {
    static constexpr auto kId = NetMessageID::MSG_READ_MAIL;

    int32_t m_iUin = 0;
    int32_t m_iMailID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMailID); }
};

struct CResponseReadMail : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_READ_MAIL;

    // Stays 0 when the result is not 0, as the reason then ends the message.
    int32_t m_iMailID = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iMailID);
        }
    }
};

struct CRequestTakeMailReward {
    static constexpr auto kId = NetMessageID::MSG_GET_MAIL_REWARD;

    int32_t m_iUin = 0;
    int32_t m_iMailID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMailID); }
};

// Spells out the opening that LobbyReply gives the others. The bytes are the same: result, reason
// on failure, otherwise m_iUin and the payload.
struct CResponseTakeMailReward {
    static constexpr auto kId = NetMessageID::MSG_GET_MAIL_REWARD;

    int16_t m_nResultID = 0;
    std::string m_strReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iMailID = 0;
    // Lists money only, while a mail's own attachments are CPropInfo entries.
    std::vector<CMoneyInfo> m_astMoney{};

    void Fields(auto& wire) {
        if (wire.Result(m_nResultID, m_strReasonMessage)) {
            wire(m_iUin, m_iMailID, m_astMoney);
        }
    }
};

struct CRequestDeleteMail {
    static constexpr auto kId = NetMessageID::MSG_DELETE_MAIL;

    int32_t m_iUin = 0;
    int32_t m_iMailID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMailID); }
};

struct CResponseDeleteMail : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_DELETE_MAIL;

    int32_t m_iMailID = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iMailID);
        }
    }
};

// Brings the full record, so the new mail can be shown without asking for the pages again.
struct CNotifyAddMail {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_ADD_MAIL;

    int32_t m_iUin = 0;
    CMailInfo m_stMail{};

    void Fields(auto& wire) { wire(m_iUin, m_stMail); }
};

// A push without a result code, unlike CResponseDeleteMail, which shares its purpose but not its
// layout.
struct CNotifyDeleteMail {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_DELETE_MAIL;

    int32_t m_iUin = 0;
    int32_t m_iMailID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMailID); }
};

}  // namespace lodestep
