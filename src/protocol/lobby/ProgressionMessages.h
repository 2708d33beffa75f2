// Relics, equipment and gems.
#pragma once

#include <vector>
#include "protocol/NetMessageID.h"
#include "protocol/Records.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

// The Fields template of a message is its whole wire layout, and the same code serves reading and
// writing. The order of the arguments is therefore the order on the wire. Three int32_t values in
// a row can be swapped without a compile error, and the other side would then take a key for a
// slot.
struct CRequestUpdateRelicSlot {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_RELIC_SLOT;

    int32_t m_iUin = 0;
    int32_t m_iUniqueKey = 0;
    int32_t m_iSlotID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iUniqueKey, m_iSlotID); }
};

// Shares its kId with the request, so the id alone does not tell the two apart; the direction of
// travel does.
struct CResponseUpdateRelicSlot : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_RELIC_SLOT;

    std::vector<CRelicInfo> m_astRelic{};  // every relic whose slot changed

    void Fields(auto& wire) {
        // The list is on the wire only if Opening returns true. Otherwise it is left untouched, so
        // a freshly made reply keeps an empty list.
        if (Opening(wire)) {
            wire(m_astRelic);
        }
    }
};

struct CRequestUpgradeRelic {
    static constexpr auto kId = NetMessageID::MSG_UPGRADE_RELIC;

    int32_t m_iUin = 0;
    int32_t m_iUniqueKey = 0;
    // Stands last on the wire, after the two fixed fields. An empty list is still a valid layout.
    std::vector<CPropInfo> m_astProp{};  // the materials fed to it

    void Fields(auto& wire) { wire(m_iUin, m_iUniqueKey, m_astProp); }
};

// Level, experience and the change in experience travel side by side. Nothing here derives one
// from another, so the sender has to keep them consistent.
struct CResponseUpgradeRelic : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_UPGRADE_RELIC;

    int32_t m_iUniqueKey = 0;
    int32_t m_iRelicLv = 0;
    int32_t m_iRelicExp = 0;
    int32_t m_iDeltaExp = 0;
    std::vector<CPropInfo> m_astProp{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iUniqueKey, m_iRelicLv, m_iRelicExp, m_iDeltaExp, m_astProp);
        }
    }
};

struct CRequestDrawRelic {
    static constexpr auto kId = NetMessageID::MSG_DRAW_RELIC;

    int32_t m_iUin = 0;
    // The default 0 names neither pool, so a sender has to set this field.
    int32_t m_iDrawType = 0;  // pool: 1 common, 2 special
    int32_t m_iDrawCount = 0;
    // The default 0 already has a meaning: a request whose kind is never set asks for a free draw.
    int32_t m_iDrawKind = 0;  // 0 free, 1 paid with the pool's item, 2 paid with money

    void Fields(auto& wire) { wire(m_iUin, m_iDrawType, m_iDrawCount, m_iDrawKind); }
};

struct CResponseDrawRelic : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_DRAW_RELIC;

    int32_t m_iDrawType = 0;
    std::vector<CRelicInfo> m_astRelic{};
    std::vector<CPropInfo> m_astProp{};
    std::vector<CPropInfo> m_astAward{};  // what the award dialog shows

    void Fields(auto& wire) {
        if (Opening(wire)) {
            // m_astProp and m_astAward have the same element type, so only their position tells
            // them apart. Swapping them compiles, and the award dialog would show the wrong list.
            wire(m_iDrawType, m_astRelic, m_astProp, m_astAward);
        }
    }
};

struct CRequestDecomposeRelic {
    static constexpr auto kId = NetMessageID::MSG_DECOMPOSE_RELIC;

    int32_t m_iUin = 0;
    // Keys of single relics, several in one request. No range or duplicate check is made here.
    std::vector<int32_t> m_aiUniqueKey{};

    void Fields(auto& wire) { wire(m_iUin, m_aiUniqueKey); }
};

// Brings its own key list, so a handler can work from the reply without remembering the request.
struct CResponseDecomposeRelic : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_DECOMPOSE_RELIC;

    std::vector<int32_t> m_aiUniqueKey{};
    std::vector<CPropInfo> m_astProp{};  // the fragments gained

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_aiUniqueKey, m_astProp);
        }
    }
};

