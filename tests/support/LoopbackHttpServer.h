// A real HTTP server on a free loopback port, serving what a test tells it to.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lodestep {

class LoopbackHttpServer {
public:
    struct Request {
        std::string m_Method;
        std::string m_Target;  // The path with its query.
        std::string m_Body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    std::string Url(const std::string& path = {}) const;

    // The answer to a GET or POST of that path from now on. Other paths give 404.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);

    // Everything asked since the last call, in order.
    std::vector<Request> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace lodestep
