// The account snapshot, the pushes that keep it current, role creation, the tutorial and the
// console.
#pragma once

#include <vector>
#include "engine/base/Math.h"
#include "protocol/NetMessageID.h"
#include "protocol/Records.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

// The result of a snapshot request for an account that has no role yet.
inline constexpr int16_t kResultNoRole = 46;

// The full state of an account in one reply. It writes out the opening that LobbyReply gives other
// replies, with the same bytes on the wire.
struct CResponseGetGameData {
    static constexpr auto kId = NetMessageID::MSG_GET_GAME_DATA;

    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iTemplateID = 0;
    std::string m_szPlayerName{};
    int32_t m_iLevel = 0;
    int32_t m_iExp = 0;
    int32_t m_iGuideProcess = 0;
    int32_t m_iEliteMapIndex = 0;
    int32_t m_iEliteUsedCount = 0;
    int32_t m_iChieftainMapIndex = 0;
    int32_t m_iChieftainUsedCount = 0;
    // The position is the type, so a type with nothing in it still needs its entry if others
    // follow. The length is whatever count the packet gave, so compare an index with the size
    // first.
    std::vector<int32_t> m_listMoney{};  // indexed by MoneyType
    std::vector<CEquipInfo> m_listEquip{};
    std::vector<CPropInfo> m_listProp{};
    std::vector<CMapStarInfo> m_listMapStar{};
    std::vector<CRelicInfo> m_listRelic{};

    void Fields(auto& wire) {
        // With kResultNoRole only the reason follows, so m_iUin and everything after it keep their
        // defaults. Look at the result before using them.
        if (wire.Result(m_iResultID, m_szReasonMessage)) {
            wire(m_iUin, m_iTemplateID, m_szPlayerName, m_iLevel, m_iExp, m_iGuideProcess,
                 m_iEliteMapIndex, m_iEliteUsedCount, m_iChieftainMapIndex, m_iChieftainUsedCount,
                 m_listMoney, m_listEquip, m_listProp, m_listMapStar, m_listRelic);
        }
    }
};

// The amounts are the new totals, not changes.
struct CNotifyGameItemData {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_GAME_DATA;

    int32_t m_iUin = 0;
    // Each entry is a record of its own, not a position as in the snapshot's m_listMoney, so the
    // two lists cannot be copied onto each other.
    std::vector<CMoneyInfo> m_listUpdateMoney{};
    std::vector<CPropInfo> m_listUpdateProp{};

    // As totals replace the old amounts, applying the same push twice changes nothing further.
    void Fields(auto& wire) { wire(m_iUin, m_listUpdateMoney, m_listUpdateProp); }
};

// Eight int32 fields and no text or list, so the body is always 32 bytes.
struct CNotifyAttrInfo {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_ATTR_INFO;

    int32_t m_iUin = 0;
    int32_t m_iCurHP = 0;
    int32_t m_iMaxHP = 0;
    int32_t m_iComAtk = 0;
    int32_t m_iThrowAtk = 0;
    int32_t m_iBombAtk = 0;
    int32_t m_iCrit = 0;
    int32_t m_iCritHurt = 0;

    void Fields(auto& wire) {
        wire(m_iUin, m_iCurHP, m_iMaxHP, m_iComAtk, m_iThrowAtk, m_iBombAtk, m_iCrit, m_iCritHurt);
    }
};

// Level and experience come together, so a receiver can set both at once and never pair a new
// level with old experience.
struct CNotifyPlayerLevel {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_PLAYER_LEVEL;

    int32_t m_iUin = 0;
    int32_t m_iLevel = 0;
    int32_t m_iExp = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iLevel, m_iExp); }
};

// The same four map fields as in the snapshot, in the same order, so they can be refreshed without
// a full reply.
struct CNotifyMapData {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_MAP_DATA;

    int32_t m_iUin = 0;
    int32_t m_iEliteMapIndex = 0;
    int32_t m_iEliteUsedCount = 0;
    int32_t m_iChieftainMapIndex = 0;
    int32_t m_iChieftainUsedCount = 0;

    void Fields(auto& wire) {
        wire(m_iUin, m_iEliteMapIndex, m_iEliteUsedCount, m_iChieftainMapIndex,
             m_iChieftainUsedCount);
    }
};

// The step for an account whose snapshot came back with kResultNoRole.
struct CRequestCreateRole {
    static constexpr auto kId = NetMessageID::MSG_CREATE_ROLE;

    int32_t m_iUin = 0;
    int32_t m_iTemplateID = 0;
    std::string m_szRoleName{};

    void Fields(auto& wire) { wire(m_iUin, m_iTemplateID, m_szRoleName); }
};

struct CResponseCreateRole : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_CREATE_ROLE;

    int32_t m_iTemplateID = 0;
    std::string m_szRoleName{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            // The reply repeats the template and name, so the role can be set up from it alone.
            // After a refusal both stay at their defaults.
            wire(m_iTemplateID, m_szRoleName);
        }
    }
};

struct CRequestGuideProcess {
    static constexpr auto kId = NetMessageID::MSG_SAVE_GUIDE_PROCESS;

    int32_t m_iUin = 0;
    int32_t m_iGuideProcess = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iGuideProcess); }
};

struct CResponseGuideProcess : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_SAVE_GUIDE_PROCESS;

    // Repeats the progress on success; after any other result it stays 0, which is not a progress
    // value to store.
    int32_t m_iGuideProcess = 0;

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iGuideProcess);
        }
    }
};

// The report on one tutorial room. It has no reply.
struct CRequestClientGuideLog {
    static constexpr auto kId = NetMessageID::MSG_CLIENT_GUIDE_LOG;

    // No m_iUin comes first here, unlike in the other lobby requests, so the body does not name
    // its player.
    int32_t m_iTerrainID = 0;
    int32_t m_iUsedTime = 0;  // whole seconds
    int32_t m_iInteractCount = 0;
    int32_t m_iCostHP = 0;
    int32_t m_iReviveCount = 0;

    void Fields(auto& wire) {
        wire(m_iTerrainID, m_iUsedTime, m_iInteractCount, m_iCostHP, m_iReviveCount);
    }
};

// A console command. It has no reply.
struct CRequestGMCommand {
    static constexpr auto kId = NetMessageID::MSG_GM_COMMAND;

    // Travels as three int16 thousandths, 6 bytes in all: 1.5 goes as 1500. A coordinate beyond
    // 32.767 wraps, so 40.0 is read back as about -25.536.
    Vector3 m_vPos{};
    std::string m_strGM{};

    void Fields(auto& wire) { wire(m_vPos, m_strGM); }
};

}  // namespace lodestep
