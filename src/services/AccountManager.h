// The accounts and phone numbers used on this device, the cool-downs of the phone login, and the
// replies of the phone service. Only the login scripts call it. Nothing here logs a token.
#pragma once

#include "core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lodestep {

enum class ELoginWay { Guest, Mobile, Account };

enum class MobileRequestCDType { Bind, Login, Modify_Old, Modify_New };

struct AccountInfo {
    ELoginWay m_LoginWay = ELoginWay::Guest;
    std::string account{};
    std::string uid{};  // of a phone entry: the number
    std::string token{};

    bool operator==(const AccountInfo&) const = default;
};

class AccountManager {
public:
    static constexpr int64_t REQUESTCD = 60;  // seconds between SMS codes

    static AccountManager& Instance();
    void Reset() { *this = {}; }

    void Init(const std::string& mobile) { MobilephoneNum = mobile; }
    ELoginWay GetLoginWay() const;
    bool VertifyAccountLoginEnable(const std::string& /*account*/) const { return true; }

    // The latest five, oldest first.
    std::vector<AccountInfo> GetOlvaneAccountList() const;
    // These refuse a text with '#' or '|', which the stored form cannot hold.
    bool AddOlvaneMobileAccount(const std::string& mobile, bool modify);
    bool AddOlvaneAccount(const std::string& uid, const std::string& token,
                          const std::string& accountStr);

    // Cool-downs, in seconds of server time: each getter gives what is left, each setter starts it.
    bool CanRequestSms(MobileRequestCDType type) const;
    int64_t GetRequestTime(MobileRequestCDType type) const;
    void SetRequestTime(MobileRequestCDType type);
    int64_t GetRefreshRoomList() const;
    void SetRefreshRoomList();

    // Replies of the phone service, as JSON.
    void GetMobileBindReqResponseStr(const std::string& jsonStr);
    void ResponseMobilephoneLogin(const std::string& jsonStr);
    void ResponseMobilephoneModify(const std::string& jsonStr);

    std::string MobilephoneNum;
    std::string MsgLoginMobiletoken;
    std::string MsgLoginMobilenum;
    std::string MsgChangeMobiletoken;
    std::string MsgChangeMobilenum;

    // Kept for the scripts' own use.
    std::string MsgBindMobiletoken;
    std::string MsgBindMobilenum;
    std::string Key;
    std::string AccountTemp;
    Args playerList;
};

}  // namespace lodestep
