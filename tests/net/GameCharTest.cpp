/*
 * Checks how the account takes in a full snapshot through Init and the partial updates that come
 * after it. The fixture resets the common settings and supplies a prop table with two rows, and
 * its helpers reduce lists of structs to the keys or levels that a test compares, order included.
 */
#include "core/CommonDefine.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both ids must match the rows of the fixture's PropConfig. Ore has type 3, while ruby has type 2
// and so appears in the gem list.
constexpr int kOre = 10;
constexpr int kRuby = 20;

class Account : public testing::Test {
protected:
    Account() {
        // TutorialEnabled is shared by the whole process and one test turns it on, so it is put
        // back before the next test.
        CommonDefine::Reset();
        m_tables.Set("PropConfig", R"(<PropDesc id="10" type="3"/><PropDesc id="20" type="2"/>)");
    }

    template <class List, class Field>
    static std::vector<int> Each(const List& list, Field field) {
        std::vector<int> values;
        std::ranges::transform(list, std::back_inserter(values), field);
        return values;
    }

    std::vector<int> Worn() const {
        return Each(m_account.ListRelicSoltInfo(), &CRelicInfo::m_iUniqueKey);
    }
    std::vector<int> Packed() const {
        return Each(m_account.ListRelicInfo(), &CRelicInfo::m_iUniqueKey);
    }

    // Slot 0 means that the relic lies in the pack; the other slots used here mean that it is
    // worn.
    static CRelicInfo Relic(int key, int slot) { return {.m_iUniqueKey = key, .m_iSlotID = slot}; }

    TableFixture m_tables;
    GameChar m_account;
};

TEST_F(Account, MoneyAndEquipmentGoByTypeAndMayBeIncomplete) {
    // Money goes by position: 1200 is gold, 35 diamonds and 4 bombs, while keys and Exp have no
    // entry and read 0. Equipment goes by its type, so the order does not matter and type 77
    // leaves no trace.
    m_account.Init({.m_listMoney = {9, 1200, 35, 4}, .m_listEquip = {{4, 40}, {77, 7}, {1, 10}}});
    m_account.UpdateTalentLv(2, 20);
    // Types run from 1 to 5, so 0 and 6 change nothing.
    m_account.UpdateTalentLv(0, 99);
    m_account.UpdateTalentLv(6, 99);
    m_account.UpdateEquipSlotInfo(4, 2, kRuby);
    // The amounts are new totals: gold goes from 1200 to 5, not to 1205. The type -1 is ignored.
    m_account.UpdateGameItemData({.m_listUpdateMoney = {{1, 5}, {6, 880}, {-1, 1}}});

    EXPECT_THAT((std::array{m_account.Gold(), m_account.Diamonds(), m_account.Bomb(),
                            m_account.Key(), m_account.Money(MoneyType::Exp)}),
                ElementsAre(5, 35, 4, 0, 0));
    EXPECT_THAT(Each(m_account.ListEquipInfo(), &CEquipInfo::m_iEquipLv),
                ElementsAre(10, 20, 0, 40, 0));
    EXPECT_EQ(m_account.ListEquipInfo()[3], (CEquipInfo{4, 40, 0, kRuby}));
}

TEST_F(Account, TheTutorialCountsAsFinishedUnlessEnabled) {
    m_account.Init({.m_iGuideProcess = 1});
    EXPECT_EQ(m_account.GuideProcess(), kGuideFinished);
    CommonDefine::TutorialEnabled = true;
    m_account.Init({.m_iGuideProcess = 1});
    EXPECT_EQ(m_account.GuideProcess(), 1);
}

TEST_F(Account, PropCountsAreTotalsAndReachEveryList) {
    const LogCapture log;
    // Prop 99 has no row in the table. It stays in ListProp, but its count reads 0.
    m_account.Init({.m_listProp = {{kOre, 3}, {99, 1}}});
    EXPECT_THAT(log.Problems(), testing::HasSubstr("-------PropID:99is null!"));
    EXPECT_EQ(m_account.GetPropNum(99), 0);

    // A total of 0 for a prop that is not held adds nothing, and the gem list stays null.
    m_account.UpdateGameItemData({.m_listUpdateProp = {{kRuby, 0}}});
    EXPECT_EQ(m_account.GetAllGemList(), nullptr);

    // Applied in order as totals: ruby becomes 5 and then 2, not 7, and ore leaves the list at 0.
    m_account.UpdateGameItemData({.m_listUpdateProp = {{kRuby, 5}, {kOre, 0}, {kRuby, 2}}});
    EXPECT_THAT(m_account.ListProp(), ElementsAre(CPropInfo{99, 1}, CPropInfo{kRuby, 2}));
    EXPECT_THAT(*m_account.GetAllGemList(), ElementsAre(CPropInfo{kRuby, 2}));
    EXPECT_EQ(m_account.GetPropNum(kOre), 0);
}

