/*
 * Manages the relics an account owns: drawing them from two pools, wearing, upgrading, decomposing
 * and buying them. The constructor sorts the relic items by quality into m_ByQuality, from which
 * draws later pick. A draw is paid for first, then rolls a quality by weight and a relic within
 * it, and Give adds the result to the account. Relics are addressed by a unique key per account,
 * and slot 0 means not worn. A timer on the tick event tells online players when a free draw falls
 * due, with m_Announced remembering what they were told.
 */
#include "devserver/features/progression/Relics.h"

#include <algorithm>
#include <set>

#include "content/tables/Tables.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RelicDesc.h"
#include "content/tables/reading/PropCounts.h"
#include "content/tables/settings/GlobalDesc.h"
#include "devserver/accounts/Wallet.h"
#include "engine/base/Strings.h"
#include "engine/platform/WallClock.h"

namespace lodestep::devserver {
namespace {

// The pool numbers are the draw types of the requests, and the pool number less one is the index
// into a player's m_Announced flags.
constexpr int kCommonPool = 1;
constexpr int kSpecialPool = 2;
constexpr int kMostDrawsAtOnce = 10;

// Requests carry these numbers and PayForDraw casts them directly, so the values are part of the
// protocol.
enum class DrawKind { Free = 0, Prop = 1, Money = 2 };

// What each pool gives, by quality from 0 to 5, and the least quality of its first draw ever and
// of every tenth draw.
struct Pool {
    std::array<int, 6> m_Weights;
    int m_FirstDrawQuality;
    int m_TenthDrawQuality;
    int64_t m_FreeEvery;  // seconds
};

// The weights add up to 100, so they read as percentages while all the weighted qualities have
// relics. Quality 5 has weight 0 and does not come from this pool.
constexpr Pool kCommon{{40, 30, 20, 8, 2, 0}, 2, 3, 8 * 60 * 60};
// On a tenth draw qualities 4 and 5 remain, with weights 12 and 3 out of 15, so quality 5 rises
// from 3 to 20 in a hundred if both have relics.
constexpr Pool kSpecial{{0, 20, 40, 25, 12, 3}, 3, 4, 24 * 60 * 60};

// Any type other than the common one counts as special here, so Draw checks the type before it
// comes this far.
const Pool& PoolOf(int type) {
    return type == kCommonPool ? kCommon : kSpecial;
}

RelicDraws& DrawsOf(Account& account, int type) {
    return type == kCommonPool ? account.m_CommonDraws : account.m_SpecialDraws;
}

const RelicDraws& DrawsOf(const Account& account, int type) {
    return type == kCommonPool ? account.m_CommonDraws : account.m_SpecialDraws;
}

// Zero means a free draw is ready. Three hours after the last one in the common pool, 28800 -
// 10800 = 18000 seconds remain.
int SecondsToFreeDraw(const Account& account, int type) {
    const int64_t since = WallClock::UtcSeconds() - DrawsOf(account, type).m_LastFree;
    return static_cast<int>(std::max<int64_t>(PoolOf(type).m_FreeEvery - since, 0));
}

// "id=count" into its two numbers.
std::optional<std::pair<int, int>> IdAndCount(std::string_view text) {
    // "4212=5" gives 4212 and 5. Text with no second part, a part that is no number or a negative
    // count gives nothing, which callers treat as having no price.
    const std::vector<std::string_view> parts = Split(text, '=');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const std::optional<int> id = ParseInt(parts[0]);
    const std::optional<int> count = ParseInt(parts[1]);
    if (!id || !count || *count < 0) {
        return std::nullopt;
    }
    return std::pair{*id, *count};
}

// The reference leads into m_Relics and may go stale once Give adds a relic or Decompose erases
// some.
CRelicInfo& RelicByKey(Account& account, int uniqueKey) {
    const auto found = std::ranges::find(account.m_Relics, uniqueKey, &CRelicInfo::m_iUniqueKey);
    return Require(found == account.m_Relics.end() ? nullptr : &*found, "没有这个密藏");
}

bool IsWorn(const CRelicInfo& relic) {
    return relic.m_iSlotID > 0;
}

// A template because the reply to FreeData and the notice sent unasked are different types with
// the same four fields.
template <typename Message>
Message FreeDataOf(const Account& account) {
    Message message;
    message.m_iRelicDrawCount1 = account.m_CommonDraws.m_Count;
    message.m_iRemainedFreeTime1 = SecondsToFreeDraw(account, kCommonPool);
    message.m_iRelicDrawCount2 = account.m_SpecialDraws.m_Count;
    message.m_iRemainedFreeTime2 = SecondsToFreeDraw(account, kSpecialPool);
    return message;
}

}  // namespace

Relics::Relics(Realm& realm) : m_Realm(realm) {
    for (const auto& [id, item] : realm.GetTables().ItemContainer().ItemDescDic()) {
        // The range check keeps the quality a valid index, so an item with a quality outside it is
        // never drawn.
        if (item->m_type == eItemType::Relic && item->m_quality >= 0 &&
            item->m_quality < static_cast<int>(m_ByQuality.size())) {
            m_ByQuality[static_cast<size_t>(item->m_quality)].push_back(id);
        }
    }
    realm.On(this, &Relics::Wear);
    realm.On(this, &Relics::Upgrade);
    realm.On(this, &Relics::Draw);
    realm.On(this, &Relics::Decompose);
    realm.On(this, &Relics::Exchange);
    realm.On(this, &Relics::FreeData);
    realm.Events().m_Tick.Listen([this](float elapsed) {
        constexpr float kAnnouncingEvery = 1.0f;
        m_SinceAnnouncing += elapsed;
        if (m_SinceAnnouncing >= kAnnouncingEvery) {
            // The count restarts from zero and drops any excess, so the pause is a second or
            // slightly more. Checking the players on each tick would give no finer news, as the
            // times are whole seconds.
            m_SinceAnnouncing = 0;
            AnnounceFreeDraws();
        }
    });
    // Forgetting the flags makes a draw that is still due be announced again after the player
    // returns.
    realm.Events().m_Disconnected.Listen(
        [this](Player& player) { m_Announced.erase(player.Uin()); });
}

CRelicInfo& Relics::Give(Account& account, int relicId) {
    Require(account.m_Relics.size() < kMostOwned, "密藏已满");
    int key = 0;
    // The new key is one above the highest in use: keys 1, 2 and 5 give 6. That keeps keys unique
    // among the relics owned, though the key of a decomposed relic can come back.
    for (const CRelicInfo& relic : account.m_Relics) {
        key = std::max(key, relic.m_iUniqueKey);
    }
    // The reference holds until the next relic is added, so callers copy or finish with it before
    // then.
    return account.m_Relics.emplace_back(CRelicInfo{.m_iUniqueKey = key + 1,
                                                    .m_iRelicID = relicId,
                                                    .m_iRelicLv = 1,
                                                    .m_iRelicExp = 0,
                                                    .m_iSlotID = 0});
}

// -1 stands for an id that is unknown or no relic; Exchange relies on it to refuse such a row.
int Relics::QualityOf(int relicId) const {
    const ItemDesc* item = m_Realm.GetTables().ItemContainer().GetItemData(relicId);
    return item && item->m_type == eItemType::Relic ? item->m_quality : -1;
}

// The relic takes the slot; one already there goes back to the pack.
CResponseUpdateRelicSlot Relics::Wear(Player& player, const CRequestUpdateRelicSlot& request) {
    Require(request.m_iSlotID >= 1 && request.m_iSlotID <= kSlotCount, "没有这个位置");
    Account& account = player.Edit();
    CRelicInfo& relic = RelicByKey(account, request.m_iUniqueKey);
    Require(relic.m_iSlotID != request.m_iSlotID, "密藏已在这个位置");

    CResponseUpdateRelicSlot reply;
    // The pass empties the wanted slot and also makes sure that no other slot holds the same kind
    // of relic. The same kind in the wanted slot itself is fine, because it is being replaced.
    for (CRelicInfo& other : account.m_Relics) {
        if (&other == &relic || !IsWorn(other)) {
            continue;
        }
        if (other.m_iSlotID == request.m_iSlotID) {
            other.m_iSlotID = 0;
            reply.m_astRelic.push_back(other);
        } else {
            Require(other.m_iRelicID != relic.m_iRelicID, "同一种密藏只能携带一个");
        }
    }
    // A relic moved from slot 1 to slot 2 leaves slot 1 empty; the two relics do not trade places.
    relic.m_iSlotID = request.m_iSlotID;
    // The relic put on comes first in the reply, followed by the one it displaced, if there was
    // one.
    reply.m_astRelic.insert(reply.m_astRelic.begin(), relic);
    return reply;
}

CResponseUpgradeRelic Relics::Upgrade(Player& player, const CRequestUpgradeRelic& request) {
    const Tables& tables = m_Realm.GetTables();
    Account& account = player.Edit();
    CRelicInfo& relic = RelicByKey(account, request.m_iUniqueKey);
    Require(IsWorn(relic), "只能升级携带中的密藏");
    const int quality = QualityOf(relic.m_iRelicID);
    const RelicLevelDescContainer& levels = tables.RelicLevelContainer();
    // Asked before any material is paid, so a relic at its top level uses up nothing.
    Require(levels.GetDescByQualityAndLv(quality, relic.m_iRelicLv + 1), "密藏已达最高等级");
    Require(!request.m_astProp.empty(), "请选择升级材料!");

    const PropCounts expPerProp = tables.GlobalDescContainer().GetPropAddExp();
    // Remembers the materials seen so far, so that one listed twice is refused.
    std::set<int> fed;
    int gained = 0;
    for (const CPropInfo& material : request.m_astProp) {
        const int* perProp = expPerProp.Find(material.m_iPropID);
        Require(perProp != nullptr && material.m_iPropCount > 0 &&
                    fed.insert(material.m_iPropID).second,
                "这个材料不能用于升级");
        PayProp(account, material.m_iPropID, material.m_iPropCount);
        gained += *perProp * material.m_iPropCount;
    }

    relic.m_iRelicExp += gained;
    // A row's experience is the cost of reaching its level. With 230 points at level 1 and costs
    // of 100 for level 2 and 120 for level 3, the relic ends at level 3 with 10 points left; a
    // single request can thus raise several levels.
    while (const RelicLevelDesc* next =
               levels.GetDescByQualityAndLv(quality, relic.m_iRelicLv + 1)) {
        if (relic.m_iRelicExp < next->m_exp) {
            break;
        }
        relic.m_iRelicExp -= next->m_exp;
        ++relic.m_iRelicLv;
    }
    // At the top there is nothing more to save for, so the rest is capped at the top row's
    // experience: 730 points with a cap of 500 become 500.
    if (!levels.GetDescByQualityAndLv(quality, relic.m_iRelicLv + 1)) {
        const RelicLevelDesc* top = levels.GetDescByQualityAndLv(quality, relic.m_iRelicLv);
        relic.m_iRelicExp = top ? std::min(relic.m_iRelicExp, top->m_exp) : 0;
    }
    m_Realm.Events().m_Deed.Raise(player, {.m_Kind = Deed::Kind::UpgradeRelic});
    // The gain reported is the full sum of the materials, before any cap.
    return {{}, relic.m_iUniqueKey, relic.m_iRelicLv, relic.m_iRelicExp, gained, request.m_astProp};
}

// Takes the price for the whole request, or uses up the free draw. Each known kind returns from
// its case, so a number outside DrawKind reaches the refusal at the end.
void Relics::PayForDraw(Account& account, const CRequestDrawRelic& request) {
    const RelicDrawDesc* row =
        m_Realm.GetTables().RelicDrawContainer().GetRelicDrawInfoByID(request.m_iDrawType);
    Require(row != nullptr, "没有这种召唤");
    switch (static_cast<DrawKind>(request.m_iDrawKind)) {
        case DrawKind::Free: {
            // A free draw is a single one, so a larger count is refused even when the pool is
            // ready.
            Require(
                request.m_iDrawCount == 1 && SecondsToFreeDraw(account, request.m_iDrawType) <= 0,
                "免费召唤还没有准备好");
            // Restarts the pool's waiting time from now. The flag is cleared with it, so that
            // Announce can report the next free draw.
            DrawsOf(account, request.m_iDrawType).m_LastFree = WallClock::UtcSeconds();
            m_Announced[account.m_Uin][static_cast<size_t>(request.m_iDrawType - 1)] = false;
            return;
        }
        case DrawKind::Prop: {
            const auto price = IdAndCount(row->m_cost_prop);
            Require(price.has_value(), "这种召唤不能用道具");
            // The table gives the price of one draw: "7=2" with 10 draws takes 20 of prop 7.
            PayProp(account, price->first, price->second * request.m_iDrawCount);
            return;
        }
        case DrawKind::Money: {
            const auto price = IdAndCount(row->m_cost_money);
            // The number from the table is checked against the range of MoneyType before it is
            // cast, so a bad row is refused instead of paying in an undefined currency.
            Require(price.has_value() && price->first > 0 &&
                        price->first < static_cast<int>(MoneyType::MaxID),
                    "这种召唤不能用货币");
            Pay(account, static_cast<MoneyType>(price->first),
                price->second * request.m_iDrawCount);
            return;
        }
    }
    throw Refusal("没有这种支付方式");
}

// Picks a quality by weight, then a relic of that quality. Qualities below the floor or without
// relics get weight 0, and the others share the roll in their old proportions.
int Relics::RollRelic(int pool, int lowestQuality) {
    std::array<int, 6> weights = PoolOf(pool).m_Weights;
    int total = 0;
    for (size_t quality = 0; quality < weights.size(); ++quality) {
        if (static_cast<int>(quality) < lowestQuality || m_ByQuality[quality].empty()) {
            weights[quality] = 0;
        }
        total += weights[quality];
    }
    // Without this an empty pool would leave the loop below with no quality to stop at.
    Require(total > 0, "召唤池是空的");
    int roll = m_Realm.Roll(1, total);
    size_t quality = 0;
    // With a floor of 2 the common weights become 0, 0, 20, 8, 2, 0, a total of 30. A roll of 25
    // passes the two zeros, loses 20 to quality 2, and the remaining 5 fits into the 8 of quality
    // 3. Starting the roll at 1 is what makes zero weights get skipped.
    while (roll > weights[quality]) {
        roll -= weights[quality++];
    }
    const std::vector<int>& relics = m_ByQuality[quality];
    return relics[static_cast<size_t>(m_Realm.Roll(0, static_cast<int>(relics.size()) - 1))];
}

CResponseDrawRelic Relics::Draw(Player& player, const CRequestDrawRelic& request) {
    // PoolOf and DrawsOf take any other type for the special pool, so the type is settled before
    // they are used.
    Require(request.m_iDrawType == kCommonPool || request.m_iDrawType == kSpecialPool,
            "没有这种召唤");
    Require(request.m_iDrawCount >= 1 && request.m_iDrawCount <= kMostDrawsAtOnce, "召唤次数不对");
    Account& account = player.Edit();
    // Room for the whole batch is checked before payment, so Give cannot refuse for lack of space
    // halfway through.
    Require(account.m_Relics.size() + static_cast<size_t>(request.m_iDrawCount) <= kMostOwned,
            "密藏已满");
    PayForDraw(account, request);

    const Pool& pool = PoolOf(request.m_iDrawType);
    RelicDraws& draws = DrawsOf(account, request.m_iDrawType);
    CResponseDrawRelic reply{.m_iDrawType = request.m_iDrawType};
    for (int i = 0; i < request.m_iDrawCount; ++i) {
        // Counts from 0, so the tenth draw is made when the counter stands at 9. The counter
        // belongs to the pool and outlasts a request: a batch of ten begun at 4 has its better
        // draw as the sixth.
        const int lowest = draws.m_Count == 0              ? pool.m_FirstDrawQuality
                           : (draws.m_Count + 1) % 10 == 0 ? pool.m_TenthDrawQuality
                                                           : 0;
        ++draws.m_Count;
        // Copied into the reply within the same round, because the next Give may move the relics
        // in memory.
        const CRelicInfo& relic = Give(account, RollRelic(request.m_iDrawType, lowest));
        reply.m_astRelic.push_back(relic);
        reply.m_astAward.push_back({relic.m_iRelicID, 1});
    }
    m_Realm.Events().m_Deed.Raise(
        player, {.m_Kind = Deed::Kind::DrawRelic, .m_Count = request.m_iDrawCount});
    // The draw changed the counter and perhaps the waiting time, so the client gets both anew.
    player.Send(FreeDataOf<CNotifyRelicFreeData>(account));
    return reply;
}

CResponseDecomposeRelic Relics::Decompose(Player& player, const CRequestDecomposeRelic& request) {
    Require(!request.m_aiUniqueKey.empty(), "请选择要分解的密藏");
    const RelicLevelDescContainer& levels = m_Realm.GetTables().RelicLevelContainer();
    Account& account = player.Edit();
    PropCounts gained;
    std::set<int> keys;
    for (const int key : request.m_aiUniqueKey) {
        // A key given twice would count the materials of one relic twice.
        Require(keys.insert(key).second, "密藏重复了");
        const CRelicInfo& relic = RelicByKey(account, key);
        Require(!IsWorn(relic), "携带中的密藏不能分解");
        const RelicLevelDesc* level =
            levels.GetDescByQualityAndLv(QualityOf(relic.m_iRelicID), relic.m_iRelicLv);
        // A relic without a level row yields nothing but is still removed.
        if (level) {
            for (const auto& [prop, count] : ParsePropCounts(level->m_decompose, "decompose")) {
                // Materials of the same kind are added up over all the relics, so the reply has
                // one entry for each prop.
                gained[prop] += count;
            }
        }
    }
    // Removal waits until all the keys have passed their checks, so a refused request removes no
    // relic.
    std::erase_if(account.m_Relics,
                  [&](const CRelicInfo& relic) { return keys.contains(relic.m_iUniqueKey); });
    CResponseDecomposeRelic reply{.m_aiUniqueKey = request.m_aiUniqueKey};
    for (const auto& [prop, count] : gained) {
        GrantProp(account, prop, count);
        reply.m_astProp.push_back({prop, count});
    }
    return reply;
}

CResponseExchangeRelic Relics::Exchange(Player& player, const CRequestExchangeRelic& request) {
    const RelicShopDesc* row =
        m_Realm.GetTables().RelicShopContainer().DicRelicShopDesc().Find(request.m_iRelicID);
    // The row must also name a real relic, since a shop entry can point to an id the item table
    // does not know as one.
    Require(row != nullptr && QualityOf(row->m_relicId) >= 0, "商店里没有这个密藏");
    const auto price = IdAndCount(row->m_prop);
    Require(price.has_value(), "商店里没有这个密藏");
    Account& account = player.Edit();
    // An unworn copy blocks the purchase, while a worn one does not, so a player can own one in
    // use and one spare.
    Require(std::ranges::none_of(account.m_Relics,
                                 [&](const CRelicInfo& relic) {
                                     return !IsWorn(relic) && relic.m_iRelicID == row->m_relicId;
                                 }),
            "已经拥有这个密藏");
    PayProp(account, price->first, price->second);
    CRelicInfo& relic = Give(account, row->m_relicId);
    // Give starts the relic at level 1 with no experience; the shop's values then replace these,
    // kept from falling below 1 and 0.
    relic.m_iRelicLv = std::max(row->m_level, 1);
    relic.m_iRelicExp = std::max(row->m_exp, 0);
    return {{}, relic};
}

CResponseGetRelicFreeData Relics::FreeData(Player& player, const CRequestGetRelicFreeData&) {
    return FreeDataOf<CResponseGetRelicFreeData>(player.Data());
}

void Relics::AnnounceFreeDraws() {
    for (Player& player : m_Realm.Players()) {
        // Draws that fall due while a player is offline are not marked as told, so they are
        // reported once the player is back.
        if (player.IsOnline() && player.Data().HasRole()) {
            Announce(player);
        }
    }
}

// Once for each free draw that falls due while the player is online.
void Relics::Announce(Player& player) {
    // A player not seen yet gets a new pair of flags, both false, so a draw already due is
    // announced at the first check.
    std::array<bool, 2>& announced = m_Announced[player.Uin()];
    bool isDue = false;
    for (const int pool : {kCommonPool, kSpecialPool}) {
        bool& told = announced[static_cast<size_t>(pool - 1)];
        const bool due = SecondsToFreeDraw(player.Data(), pool) <= 0;
        // Must read the old flag before the next line overwrites it, since news means due now and
        // not yet told.
        isDue = isDue || (due && !told);
        // Following `due` both ways resets the flag while the pool is waiting, which arms it for
        // the next time.
        told = due;
    }
    // One message covers both pools, so two draws falling due together are told at once.
    if (isDue) {
        player.Send(FreeDataOf<CNotifyRelicFreeData>(player.Data()));
    }
}

}  // namespace lodestep::devserver
