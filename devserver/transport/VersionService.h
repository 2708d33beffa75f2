// Serves the version configuration at http://127.0.0.1:<port>/version, from a thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lodestep::devserver {

class VersionService {
public:
    // Port 0 picks a free one. Throws when it cannot listen.
    VersionService(uint16_t port, const std::string& version);
    ~VersionService();

    uint16_t Port() const { return m_Port; }

private:
    std::unique_ptr<httplib::Server> m_Server;
    uint16_t m_Port = 0;
    std::thread m_Thread;
};

}  // namespace lodestep::devserver
