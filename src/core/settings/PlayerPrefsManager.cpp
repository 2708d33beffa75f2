/*
 * Passes typed settings between callers and two key-value stores, holding no values of its own.
 * Store() gives the plain preferences, while the password, the login token and the account data go
 * through UserData::Secrets(). Small helpers turn stored integers into flags and times, and stored
 * text into points. Setters check no ranges, so what a value means is decided when it is read
 * back.
 */
#include "core/settings/PlayerPrefsManager.h"

#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/base/Strings.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/UserData.h"

namespace lodestep {
namespace {

// These names are in players' files, misspellings included.
constexpr std::string_view PREF_KEY_LOGINWAY = "LoginAccountType";
constexpr std::string_view PREF_KEY_UNIQ_GUEST_ID = "UniqueGuestId";
constexpr std::string_view PREF_KEY_PLAYER_ACCOUNT = "FNPlayerAccount";
constexpr std::string_view PREF_KEY_PLAYER_PWD = "FNPlayerPwd";
constexpr std::string_view PREF_KEY_FIRSTLOGIN_TIME = "FirstLoginTime";
constexpr std::string_view PREF_KEY_MUSIC = "Music";
constexpr std::string_view PREF_KEY_SOUND = "Sound";
constexpr std::string_view PREF_KEY_DYNAMIC_JOYSTICK = "DynamicJoystick";
constexpr std::string_view PREF_KEY_FOLLOW_JOYSTICK = "FollowJoystick";
constexpr std::string_view PREF_KEY_QUALITY = "NewQualityLevel";
constexpr std::string_view PREF_KEY_AUTO_BLACKSCREEN = "AutoBlackScreen";
constexpr std::string_view PREF_KEY_OPERATE = "OperateID";
constexpr std::string_view PREF_KEY_LOGINTOKEN = "LoginToken";
constexpr std::string_view PREF_KEY_MOBILENUM = "MobileNum";
constexpr std::string_view PREF_KEY_BINDMOBILE = "BindMobilenumTime";
constexpr std::string_view PREF_KEY_LOGINMOBILE = "LoginMobilenumTime";
constexpr std::string_view PREF_KEY_CHANGEMOBILE1 = "ChangeMobilenum1";
constexpr std::string_view PREF_KEY_CHANGEMOBILE2 = "ChangeMobilenum2";
constexpr std::string_view PREF_KEY_REFRESHROOMLIST = "RefreshRoomList";
// Differs from PREF_KEY_PLAYER_ACCOUNT above: this one is used with the protected storage, that
// one with the plain preferences.
constexpr std::string_view PREF_KEY_PLAYERACCOUNT = "PlayerAccount";
constexpr std::string_view PREF_KEY_SEENOTICETIME = "SeeNoticeTime";
constexpr std::string_view PREF_KEY_CUSTOM_BTN_SET_POS = "CustumBtnSetPos";

// Equals QUALITY_LEVEL::None, which is how QualityManager::InitQuality recognises that no level
// was saved. Change the two together.
constexpr int kUnset = -1;
constexpr int kDefaultMusicVolume = 50;
constexpr int kDefaultSoundVolume = 1;
constexpr int kDefaultOperate = 2;

Preferences& Store() {
    return UserData::Prefs();
}

// The fallback counts only while the key is missing. Once stored, 1 alone reads as true, so a
// stored 2 is false whatever the fallback.
bool GetFlag(std::string_view key, bool fallback = false) {
    return Store().GetInt(key, fallback ? 1 : 0) == 1;
}

uint64_t GetTime(std::string_view key) {
    return static_cast<uint64_t>(Store().GetInt(key));
}

// The preferences hold times as int, so the value is narrowed here and widened again in GetTime. A
// time up to 2147483647 comes back exactly.
void SetTime(std::string_view key, uint64_t time) {
    Store().SetInt(key, static_cast<int>(time));
}

// Both numbers must parse before anything is appended, so a half-read point never enters the list.
bool AppendPoint(std::string_view xText, std::string_view yText, std::vector<Vector2>& points) {
    const auto x = ParseFloat(xText);
    const auto y = ParseFloat(yText);
    if (x && y) {
        points.emplace_back(*x, *y);
    }
    return x && y;
}

// Four parts give two points; any other count from two up gives one, from the first two parts. If
// the second pair fails, the first point has already been appended, so the caller must drop the
// list on false.
bool AppendLayoutEntry(std::string_view entry, std::vector<Vector2>& points) {
    const auto parts = Split(entry, ',');
    return parts.size() >= 2 && AppendPoint(parts[0], parts[1], points) &&
           (parts.size() != 4 || AppendPoint(parts[2], parts[3], points));
}

}  // namespace

// Built on the first call and shared from then on; the language makes that first construction
// happen once even with several threads.
PlayerPrefsManager& PlayerPrefsManager::Instance() {
    static PlayerPrefsManager instance;
    return instance;
}

int PlayerPrefsManager::GetLoginWay() const {
    return Store().GetInt(PREF_KEY_LOGINWAY);
}

void PlayerPrefsManager::SetLoginWay(int way) {
    Store().SetInt(PREF_KEY_LOGINWAY, way);
}

// Gives -1 while no id is cached, as after ClearGuestId.
int PlayerPrefsManager::GetUniqueGuestId() const {
    return Store().GetInt(PREF_KEY_UNIQ_GUEST_ID, kUnset);
}

void PlayerPrefsManager::CacheUniqueGuestId(int userId) {
    Debuger::Log("Cache ClientGuestId : {}", userId);
    Store().SetInt(PREF_KEY_UNIQ_GUEST_ID, userId);
}

// Removes the key rather than writing a marker, so the default in GetUniqueGuestId takes over.
void PlayerPrefsManager::ClearGuestId() {
    Store().DeleteKey(PREF_KEY_UNIQ_GUEST_ID);
}

std::string PlayerPrefsManager::GetPlayerAccount() const {
    return Store().GetString(PREF_KEY_PLAYER_ACCOUNT);
}

void PlayerPrefsManager::CachePlayerAccount(std::string_view account) {
    Store().SetString(PREF_KEY_PLAYER_ACCOUNT, account);
}

std::string PlayerPrefsManager::GetFirstTime() const {
    return Store().GetString(PREF_KEY_FIRSTLOGIN_TIME);
}

void PlayerPrefsManager::SetFirstTime(std::string_view time) {
    Store().SetString(PREF_KEY_FIRSTLOGIN_TIME, time);
}

std::string PlayerPrefsManager::GetMobileNum() const {
    return Store().GetString(PREF_KEY_MOBILENUM);
}

void PlayerPrefsManager::SetMobileNum(std::string_view mobile) {
    Store().SetString(PREF_KEY_MOBILENUM, mobile);
}

// Reads from the protected storage, though the account name that goes with it is in the plain
// preferences. Getter and setter must use the same store, or a cached password would not be found.
std::string PlayerPrefsManager::GetPlayerPassword() const {
    return UserData::Secrets().GetString(PREF_KEY_PLAYER_PWD);
}

void PlayerPrefsManager::CachePlayerPassword(std::string_view pwd) {
    UserData::Secrets().SetString(PREF_KEY_PLAYER_PWD, pwd);
}

std::string PlayerPrefsManager::GetLoginToken() const {
    return UserData::Secrets().GetString(PREF_KEY_LOGINTOKEN);
}

void PlayerPrefsManager::SetLoginToken(std::string_view token) {
    UserData::Secrets().SetString(PREF_KEY_LOGINTOKEN, token);
}

// Independent of GetPlayerAccount: another key in another store, so setting one leaves the other
// unchanged.
std::string PlayerPrefsManager::GetOlvaneAccount() const {
    return UserData::Secrets().GetString(PREF_KEY_PLAYERACCOUNT);
}

void PlayerPrefsManager::SetOlvaneAccountData(std::string_view data) {
    UserData::Secrets().SetString(PREF_KEY_PLAYERACCOUNT, data);
}

// The default applies only while the key is missing; a stored 0 comes back as 0, so silence is
// remembered.
int PlayerPrefsManager::GetMusic() const {
    return Store().GetInt(PREF_KEY_MUSIC, kDefaultMusicVolume);
}

void PlayerPrefsManager::SetMusic(int volume) {
    Store().SetInt(PREF_KEY_MUSIC, volume);
}

int PlayerPrefsManager::GetSound() const {
    return Store().GetInt(PREF_KEY_SOUND, kDefaultSoundVolume);
}

void PlayerPrefsManager::SetSound(int volume) {
    Store().SetInt(PREF_KEY_SOUND, volume);
}

bool PlayerPrefsManager::GetDynamicJoystick() const {
    return GetFlag(PREF_KEY_DYNAMIC_JOYSTICK);
}

// Writes the index as given, and GetFlag interprets it on reading: 1 gives true, 0 or 2 gives
// false.
void PlayerPrefsManager::SetDynamicJoystick(int index) {
    Store().SetInt(PREF_KEY_DYNAMIC_JOYSTICK, index);
}

bool PlayerPrefsManager::GetFollowJoystick() const {
    return GetFlag(PREF_KEY_FOLLOW_JOYSTICK);
}

void PlayerPrefsManager::SetFollowJoystick(int index) {
    Store().SetInt(PREF_KEY_FOLLOW_JOYSTICK, index);
}

int PlayerPrefsManager::GetOperate() const {
    return Store().GetInt(PREF_KEY_OPERATE, kDefaultOperate);
}

void PlayerPrefsManager::SetOperate(int id) {
    Store().SetInt(PREF_KEY_OPERATE, id);
}

// Passes -1 on when nothing is saved, leaving the choice of a first level to QualityManager.
int PlayerPrefsManager::GetQualityLevel() const {
    return Store().GetInt(PREF_KEY_QUALITY, kUnset);
}

void PlayerPrefsManager::SetQualityLevel(int level) {
    Store().SetInt(PREF_KEY_QUALITY, level);
}

// Tells a stored choice from the default, which GetAutoBlackScreen alone cannot do, since it
// returns ScreenTimeOut when the key is missing.
bool PlayerPrefsManager::HasSetBlackScreen() const {
    return Store().HasKey(PREF_KEY_AUTO_BLACKSCREEN);
}

bool PlayerPrefsManager::GetAutoBlackScreen() const {
    return GetFlag(PREF_KEY_AUTO_BLACKSCREEN, CommonDefine::ScreenTimeOut);
}

// Saving false also creates the key, so HasSetBlackScreen is true afterwards either way.
void PlayerPrefsManager::SaveAutoBlackScreen(bool isBlack) {
    Store().SetInt(PREF_KEY_AUTO_BLACKSCREEN, isBlack ? 1 : 0);
}

// For "10,20|30,40|3,1,2,0" the points are (10,20), (30,40), (3,1) and (2,0), the four that
// ButtonLayout::Stored expects.
std::vector<Vector2> PlayerPrefsManager::GetCustomBtnPos() const {
    // Kept in a local because the entries below are views into this text and must not outlive it.
    const std::string layout = Store().GetString(PREF_KEY_CUSTOM_BTN_SET_POS);
    std::vector<Vector2> points;
    for (const std::string_view entry : Split(layout, '|')) {
        if (!AppendLayoutEntry(entry, points)) {
            // One bad entry voids the whole layout, including the points already read.
            return {};
        }
    }
    return points;
}

// Stores the text unchecked; a malformed layout shows up only when GetCustomBtnPos reads it.
void PlayerPrefsManager::SetCustomBtnPos(std::string_view strPos) {
    Store().SetString(PREF_KEY_CUSTOM_BTN_SET_POS, strPos);
}

uint64_t PlayerPrefsManager::GetBindMobileTime() const {
    return GetTime(PREF_KEY_BINDMOBILE);
}

void PlayerPrefsManager::SetBindMobileTime(uint64_t time) {
    SetTime(PREF_KEY_BINDMOBILE, time);
}

uint64_t PlayerPrefsManager::GetLoginMobileTime() const {
    return GetTime(PREF_KEY_LOGINMOBILE);
}

void PlayerPrefsManager::SetLoginMobileTime(uint64_t time) {
    SetTime(PREF_KEY_LOGINMOBILE, time);
}

// The two change times have separate keys, so setting one does not move the other.
uint64_t PlayerPrefsManager::GetChangeMobileTime1() const {
    return GetTime(PREF_KEY_CHANGEMOBILE1);
}

void PlayerPrefsManager::SetChangeMobileTime1(uint64_t time) {
    SetTime(PREF_KEY_CHANGEMOBILE1, time);
}

uint64_t PlayerPrefsManager::GetChangeMobileTime2() const {
    return GetTime(PREF_KEY_CHANGEMOBILE2);
}

void PlayerPrefsManager::SetChangeMobileTime2(uint64_t time) {
    SetTime(PREF_KEY_CHANGEMOBILE2, time);
}

uint64_t PlayerPrefsManager::GetRefreshRoomList() const {
    return GetTime(PREF_KEY_REFRESHROOMLIST);
}

void PlayerPrefsManager::SetRefreshRoomList(uint64_t time) {
    SetTime(PREF_KEY_REFRESHROOMLIST, time);
}

// Kept as text, so unlike the times above it is not narrowed to an int.
std::string PlayerPrefsManager::GetSeeNoticeTime() const {
    return Store().GetString(PREF_KEY_SEENOTICETIME);
}

void PlayerPrefsManager::SetSeeNoticeTime(std::string_view time) {
    Store().SetString(PREF_KEY_SEENOTICETIME, time);
}

}  // namespace lodestep
