// The small records of an account that travel inside many lobby and scene messages.
#pragma once

#include <cstdint>

namespace lodestep {

enum class MoneyType { None, Gold, Diamonds, Bomb, Key, Ticket, Exp, MaxID };

enum class EquipType { None, CommonAttack, Boomerang, MaxHp, BombAttack, Crit, MaxID };

enum class AttrDefineType {
    CurrentHp = 0,
    LostHp = 1,
    MaxHp = 2,
    ComAtk = 3,
    ComDef = 4,
    EleDef = 5,
    Crit = 6,
    CritHurt = 7,
    MoveSpeedRatio = 8,
    ThrowAtk = 10,
    BombAtk = 11,
    MaxAttrNum = 12,
};

struct CPropInfo {
    int32_t m_iPropID = 0;
    int32_t m_iPropCount = 0;

    void Fields(auto& wire) { wire(m_iPropID, m_iPropCount); }
    bool operator==(const CPropInfo&) const = default;
};

struct CMoneyInfo {
    int32_t m_iMoneyID = 0;  // a MoneyType
    int32_t m_iMoneyNum = 0;

    void Fields(auto& wire) { wire(m_iMoneyID, m_iMoneyNum); }
    bool operator==(const CMoneyInfo&) const = default;
};

struct CEquipInfo {
    int32_t m_iEquipID = 0;  // an EquipType
    int32_t m_iEquipLv = 0;
    int32_t m_iGemID1 = 0;  // prop id of the gem in the socket
    int32_t m_iGemID2 = 0;

    void Fields(auto& wire) { wire(m_iEquipID, m_iEquipLv, m_iGemID1, m_iGemID2); }
    bool operator==(const CEquipInfo&) const = default;
};

// The stars of one chapter: bit i of a mask stands for map i, counted from 1.
struct CMapStarInfo {
    int32_t m_iChapterID = 0;
    int32_t m_iStarMask1 = 0;  // without gaps, so it also tells how many maps are cleared
    int32_t m_iStarMask2 = 0;
    int32_t m_iStarMask3 = 0;
    int32_t m_iRewardMask = 0;  // bits 1 to 3: the reward boxes taken

    void Fields(auto& wire) {
        wire(m_iChapterID, m_iStarMask1, m_iStarMask2, m_iStarMask3, m_iRewardMask);
    }
    bool operator==(const CMapStarInfo&) const = default;
};

struct CRelicInfo {
    int32_t m_iUniqueKey = 0;  // names this one owned relic in requests
    int32_t m_iRelicID = 0;
    int32_t m_iRelicLv = 0;
    int32_t m_iRelicExp = 0;
    int32_t m_iSlotID = 0;  // 0 or less: not worn

    void Fields(auto& wire) { wire(m_iUniqueKey, m_iRelicID, m_iRelicLv, m_iRelicExp, m_iSlotID); }
    bool operator==(const CRelicInfo&) const = default;
};

}  // namespace lodestep
