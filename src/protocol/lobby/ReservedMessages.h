// Messages that have a layout but no id yet: minting, upgrades, lobby goods, the newcomer's reward.
#pragma once

#include <vector>
#include "protocol/Records.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

// Like every struct in this header, it has no kId. Code that picks a message by its kId member
// cannot compile with it until one is added.
struct CRequestMakeCoinOrSaftGold {
    int32_t m_iUin = 0;
    int32_t m_iCoinNum = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iCoinNum); }
};

// Keeps its own result code and reason instead of deriving from LobbyReply. The result goes first,
// and the three numbers follow only if wire.Result returns true.
struct CResponseMakeCoin {
    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iCoinNum = 0;
    int32_t m_iCoinCDTime = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_iResultID, m_szReasonMessage)) {
            wire(m_iUin, m_iCoinNum, m_iCoinCDTime);
        }
    }
};

struct CResponseGetMakeCoinCD {
    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iRemainMakeCoinCDTime = 0;
    // Sent after the remaining time. Both are int32_t, so a swap would go unnoticed by the
    // compiler.
    int32_t m_iTotalMakeCoinCDTime = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_iResultID, m_szReasonMessage)) {
            wire(m_iUin, m_iRemainMakeCoinCDTime, m_iTotalMakeCoinCDTime);
        }
    }
};

struct CResponseStoreGold {
    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iCoinNum = 0;

    void Fields(auto& wire) {
        if (wire.Result(m_iResultID, m_szReasonMessage)) {
            wire(m_iUin, m_iCoinNum);
        }
    }
};

struct CResponseShopUpgrade {
    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iUpgradeID = 0;
    int32_t m_iShopUpgradeMask = 0;

    void Fields(auto& wire) {
        // Here the numbers travel whatever the result is, and the reason comes last. That differs
        // from the wire.Result form above, so the two must not be exchanged.
        wire(m_iResultID, m_iUin, m_iUpgradeID, m_iShopUpgradeMask);
        // When reading, this tests the code that the line before has just filled in, so the code
        // must come first. With 0 the message ends after the mask; with 5 a reason follows.
        if (m_iResultID != 0) {
            wire(m_szReasonMessage);
        }
    }
};

struct CResponseTalentUpgrade {
    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iUpgradeID = 0;
    int32_t m_iLevel = 0;

    void Fields(auto& wire) {
        // Same scheme as CResponseShopUpgrade: the level is on the wire even with a failure code.
        wire(m_iResultID, m_iUin, m_iUpgradeID, m_iLevel);
        if (m_iResultID != 0) {
            wire(m_szReasonMessage);
        }
    }
};

struct CResponseBuyLobbyGoods {
    int16_t m_iResultID = 0;
    std::string m_szReasonMessage{};
    int32_t m_iUin = 0;
    int32_t m_iSlotID = 0;

    void Fields(auto& wire) {
        // The slot is sent before the code is tested, so a failed purchase also tells which slot
        // it was about.
        wire(m_iResultID, m_iUin, m_iSlotID);
        if (m_iResultID != 0) {
            wire(m_szReasonMessage);
        }
    }
};

struct CRequestLobbyItem {
    int32_t m_iUin = 0;
    int32_t m_iItemID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iItemID); }
};

// An element of the goods list in CNotifyPreparedItem, not a message of its own.
struct CLobbyGoods {
    int32_t m_iSlotID = 0;
    int32_t m_iGoodsID = 0;
    int32_t m_iPrice = 0;

    void Fields(auto& wire) { wire(m_iSlotID, m_iGoodsID, m_iPrice); }
};

struct CNotifyPreparedItem {
    int32_t m_iUin = 0;
    std::vector<CLobbyGoods> m_listLobbyGoods{};
    std::vector<int32_t> m_listPotion{};
    std::vector<int32_t> m_listRelic{};

    // Potions and relics are both plain int32_t lists, told apart only by their place.
    void Fields(auto& wire) { wire(m_iUin, m_listLobbyGoods, m_listPotion, m_listRelic); }
};

struct CNotifyChallengeData {
    int32_t m_iUin = 0;
    int32_t m_iMaxChapterNum = 0;
    int32_t m_iRemainedChallengeCount = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iMaxChapterNum, m_iRemainedChallengeCount); }
};

// Derives from LobbyReply, unlike the other replies here, so count and money are present only if
// Opening returns true.
struct CResponseNewPlayerReward : LobbyReply {
    int32_t m_iNewPlayerRewardCount = 0;
    std::vector<CMoneyInfo> m_astMoney{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iNewPlayerRewardCount, m_astMoney);
        }
    }
};

}  // namespace lodestep
