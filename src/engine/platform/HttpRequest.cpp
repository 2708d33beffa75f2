/*
 * Runs one curl transfer in small steps on the caller's thread. Get and Post open the handles, set
 * the options and take the first steps; each Poll then goes on through Advance until Finish or
 * Fail closes the handles. An empty m_Multi is the sign that a transfer has ended, so GetFile,
 * which never opens one, is done at the first Poll. A non-empty m_Error marks a failure.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <array>

#include "engine/platform/Files.h"

namespace lodestep {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallTimeoutSeconds = 30;
constexpr long kMostRedirects = 8;
// Large, because a transfer gets only one turn a frame.
constexpr long kReceiveBufferSize = 512L * 1024;
constexpr size_t kLargestBody = size_t{256} << 20;
constexpr const char* kSchemes = "http,https";
// How often a poll lets the transfer go on while its sockets are ready.
constexpr int kTurnsAPoll = 4;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

std::string Escape(const std::string& text) {
    const Owned<char, curl_free> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

// The host is parsed out, so that "localhost" elsewhere in the address does not count. An address
// that cannot be parsed leaves `host` null and gives false.
bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const Owned<char, curl_free> owner(host);
    const std::string_view name = host ? host : "";
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// curl calls this for each piece that arrives. Returning less than `count` makes curl end the
// transfer with a write error, which is how a body over the limit fails.
size_t AppendToBody(char* bytes, size_t /*itemSize*/, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

}  // namespace

// Stays at one place on the heap, since curl keeps pointers to m_Detail and m_Body; moving an
// HttpRequest moves only the pointer to it.
struct HttpRequest::Transfer {
    ~Transfer() { Close(); }

    void Open(const std::string& url) {
        m_Multi.reset(curl_multi_init());
        m_Easy.reset(curl_easy_init());
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kSchemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Statuses of 400 and above become errors, so that their pages do not pass for an answer.
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        // Together these two give up after 30 seconds below one byte a second; a slow transfer
        // that keeps moving has no time limit.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_ERRORBUFFER, m_Detail.data());
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        Set(CURLOPT_WRITEDATA, &m_Body);
        if (IsLoopback(url)) {
            Set(CURLOPT_PROXY, "");  // A proxy from the environment cannot reach this machine.
        }
        curl_multi_add_handle(m_Multi.get(), m_Easy.get());
    }

    void Post(const std::string& body, const std::string& contentType) {
        m_Headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
        // The size goes first: curl then copies that many bytes at the next option, even past a
        // NUL, and the caller's body need not outlive the call.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    // Goes on while the sockets have more for it at once, so that a connect, the request and a
    // quick answer need not take a frame each.
    void Advance() {
        // m_Multi is tested each turn because Finish and Fail empty it. The wait has a timeout of
        // zero and only asks whether a socket is ready; if none is, the rest is left to the next
        // poll.
        for (int turn = 0; turn < kTurnsAPoll && m_Multi; ++turn) {
            int count = 0;
            if (const CURLMcode code = curl_multi_perform(m_Multi.get(), &count);
                code != CURLM_OK) {
                Fail(curl_multi_strerror(code));
            } else if (const CURLMsg* ending = curl_multi_info_read(m_Multi.get(), &count)) {
                Finish(ending->data.result);
            } else if (int ready = 0;
                       curl_multi_wait(m_Multi.get(), nullptr, 0, 0, &ready) != CURLM_OK ||
                       ready == 0) {
                return;
            }
        }
    }

    void Finish(CURLcode code) {
        if (code == CURLE_OK) {
            Close();
        } else {
            Fail(m_Detail.front() != '\0' ? m_Detail.data() : curl_easy_strerror(code));
        }
    }

    // `reason` must not be empty, or Failed would answer false.
    void Fail(std::string reason) {
        m_Error = std::move(reason);
        m_Body.clear();
        Close();
    }

    // May run twice, or without an Open. The easy handle leaves the multi handle before either is
    // freed, the order curl asks for.
    void Close() {
        if (m_Multi) {
            curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
        }
        m_Easy.reset();
        m_Multi.reset();
    }

    // curl_easy_setopt takes its value through a variable argument list, which converts nothing to
    // the type it expects: number options need a long, hence the constants' type and the L in 1L.
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_Easy.get(), option, value); }

    Owned<CURLM, curl_multi_cleanup> m_Multi;  // Empty once the transfer has ended.
    Owned<CURL, curl_easy_cleanup> m_Easy;
    // curl does not copy the list, so it must outlive the easy handle; in the destructor, Close
    // sees to that.
    Owned<curl_slist, curl_slist_free_all> m_Headers;
    std::array<char, CURL_ERROR_SIZE> m_Detail{};
    std::string m_Error;
    std::string m_Body;
};

// curl wants its global start before the first handle; as a static it happens once, with the first
// request.
HttpRequest::HttpRequest() : m_Transfer(std::make_unique<Transfer>()) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Defaulted here, where Transfer is complete. A moved-from request has no Transfer and may only be
// assigned to or destroyed.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

// Each request starts at once: the first poll may then find it answered.
HttpRequest HttpRequest::Get(const std::string& url) {
    HttpRequest request;
    request.m_Transfer->Open(url);
    request.m_Transfer->Advance();
    return request;
}

HttpRequest HttpRequest::PostForm(const std::string& url, const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The pairs a, "1 2" and b, "x&y" give "a=1%202&b=x%26y".
        body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    }
    return Post(url, body, "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostText(const std::string& url, const std::string& text) {
    return Post(url, text, "text/plain; charset=utf-8");
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& body,
                              const std::string& contentType) {
    HttpRequest request;
    request.m_Transfer->Open(url);
    request.m_Transfer->Post(body, contentType);
    request.m_Transfer->Advance();
    return request;
}

HttpRequest HttpRequest::GetFile(const std::string& path) {
    HttpRequest request;
    std::error_code error;
    if (std::optional<std::string> bytes = ReadFile(path, &error, kLargestBody)) {
        request.m_Transfer->m_Body = std::move(*bytes);
    } else {
        request.m_Transfer->Fail("cannot read " + path + ": " + error.message());
    }
    return request;
}

// Once the transfer has ended, it keeps answering true and does no more work.
bool HttpRequest::Poll() {
    if (m_Transfer->m_Multi) {
        m_Transfer->Advance();
    }
    return !m_Transfer->m_Multi;
}

bool HttpRequest::Failed() const {
    return !m_Transfer->m_Error.empty();
}

const std::string& HttpRequest::Error() const {
    return m_Transfer->m_Error;
}

const std::string& HttpRequest::Body() const {
    return m_Transfer->m_Body;
}

}  // namespace lodestep
