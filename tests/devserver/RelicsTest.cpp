/*
 * Plays the relic features through a client's requests: drawing, wearing, upgrading, decomposing,
 * buying and the console's gifts. Time is pinned, so free draws fall due when a test moves the
 * clock. Tests set up money, props and relics with Arrange or Give, send requests, and compare the
 * replies with the saved account. A refusal shows as a result other than 0, and several tests then
 * check that nothing was spent.
 */
#include "RealmFixture.h"

#include "content/tables/goods/ItemDesc.h"
#include "devserver/accounts/Wallet.h"
#include "devserver/features/progression/Relics.h"
#include "engine/platform/WallClock.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/ProgressionMessages.h"

namespace lodestep::devserver {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kShards = 4212;
constexpr int kCommonCharm = 32001;
// Worth 10 experience in an upgrade.
constexpr int kDust = 30001;
// Worth 50 experience in an upgrade.
constexpr int kCrystal = 30002;
constexpr int kClover = 1007;  // quality 1, 30 shards in the shop
// Quality 0, and not sold in the shop.
constexpr int kWhetstone = 1001;

class RelicsTest : public RealmTest {
protected:
    // The base class has already made its realm when the clock is pinned. The pin is shared by the
    // whole process, so the destructor has to lift it for later tests.
    RelicsTest() { WallClock::Pin(kNow); }
    ~RelicsTest() override { WallClock::Reset(); }

    const Account& Saved(const TestClient& client) { return PlayerOf(client).Data(); }
    // Puts a relic straight into the account and returns its key. The slot is written without the
    // checks a request goes through, so a test must not give two relics the same slot. The inbox
    // is emptied so that the gift's own notices do not mix with those under test.
    int Give(TestClient& client, int relicId, int slot = 0) {
        int key = 0;
        Arrange(client, [&](Account& account) {
            CRelicInfo& relic = Relics::Give(account, relicId);
            relic.m_iSlotID = slot;
            key = relic.m_iUniqueKey;
        });
        client.m_Inbox.clear();
        return key;
    }
    static int QualityOf(int relicId) {
        // The id must have a row in the shipped tables; the result is used without a check.
        return ShippedTables().ItemContainer().GetItemData(relicId)->m_quality;
    }

