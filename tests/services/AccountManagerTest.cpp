/*
 * Checks the list of saved accounts, the cooldown on text message codes and the reading of phone
 * login replies. The accounts are kept in the player's preferences as one string, with "|" between
 * entries and "#" between fields. AccountManager is a singleton, so the fixture resets it before
 * each test.
 */
#include "core/CommonHelper.h"
#include "core/settings/PlayerPrefsManager.h"
#include "services/AccountManager.h"
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

using testing::ElementsAre;

class SavedAccounts : public testing::Test {
protected:
    SavedAccounts() {
        UserData::Reset();
        m_accounts.Reset();
    }
    // The cooldown test sets the clock by hand, and later tests must not inherit that time.
    ~SavedAccounts() override { CommonHelper::ResetTimestamp(); }

    static std::string Stored() { return PlayerPrefsManager::Instance().GetOlvaneAccount(); }

    World m_world;
    AccountManager& m_accounts = AccountManager::Instance();
    LogCapture m_log;
};

TEST_F(SavedAccounts, TheLatestFiveAreKeptOnceEach) {
    // The sixth number pushes out 1, and the repeated 3 moves to the end instead of being stored
    // twice: 2, 4, 5, 6, 3. The account added next carries 4 and so replaces that entry, leaving 2
    // in place.
    for (const char* number : {"1", "2", "3", "4", "5", "6", "3"}) {
        m_accounts.AddOlvaneMobileAccount(number, false);
    }
    m_accounts.AddOlvaneAccount("u", "secret", "4");
    EXPECT_EQ(Stored(), "1#2|1#5|1#6|1#3|2#4#u#secret");
    EXPECT_EQ(m_accounts.GetLoginWay(), ELoginWay::Account);

    // The separators cannot be part of a field, as the entry could not be split again; such input
    // is refused and the list stays as it was.
    EXPECT_FALSE(m_accounts.AddOlvaneAccount("u", "secret|", "x"));
    EXPECT_FALSE(m_accounts.AddOlvaneMobileAccount("7#", false));
    EXPECT_EQ(Stored(), "1#2|1#5|1#6|1#3|2#4#u#secret");
    EXPECT_THAT(m_log.All(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(SavedAccounts, MissingFieldsReadAsEmpty) {
    EXPECT_TRUE(m_accounts.GetOlvaneAccountList().empty());
    PlayerPrefsManager::Instance().SetOlvaneAccountData("1#555|2#ann");
    EXPECT_THAT(m_accounts.GetOlvaneAccountList(),
                ElementsAre(AccountInfo{ELoginWay::Mobile, "", "555"},
                            AccountInfo{ELoginWay::Account, "ann"}));
}

TEST_F(SavedAccounts, EachKindOfCodeCoolsDownForAMinute) {
    constexpr auto kLogin = MobileRequestCDType::Login;
    CommonHelper::SyncTimestamp(1000);
    m_accounts.SetRequestTime(kLogin);
    EXPECT_TRUE(m_accounts.CanRequestSms(MobileRequestCDType::Bind));
    CommonHelper::SyncTimestamp(1045);
    EXPECT_EQ(m_accounts.GetRequestTime(kLogin), 15);
    // After 45 s, 60 - 45 = 15 are left. At exactly 60 s the request is still refused, and one
    // second later it is allowed.
    CommonHelper::SyncTimestamp(1060);
    EXPECT_FALSE(m_accounts.CanRequestSms(kLogin));
    CommonHelper::SyncTimestamp(1061);
    EXPECT_TRUE(m_accounts.CanRequestSms(kLogin));
}

TEST_F(SavedAccounts, PhoneRepliesAreReadWithCare) {
    EventRecorder events;
    for (const char* junk : {"", "[1]", "{}", R"({"status":"error"})"}) {
        // None of these replies may raise an event: the recorder, created before them, holds just
        // the two from the good replies.
        m_accounts.ResponseMobilephoneLogin(junk);
    }
    m_accounts.Init("555");
    m_accounts.ResponseMobilephoneModify(R"({"status":"success","mobile":555})");
    m_accounts.ResponseMobilephoneLogin(R"({"status":"success","smstoken":"\u4e2d"})");
    EXPECT_EQ(m_accounts.MsgLoginMobiletoken, "中");
    EXPECT_THAT(events.Take(), ElementsAre(LogicEventType::MobilePhoneModifyHttpResponse1,
                                           LogicEventType::MobilePhoneLoginHttpResponse));
}

}  // namespace
}  // namespace lodestep
