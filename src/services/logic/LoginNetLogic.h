// The login: verify the account on the login server, then log in on the game server it names.
#pragma once

#include "net/BaseNetLogic.h"
#include "net/NetLogicManager.h"

#include <string>

namespace lodestep {

class LoginNetLogic : public BaseNetLogic {
public:
    // Verifies the stored account, or shows the login screen when there is none.
    void ReqEnterLoginServer();
    // The password is always `CommonDefine::PlaceholderPassword`.
    void EnterLoginServer(const std::string& account, const std::string& passWord);
    void ReqEnterGameServer();

    // Portal and phone logins, which the servers do not offer: these do nothing.
    void ReqLoginByFennicAccount() {}
    void ReqLoginBySDKAccount() {}
    void ReqLoginMobilephone(const std::string& /*smsCode*/) {}
    void ReqLoginMobilePhone2(const std::string& /*smsCode*/) {}
    void ReqBindAccount(const std::string& /*account*/, const std::string& /*password*/) {}
    void ReqFormalBindAccount(const std::string& /*account*/, const std::string& /*password*/) {}
    void ReqFormalBindAccount2(const std::string& /*account*/, const std::string& /*password*/) {}
    void ReqLoginByAccount(const std::string& /*account*/, const std::string& /*password*/) {}
    void ReqLoginByAccount2(const std::string& /*account*/, const std::string& /*password*/) {}

private:
    void OnLoad() override;
};

}  // namespace lodestep
