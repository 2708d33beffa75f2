/*
 * Answers /version with an XML text that is built once, up front. The constructor binds the port
 * on the caller's thread, so that a failure can be thrown from there, then starts the serving
 * thread and waits until it runs; the destructor stops the server and joins.
 */
#include "devserver/transport/VersionService.h"

#include <fmt/format.h>
#include <httplib.h>

#include <pugixml.hpp>
#include <sstream>

namespace lodestep::devserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::string VersionConfig(const std::string& version) {
    pugi::xml_document document;
    pugi::xml_node row = document.append_child("VersionConfig").append_child("VersionDesc");
    row.append_attribute("Version") = version.c_str();
    for (const char* flag : {"ForceUpdate", "ShowNotice", "ScreenTimeOut", "InMaintenance"}) {
        row.append_attribute(flag) = false;
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// The library's default would share the port with a server that is already running.
void AllowOnlyQuickRestarts(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

VersionService::VersionService(uint16_t port, const std::string& version)
    : m_Server(std::make_unique<httplib::Server>()) {
    m_Server->Get("/version", [config = VersionConfig(version)](const auto&, auto& response) {
        response.set_content(config, "application/xml");
    });
    m_Server->set_socket_options(AllowOnlyQuickRestarts);
    // One request per connection, so an idle client does not hold one of the server's worker
    // threads.
    m_Server->set_keep_alive_max_count(1);

    int bound = port;
    if (port == 0) {
        // Gives the chosen port, or -1 on failure, the value that the other branch uses too.
        bound = m_Server->bind_to_any_port(kLoopback);
    } else if (!m_Server->bind_to_port(kLoopback, port)) {
        bound = -1;
    }
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: is it in use?", port));
    }
    m_Port = static_cast<uint16_t>(bound);
    // Comes after the last throw, as destroying a thread that is still joinable ends the program.
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // A stop that comes before this is lost.
    while (!m_Server->is_running()) {
        std::this_thread::yield();
    }
}

VersionService::~VersionService() {
    // Makes listen_after_bind return; without it the join would never end.
    m_Server->stop();
    m_Thread.join();
}

}  // namespace lodestep::devserver
