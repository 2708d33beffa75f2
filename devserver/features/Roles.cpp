/*
 * Creates a player's role, reports the account to the client and starts each player's new day.
 * Create fills an account that has no role yet, and Snapshot and the tick listener work only for
 * one that has. Both of these go through BeginDayIfDue, which clears the daily counters and tells
 * the other features by an event. The handlers are registered in the constructor and change an
 * account through Player::Edit.
 */
#include "devserver/features/Roles.h"

#include "content/tables/Tables.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/text/FilterWordDesc.h"
#include "devserver/accounts/Attributes.h"
#include "devserver/realm/AccountNews.h"
#include "devserver/realm/Names.h"
#include "engine/base/Log.h"
#include "engine/platform/WallClock.h"

namespace lodestep::devserver {
namespace {

constexpr size_t kLongestRoleName = 12;
constexpr int kGuideFinished = 3;
constexpr int kSecondsPerDay = 24 * 60 * 60;

void GiveStartingKit(Account& account) {
    account.m_Money = {{MoneyType::Gold, 200},
                       {MoneyType::Diamonds, 50},
                       {MoneyType::Bomb, 3},
                       {MoneyType::Key, 1}};
    // One piece of each type at level 1, from type 1 up to but not including MaxID.
    for (int type = 1; type < static_cast<int>(EquipType::MaxID); ++type) {
        account.m_Equipment.push_back({.m_iEquipID = type, .m_iEquipLv = 1});
    }
}

}  // namespace

Roles::Roles(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Roles::Create);
    realm.On(this, &Roles::Snapshot, NetMessageID::MSG_GET_GAME_DATA);
    realm.On(this, &Roles::GetAttributes);
    realm.On(this, &Roles::SaveGuide);
    realm.On(this, &Roles::LogGuide);
    // Catches a day that changes while a player stays online; without it the counters would wait
    // for the next snapshot.
    realm.Events().m_Tick.Listen([this](float) {
        for (Player& player : m_Realm.Players()) {
            if (player.IsOnline() && player.Data().HasRole()) {
                BeginDayIfDue(player);
            }
        }
    });
}

CResponseCreateRole Roles::Create(Player& player, const CRequestCreateRole& request) {
    const Tables& tables = m_Realm.GetTables();
    const std::string& name = request.m_szRoleName;
    // All checks come before Edit, so a refused request leaves the account as it was.
    Require(!player.Data().HasRole(), "角色已经存在");
    Require(tables.CharacterContainer().GetCharacterDescByID(request.m_iTemplateID),
            "没有这个角色");
    Require(IsFitName(name, kLongestRoleName) && !tables.FilterWordContainer().IsMatch(name),
            "这个名字不能使用");
    // Names are compared exactly, against the role name of each player the realm lists.
    for (const Player& other : m_Realm.Players()) {
        Require(other.Data().m_RoleName != name, "这个名字已被使用");
    }

    Account& account = player.Edit();
    account.m_TemplateId = request.m_iTemplateID;
    account.m_RoleName = name;
    GiveStartingKit(account);
    // Raised once the template, name and starting kit are in place, so that listeners find a
    // complete role.
    m_Realm.Events().m_RoleCreated.Raise(player);
    return {{}, account.m_TemplateId, name};
}

CResponseGetGameData Roles::Snapshot(Player& player, const CommonProto&) {
    if (!player.Data().HasRole()) {
        // Carries its own result code, which sets a missing role apart from other refusals.
        throw Refusal("还没有角色", kResultNoRole);
    }
    // Comes first so that the daily counts in the reply are today's. The event below is also
    // raised before the reply is built, so changes that listeners make to the account are part of
    // it.
    BeginDayIfDue(player);
    SendAttributes(player, m_Realm.GetTables());
    m_Realm.Events().m_SnapshotSent.Raise(player);

    const Account& account = player.Data();
    CResponseGetGameData snapshot{.m_iUin = account.m_Uin,
                                  .m_iTemplateID = account.m_TemplateId,
                                  .m_szPlayerName = account.m_RoleName,
                                  .m_iLevel = account.m_Level,
                                  .m_iExp = account.m_Exp,
                                  .m_iGuideProcess = account.m_GuideProcess,
                                  .m_iEliteMapIndex = account.m_Elite.m_Cleared,
                                  .m_iEliteUsedCount = account.m_Elite.m_UsedToday,
                                  .m_iChieftainMapIndex = account.m_Chieftain.m_Cleared,
                                  .m_iChieftainUsedCount = account.m_Chieftain.m_UsedToday,
                                  .m_listEquip = account.m_Equipment,
                                  .m_listMapStar = account.m_Stars,
                                  .m_listRelic = account.m_Relics};
    // The client gets plain amounts without their types: the position in the list is the
    // MoneyType, so each type needs an entry.
    for (int type = 0; type < static_cast<int>(MoneyType::MaxID); ++type) {
        snapshot.m_listMoney.push_back(account.Money(static_cast<MoneyType>(type)));
    }
    for (const auto& [id, count] : account.m_Props) {
        snapshot.m_listProp.push_back({id, count});
    }
    return snapshot;
}

CResponseGetAttrInfo Roles::GetAttributes(Player& player, const CRequestGetAttrInfo&) {
    const Attributes attributes = AttributesOf(player.Data(), m_Realm.GetTables());
    CResponseGetAttrInfo reply{.m_iUin = player.Uin()};
    int hp = attributes.m_MaxHp;
    // Starts at full health; listeners receive the variable by reference and can put in the
    // current figure.
    m_Realm.Events().m_CurrentHp.Raise(player, hp);
    attributes.Fill(reply, hp);
    return reply;
}

CResponseGuideProcess Roles::SaveGuide(Player& player, const CRequestGuideProcess& request) {
    int& progress = player.Edit().m_GuideProcess;
    // Progress never goes back and ends at 3: from a saved 2, a request for 1 stays at 2 and one
    // for 9 gives 3.
    progress = Clamp(request.m_iGuideProcess, progress, kGuideFinished);
    return {{}, progress};
}

void Roles::LogGuide(Player& player, const CRequestClientGuideLog& report) {
    Log::Info("Player {} spent {} s in tutorial room {}", player.Uin(), report.m_iUsedTime,
              report.m_iTerrainID);
}

void Roles::BeginDayIfDue(Player& player) {
    // Whole local days, so the number changes at local midnight: second 86,399 is still day 0,
    // second 86,400 is day 1.
    const int today = static_cast<int>(WallClock::LocalSeconds() / kSecondsPerDay);
    // A clock that is set back does not start a day again.
    if (today > player.Data().m_LastDay) {
        Account& account = player.Edit();
        account.m_LastDay = today;
        account.m_Elite.m_UsedToday = 0;
        account.m_Chieftain.m_UsedToday = 0;
        // Raised after the day is stored and the counters are cleared, so a listener that leads
        // back here does not begin the same day twice.
        m_Realm.Events().m_NewDay.Raise(player);
    }
}

}  // namespace lodestep::devserver
