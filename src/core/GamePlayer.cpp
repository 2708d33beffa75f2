/*
 * Keeps the login state in one file-wide struct that the static accessors read and write. Setters
 * of the account, the password and the token pass a real change on to the preference store, and
 * the user id follows a rule of its own; the other setters touch memory only. LoadClientCacheData
 * goes the opposite way and fills those four fields from the store.
 */
#include "core/GamePlayer.h"

#include <utility>

#include "core/Debuger.h"
#include "core/settings/PlayerPrefsManager.h"

namespace lodestep {
namespace {

constexpr int kNoId = -1;

struct LoginState {
    std::shared_ptr<GameChar> m_Instance;  // never shared; it carries the model's deleter
    std::string m_PlayerAccount = "1";
    std::string m_PlayerPassword;
    std::string m_LoginToken;
    int m_PlayerID = kNoId;
    int m_iSceneID = kNoId;
    int m_ClientUniqueUserId = kNoId;
    std::vector<uint8_t> m_GameUserSign;
    std::string m_BattleUserSign;
    std::string m_ChatUserSign;
};

LoginState g_state;

PlayerPrefsManager& Prefs() {
    return PlayerPrefsManager::Instance();
}

// Tells whether the value really differed, so that setting an equal one causes no write to the
// store.
bool Change(std::string& field, const std::string& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

// The pointer is borrowed: it dangles once DestroyInstance or Reset has released the model.
GameChar* GamePlayer::Instance() {
    return g_state.m_Instance.get();
}
void GamePlayer::Adopt(std::shared_ptr<GameChar> model) {
    g_state.m_Instance = std::move(model);
}
void GamePlayer::DestroyInstance() {
    g_state.m_Instance.reset();
}

const std::string& GamePlayer::PlayerAccount() {
    return g_state.m_PlayerAccount;
}

void GamePlayer::SetPlayerAccount(const std::string& account) {
    if (Change(g_state.m_PlayerAccount, account)) {
        Prefs().CachePlayerAccount(account);
    }
}

const std::string& GamePlayer::PlayerPassword() {
    return g_state.m_PlayerPassword;
}

void GamePlayer::SetPlayerPassword(const std::string& password) {
    if (Change(g_state.m_PlayerPassword, password)) {
        Prefs().CachePlayerPassword(password);
    }
}

const std::string& GamePlayer::LoginToken() {
    return g_state.m_LoginToken;
}

void GamePlayer::SetLoginToken(const std::string& token) {
    if (Change(g_state.m_LoginToken, token)) {
        Prefs().SetLoginToken(token);
    }
}

int GamePlayer::ClientUniqueUserId() {
    return g_state.m_ClientUniqueUserId;
}

void GamePlayer::SetClientUniqueUserId(int userId) {
    // The exchange stores the new id and yields the old one. Going from -1 to 7 saves nothing,
    // from 7 to 9 caches 9, and from 7 to -1 clears the saved id.
    if (std::exchange(g_state.m_ClientUniqueUserId, userId) == kNoId) {
        return;
    }
    if (userId == kNoId) {
        Prefs().ClearGuestId();
    } else {
        Prefs().CacheUniqueGuestId(userId);
    }
}

int GamePlayer::PlayerID() {
    return g_state.m_PlayerID;
}
void GamePlayer::SetPlayerID(int playerId) {
    g_state.m_PlayerID = playerId;
}
int GamePlayer::SceneID() {
    return g_state.m_iSceneID;
}
void GamePlayer::SetSceneID(int sceneId) {
    g_state.m_iSceneID = sceneId;
}

const std::vector<uint8_t>& GamePlayer::GameUserSign() {
    return g_state.m_GameUserSign;
}
int16_t GamePlayer::GameUserSignLen() {
    // The length is narrowed to 16 bits, so it matches the signature only up to 32767 bytes.
    return static_cast<int16_t>(GameUserSign().size());
}

void GamePlayer::SetGameUserSign(std::span<const uint8_t> userSign) {
    g_state.m_GameUserSign.assign(userSign.begin(), userSign.end());
}

const std::string& GamePlayer::BattleUserSign() {
    return g_state.m_BattleUserSign;
}
void GamePlayer::SetBattleUserSign(const std::string& sign) {
    g_state.m_BattleUserSign = sign;
}
const std::string& GamePlayer::ChatUserSign() {
    return g_state.m_ChatUserSign;
}
void GamePlayer::SetChatUserSign(const std::string& sign) {
    g_state.m_ChatUserSign = sign;
}

void GamePlayer::LoadClientCacheData() {
    // The fields are assigned directly, because the setters would write each value back to the
    // store it has just come from.
    g_state.m_PlayerAccount = Prefs().GetPlayerAccount();
    g_state.m_PlayerPassword = Prefs().GetPlayerPassword();
    g_state.m_ClientUniqueUserId = Prefs().GetUniqueGuestId();
    g_state.m_LoginToken = Prefs().GetLoginToken();
    Debuger::Log("GamePlayer loadCacheData: account@{} uniqueUserId@{}", PlayerAccount(),
                 ClientUniqueUserId());
}

void GamePlayer::Reset() {
    // Replacing the whole struct also releases the account model, and puts the account back to "1"
    // and the three ids to -1.
    g_state = {};
}

}  // namespace lodestep
