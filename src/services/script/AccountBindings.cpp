/*
 * Exposes HTTP sending and the account store to scripts under the module names HttpServer and
 * AccountManager. Web requests from a script pass through small adapters that turn script lists
 * into forms and start a routine on the HttpServer instance, and the outcome comes back through
 * the script's callback. Account functions and variables are bound directly to the AccountManager
 * singleton, so scripts and C++ work on the same state. BindAccountServices runs both
 * registrations on a given script state.
 */
#include "net/HttpServer.h"
#include "services/AccountManager.h"
#include "services/script/ServiceBindings.h"
#include "ui/script/ScriptBinder.h"

namespace lodestep {

namespace {

// From {{name, value}, ...}, which keeps the fields in order.
HttpForm Form(const Args& fields) {
    HttpForm form;
    // Each entry must itself be a list with the name at 0 and the value at 1. {{"a", "1"}, {"b",
    // "2"}} gives a=1, then b=2. Entries are appended, so a repeated name stays in the form twice,
    // and an empty list gives an empty form.
    for (const Value& field : fields) {
        form.emplace_back(field.List()[0].Text(), field.List()[1].Text());
    }
    return form;
}

// Turns the singleton's pointer into a reference, so the instance must exist before a call gets
// here. It is both the owner of the routines started below and the getter that the binder receives
// for member functions.
HttpServer& Http() {
    return *HttpServer::Instance();
}

// Scripts pass a waiting flag after the callback, which has no effect.
void SendWebFormRepeat(const std::string& url, const Args& fields, CommonStringDelegate callBack,
                       bool /*isWaiting*/, int tryTimes) {
    // The form is built before the routine starts, so the routine does not depend on the script's
    // list. The callback is moved because it is not needed here again.
    StartRoutine(Http(),
                 HttpServer::SendWebFormRepeat(url, Form(fields), std::move(callBack), tryTimes));
}

// Sends the bytes as they are, with no form conversion. The std::string serves as a byte buffer,
// and tryTimes is passed on to the routine.
void SendBytesRepeat(const std::string& url, const std::string& arr, CommonStringDelegate callBack,
                     bool /*isWaiting*/, int tryTimes) {
    StartRoutine(Http(), HttpServer::SendBytesRepeat(url, arr, std::move(callBack), tryTimes));
}

// The variant without a try count. Scripts reach it under its own name, so the two forms are not
// overloads of one function.
void SendWebForm(const std::string& url, const Args& fields, CommonStringDelegate callBack) {
    StartRoutine(Http(), HttpServer::SendWebForm(url, Form(fields), std::move(callBack)));
}

void SendBytes(const std::string& url, const std::string& arr, CommonStringDelegate callBack) {
    StartRoutine(Http(), HttpServer::SendBytes(url, arr, std::move(callBack)));
}

// The first four entries are the adapters above. The others are HttpServer's own methods, each
// given Http uncalled, as the way to find the object to call them on.
void BindHttpServer(ScriptState& state) {
    ScriptModule(state, "HttpServer")
        .Function("SendWebForm", SendWebForm)
        .Function("SendBytes", SendBytes)
        .Function("SendWebFormRepeat", SendWebFormRepeat)
        .Function("SendBytesRepeat", SendBytesRepeat)
        .Function("LoadHttpConfig", &HttpServer::LoadHttpConfig, Http)
        .Function("LoadHttpConfigMore", &HttpServer::LoadHttpConfigMore, Http)
        .Function("SendGameBug", &HttpServer::SendGameBug, Http)
        .Function("SendReqLoginServerInfo", &HttpServer::SendReqLoginServerInfo, Http)
        .Function("SendGiftExchange", &HttpServer::SendGiftExchange, Http);
}

void BindAccountManager(ScriptState& state) {
    // Needed for the Variable entries, which bind to the members of this one instance. A script
    // that assigns to one of them changes what C++ code reads from the singleton.
    AccountManager& accounts = AccountManager::Instance();
    ScriptModule(state, "AccountManager")
        .Constant("REQUESTCD", AccountManager::REQUESTCD)
        .Function("Init", &AccountManager::Init)
        .Function("GetLoginWay", &AccountManager::GetLoginWay)
        .Function("VertifyAccountLoginEnable", &AccountManager::VertifyAccountLoginEnable)
        .Function("GetOlvaneAccountList", &AccountManager::GetOlvaneAccountList)
        .Function("AddOlvaneMobileAccount", &AccountManager::AddOlvaneMobileAccount)
        .Function("AddOlvaneAccount", &AccountManager::AddOlvaneAccount)
        .Function("CanRequestSms", &AccountManager::CanRequestSms)
        .Function("GetRequestTime", &AccountManager::GetRequestTime)
        .Function("SetRequestTime", &AccountManager::SetRequestTime)
        .Function("GetRefreshRoomList", &AccountManager::GetRefreshRoomList)
        .Function("SetRefreshRoomList", &AccountManager::SetRefreshRoomList)
        .Function("GetMobileBindReqResponseStr", &AccountManager::GetMobileBindReqResponseStr)
        .Function("ResponseMobilephoneLogin", &AccountManager::ResponseMobilephoneLogin)
        .Function("ResponseMobilephoneModify", &AccountManager::ResponseMobilephoneModify)
        .Variable("MobilephoneNum", accounts.MobilephoneNum)
        .Variable("MsgLoginMobiletoken", accounts.MsgLoginMobiletoken)
        .Variable("MsgLoginMobilenum", accounts.MsgLoginMobilenum)
        .Variable("MsgChangeMobiletoken", accounts.MsgChangeMobiletoken)
        .Variable("MsgChangeMobilenum", accounts.MsgChangeMobilenum)
        .Variable("MsgBindMobiletoken", accounts.MsgBindMobiletoken)
        .Variable("MsgBindMobilenum", accounts.MsgBindMobilenum)
        .Variable("Key", accounts.Key)
        .Variable("AccountTemp", accounts.AccountTemp)
        .Variable("playerList", accounts.playerList);
    // Registers AccountInfo as a type of its own, separate from the module, so that scripts can
    // reach its fields by name. The strings are the script-side names and have to match what the
    // scripts use.
    ScriptClass<AccountInfo>(state)
        .Field("m_LoginWay", &AccountInfo::m_LoginWay)
        .Field("account", &AccountInfo::account)
        .Field("uid", &AccountInfo::uid)
        .Field("token", &AccountInfo::token);
}

}  // namespace

// The entry point for this group of services. The script state must be ready for registration, and
// scripts can use the two modules only after this has run.
void BindAccountServices(ScriptState& state) {
    BindHttpServer(state);
    BindAccountManager(state);
}

}  // namespace lodestep
