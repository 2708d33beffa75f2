/*
 * Spends an account's gold and props to raise equipment levels, set gems into slots and combine
 * gems. The three handlers look up the account's state and the table rows, refuse what does not
 * fit, then take the price and apply the result. Level and gem ids are kept in the piece itself,
 * while loose gems and ore lie among the account's props, so an inlay moves a gem between the two.
 * Upgrading and composing also raise a deed event.
 */
#include "devserver/features/progression/Equipment.h"

#include <algorithm>

#include "content/tables/Tables.h"
#include "content/tables/goods/EquipDesc.h"
#include "content/tables/goods/GemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "devserver/accounts/Wallet.h"

namespace lodestep::devserver {
namespace {

// Slots are numbered from 1 in requests and match the two gem fields of a piece.
constexpr int kSlotCount = 2;
// A new role can thereby take two pieces to level 2 with its starting gold.
constexpr int kStartingOre = 2;
constexpr int kCopperOre = 31001;
// Bounds the multiplied costs too: at most 99 * 3 = 297 gems go into one request.
constexpr int kMostComposedAtOnce = 99;

// Refuses when the account lacks the piece; otherwise the reference leads straight into the
// account, so writing to it changes the stored piece.
CEquipInfo& PieceOf(Account& account, int equipId) {
    const auto found = std::ranges::find(account.m_Equipment, equipId, &CEquipInfo::m_iEquipID);
    return Require(found == account.m_Equipment.end() ? nullptr : &*found, "没有这件装备");
}

}  // namespace

Equipment::Equipment(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Equipment::Upgrade);
    realm.On(this, &Equipment::Inlay);
    realm.On(this, &Equipment::Compose);
    realm.Events().m_RoleCreated.Listen(
        [](Player& player) { GrantProp(player.Edit(), kCopperOre, kStartingOre); });
}

// The material is the current level's, its count and the gold the next level's.
CResponseEquipUpgrade Equipment::Upgrade(Player& player, const CRequestEquipUpgrade& request) {
    const EquipDescContainer& rows = m_Realm.GetTables().EquipContainer();
    Account& account = player.Edit();
    CEquipInfo& piece = PieceOf(account, request.m_iEquipID);
    // Going from level 3 to 4 takes the kind of material from row 3, and its count and the gold
    // from row 4.
    const EquipDesc& cur =
        Require(rows.GetEquipDescByTypeAndLv(piece.m_iEquipID, piece.m_iEquipLv), "没有这件装备");
    // No row for the next level means the piece is at its top. Both rows are found before anything
    // is paid, so a piece at the top costs nothing.
    const EquipDesc& next = Require(
        rows.GetEquipDescByTypeAndLv(piece.m_iEquipID, piece.m_iEquipLv + 1), "装备已达最高等级");
    Pay(account, MoneyType::Gold, next.m_cost_gold);
    PayProp(account, cur.m_prop_id, next.m_prop_count);
    ++piece.m_iEquipLv;
    m_Realm.Events().m_Deed.Raise(player, {.m_Kind = Deed::Kind::UpgradeEquipment});
    return {{}, piece.m_iEquipID, piece.m_iEquipLv};
}

// A slot takes the gems of its rows whose level the piece has reached; the gem that was there
// goes back to the bag.
CResponseGemInlay Equipment::Inlay(Player& player, const CRequestGemInlay& request) {
    // Must come first, because the choice of gem field below treats any number other than 1 as
    // slot 2.
    Require(request.m_iGemSlot >= 1 && request.m_iGemSlot <= kSlotCount, "没有这个镶嵌孔");
    Account& account = player.Edit();
    CEquipInfo& piece = PieceOf(account, request.m_iEquipID);
    const auto rows =
        m_Realm.GetTables().GemInlayContainer().SlotRows(piece.m_iEquipID, request.m_iGemSlot);
    const auto row = std::ranges::find_if(
        rows, [&](const GemInlayDesc* desc) { return desc->m_gem_id == request.m_iGemID; });
    Require(row != rows.end(), "这个镶嵌孔不能镶嵌这颗宝石");
    Require((*row)->m_equip_level <= piece.m_iEquipLv, "装备等级不足");
    // A reference to the field itself, so the assignment at the end changes the piece.
    int& slot = request.m_iGemSlot == 1 ? piece.m_iGemID1 : piece.m_iGemID2;
    Require(slot != request.m_iGemID, "已经镶嵌了这颗宝石");
    PayProp(account, request.m_iGemID, 1);
    // Zero marks an empty slot, which has no gem to give back. The old gem must be returned before
    // the slot is overwritten, since its id is stored nowhere else here.
    if (slot != 0) {
        GrantProp(account, slot, 1);
    }
    slot = request.m_iGemID;
    return {{}, piece.m_iEquipID, request.m_iGemSlot, slot};
}

// The request names the gem given, three of it for each one of the next level.
CResponseGemCompose Equipment::Compose(Player& player, const CRequestGemCompose& request) {
    const Tables& tables = m_Realm.GetTables();
    Require(request.m_iComposeCount >= 1 && request.m_iComposeCount <= kMostComposedAtOnce,
            "合成数量不对");
    const GemComposeDesc& row =
        Require(tables.GemComposeContainer().GetGemComposeInfoByID(request.m_iComposeID),
                "这颗宝石不能合成");
    const PropDesc* gem = tables.PropContainer().GetPropDescById(row.m_gem_id);
    // The gem of the next level is expected at the next id. The last gem of a kind is followed by
    // another kind of prop or by none, so type and little type must both match.
    const PropDesc* made = tables.PropContainer().GetPropDescById(row.m_gem_id + 1);
    Require(gem && made && gem->m_type == ePropType::Gem && made->m_type == gem->m_type &&
                made->m_little_type == gem->m_little_type,
            "这颗宝石已是最高等级");
    Account& account = player.Edit();
    // For a count of 4 the player pays four times the row's gold and 12 gems, and receives 4 gems
    // of the next level.
    Pay(account, MoneyType::Gold, row.m_cost_gold * request.m_iComposeCount);
    PayProp(account, row.m_gem_id, kGemsComposed * request.m_iComposeCount);
    GrantProp(account, made->m_id, request.m_iComposeCount);
    m_Realm.Events().m_Deed.Raise(
        player, {.m_Kind = Deed::Kind::ComposeGem, .m_Count = request.m_iComposeCount});
    return {{}, made->m_id, request.m_iComposeCount};
}

}  // namespace lodestep::devserver
