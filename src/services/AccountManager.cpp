/*
 * Keeps the accounts used on this device as one delimited string in the player preferences, times
 * cool-downs from start times stored there too, and turns the phone service's JSON replies into
 * fields and logic events. Adding an account checks its characters, then rewrites the list
 * together with the login way. The login and modify replies fill the public number and token
 * fields before their event goes out, so a listener can read them at once.
 */
#include "services/AccountManager.h"

#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/LogicEventDispatcher.h"
#include "core/XmlHelper.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/base/Strings.h"
#include "net/JsonFields.h"
#include "ui/PopUIManager.h"

#include <fmt/format.h>
#include <algorithm>

#include <array>

namespace lodestep {

namespace {

constexpr size_t kAccountsKept = 5;
constexpr int64_t kRoomListCoolDown = 10;

PlayerPrefsManager& Prefs() {
    return PlayerPrefsManager::Instance();
}

// Entries are "1#number" or "2#account#uid#token", joined by '|'.
std::vector<std::string> StoredEntries() {
    return XmlHelper::Str2StrArray(Prefs().GetOlvaneAccount());
}

// Not the shared record parser, which logs the text of a record that lacks a field.
std::string Field(std::string_view entry, size_t index) {
    const std::vector<std::string_view> fields = Split(entry, '#');
    return std::string(index < fields.size() ? fields[index] : "");
}

// An entry that does not start with "1" is read as an account, and fields it lacks come out empty.
// "1#555" gives Mobile with uid "555"; "2#ann#77#tk" gives account "ann", uid "77" and token "tk".
AccountInfo ParseEntry(const std::string& entry) {
    if (Field(entry, 0) == "1") {
        return {.m_LoginWay = ELoginWay::Mobile, .uid = Field(entry, 1)};
    }
    return {ELoginWay::Account, Field(entry, 1), Field(entry, 2), Field(entry, 3)};
}

// Either character inside a value would shift the fields or split the entry on reading back. The
// message leaves out the text, which may contain a token.
bool CanStore(const std::string& text) {
    if (text.find_first_of("#|") != std::string::npos) {
        Debuger::LogError("An account with '#' or '|' in it cannot be saved");
        return false;
    }
    return true;
}

// Field 1 is the number of a phone entry and the account name of the other kind. A repeat
// therefore replaces its older entry even if the token changed, and moves to the end as the
// latest.
void InsertOlvaneAccountStr(const std::string& data, ELoginWay way) {
    std::vector<std::string> entries = StoredEntries();
    std::erase_if(entries,
                  [&data](const std::string& entry) { return Field(entry, 1) == Field(data, 1); });
    // Tested after the repeat is gone, so using one of five saved accounts again pushes none of
    // the others out.
    if (entries.size() == kAccountsKept) {
        entries.erase(entries.begin());
    }
    entries.push_back(data);
    Prefs().SetOlvaneAccountData(fmt::format("{}", fmt::join(entries, "|")));
    // Stored as the enumerator's position, Mobile 1 and Account 2, so reordering ELoginWay would
    // change the meaning of saved preferences.
    Prefs().SetLoginWay(static_cast<int>(way));
}

struct StoredTime {
    uint64_t (PlayerPrefsManager::*m_get)() const;
    void (PlayerPrefsManager::*m_set)(uint64_t);

