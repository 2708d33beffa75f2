/*
 * Runs HTTP requests as routines that wait for the answer and then pass it to a callback. The Load
 * methods and the three game requests start their routine on this component, while the static ones
 * return it for the caller to start. All posts end in PostRepeatedly, and the downloads do their
 * own waiting. OnCreate publishes the component that Instance returns, so it has to run first.
 */
#include "net/HttpServer.h"

#include "core/CommonDefine.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "engine/base/Strings.h"
#include "engine/objects/Time.h"
#include "net/account/GameChar.h"

#include <nlohmann/json.hpp>

#include <array>

namespace lodestep {

namespace {

constexpr int kCacheBreakerBound = 1'000'000'000;

Handle<HttpServer> g_Instance;

// "conf.json" with 7 becomes "conf.json?p=7".
std::string Uncached(const std::string& url, int cacheBreaker) {
    return fmt::format("{}?p={}", url, cacheBreaker);
}

// The condition holds the request by reference, so the request must outlive the wait. The callers
// keep it as a local of their routine, which lasts across co_await.
Wait UntilDone(HttpRequest& request) {
    return WaitUntil([&request] { return request.Poll(); });
}

// Strings and body are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
template <class Body>
Routine PostRepeatedly(HttpRequest (*post)(const std::string&, const Body&), std::string url,
                       Body body, CommonStringDelegate callBack, int times) {
    std::string answer;
    // The posts run one after another. A failure leaves the earlier answer in place: if the first
    // two bring "A" and "B" and the third fails, the callback gets "B". With `times` at 0 nothing
    // is sent and the answer is empty.
    for (int i = 0; i < times; ++i) {
        HttpRequest request = post(url, body);
        co_await UntilDone(request);
        if (request.Failed()) {
            Debuger::LogWarning("{}:{}", request.Error(), url);
        } else {
            answer = request.Body();
        }
    }
    // The callback is optional here; SendGameBug passes none.
    if (callBack) {
        callBack(answer);
    }
}

}  // namespace

Handle<HttpServer> HttpServer::Instance() {
    return g_Instance;
}

void HttpServer::OnCreate() {
    g_Instance = this;
}

void HttpServer::LoadHttpConfig(std::string url, CommonObjectDelegate callBack) {
    StartRoutine(*this, DownloadHttpConfig(std::move(url), std::move(callBack)));
}

void HttpServer::LoadHttpConfigMore(std::string url, std::string backUrl1, std::string backUrl2,
                                    CommonObjectDelegate callBack) {
    StartRoutine(*this, DownloadHttpConfigMore(std::move(url), std::move(backUrl1),
                                               std::move(backUrl2), std::move(callBack)));
}

Routine HttpServer::DownloadHttpConfig(std::string url, CommonObjectDelegate callBack) {
    // The frame count differs from frame to frame, but requests begun in the same frame share it.
    const std::string fullUrl = Uncached(url, Time::FrameCount());
    HttpRequest request = HttpRequest::Get(fullUrl);
    co_await UntilDone(request);
    if (request.Failed()) {
        Debuger::LogError("{} :{}", request.Error(), fullUrl);
        // The reason follows the empty text, for a caller that tells a failure from an empty file.
        callBack({std::string(), request.Error()});
    } else {
        callBack({request.Body()});
    }
}

Routine HttpServer::DownloadHttpConfigMore(std::string url, std::string backUrl1,
                                           std::string backUrl2, CommonObjectDelegate callBack) {
    // The order is the priority: a backup is asked only after those before it have failed.
    const std::array candidates{url, backUrl1, backUrl2};
    std::string text;
    for (const std::string& candidate : candidates) {
        HttpRequest request = HttpRequest::Get(
            Uncached(candidate, CGameRandom::Instance().RandInt(1, kCacheBreakerBound)));
        co_await UntilDone(request);
        if (!request.Failed()) {
            // Any request that did not fail ends the search, even one with an empty body.
            text = request.Body();
            break;
        }
    }
    // After three failures this is a single empty text, without the reason that DownloadHttpConfig
    // adds.
    callBack({text});
}

// Not a coroutine itself: it hands on the routine of the repeating form, set to one try.
Routine HttpServer::SendWebForm(std::string url, HttpForm form, CommonStringDelegate callBack) {
    return SendWebFormRepeat(std::move(url), std::move(form), std::move(callBack), 1);
}

Routine HttpServer::SendBytes(std::string url, std::string arr, CommonStringDelegate callBack) {
    return SendBytesRepeat(std::move(url), std::move(arr), std::move(callBack), 1);
}

Routine HttpServer::SendWebFormRepeat(std::string url, HttpForm form, CommonStringDelegate callBack,
                                      int tryTimes) {
    return PostRepeatedly(HttpRequest::PostForm, std::move(url), std::move(form),
                          std::move(callBack), tryTimes);
}

Routine HttpServer::SendBytesRepeat(std::string url, std::string arr, CommonStringDelegate callBack,
                                    int tryTimes) {
    return PostRepeatedly(HttpRequest::PostText, std::move(url), std::move(arr),
                          std::move(callBack), tryTimes);
}

void HttpServer::SendGameBug(const std::string& errorContent) {
    if (CommonDefine::BugReportUrl.empty() || m_BugSendNum > 0) {
        return;
    }
    // Counted before the post starts, so a post that fails still uses up the report, and an error
    // raised while sending does not start another.
    ++m_BugSendNum;
    // Null without a player, in which case the report goes out with uid 0 and the name "UnLogin".
    const GameChar* account = GamePlayer::Instance();
    HttpForm form{
        {"uid", std::to_string(account ? account->Uid() : 0)},
        {"name", account ? account->StrName() : "UnLogin"},
        {"platform", CommonDefine::Psp},
        {"content", Replace(errorContent, "'", "\"")},
        {"version", CommonDefine::LocalVersion + "-" + CommonDefine::ProtoVersion},
    };
    StartRoutine(*this, SendWebForm(CommonDefine::BugReportUrl, std::move(form), nullptr));
}

void HttpServer::SendReqLoginServerInfo(int user, CommonStringDelegate callBack) {
    // The ordered type keeps the keys in the order written here; plain json would sort them.
    const nlohmann::ordered_json message{
        {"func", "reqLoginServerInfo"},
        {"user", std::to_string(user)},
        {"psp", CommonDefine::Psp},
        {"os", CommonHelper::GetOS()},
    };
    HttpForm form{
        {"message", message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}};
    StartRoutine(*this,
                 SendWebForm(CommonDefine::ServerInfoReqUrl, std::move(form), std::move(callBack)));
}

// An empty code returns without calling back, while a missing account calls back at once with the
// empty text.
void HttpServer::SendGiftExchange(const std::string& giftCode, CommonStringDelegate callBack) {
    if (giftCode.empty()) {
        return;
    }
    if (const GameChar* account = GamePlayer::Instance()) {
        HttpForm form{{"key", giftCode}, {"userId", std::to_string(account->Uid())}};
        StartRoutine(*this,
                     SendWebForm(CommonDefine::GiftUrl, std::move(form), std::move(callBack)));
    } else if (callBack) {
        callBack("");
    }
}

}  // namespace lodestep
