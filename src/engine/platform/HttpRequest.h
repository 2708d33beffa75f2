// One HTTP or HTTPS request that never blocks: its owner polls it until it is done.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lodestep {

// Names and values, sent URL-encoded in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// Certificates are verified, and no other scheme is followed, not even by a redirect.
// Destroying a request abandons it.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url);
    static HttpRequest PostForm(const std::string& url, const HttpForm& form);
    static HttpRequest PostText(const std::string& url, const std::string& text);
    // A local file in the guise of a request, for code that fetches from either. It is bounded
    // as a download is.
    static HttpRequest GetFile(const std::string& path);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    // Advances the transfer; true once it has ended, for better or worse.
    bool Poll();

    // A network failure or an HTTP error status.
    bool Failed() const;
    const std::string& Error() const;
    // The bytes of the answer; empty after a failure.
    const std::string& Body() const;

private:
    struct Transfer;

    HttpRequest();
    static HttpRequest Post(const std::string& url, const std::string& body,
                            const std::string& contentType);

    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace lodestep
