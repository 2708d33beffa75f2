/*
 * Answers GET and POST in the background from a table keyed by path, which Serve and Redirect
 * fill. The test and the server's threads meet in State, whose mutex guards both the answers and
 * the recorded requests. The constructor returns once the server is running, and the destructor
 * stops it and joins its thread before State goes.
 */
#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace lodestep {

struct LoopbackHttpServer::State {
    struct Answer {
        int m_Status = 404;
        std::string m_Body;
        std::string m_Location;
    };

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(m_Mutex);
        m_Requests.push_back({request.method, request.target, request.body});
        // An unknown path gets a default Answer, which is the 404. The query plays no part here:
        // /a?b=1 is answered as /a but recorded whole.
        const Answer& answer = m_Answers[request.path];
        response.status = answer.m_Status;
        response.set_content(answer.m_Body, "application/octet-stream");
        if (!answer.m_Location.empty()) {
            response.set_header("Location", answer.m_Location);
        }
    }

    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Mutex;
    std::map<std::string, Answer> m_Answers;
    std::vector<Request> m_Requests;
};

LoopbackHttpServer::LoopbackHttpServer() : m_State(std::make_unique<State>()) {
    httplib::Server& server = m_State->m_Server;
    const auto handler = [this](const auto& request, auto& response) {
        m_State->Handle(request, response);
    };
    server.Get(".*", handler).Post(".*", handler);
    m_State->m_Port = server.bind_to_any_port("127.0.0.1");
    if (m_State->m_Port < 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    // The reference stays good because State is on the heap and the destructor joins this thread
    // first.
    m_State->m_Thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {  // A stop before this point would be missed.
        std::this_thread::yield();
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_State->m_Server.stop();
    m_State->m_Thread.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_State->m_Port) + path;
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(m_State->m_Mutex);
    m_State->m_Answers[path] = {status, std::move(body), {}};
}

void LoopbackHttpServer::Redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(m_State->m_Mutex);
    m_State->m_Answers[path] = {302, {}, std::move(location)};
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::TakeRequests() {
    const std::lock_guard lock(m_State->m_Mutex);
    // Swaps in an empty list under the lock, so no request is lost or returned twice.
    return std::exchange(m_State->m_Requests, {});
}

}  // namespace lodestep
