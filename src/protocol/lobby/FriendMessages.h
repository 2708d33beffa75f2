// Friends, applications to become one, and gifts.
#pragma once

#include <vector>
#include "protocol/NetMessageID.h"
#include "protocol/Records.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

// One friend as both the full list and CNotifyFriendInfo carry it, so a change to its fields or
// their order changes both messages.
struct CFriendInfo {
    int32_t m_iFriendUin = 0;
    int32_t m_iTemplateID = 0;
    int32_t m_iLevel = 0;
    std::string m_szName{};
    bool m_isGivedGift = false;   // the player has sent this friend a gift
    bool m_isRecvedGift = false;  // this friend has sent the player one
    bool m_isGetedGift = false;   // and the player has collected it
    bool m_isOnline = false;

    void Fields(auto& wire) {
        // The order of the arguments is the order on the wire. Each flag takes a byte of its own,
        // and any value but 0 reads as true.
        wire(m_iFriendUin, m_iTemplateID, m_iLevel, m_szName, m_isGivedGift, m_isRecvedGift,
             m_isGetedGift, m_isOnline);
    }
};

// An applicant, or a recommended player.
struct CFriendApply {
    int32_t m_iApplyUin = 0;
    int32_t m_iTemplateID = 0;
    int32_t m_iLevel = 0;
    std::string m_szName{};
    int32_t m_iApplyTime = 0;

    // Four int32 fields and a counted text: with a name of 5 bytes the record takes 16 + 2 + 5 =
    // 23 bytes.
    void Fields(auto& wire) { wire(m_iApplyUin, m_iTemplateID, m_iLevel, m_szName, m_iApplyTime); }
};

struct CRequestGetFriendList {
    // The request and its reply share one id, so the direction of the message decides which of the
    // two structs fits.
    static constexpr auto kId = NetMessageID::MSG_GET_FRIEND_LIST;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

struct CResponseGetFriendList : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_FRIEND_LIST;

    std::vector<CFriendInfo> m_astFriend{};
    std::vector<CFriendApply> m_astApply{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            // The lists follow each other, each behind its own int16 count, so two empty lists
            // still take four bytes. After a result other than 0 neither is touched.
            wire(m_astFriend, m_astApply);
        }
    }
};

struct CRequestApplyFriend {
    static constexpr auto kId = NetMessageID::MSG_APPLY_FRIEND;

    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

struct CResponseApplyFriend : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_APPLY_FRIEND;

    // Read only after result 0. A refused application leaves it at 0, so the reply alone does not
    // tell which player it was about.
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin);
        }
    }
};

struct CRequestDeleteFriendApply {
    static constexpr auto kId = NetMessageID::MSG_DELETE_FRIEND_APPLY;

    int32_t m_iUin = 0;
    // Several applications can go in one request. A list longer than an int16 can count makes the
    // writer fail.
    std::vector<int32_t> m_aiApplyUin{};

    // With two ids the body is 4 + 2 + 8 = 14 bytes.
    void Fields(auto& wire) { wire(m_iUin, m_aiApplyUin); }
};

struct CResponseDeleteFriendApply : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_DELETE_FRIEND_APPLY;

    // The reply names the ids itself, so a receiver can drop those entries without remembering
    // what it asked for.
    std::vector<int32_t> m_aiApplyUin{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_aiApplyUin);
        }
    }
};

// Accepts an application.
struct CRequestAddFriend {
    static constexpr auto kId = NetMessageID::MSG_ADD_FRIEND;

    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

// Carries the id alone and not the new friend's record, which has a message of its own in
// CNotifyFriendInfo.
struct CResponseAddFriend : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_ADD_FRIEND;

    int32_t m_iDstUin = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin);
        }
    }
};

struct CRequestDeleteFriend {
    static constexpr auto kId = NetMessageID::MSG_DELETE_FRIEND;

    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

// Laid out like the replies to applying and accepting; only kId tells them apart.
struct CResponseDeleteFriend : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_DELETE_FRIEND;

    int32_t m_iDstUin = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin);
        }
    }
};

struct CRequestGiveFriendGift {
    static constexpr auto kId = NetMessageID::MSG_GIVE_FRIEND_GIFT;

    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

// Confirms by id only. The gift flags travel in CFriendInfo, not here.
struct CResponseGiveFriendGift : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GIVE_FRIEND_GIFT;

    int32_t m_iDstUin = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDstUin);
        }
    }
};

struct CRequestGetFriendGift {
    static constexpr auto kId = NetMessageID::MSG_GET_FRIEND_GIFT;

    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

struct CResponseGetFriendGift : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_FRIEND_GIFT;

    int32_t m_iDstUin = 0;
    std::vector<CMoneyInfo> m_astMoney{};
    std::vector<CPropInfo> m_astProp{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            // What the gift held comes as two counted lists, and either may be empty.
            wire(m_iDstUin, m_astMoney, m_astProp);
        }
    }
};

// A push has no result code or reason, so m_iUin is its first field and there is no Opening() to
// check.
struct CNotifyFriendInfo {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_FRIEND_INFO;

    int32_t m_iUin = 0;
    std::vector<CFriendInfo> m_astFriend{};  // added or changed

    void Fields(auto& wire) { wire(m_iUin, m_astFriend); }
};

// Removal needs its own message, because CNotifyFriendInfo lists only entries added or changed and
// a friend absent from it has not been deleted.
struct CNotifyDeleteFriend {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_DELETE_FRIEND;

    int32_t m_iUin = 0;
    int32_t m_iDstUin = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iDstUin); }
};

struct CNotifyFriendApply {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_FRIEND_APPLY;

    int32_t m_iUin = 0;
    CFriendApply m_stApply{};

    // A single record, so its fields follow m_iUin directly with no count between them.
    void Fields(auto& wire) { wire(m_iUin, m_stApply); }
};

struct CRequestGetRecommendFriend {
    static constexpr auto kId = NetMessageID::MSG_GET_RECOMMEND_FRIEND;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

struct CResponseGetRecommendFriend : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_RECOMMEND_FRIEND;

    // Reuses the applicant's record, so m_iApplyTime travels for a recommended player too and must
    // stay in the layout.
    std::vector<CFriendApply> m_astRecommendFriend{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_astRecommendFriend);
        }
    }
};

}  // namespace lodestep
