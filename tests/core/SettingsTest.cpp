/*
 * Checks how player data and settings travel between memory, the stored preferences and the
 * engine. A restart is imitated by clearing the static state, or by initialising again, and then
 * reading back what was stored. Because that state is global, the fixture clears the store before
 * a test and the static classes after it.
 */
#include <gmock/gmock.h>

#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "core/settings/PlayerPrefsManager.h"
#include "core/settings/QualityManager.h"
#include "engine/objects/Time.h"
#include "engine/platform/UserData.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

class SettingsTest : public testing::Test {
protected:
    SettingsTest() { UserData::Reset(); }
    ~SettingsTest() override {
        GamePlayer::Reset();
        CommonDefine::Reset();
        Time::Reset();
    }

    PlayerPrefsManager& m_prefs = PlayerPrefsManager::Instance();
};

TEST_F(SettingsTest, TheFirstUserIdIsNotSavedAndMinusOneDeletesIt) {
    GamePlayer::LoadClientCacheData();
    // The first id set after loading stays in memory, so the store still answers -1. The second is
    // written.
    GamePlayer::SetClientUniqueUserId(12345);
    EXPECT_EQ(m_prefs.GetUniqueGuestId(), -1);
    GamePlayer::SetClientUniqueUserId(67890);
    EXPECT_EQ(m_prefs.GetUniqueGuestId(), 67890);
    GamePlayer::SetClientUniqueUserId(-1);
    EXPECT_FALSE(UserData::Prefs().HasKey("UniqueGuestId"));
}

TEST_F(SettingsTest, SecretsComeBackButStayOutOfThePlainStoreAndTheLog) {
    const LogCapture log;
    GamePlayer::SetPlayerAccount("miner");
    GamePlayer::SetPlayerPassword("secret-1");
    GamePlayer::SetLoginToken("secret-2");
    m_prefs.SetOlvaneAccountData("secret-3");
    // Reset drops the values in memory, so what is read below can come only from the store.
    GamePlayer::Reset();
    GamePlayer::LoadClientCacheData();
    EXPECT_EQ(GamePlayer::PlayerPassword(), "secret-1");
    EXPECT_EQ(GamePlayer::LoginToken(), "secret-2");
    // The entire log is compared, so a password or token written at any level would fail here.
    EXPECT_EQ(log.All(), "GamePlayer loadCacheData: account@miner uniqueUserId@-1\n");
    for (const char* key : {"FNPlayerPwd", "LoginToken", "PlayerAccount"}) {
        EXPECT_FALSE(UserData::Prefs().HasKey(key)) << key;
    }
}

TEST_F(SettingsTest, ADamagedButtonLayoutCountsAsUnset) {
    // Commas and bars both separate numbers, which are then taken in pairs: six numbers give three
    // points.
    m_prefs.SetCustomBtnPos("1.5,2,3,4|5,6");
    EXPECT_THAT(m_prefs.GetCustomBtnPos(),
                testing::ElementsAre(Vector2(1.5f, 2), Vector2(3, 4), Vector2(5, 6)));
    // An odd count, a bad number or a trailing separator discards the whole layout, including the
    // points that were readable.
    for (const char* layout : {"", "1,2|3", "1,x", "1,2,3,y", "1,2|"}) {
        m_prefs.SetCustomBtnPos(layout);
        EXPECT_TRUE(m_prefs.GetCustomBtnPos().empty()) << layout;
    }
}

TEST_F(SettingsTest, FlagsAndTimesKeepTheirStoredForms) {
    m_prefs.SetDynamicJoystick(2);
    EXPECT_FALSE(m_prefs.GetDynamicJoystick());
    // The time is kept in 32 bits, so 2^32 + 5 comes back as 5.
    m_prefs.SetBindMobileTime((uint64_t{1} << 32) + 5);
    EXPECT_EQ(m_prefs.GetBindMobileTime(), 5u);
    // Nothing is stored for this flag, so its value follows ScreenTimeOut.
    CommonDefine::ScreenTimeOut = false;
    EXPECT_FALSE(m_prefs.GetAutoBlackScreen());
    CommonDefine::Reset();
    EXPECT_TRUE(m_prefs.GetAutoBlackScreen());
}

TEST_F(SettingsTest, QualitySetsTheFrameRateAndSurvivesARestart) {
    QualityManager::Instance().InitQuality();
    EXPECT_EQ(m_prefs.GetQualityLevel(), 1);
    QualityManager::Instance().SetQualityLevel(QUALITY_LEVEL::Medium);
    // Changing the rate in between proves that the 30 comes from InitQuality restoring the stored
    // level.
    Time::SetTargetFrameRate(60);
    QualityManager::Instance().InitQuality();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace lodestep
