/*
 * Fills the account from a full snapshot and then applies later updates to it. Props, stars and
 * relics go to the base classes' own initialisers, while identity, money and equipment are handled
 * here. Money and prop updates carry new totals, not differences, so applying one twice changes
 * nothing more. Equipment records are fixed slots, overwritten in place and matched by id.
 */
#include "net/account/GameChar.h"

#include "core/CommonDefine.h"
#include "net/account/RecordLists.h"
#include "protocol/lobby/PlayerMessages.h"

namespace lodestep {

void GameChar::Init(const CResponseGetGameData& gameData) {
    m_iUid = gameData.m_iUin;
    m_iTemplateID = gameData.m_iTemplateID;
    m_strName = gameData.m_szPlayerName;
    UpdateLvAndExp(gameData.m_iLevel, gameData.m_iExp);
    m_iGuideProcess = CommonDefine::TutorialEnabled ? gameData.m_iGuideProcess : kGuideFinished;
    NotifyMapData(gameData.m_iEliteMapIndex, gameData.m_iEliteUsedCount,
                  gameData.m_iChieftainMapIndex, gameData.m_iChieftainUsedCount);

    // Cleared first, so that a type beyond the end of a shorter list reads as 0 and not as its
    // former amount.
    m_dicMoney.clear();
    // The position in the list is the money type. SetMoney drops the positions that are not held
    // as money.
    for (size_t type = 0; type < gameData.m_listMoney.size(); ++type) {
        SetMoney(static_cast<MoneyType>(type), gameData.m_listMoney[type]);
    }
    InitEquipment(gameData.m_listEquip);
    InitProps(gameData.m_listProp);
    InitMapStars(gameData.m_listMapStar);
    InitRelics(gameData.m_listRelic);
    m_listCurse.clear();
}

void GameChar::InitEquipment(std::span<const CEquipInfo> equipment) {
    for (CEquipInfo& slot : m_listEquip) {
        // The loop runs over the held slots, not the sent records: an unknown id is ignored, and a
        // slot that was not sent keeps nothing but its id.
        const CEquipInfo* sent = FindRecord(equipment, &CEquipInfo::m_iEquipID, slot.m_iEquipID);
        slot = sent ? *sent : CEquipInfo{slot.m_iEquipID};
    }
}

void GameChar::UpdateGameItemData(const CNotifyGameItemData& gameData) {
    for (const CMoneyInfo& money : gameData.m_listUpdateMoney) {
        SetMoney(static_cast<MoneyType>(money.m_iMoneyID), money.m_iMoneyNum);
    }
    for (const CPropInfo& prop : gameData.m_listUpdateProp) {
        UpdateProp(prop);
    }
}

void GameChar::UpdateLvAndExp(int lv, int exp) {
    m_iLv = lv;
    m_iExp = exp;
}

void GameChar::NotifyMapData(int eliteMapIndex, int eliteUsedCount, int chieftainMapIndex,
                             int chieftainUsedCount) {
    m_iEliteMapIndex = eliteMapIndex;
    m_iEliteUsedCount = eliteUsedCount;
    m_iChieftainMapIndex = chieftainMapIndex;
    m_iChieftainUsedCount = chieftainUsedCount;
}

int GameChar::Money(MoneyType type) const {
    const auto found = m_dicMoney.find(type);
    return found == m_dicMoney.end() ? 0 : found->second;
}

void GameChar::SetMoney(MoneyType type, int amount) {
    // Relies on the order of the enum: a new type is held only if it lies between Gold and Ticket.
    if (type >= MoneyType::Gold && type <= MoneyType::Ticket) {
        m_dicMoney[type] = amount;
    }
}

int GameChar::EquipLv(EquipType type) const {
    const auto* equip = FindRecord(m_listEquip, &CEquipInfo::m_iEquipID, static_cast<int>(type));
    return equip ? equip->m_iEquipLv : 0;
}

void GameChar::UpdateTalentLv(int id, int lv) {
    if (CEquipInfo* equip = FindRecord(m_listEquip, &CEquipInfo::m_iEquipID, id)) {
        equip->m_iEquipLv = lv;
    }
}

void GameChar::UpdateEquipSlotInfo(int equipId, int slotId, int gemId) {
    if (CEquipInfo* equip = FindRecord(m_listEquip, &CEquipInfo::m_iEquipID, equipId)) {
        (slotId == 1 ? equip->m_iGemID1 : equip->m_iGemID2) = gemId;
    }
}

}  // namespace lodestep
