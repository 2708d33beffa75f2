// Where an app store's kits plug in: feature switches, login and advert tracking. This build is
// tied to no store, so the switches are fixed and the hooks are empty.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace lodestep {

class IOSFunctionManager {
public:
    static IOSFunctionManager& Instance() {
        static IOSFunctionManager instance;
        return instance;
    }

    bool IsOpenGiftCode() const { return true; }
    bool IsOpenSign() const { return true; }
    bool IsOpenAdShow() const { return false; }
    bool IsOpenRank() const { return true; }
    bool IsOpenLottery() const { return true; }

    void SetIOSAuditState(bool /*enabled*/) {}
};

class IPlatformGameSdk : public Component {
public:
    virtual void InitSdk(bool /*debugMode*/, const std::string& /*appId*/,
                         const std::string& /*skey*/) {}
    virtual void Login() {}
    virtual void Loginout() {}
    virtual std::string GetDeviceId() { return {}; }
};

class TDAdTracking {
public:
    static void TrackRegister(const std::string& /*userId*/) {}
    static void TrackLogin(const std::string& /*userId*/) {}
};

}  // namespace lodestep
