/*
 * Compares an account as it was before an edit with the player's present one, and queues a message
 * for each kind of difference. Realm::Commit calls in here once the edits are saved, passing the
 * copy that Player::Edit kept, and then sends what was queued. The present state is read through
 * Player::Data, so the account must already hold its final values.
 */
#include "devserver/realm/AccountNews.h"

#include "devserver/accounts/Attributes.h"
#include "protocol/lobby/PlayerMessages.h"

namespace lodestep::devserver {
namespace {

// The new totals as wire records; what has gone is listed with 0.
template <typename Record, typename Key>
std::vector<Record> ChangedTotals(const std::map<Key, int>& before, std::map<Key, int> now) {
    // `now` is a copy, so it can be cut down to the differences. Looking up a key that has gone
    // inserts it with 0, which keeps it in the list: {1: 5, 2: 3} against {1: 5, 3: 4} gives the
    // records (2, 0) and (3, 4).
    for (const auto& [key, total] : before) {
        if (now[key] == total) {
            now.erase(key);
        }
    }
    std::vector<Record> records;
    records.reserve(now.size());
    for (const auto& [key, total] : now) {
        records.push_back({static_cast<int>(key), total});
    }
    return records;
}

void SendTotals(Player& player, const Account& before) {
    const Account& now = player.Data();
    const CNotifyGameItemData news{now.m_Uin,
                                   ChangedTotals<CMoneyInfo>(before.m_Money, now.m_Money),
                                   ChangedTotals<CPropInfo>(before.m_Props, now.m_Props)};
    if (!news.m_listUpdateMoney.empty() || !news.m_listUpdateProp.empty()) {
        player.Send(news);
    }
}

void SendLevels(Player& player, const Account& before) {
    const Account& now = player.Data();
    // The client unlocks things on particular steps, so no level is skipped.
    for (int level = before.m_Level + 1; level < now.m_Level; ++level) {
        player.Send(CNotifyPlayerLevel{now.m_Uin, level, 0});
    }
    // Going from level 3 to 6 sends 4 and 5 with no experience above, then 6 with the real value
    // here. A change of experience alone, or a drop in level, sends just this one.
    if (now.m_Level != before.m_Level || now.m_Exp != before.m_Exp) {
        player.Send(CNotifyPlayerLevel{now.m_Uin, now.m_Level, now.m_Exp});
    }
}

}  // namespace

void SendAccountNews(Player& player, const Account& before, const Tables& tables) {
    const Account& now = player.Data();
    SendTotals(player, before);
    SendLevels(player, before);
    if (now.m_Elite != before.m_Elite || now.m_Chieftain != before.m_Chieftain) {
        player.Send(CNotifyMapData{now.m_Uin, now.m_Elite.m_Cleared, now.m_Elite.m_UsedToday,
                                   now.m_Chieftain.m_Cleared, now.m_Chieftain.m_UsedToday});
    }
    // Attributes are derived from the account and the tables, so the results are compared and no
    // edit needs to say whether it affects them.
    if (AttributesOf(now, tables) != AttributesOf(before, tables)) {
        SendAttributes(player, tables);
    }
}

// Sends without comparing, so it also serves a caller whose player has no changed attributes.
void SendAttributes(Player& player, const Tables& tables) {
    const Attributes attributes = AttributesOf(player.Data(), tables);
    CNotifyAttrInfo news{player.Uin()};
    attributes.Fill(news, attributes.m_MaxHp);
    player.Send(news);
}

}  // namespace lodestep::devserver
