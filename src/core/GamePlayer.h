// Who the local player is: the login state, and the holder of the account model.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lodestep {

class GameChar;

class GamePlayer {
public:
    GamePlayer() = delete;

    // The account model; null until the player snapshot has arrived.
    static GameChar* Instance();
    // Creates the model unless there is one. A template only so that the caller, who knows
    // GameChar, supplies its constructor and destructor.
    template <class Model = GameChar>
    static Model& CreateInstance() {
        if (Instance() == nullptr) {
            Adopt(std::make_shared<Model>());
        }
        return *Instance();
    }
    static void DestroyInstance();

    // These four mirror the preference store: a change is saved.
    static const std::string& PlayerAccount();
    static void SetPlayerAccount(const std::string& account);
    static const std::string& PlayerPassword();
    static void SetPlayerPassword(const std::string& password);
    static const std::string& LoginToken();
    static void SetLoginToken(const std::string& token);
    // The uin; -1 when there is none. An id that replaces -1 is not saved.
    static int ClientUniqueUserId();
    static void SetClientUniqueUserId(int userId);

    // The own role's id, given by the game server.
    static int PlayerID();
    static void SetPlayerID(int playerId);
    // The dungeon that the player may enter or rejoin.
    static int SceneID();
    static void SetSceneID(int sceneId);

    // The signature that authorises packets to the game server.
    static const std::vector<uint8_t>& GameUserSign();
    static int16_t GameUserSignLen();
    static void SetGameUserSign(std::span<const uint8_t> userSign);
    static const std::string& BattleUserSign();
    static void SetBattleUserSign(const std::string& sign);
    static const std::string& ChatUserSign();
    static void SetChatUserSign(const std::string& sign);

    static void LoadClientCacheData();
    // Back to the values of process start, for tests; the preference store is left alone.
    static void Reset();

private:
    static void Adopt(std::shared_ptr<GameChar> model);
};

}  // namespace lodestep
