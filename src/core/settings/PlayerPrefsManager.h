// Typed access to the settings kept between runs. Writes are stored at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

class PlayerPrefsManager {
public:
    static PlayerPrefsManager& Instance();

    // Login.
    int GetLoginWay() const;
    void SetLoginWay(int way);
    int GetUniqueGuestId() const;
    void CacheUniqueGuestId(int userId);
    void ClearGuestId();
    std::string GetPlayerAccount() const;
    void CachePlayerAccount(std::string_view account);
    std::string GetFirstTime() const;
    void SetFirstTime(std::string_view time);
    std::string GetMobileNum() const;
    void SetMobileNum(std::string_view mobile);

    // Secrets, which live in the protected storage.
    std::string GetPlayerPassword() const;
    void CachePlayerPassword(std::string_view pwd);
    std::string GetLoginToken() const;
    void SetLoginToken(std::string_view token);
    std::string GetOlvaneAccount() const;
    void SetOlvaneAccountData(std::string_view data);

    // Volumes, from 0 to 100.
    int GetMusic() const;
    void SetMusic(int volume);
    int GetSound() const;
    void SetSound(int volume);

    // Controls and display. A joystick option is on for index 1 only.
    bool GetDynamicJoystick() const;
    void SetDynamicJoystick(int index);
    bool GetFollowJoystick() const;
    void SetFollowJoystick(int index);
    int GetOperate() const;
    void SetOperate(int id);
    int GetQualityLevel() const;
    void SetQualityLevel(int level);
    bool HasSetBlackScreen() const;
    bool GetAutoBlackScreen() const;
    void SaveAutoBlackScreen(bool isBlack);
    // Stored as "x,y" or "x,y,x,y" entries joined by '|'. Empty when unset or unreadable.
    std::vector<Vector2> GetCustomBtnPos() const;
    void SetCustomBtnPos(std::string_view strPos);

    // Server times in seconds; only their low 32 bits are kept.
    uint64_t GetBindMobileTime() const;
    void SetBindMobileTime(uint64_t time);
    uint64_t GetLoginMobileTime() const;
    void SetLoginMobileTime(uint64_t time);
    uint64_t GetChangeMobileTime1() const;
    void SetChangeMobileTime1(uint64_t time);
    uint64_t GetChangeMobileTime2() const;
    void SetChangeMobileTime2(uint64_t time);
    uint64_t GetRefreshRoomList() const;
    void SetRefreshRoomList(uint64_t time);

    std::string GetSeeNoticeTime() const;
    void SetSeeNoticeTime(std::string_view time);
};

}  // namespace lodestep