    int64_t Get() const { return static_cast<int64_t>((Prefs().*m_get)()); }
    int64_t Elapsed() const { return CommonHelper::ServerTimestamp() - Get(); }
    // With a cool-down of 60 started at 1000, asking at 1045 gives 15, and asking at 1100 gives 0
    // rather than -40.
    int64_t Left(int64_t coolDown) const { return std::max<int64_t>(coolDown - Elapsed(), 0); }
    void Start() const { (Prefs().*m_set)(static_cast<uint64_t>(CommonHelper::ServerTimestamp())); }
};

constexpr StoredTime kRoomListTime{&PlayerPrefsManager::GetRefreshRoomList,
                                   &PlayerPrefsManager::SetRefreshRoomList};

// In the order of MobileRequestCDType.
constexpr std::array<StoredTime, 4> kSmsTimes{{
    {&PlayerPrefsManager::GetBindMobileTime, &PlayerPrefsManager::SetBindMobileTime},
    {&PlayerPrefsManager::GetLoginMobileTime, &PlayerPrefsManager::SetLoginMobileTime},
    {&PlayerPrefsManager::GetChangeMobileTime2, &PlayerPrefsManager::SetChangeMobileTime2},
    {&PlayerPrefsManager::GetChangeMobileTime1, &PlayerPrefsManager::SetChangeMobileTime1},
}};

// The cast turns a negative value into a huge one, so one comparison covers both ends. Callers
// take null as nothing to wait for.
const StoredTime* SmsTime(MobileRequestCDType type) {
    const auto index = static_cast<size_t>(type);
    return index < kSmsTimes.size() ? &kSmsTimes[index] : nullptr;
}

struct PhoneReply {
    bool m_isSuccess = false;
    std::string m_error;
    std::string m_token;
    std::string m_mobile;
};

// The JSON reader turns the service's backslash-u escapes into characters.
std::optional<PhoneReply> ReadPhoneReply(const std::string& text) {
    const std::optional<JsonFields> json = JsonFields::Parse(text);
    // Without a status the text does not count as a reply, and the callers then do nothing.
    if (!json || !json->Has("status")) {
        return std::nullopt;
    }
    return PhoneReply{json->Text("status") == "success", json->Text("0"), json->Text("smstoken"),
                      json->Text("mobile")};
}

// A failure's text goes to the player instead.
std::optional<PhoneReply> ReadSuccess(const std::string& text) {
    std::optional<PhoneReply> reply = ReadPhoneReply(text);
    if (reply && !reply->m_isSuccess) {
        PopUIManager::Instance().ShowDirectMask(reply->m_error);
        return std::nullopt;
    }
    return reply;
}

}  // namespace

AccountManager& AccountManager::Instance() {
    static AccountManager instance;
    return instance;
}

ELoginWay AccountManager::GetLoginWay() const {
    return static_cast<ELoginWay>(Prefs().GetLoginWay());
}

std::vector<AccountInfo> AccountManager::GetOlvaneAccountList() const {
    std::vector<AccountInfo> accounts;
    std::ranges::transform(StoredEntries(), std::back_inserter(accounts), ParseEntry);
    return accounts;
}

// With modify set, only the number in memory changes, and the saved list and login way stay.
// ResponseMobilephoneModify compares its reply with this number.
bool AccountManager::AddOlvaneMobileAccount(const std::string& mobile, bool modify) {
    if (!CanStore(mobile)) {
        return false;
    }
    MobilephoneNum = mobile;
    if (!modify) {
        InsertOlvaneAccountStr("1#" + mobile, ELoginWay::Mobile);
    }
    return true;
}

bool AccountManager::AddOlvaneAccount(const std::string& uid, const std::string& token,
                                      const std::string& accountStr) {
    if (!CanStore(uid + token + accountStr)) {
        return false;
    }
    InsertOlvaneAccountStr(fmt::format("2#{}#{}#{}", accountStr, uid, token), ELoginWay::Account);
    SendLogicEvent(LogicEventType::BindOlvaneNumSuccess);
    return true;
}

bool AccountManager::CanRequestSms(MobileRequestCDType type) const {
    const StoredTime* time = SmsTime(type);
    // A stored 0 means never started and passes without a look at the clock.
    return !time || time->Get() == 0 || time->Elapsed() > REQUESTCD;
}

int64_t AccountManager::GetRequestTime(MobileRequestCDType type) const {
    const StoredTime* time = SmsTime(type);
    return time ? time->Left(REQUESTCD) : 0;
}

void AccountManager::SetRequestTime(MobileRequestCDType type) {
    if (const StoredTime* time = SmsTime(type)) {
        time->Start();
    }
}

int64_t AccountManager::GetRefreshRoomList() const {
    return kRoomListTime.Left(kRoomListCoolDown);
}

void AccountManager::SetRefreshRoomList() {
    kRoomListTime.Start();
}

// Acts on a reported failure alone; a success or an unreadable reply has no effect here.
void AccountManager::GetMobileBindReqResponseStr(const std::string& jsonStr) {
    const std::optional<PhoneReply> reply = ReadPhoneReply(jsonStr);
    if (reply && !reply->m_isSuccess) {
        Debuger::Log("jsonData    :{}", reply->m_error);
        PopUIManager::Instance().ShowDirectMask(reply->m_error);
        SendLogicEvent(LogicEventType::MobilPhoneHasBind, {false});
    }
}

void AccountManager::ResponseMobilephoneLogin(const std::string& jsonStr) {
    if (const std::optional<PhoneReply> reply = ReadSuccess(jsonStr)) {
        MsgLoginMobiletoken = reply->m_token;
        MsgLoginMobilenum = reply->m_mobile;
        SendLogicEvent(LogicEventType::MobilePhoneLoginHttpResponse);
    }
}

void AccountManager::ResponseMobilephoneModify(const std::string& jsonStr) {
    if (const std::optional<PhoneReply> reply = ReadSuccess(jsonStr)) {
        MsgChangeMobilenum = reply->m_mobile;
        MsgChangeMobiletoken = reply->m_token;
        // The number decides the event: while MobilephoneNum is "555", a reply for "555" sends the
        // first and one for "556" the second.
        SendLogicEvent(MsgChangeMobilenum == MobilephoneNum
                           ? LogicEventType::MobilePhoneModifyHttpResponse1
                           : LogicEventType::MobilePhoneModifyHttpResponse2);
    }
}

}  // namespace lodestep
