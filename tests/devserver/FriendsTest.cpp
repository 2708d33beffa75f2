#include <fmt/core.h>

#include "RealmFixture.h"

#include "protocol/lobby/FriendMessages.h"

namespace lodestep::devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendsTest : public RealmTest {
protected:
    // Each is the other's friend, with empty inboxes.
    void Befriend(TestClient& one, TestClient& other) {
        one.Post(CRequestApplyFriend{0, other.m_Uin});
        other.Post(CRequestAddFriend{0, one.m_Uin});
        one.m_Inbox.clear();
        other.m_Inbox.clear();
    }

    static std::vector<int> Uins(const std::vector<CFriendInfo>& friends) {
        std::vector<int> uins;
        uins.reserve(friends.size());
        for (const CFriendInfo& info : friends) {
            uins.push_back(info.m_iFriendUin);
        }
        return uins;
    }
};

TEST_F(FriendsTest, AnApplicationReachesItsTargetOnceAndAcceptanceTellsBothSides) {
    TestClient& ann = Join("ann");
    TestClient& bob = Join("bob");
    EXPECT_EQ(ann.Ask<CResponseApplyFriend>(CRequestApplyFriend{0, bob.m_Uin}).m_nResultID, 0);
    const auto application = bob.Take<CNotifyFriendApply>().m_stApply;
    EXPECT_EQ(application.m_iApplyUin, ann.m_Uin);
    EXPECT_EQ(application.m_szName, "ann");
    EXPECT_NE(ann.Ask<CResponseApplyFriend>(CRequestApplyFriend{0, bob.m_Uin}).m_nResultID, 0);
    EXPECT_NE(ann.Ask<CResponseAddFriend>(CRequestAddFriend{0, bob.m_Uin}).m_nResultID, 0)
        << "only the one applied to may accept";

    EXPECT_EQ(bob.Ask<CResponseAddFriend>(CRequestAddFriend{0, ann.m_Uin}).m_nResultID, 0);
    EXPECT_EQ(Uins(ann.Take<CNotifyFriendInfo>().m_astFriend), std::vector{bob.m_Uin});
    const auto news = bob.Take<CNotifyFriendInfo>().m_astFriend;
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].m_iFriendUin, ann.m_Uin);
    EXPECT_TRUE(news[0].m_isOnline);

    const auto list = bob.Ask<CResponseGetFriendList>(CRequestGetFriendList{});
    EXPECT_EQ(Uins(list.m_astFriend), std::vector{ann.m_Uin});
    EXPECT_THAT(list.m_astApply, IsEmpty());
    EXPECT_NE(bob.Ask<CResponseApplyFriend>(CRequestApplyFriend{0, ann.m_Uin}).m_nResultID, 0);
    EXPECT_NE(bob.Ask<CResponseApplyFriend>(CRequestApplyFriend{0, bob.m_Uin}).m_nResultID, 0);
    EXPECT_NE(bob.Ask<CResponseApplyFriend>(CRequestApplyFriend{0, 999999}).m_nResultID, 0);
}

TEST_F(FriendsTest, RefusingDropsOnlyTheNamedApplicationsThatExist) {
    TestClient& host = Join("host");
    TestClient& one = Join("one");
    TestClient& two = Join("two");
    one.Post(CRequestApplyFriend{0, host.m_Uin});
    two.Post(CRequestApplyFriend{0, host.m_Uin});
    const auto reply = host.Ask<CResponseDeleteFriendApply>(
        CRequestDeleteFriendApply{0, {one.m_Uin, 12345, one.m_Uin}});
    EXPECT_THAT(reply.m_aiApplyUin, ElementsAre(one.m_Uin));
    const auto list = host.Ask<CResponseGetFriendList>(CRequestGetFriendList{});
    ASSERT_EQ(list.m_astApply.size(), 1u);
    EXPECT_EQ(list.m_astApply[0].m_iApplyUin, two.m_Uin);
}

