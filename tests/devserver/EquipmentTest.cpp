#include "RealmFixture.h"

#include "devserver/accounts/Attributes.h"
#include "devserver/accounts/Wallet.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/ProgressionMessages.h"

namespace lodestep::devserver {
namespace {

constexpr int kCopperOre = 31001;
constexpr int kRuby1 = 20001;
constexpr int kRuby2 = 20002;
constexpr int kRuby5 = 20005;
constexpr int kPickaxe = 1;

class EquipmentTest : public RealmTest {
protected:
    const Account& Saved(const TestClient& client) { return PlayerOf(client).Data(); }
    const CEquipInfo& Piece(const TestClient& client, int type) {
        return Saved(client).m_Equipment.at(static_cast<size_t>(type - 1));
    }
};

TEST_F(EquipmentTest, ANewRoleCanPayForTwoUpgradesAndAThirdIsRefusedWhole) {
    TestClient& client = Join("smith");
    const Attributes before = AttributesOf(Saved(client), ShippedTables());
    for (const int type : {1, 2}) {
        const auto reply = client.Ask<CResponseEquipUpgrade>(CRequestEquipUpgrade{0, type});
        ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
        EXPECT_EQ(reply.m_iEquipLv, 2);
    }
    EXPECT_EQ(Saved(client).Money(MoneyType::Gold), 200 - 2 * 80);
    EXPECT_EQ(Saved(client).PropCount(kCopperOre), 0);
    EXPECT_GT(AttributesOf(Saved(client), ShippedTables()).m_Melee, before.m_Melee);
    EXPECT_FALSE(client.TakeAll<CNotifyAttrInfo>().empty());

    // Ore without the gold: nothing is taken.
    Arrange(client, [](Account& account) { GrantProp(account, kCopperOre, 5); });
    EXPECT_NE(client.Ask<CResponseEquipUpgrade>(CRequestEquipUpgrade{0, 3}).m_nResultID, 0);
    EXPECT_EQ(Saved(client).PropCount(kCopperOre), 5);
    EXPECT_EQ(Piece(client, 3).m_iEquipLv, 1);
    for (const int type : {0, 6, -1}) {
        EXPECT_NE(client.Ask<CResponseEquipUpgrade>(CRequestEquipUpgrade{0, type}).m_nResultID, 0);
    }
    Arrange(client, [](Account& account) { account.m_Equipment[0].m_iEquipLv = 10; });
    EXPECT_NE(client.Ask<CResponseEquipUpgrade>(CRequestEquipUpgrade{0, kPickaxe}).m_nResultID, 0)
        << "the highest level";
}

TEST_F(EquipmentTest, ASlotTakesTheGemsItsLevelAllowsAndGivesBackTheOneReplaced) {
    TestClient& client = Join("jeweller");
    Arrange(client, [](Account& account) {
        GrantProp(account, kRuby1, 1);
        GrantProp(account, kRuby2, 1);
    });
    EXPECT_NE(client.Ask<CResponseGemInlay>(CRequestGemInlay{0, kPickaxe, 1, kRuby2}).m_nResultID,
              0)
        << "a second-level ruby needs level 3";
    for (const CRequestGemInlay& refused :
         {CRequestGemInlay{0, kPickaxe, 3, kRuby1}, CRequestGemInlay{0, 2, 1, kRuby1},
          CRequestGemInlay{0, 9, 1, kRuby1}, CRequestGemInlay{0, kPickaxe, 1, kRuby5}}) {
        EXPECT_NE(client.Ask<CResponseGemInlay>(refused).m_nResultID, 0)
            << refused.m_iEquipID << " " << refused.m_iGemSlot << " " << refused.m_iGemID;
    }
    const Attributes bare = AttributesOf(Saved(client), ShippedTables());
    const auto reply = client.Ask<CResponseGemInlay>(CRequestGemInlay{0, kPickaxe, 1, kRuby1});
    ASSERT_EQ(reply.m_nResultID, 0) << reply.m_szReasonMessage;
    EXPECT_EQ(Piece(client, kPickaxe).m_iGemID1, kRuby1);
    EXPECT_EQ(Saved(client).PropCount(kRuby1), 0);
    EXPECT_EQ(AttributesOf(Saved(client), ShippedTables()).m_Melee, bare.m_Melee + 1);

    Arrange(client, [](Account& account) { account.m_Equipment[0].m_iEquipLv = 3; });
    EXPECT_EQ(client.Ask<CResponseGemInlay>(CRequestGemInlay{0, kPickaxe, 1, kRuby2}).m_nResultID,
              0);
    EXPECT_EQ(Saved(client).PropCount(kRuby1), 1);
    EXPECT_EQ(Saved(client).PropCount(kRuby2), 0);
}

TEST_F(EquipmentTest, ThreeGemsAndTheGoldMakeOneOfTheNextLevel) {
    TestClient& client = Join("alchemist");
    Arrange(client, [](Account& account) {
        GrantProp(account, kRuby1, 7);
        GrantProp(account, kRuby5, 3);
    });
    const auto made = client.Ask<CResponseGemCompose>(CRequestGemCompose{0, kRuby1, 2});
    ASSERT_EQ(made.m_nResultID, 0) << made.m_szReasonMessage;
    EXPECT_EQ(made.m_iGemID, kRuby2);
    EXPECT_EQ(made.m_iGemCount, 2);
    EXPECT_EQ(Saved(client).PropCount(kRuby1), 1);
    EXPECT_EQ(Saved(client).PropCount(kRuby2), 2);
    EXPECT_EQ(Saved(client).Money(MoneyType::Gold), 200 - 2 * 50);

    for (const CRequestGemCompose& refused :
         {CRequestGemCompose{0, kRuby1, 1}, CRequestGemCompose{0, kRuby5, 1},
          CRequestGemCompose{0, kRuby2, 0}, CRequestGemCompose{0, kCopperOre, 1}}) {
        EXPECT_NE(client.Ask<CResponseGemCompose>(refused).m_nResultID, 0) << refused.m_iComposeID;
    }
    EXPECT_EQ(Saved(client).PropCount(kRuby2), 2);
}

}  // namespace
}  // namespace lodestep::devserver
