// The client's copy of the player's account, reached through `GamePlayer::Instance()`. It is filled
// from the snapshot and kept current by replies and pushes; it never talks to the network itself.
//
// The lists that it hands out are live. Their records move as they change, so keep ids or copies.
#pragma once

#include "engine/base/Handle.h"
#include "net/account/FriendBook.h"
#include "net/account/MapStars.h"
#include "net/account/PropInventory.h"
#include "net/account/RelicCollection.h"

#include <string>

namespace lodestep {

class Joystick;
struct CNotifyGameItemData;
struct CResponseGetGameData;

// Values of `GuideProcess`: which stretch of the tutorial comes next.
inline constexpr int kGuideNotStarted = 0;
inline constexpr int kGuideFirstTownStretch = 1;
inline constexpr int kGuideSecondTownStretch = 2;
inline constexpr int kGuideFinished = 3;

class GameChar : public PropInventory, public RelicCollection, public MapStars, public FriendBook {
public:
    // May be called again: a reconnect in the town brings a new snapshot.
    void Init(const CResponseGetGameData& gameData);
    void UpdateGameItemData(const CNotifyGameItemData& gameData);

    // Identity and progress.
    int Uid() const { return m_iUid; }
    int TemplateId() const { return m_iTemplateID; }
    const std::string& StrName() const { return m_strName; }
    void SetStrName(std::string name) { m_strName = std::move(name); }
    int PlayerLv() const { return m_iLv; }
    int PlayerExp() const { return m_iExp; }
    void UpdateLvAndExp(int lv, int exp);
    int GuideProcess() const { return m_iGuideProcess; }
    void SetGuideProcess(int progress) { m_iGuideProcess = progress; }
    int NewPlayerRewardCount() const { return m_iNewPlayerRewardCount; }
    void SetNewPlayerRewardCount(int count) { m_iNewPlayerRewardCount = count; }
    // Bit n: shop upgrade n is bought.
    int ShopUpgradeMask() const { return m_iShopUpgradeMask; }
    void SetShopUpgradeMask(int mask) { m_iShopUpgradeMask = mask; }

    int EliteMapIndex() const { return m_iEliteMapIndex; }
    int EliteUsedCount() const { return m_iEliteUsedCount; }
    int ChieftainMapIndex() const { return m_iChieftainMapIndex; }
    int ChieftainUsedCount() const { return m_iChieftainUsedCount; }
    void NotifyMapData(int eliteMapIndex, int eliteUsedCount, int chieftainMapIndex,
                       int chieftainUsedCount);

    // Combat attributes.
    int MaxHp() const { return m_iMaxHp; }
    int CurrentHp() const { return m_iCurrentHp; }
    void SetCurrentHp(int hp) { m_iCurrentHp = hp; }
    int ComAtk() const { return m_iComAtk; }
    int ThrowAtk() const { return m_iThrowAtk; }
    int BombAtk() const { return m_iBombAtk; }
    int Crit() const { return m_iCrit; }
    int CritHurt() const { return m_iCritHurt; }

    // Takes the lobby's push or the dungeon's reply.
    void UpdateAttrDefine(const auto& attrInfo) {
        m_iCurrentHp = attrInfo.m_iCurHP;
        m_iMaxHp = attrInfo.m_iMaxHP;
        m_iComAtk = attrInfo.m_iComAtk;
        m_iThrowAtk = attrInfo.m_iThrowAtk;
        m_iBombAtk = attrInfo.m_iBombAtk;
        m_iCrit = attrInfo.m_iCrit;
        m_iCritHurt = attrInfo.m_iCritHurt;
    }

    // Money. A type that is not held as money, such as experience, reads as 0 and cannot be set.
    int Money(MoneyType type) const;
    void SetMoney(MoneyType type, int amount);
    int Gold() const { return Money(MoneyType::Gold); }
    int Diamonds() const { return Money(MoneyType::Diamonds); }
    int Bomb() const { return Money(MoneyType::Bomb); }
    int Key() const { return Money(MoneyType::Key); }
    int Ticket() const { return Money(MoneyType::Ticket); }

    // Equipment: always one record for each type, in the order of the types.
    const std::vector<CEquipInfo>& ListEquipInfo() const { return m_listEquip; }
    int EquipLv(EquipType type) const;
    int CommAttLv() const { return EquipLv(EquipType::CommonAttack); }
    int BoomrangLv() const { return EquipLv(EquipType::Boomerang); }
    int MaxHpLv() const { return EquipLv(EquipType::MaxHp); }
    int BombAttLv() const { return EquipLv(EquipType::BombAttack); }
    int CritLv() const { return EquipLv(EquipType::Crit); }
    void UpdateTalentLv(int id, int lv);
    void UpdateEquipSlotInfo(int equipId, int slotId, int gemId);

    // The template ids of what is carried in the current run.
    const std::vector<int>& ListRelic() const { return m_listRelic; }
    const std::vector<int>& ListPotion() const { return m_listPotion; }
    const std::vector<int>& ListCurse() const { return m_listCurse; }
    void UpdateRelic(std::vector<int> ids) { m_listRelic = std::move(ids); }
    void UpdatePotion(std::vector<int> ids) { m_listPotion = std::move(ids); }
    void UpdateCurse(std::vector<int> ids) { m_listCurse = std::move(ids); }

    Handle<Joystick> PlayerJoystick() const { return m_playerJoystick; }
    void SetPlayerJoystick(Handle<Joystick> joystick) { m_playerJoystick = joystick; }

private:
    void InitEquipment(std::span<const CEquipInfo> equipment);

    int m_iUid = 0;
    int m_iTemplateID = 0;
    std::string m_strName;
    int m_iLv = 0;
    int m_iExp = 0;
    int m_iGuideProcess = kGuideNotStarted;
    int m_iNewPlayerRewardCount = 0;
    int m_iShopUpgradeMask = 0;

    int m_iEliteMapIndex = 0;
    int m_iEliteUsedCount = 0;
    int m_iChieftainMapIndex = 0;
    int m_iChieftainUsedCount = 0;

    int m_iMaxHp = 0;
    int m_iCurrentHp = 0;
    int m_iComAtk = 0;
    int m_iThrowAtk = 0;
    int m_iBombAtk = 0;
    int m_iCrit = 0;
    int m_iCritHurt = 0;

    std::map<MoneyType, int> m_dicMoney;
    std::vector<CEquipInfo> m_listEquip = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}};

    std::vector<int> m_listRelic;
    std::vector<int> m_listPotion;
    std::vector<int> m_listCurse;
    Handle<Joystick> m_playerJoystick;
};

}  // namespace lodestep