TEST_F(FriendsTest, AGiftGoesOnceADayAndIsCollectedOnce) {
    TestClient& giver = Join("giver");
    TestClient& taker = Join("taker");
    Befriend(giver, taker);
    EXPECT_NE(taker.Ask<CResponseGetFriendGift>(CRequestGetFriendGift{0, giver.m_Uin}).m_nResultID,
              0);

    EXPECT_EQ(
        giver.Ask<CResponseGiveFriendGift>(CRequestGiveFriendGift{0, taker.m_Uin}).m_nResultID, 0);
    EXPECT_TRUE(giver.Take<CNotifyFriendInfo>().m_astFriend.at(0).m_isGivedGift);
    EXPECT_TRUE(taker.Take<CNotifyFriendInfo>().m_astFriend.at(0).m_isRecvedGift);
    EXPECT_NE(
        giver.Ask<CResponseGiveFriendGift>(CRequestGiveFriendGift{0, taker.m_Uin}).m_nResultID, 0);

    const int gold = PlayerOf(taker).Data().Money(MoneyType::Gold);
    const auto gift = taker.Ask<CResponseGetFriendGift>(CRequestGetFriendGift{0, giver.m_Uin});
    ASSERT_EQ(gift.m_nResultID, 0);
    ASSERT_EQ(gift.m_astMoney.size(), 1u);
    EXPECT_EQ(PlayerOf(taker).Data().Money(MoneyType::Gold), gold + gift.m_astMoney[0].m_iMoneyNum);
    EXPECT_TRUE(taker.Take<CNotifyFriendInfo>().m_astFriend.at(0).m_isGetedGift);
    EXPECT_NE(taker.Ask<CResponseGetFriendGift>(CRequestGetFriendGift{0, giver.m_Uin}).m_nResultID,
              0);
}

TEST_F(FriendsTest, RemovalEndsBothSidesAndFriendsHearOfComingsAndGoings) {
    TestClient& stay = Join("stay");
    TestClient& roam = Join("roam");
    Befriend(stay, roam);
    roam.Hangup();
    EXPECT_FALSE(stay.Take<CNotifyFriendInfo>().m_astFriend.at(0).m_isOnline);
    TestClient& back = Join("roam");
    EXPECT_TRUE(stay.Take<CNotifyFriendInfo>().m_astFriend.at(0).m_isOnline);

    EXPECT_EQ(stay.Ask<CResponseDeleteFriend>(CRequestDeleteFriend{0, back.m_Uin}).m_nResultID, 0);
    EXPECT_EQ(stay.Take<CNotifyDeleteFriend>().m_iDstUin, back.m_Uin);
    EXPECT_EQ(back.Take<CNotifyDeleteFriend>().m_iDstUin, stay.m_Uin);
    EXPECT_THAT(back.Ask<CResponseGetFriendList>(CRequestGetFriendList{}).m_astFriend, IsEmpty());
    EXPECT_NE(stay.Ask<CResponseDeleteFriend>(CRequestDeleteFriend{0, back.m_Uin}).m_nResultID, 0);

    Restart();
    EXPECT_THAT(Join("stay").Ask<CResponseGetFriendList>(CRequestGetFriendList{}).m_astFriend,
                IsEmpty());
}

TEST_F(FriendsTest, FriendshipsSurviveARestart) {
    TestClient& one = Join("one");
    TestClient& two = Join("two");
    Befriend(one, two);
    Restart();
    const auto list = Join("one").Ask<CResponseGetFriendList>(CRequestGetFriendList{});
    ASSERT_EQ(list.m_astFriend.size(), 1u);
    EXPECT_EQ(list.m_astFriend[0].m_szName, "two");
    EXPECT_FALSE(list.m_astFriend[0].m_isOnline);
}

TEST_F(FriendsTest, RecommendationsLeaveOutSelfFriendsAndThoseAlreadyAskedAtMostSix) {
    TestClient& seeker = Join("seeker");
    TestClient& pal = Join("pal");
    Befriend(seeker, pal);
    TestClient& asked = Join("asked");
    seeker.Post(CRequestApplyFriend{0, asked.m_Uin});
    for (int i = 0; i < 8; ++i) {
        Join(fmt::format("p{}", i));
    }
    const auto reply = seeker.Ask<CResponseGetRecommendFriend>(CRequestGetRecommendFriend{});
    ASSERT_EQ(reply.m_astRecommendFriend.size(), 6u);
    for (const CFriendApply& player : reply.m_astRecommendFriend) {
        EXPECT_THAT(player.m_iApplyUin,
                    testing::Not(testing::AnyOf(seeker.m_Uin, pal.m_Uin, asked.m_Uin)));
    }
}

}  // namespace
}  // namespace lodestep::devserver