// Names the wanted relic by m_iRelicID, not by the m_iUniqueKey that the slot and upgrade requests
// use. The reply then brings a complete CRelicInfo.
struct CRequestExchangeRelic {
    static constexpr auto kId = NetMessageID::MSG_EXCHANGE_RELIC;

    int32_t m_iUin = 0;
    int32_t m_iRelicID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iRelicID); }
};

struct CResponseExchangeRelic : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_EXCHANGE_RELIC;

    CRelicInfo m_stRelic{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_stRelic);
        }
    }
};

struct CRequestGetRelicFreeData {
    static constexpr auto kId = NetMessageID::MSG_GET_RELIC_FREE_DATA;

    int32_t m_iUin = 0;

    void Fields(auto& wire) { wire(m_iUin); }
};

// For each pool: the draws made, and the seconds until its next free one.
struct CResponseGetRelicFreeData : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_RELIC_FREE_DATA;

    int32_t m_iRelicDrawCount1 = 0;
    int32_t m_iRemainedFreeTime1 = 0;
    int32_t m_iRelicDrawCount2 = 0;
    int32_t m_iRemainedFreeTime2 = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            // Count and time alternate, pool by pool. The values 3, 0, 1, 600 mean three draws and
            // no wait for the pool with suffix 1, one draw and 600 seconds for the other.
            wire(m_iRelicDrawCount1, m_iRemainedFreeTime1, m_iRelicDrawCount2,
                 m_iRemainedFreeTime2);
        }
    }
};

// The same four numbers as in CResponseGetRelicFreeData, but with m_iUin in front and no result,
// so they are always present. A change to the pool data has to be made in both structs.
struct CNotifyRelicFreeData {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_RELIC_FREE_DATA;

    int32_t m_iUin = 0;
    int32_t m_iRelicDrawCount1 = 0;
    int32_t m_iRemainedFreeTime1 = 0;
    int32_t m_iRelicDrawCount2 = 0;
    int32_t m_iRemainedFreeTime2 = 0;

    void Fields(auto& wire) {
        wire(m_iUin, m_iRelicDrawCount1, m_iRemainedFreeTime1, m_iRelicDrawCount2,
             m_iRemainedFreeTime2);
    }
};

struct CRequestEquipUpgrade {
    static constexpr auto kId = NetMessageID::MSG_EQUIP_UPGRADE;

    int32_t m_iUin = 0;
    // Only the item is named, not a wanted level; the level comes back in m_iEquipLv.
    int32_t m_iEquipID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iEquipID); }
};

struct CResponseEquipUpgrade : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_EQUIP_UPGRADE;

    int32_t m_iEquipID = 0;
    int32_t m_iEquipLv = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iEquipID, m_iEquipLv);
        }
    }
};

struct CRequestGemInlay {
    static constexpr auto kId = NetMessageID::MSG_GEM_INLAY;

    int32_t m_iUin = 0;
    int32_t m_iEquipID = 0;
    int32_t m_iGemSlot = 0;
    int32_t m_iGemID = 0;

    // The slot goes before the gem, here and in the reply. Both are int32_t, so nothing but the
    // order keeps them apart.
    void Fields(auto& wire) { wire(m_iUin, m_iEquipID, m_iGemSlot, m_iGemID); }
};

struct CResponseGemInlay : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GEM_INLAY;

    int32_t m_iEquipID = 0;
    int32_t m_iGemSlot = 0;
    int32_t m_iGemID = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iEquipID, m_iGemSlot, m_iGemID);
        }
    }
};

struct CRequestGemCompose {
    static constexpr auto kId = NetMessageID::MSG_GEM_COMPOSE;

    int32_t m_iUin = 0;
    int32_t m_iComposeID = 0;  // prop id of the gem to make
    int32_t m_iComposeCount = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iComposeID, m_iComposeCount); }
};

// Names the gem and a count again, under other member names than the request's m_iComposeID and
// m_iComposeCount.
struct CResponseGemCompose : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GEM_COMPOSE;

    int32_t m_iGemID = 0;
    int32_t m_iGemCount = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iGemID, m_iGemCount);
        }
    }
};

}  // namespace lodestep
