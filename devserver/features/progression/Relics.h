// The relics of a player: the five slots, the two draw pools, the shop, upgrading worn relics and
// breaking down the others.
#pragma once

#include <array>

#include "devserver/realm/Realm.h"
#include "protocol/lobby/ProgressionMessages.h"

namespace lodestep {
struct ItemDesc;
}

namespace lodestep::devserver {

class Relics : public Feature {
public:
    explicit Relics(Realm& realm);

    // The pack holds no more than this, worn relics included.
    static constexpr size_t kMostOwned = 300;
    static constexpr int kSlotCount = 5;

    // Adds a new relic of that template to the pack, level 1; refuses when the pack is full.
    static CRelicInfo& Give(Account& account, int relicId);

private:
    CResponseUpdateRelicSlot Wear(Player& player, const CRequestUpdateRelicSlot& request);
    CResponseUpgradeRelic Upgrade(Player& player, const CRequestUpgradeRelic& request);
    CResponseDrawRelic Draw(Player& player, const CRequestDrawRelic& request);
    CResponseDecomposeRelic Decompose(Player& player, const CRequestDecomposeRelic& request);
    CResponseExchangeRelic Exchange(Player& player, const CRequestExchangeRelic& request);
    CResponseGetRelicFreeData FreeData(Player& player, const CRequestGetRelicFreeData& request);

    void PayForDraw(Account& account, const CRequestDrawRelic& request);
    int RollRelic(int pool, int lowestQuality);
    void AnnounceFreeDraws();
    void Announce(Player& player);
    int QualityOf(int relicId) const;

    Realm& m_Realm;
    // The relic templates by quality, in the table's order.
    std::array<std::vector<int>, 6> m_ByQuality;
    // By uin: the pools whose due free draw the client has been told of.
    std::map<int, std::array<bool, 2>> m_Announced;
    float m_SinceAnnouncing = 0;
};

}  // namespace lodestep::devserver