    static constexpr int64_t kNow = 1'800'000'000;
};

TEST_F(RelicsTest, AFreeDrawIsDueOnceEachPeriodAndThenCostsTheCharmOrMoney) {
    TestClient& client = Join("drawer");
    const auto free = client.Ask<CResponseGetRelicFreeData>(CRequestGetRelicFreeData{});
    EXPECT_EQ(free.m_iRemainedFreeTime1, 0);
    EXPECT_EQ(free.m_iRemainedFreeTime2, 0);

    // After the uid come the pool (1 common, 2 special), the number of draws, and the payment: 0
    // free, 1 charm, 2 money.
    const auto first = client.Ask<CResponseDrawRelic>(CRequestDrawRelic{0, 1, 1, 0});
    ASSERT_EQ(first.m_nResultID, 0) << first.m_szReasonMessage;
    ASSERT_THAT(first.m_astRelic, SizeIs(1));
    EXPECT_GE(QualityOf(first.m_astRelic[0].m_iRelicID), 2) << "the first draw comes from better";
    EXPECT_THAT(first.m_astAward, ElementsAre(CPropInfo{first.m_astRelic[0].m_iRelicID, 1}));
    const auto pushed = client.Take<CNotifyRelicFreeData>();
    EXPECT_EQ(pushed.m_iRelicDrawCount1, 1);
    // Eight hours in seconds, 28,800: the whole wait, as no time passes on a pinned clock.
    EXPECT_EQ(pushed.m_iRemainedFreeTime1, 8 * 60 * 60);

    EXPECT_NE(client.Ask<CResponseDrawRelic>(CRequestDrawRelic{0, 1, 1, 0}).m_nResultID, 0);
    // Exactly at the end of the wait the draw is due; one second more is not needed.
    WallClock::Pin(kNow + 8 * 60 * 60);
    EXPECT_EQ(client.Ask<CResponseDrawRelic>(CRequestDrawRelic{0, 1, 1, 0}).m_nResultID, 0);

    // Gold pays 300 a draw; a charm pays for one.
    Arrange(client, [](Account& account) {
        account.m_Money[MoneyType::Gold] = 3000;
        GrantProp(account, kCommonCharm, 2);
    });
    EXPECT_EQ(client.Ask<CResponseDrawRelic>(CRequestDrawRelic{0, 1, 2, 1}).m_nResultID, 0);
    EXPECT_EQ(Saved(client).PropCount(kCommonCharm), 0);
    EXPECT_EQ(client.Ask<CResponseDrawRelic>(CRequestDrawRelic{0, 1, 8, 2}).m_nResultID, 0);
    // Eight draws cost 2400 and leave 600.
    EXPECT_EQ(Saved(client).Money(MoneyType::Gold), 3000 - 8 * 300);
    // Two free draws, two by charm and eight for gold; the refused one is not counted.
    EXPECT_EQ(Saved(client).m_CommonDraws.m_Count, 12);
    EXPECT_THAT(Saved(client).m_Relics, SizeIs(12));
}

TEST_F(RelicsTest, EveryTenthDrawReachesItsPoolsPromise) {
    TestClient& client = Join("lucky");
    // 40 diamonds a draw for three rounds of ten, so the balance ends at exactly 0.
    Arrange(client, [](Account& account) { account.m_Money[MoneyType::Diamonds] = 40 * 30; });
    for (int round = 0; round < 3; ++round) {
        const auto reply = client.Ask<CResponseDrawRelic>(CRequestDrawRelic{0, 2, 10, 2});
        ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
        ASSERT_THAT(reply.m_astRelic, SizeIs(10));
        // The count starts at 0 and grows by ten a round, so the last relic of each reply is the
        // 10th, 20th and 30th draw, where quality 4 or better is due.
        EXPECT_GE(QualityOf(reply.m_astRelic[9].m_iRelicID), 4);
    }
    EXPECT_EQ(Saved(client).Money(MoneyType::Diamonds), 0);
}

TEST_F(RelicsTest, ADrawThatCannotBePaidOrMadeChangesNothing) {
    TestClient& client = Join("broke");
    Arrange(client, [](Account& account) {
        // One gold short of a single draw, with the free draw just used.
        account.m_Money[MoneyType::Gold] = 299;
        account.m_CommonDraws.m_LastFree = kNow;
    });
    client.m_Inbox.clear();
    // A copy, because Saved returns the live account.
    const Account before = Saved(client);
    // In order: too little gold, no charm, the free draw not due, no draws, eleven draws, an
    // unknown pool, an unknown payment and a negative count. The last must not turn into a gift of
    // charms.
    const CRequestDrawRelic refused[] = {{0, 1, 1, 2},  {0, 1, 1, 1}, {0, 1, 1, 0}, {0, 1, 0, 2},
                                         {0, 1, 11, 2}, {0, 3, 1, 2}, {0, 1, 1, 7}, {0, 2, -5, 1}};
    for (const CRequestDrawRelic& request : refused) {
        EXPECT_NE(client.Ask<CResponseDrawRelic>(request).m_nResultID, 0)
            << request.m_iDrawType << " " << request.m_iDrawCount << " " << request.m_iDrawKind;
    }
    EXPECT_EQ(Saved(client).m_Relics, before.m_Relics);
    EXPECT_EQ(Saved(client).m_Money, before.m_Money);
    EXPECT_EQ(Saved(client).m_CommonDraws, before.m_CommonDraws);
    EXPECT_THAT(client.TakeAll<CNotifyGameItemData>(), IsEmpty());
}

TEST_F(RelicsTest, ASlotTakesOneRelicAndGivesBackTheOneThatWasThere) {
    TestClient& client = Join("wearer");
    const int first = Give(client, kWhetstone);
    const int second = Give(client, kClover);
    // The same relic id as the first but a key of its own; requests name relics by key.
    const int twin = Give(client, kWhetstone);

    auto reply = client.Ask<CResponseUpdateRelicSlot>(CRequestUpdateRelicSlot{0, first, 3});
    EXPECT_THAT(reply.m_astRelic, ElementsAre(Field(&CRelicInfo::m_iSlotID, 3)));
    reply = client.Ask<CResponseUpdateRelicSlot>(CRequestUpdateRelicSlot{0, second, 3});
    // The reply lists the relics that changed: the one put on, then the one it pushed out, which
    // is back in the pack at slot 0.
    ASSERT_THAT(reply.m_astRelic, SizeIs(2));
    EXPECT_EQ(reply.m_astRelic[0].m_iUniqueKey, second);
    EXPECT_EQ(reply.m_astRelic[1].m_iUniqueKey, first);
    EXPECT_EQ(reply.m_astRelic[1].m_iSlotID, 0);

    // Moves the first relic to slot 1 while the second stays in 3, so slot 2 is free when the twin
    // is refused it.
    EXPECT_EQ(
        client.Ask<CResponseUpdateRelicSlot>(CRequestUpdateRelicSlot{0, first, 1}).m_nResultID, 0);
    // Two of a kind are not worn together; slots are 1 to 5; the key must be owned.
    for (const CRequestUpdateRelicSlot& request :
         {CRequestUpdateRelicSlot{0, twin, 2}, CRequestUpdateRelicSlot{0, second, 0},
          CRequestUpdateRelicSlot{0, second, 6}, CRequestUpdateRelicSlot{0, 999, 2}}) {
        EXPECT_NE(client.Ask<CResponseUpdateRelicSlot>(request).m_nResultID, 0)
            << request.m_iUniqueKey << " to " << request.m_iSlotID;
    }
    Restart();
    TestClient& again = LogIn("wearer");
    const auto snapshot = again.Ask<CResponseGetGameData>(CommonProto(0));
    int worn = 0;
    for (const CRelicInfo& relic : snapshot.m_listRelic) {
        worn += relic.m_iSlotID > 0;
    }
    // The first in slot 1 and the second in slot 3; the twin stayed in the pack.
    EXPECT_EQ(worn, 2);
}

TEST_F(RelicsTest, OnlyAWornRelicUpgradesAndItsLevelsTakeTheNextRowsExperience) {
    TestClient& client = Join("smith");
    const int worn = Give(client, kWhetstone, 1);
    const int spare = Give(client, kWhetstone);
    Arrange(client, [](Account& account) {
        GrantProp(account, kDust, 3);
        GrantProp(account, kCrystal, 1);
    });
    EXPECT_NE(
        client.Ask<CResponseUpgradeRelic>(CRequestUpgradeRelic{0, spare, {{kDust, 1}}}).m_nResultID,
        0);
    // No material, more than is owned, one prop listed twice, a prop that gives no experience, and
    // a count of 0. The doubled prop asks for 2 of the 3 owned, so it is refused for being listed
    // twice, not for want of dust.
    for (const std::vector<CPropInfo>& materials : std::vector<std::vector<CPropInfo>>{
             {}, {{kDust, 4}}, {{kDust, 1}, {kDust, 1}}, {{kShards, 1}}, {{kDust, 0}}}) {
        EXPECT_NE(
            client.Ask<CResponseUpgradeRelic>(CRequestUpgradeRelic{0, worn, materials}).m_nResultID,
            0);
    }
    EXPECT_EQ(Saved(client).PropCount(kDust), 3);

    // 30 + 50 experience: 10 reaches level 2, 20 level 3, 40 level 4, and 10 is left over.
    const auto reply = client.Ask<CResponseUpgradeRelic>(
        CRequestUpgradeRelic{0, worn, {{kDust, 3}, {kCrystal, 1}}});
    ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
    EXPECT_EQ(reply.m_iRelicLv, 4);
    EXPECT_EQ(reply.m_iRelicExp, 10);
    // The experience put in, 3 x 10 + 50, and not what is left after the levels.
    EXPECT_EQ(reply.m_iDeltaExp, 80);
    EXPECT_EQ(Saved(client).PropCount(kDust), 0);
    EXPECT_EQ(Saved(client).PropCount(kCrystal), 0);
}

TEST_F(RelicsTest, DecomposingTakesOnlyPackRelicsAndGivesTheirLevelsYield) {
    TestClient& client = Join("breaker");
    const int worn = Give(client, kWhetstone, 1);
    const int a = Give(client, kWhetstone);
    const int b = Give(client, kWhetstone);
    // Nothing, a worn relic, one key twice, and a good key beside an unknown one. The last shows
    // that a request is refused whole: relic a must still be there afterwards.
    for (const std::vector<int>& keys :
         std::vector<std::vector<int>>{{}, {worn}, {a, a}, {a, 999}}) {
        EXPECT_NE(client.Ask<CResponseDecomposeRelic>(CRequestDecomposeRelic{0, keys}).m_nResultID,
                  0);
    }
    EXPECT_THAT(Saved(client).m_Relics, SizeIs(3));

    const auto reply = client.Ask<CResponseDecomposeRelic>(CRequestDecomposeRelic{0, {a, b}});
    ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
    // Level 1 of quality 0 yields 3 shards and 1 dust.
    EXPECT_THAT(reply.m_astProp, ElementsAre(CPropInfo{kShards, 6}, CPropInfo{kDust, 2}));
    EXPECT_THAT(Saved(client).m_Relics, ElementsAre(Field(&CRelicInfo::m_iUniqueKey, worn)));
    EXPECT_EQ(Saved(client).PropCount(kShards), 6);
}

TEST_F(RelicsTest, TheShopSellsOneOfAKindForShards) {
    TestClient& client = Join("buyer");
    EXPECT_NE(client.Ask<CResponseExchangeRelic>(CRequestExchangeRelic{0, kClover}).m_nResultID, 0);
    // Enough for two at 30 each. After the first purchase 40 are left, so the second refusal is
    // not about the price.
    Arrange(client, [](Account& account) { GrantProp(account, kShards, 70); });
    EXPECT_NE(client.Ask<CResponseExchangeRelic>(CRequestExchangeRelic{0, kWhetstone}).m_nResultID,
              0)
        << "not on sale";

    const auto bought = client.Ask<CResponseExchangeRelic>(CRequestExchangeRelic{0, kClover});
    ASSERT_EQ(bought.m_nResultID, 0) << bought.m_szReasonMessage;
    EXPECT_EQ(bought.m_stRelic.m_iRelicID, kClover);
    EXPECT_EQ(bought.m_stRelic.m_iRelicLv, 1);
    EXPECT_EQ(Saved(client).PropCount(kShards), 40);
    EXPECT_NE(client.Ask<CResponseExchangeRelic>(CRequestExchangeRelic{0, kClover}).m_nResultID, 0)
        << "one in the pack already";
    EXPECT_EQ(Saved(client).PropCount(kShards), 40);
}

TEST_F(RelicsTest, AFreeDrawFallingDueIsPushedOnce) {
    TestClient& client = Join("waiter");
    // Both pools have just used their free draw, so neither is due at the start.
    Arrange(client, [](Account& account) {
        account.m_CommonDraws.m_LastFree = kNow;
        account.m_SpecialDraws.m_LastFree = kNow;
    });
    // A tick before the wait is over; whatever it sends is cleared, so the pushes counted below
    // come from the moment the draw falls due.
    m_Realm->Tick(2);
    client.m_Inbox.clear();
    WallClock::Pin(kNow + 8 * 60 * 60);
    m_Realm->Tick(2);
    // The draw is still due here, but it was announced by the tick before.
    m_Realm->Tick(2);
    const auto pushes = client.TakeAll<CNotifyRelicFreeData>();
    ASSERT_THAT(pushes, SizeIs(1));
    EXPECT_EQ(pushes[0].m_iRemainedFreeTime1, 0);
    // The special pool waits 24 hours, of which 8 have passed.
    EXPECT_EQ(pushes[0].m_iRemainedFreeTime2, 16 * 60 * 60);
}

TEST_F(RelicsTest, TheTownConsoleGivesMoneyPropsAndRelics) {
    TestClient& client = Join("cheat");
    const int gold = Saved(client).Money(MoneyType::Gold);
    // Taking more crystal than there is stops at 0, a prop without a count gives 10, and the
    // unknown relic 1 adds nothing. A command that fails does not keep the later ones from
    // working: level3 comes last.
    for (const char* command :
         {"gold120", "crystal -1000", "prop 30001", "prop 5", "relic 1007", "relic 1", "level3"}) {
        client.Post(CRequestGMCommand{{}, command});
    }
    EXPECT_EQ(Saved(client).Money(MoneyType::Gold), gold + 120);
    EXPECT_EQ(Saved(client).Money(MoneyType::Diamonds), 0);
    EXPECT_EQ(Saved(client).PropCount(kDust), 10);
    EXPECT_THAT(Saved(client).m_Relics, ElementsAre(Field(&CRelicInfo::m_iRelicID, kClover)));
    EXPECT_EQ(Saved(client).m_Level, 3);
}

}  // namespace
}  // namespace lodestep::devserver