TEST_F(Account, ASecondSnapshotReplacesTheFirst) {
    m_account.Init({.m_listProp = {{kRuby, 1}, {kOre, 4}},
                    .m_listMapStar = {{1, 2}},
                    .m_listRelic = {Relic(1, 1)}});
    // Held across the second Init on purpose: the check below passes through this reference, so
    // Init has to refill the same vector and not put another in its place.
    const std::vector<CPropInfo>& gems = *m_account.GetAllGemList();
    m_account.Init(
        {.m_listProp = {{kRuby, 2}}, .m_listMapStar = {{1, 6}}, .m_listRelic = {Relic(1, 1)}});

    EXPECT_THAT(gems, ElementsAre(CPropInfo{kRuby, 2}));
    EXPECT_EQ(m_account.GetPropNum(kOre), 0);
    EXPECT_EQ(m_account.GetCheckPointList(1)->size(), 2u);
    EXPECT_THAT(Worn(), ElementsAre(1));
}

TEST_F(Account, TheFirstStarMaskCountsTheMaps) {
    for (const auto& [mask, maps] :
         {std::pair{0, 0}, {2, 1}, {6, 2}, {14, 3}, {-5, 0}, {INT32_MAX, 30}}) {
        m_account.Init({.m_listMapStar = {{1, mask}}});
        EXPECT_EQ(std::ssize(*m_account.GetCheckPointList(1)), maps) << mask;
    }
}

TEST_F(Account, StarsAreOnlyEverGained) {
    // After the chapter come the masks for the first, second and third star and for the rewards.
    // Map 1 thus starts with its first and third star, and map 2 with its first and second.
    m_account.Init({.m_listMapStar = {{1, 0b110, 0b100, 0b010, 0b1010}}});
    // Adds the second star to map 1, and the zeros take nothing away. Of the next two updates, map
    // 0 is ignored and map 3 is added.
    m_account.UpdateMapStarInfo(1, 1, 0, 1, 0);
    m_account.UpdateMapStarInfo(1, 0, 1, 1, 1);
    m_account.UpdateMapStarInfo(1, 3, 1, 0, 0);

    EXPECT_THAT(
        *m_account.GetCheckPointList(1),
        ElementsAre(MapStarInfo{1, 1, 1, 1}, MapStarInfo{2, 1, 1, 0}, MapStarInfo{3, 1, 0, 0}));
    EXPECT_EQ(m_account.GetMapStarInfo(1, 0), nullptr);
    EXPECT_EQ(m_account.GetMapStarInfo(1, 4), nullptr);
    // The reward mask 1010 has bits 1 and 3 set, hence 1, 0, 1. A chapter without data gives three
    // zeros.
    EXPECT_THAT(m_account.GetMapRewarMask(1), ElementsAre(1, 0, 1));
    EXPECT_THAT(m_account.GetMapRewarMask(2), ElementsAre(0, 0, 0));
}

TEST_F(Account, EveryRelicIsInExactlyOnePlace) {
    m_account.Init({.m_listRelic = {Relic(1, 1), Relic(2, 2), Relic(3, 0), Relic(4, 0)}});
    EXPECT_THAT(Worn(), ElementsAre(2, 1));

    // A swap in one update: 3 takes slot 2, and 2 goes to the end of the pack, behind 4.
    m_account.UpdateRelicSolt(std::array{Relic(3, 2), Relic(2, 0)});
    EXPECT_THAT(Worn(), ElementsAre(3, 1));
    EXPECT_THAT(Packed(), ElementsAre(4, 2));

    m_account.UpdateRelicSolt(std::array{Relic(3, 5)});
    // Takes 4 out of the pack, while 1, which is worn, stays where it is.
    m_account.DeleteRelic(std::array{4, 1});
    EXPECT_THAT(Worn(), ElementsAre(1, 3));
    EXPECT_THAT(Packed(), ElementsAre(2));
}

TEST_F(Account, AnApplicantBecomesAFriendAndOnlineFriendsLead) {
    m_account.SetFriendList({{.m_iFriendUin = 1}}, {{.m_iApplyUin = 2}});
    // The same applicant comes a second time, and the empty list below shows that no entry is left
    // once 2 is a friend.
    m_account.UpdateFriendAplay({.m_iApplyUin = 2});
    // Friend 2 arrives after 1 but is listed before it, being online.
    m_account.UpateFriendInfo(std::array{CFriendInfo{.m_iFriendUin = 2, .m_isOnline = true}});
    EXPECT_THAT(Each(m_account.ListFriendInfo(), &CFriendInfo::m_iFriendUin), ElementsAre(2, 1));
    EXPECT_THAT(m_account.ListFriendAplay(), IsEmpty());

    m_account.DeleteFriendInfo(2);
    EXPECT_EQ(m_account.GetFriendInfo(2), nullptr);
    EXPECT_NE(m_account.GetFriendInfo(1), nullptr);
}

}  // namespace
}  // namespace lodestep
