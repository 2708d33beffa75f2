/*
 * Runs lodestep-devserver as a child process and learns its ports from the line it prints to a
 * file. The optional process and the three port fields carry the state: ports go out as 0 on the
 * first start, and the numbers read back are passed again on later starts, so a restarted server
 * keeps its addresses.
 */
#include "journeys/driver/LocalServer.h"

#include <cstdio>
#include <thread>

#include <fmt/core.h>

#include "engine/platform/Files.h"

namespace lodestep {

LocalServer::LocalServer(std::filesystem::path folder, std::filesystem::path content)
    : m_Folder(std::move(folder)), m_Content(std::move(content)) {
    std::filesystem::create_directories(m_Folder);
    Start();
}

void LocalServer::Start() {
    const std::filesystem::path outputFile = m_Folder / "output";
    Kill();
    // The old ready line has to go before the new process starts, or ReadPorts could accept it at
    // once and Start would return before the new server listens.
    std::filesystem::remove(outputFile);
    m_Process.emplace(
        std::vector<std::string>{
            SiblingProgram("lodestep-devserver"), "--allow-console", "--seed=1",
            "--content=" + m_Content.string(), "--data-dir=" + m_Folder.string(),
            fmt::format("--login-port={}", m_LoginPort), fmt::format("--game-port={}", m_GamePort),
            fmt::format("--http-port={}", m_HttpPort)},
        outputFile);
    while (!ReadPorts(outputFile)) {
        if (const std::optional<int> status = m_Process->ExitStatus()) {
            // Its reason went to the log, which the driver's own shows.
            throw std::runtime_error(fmt::format(
                "lodestep-devserver did not start (exit status {}): its log says why", *status));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int LocalServer::Stop() {
    const int status = m_Process ? m_Process->Stop() : 0;
    m_Process.reset();
    return status;
}

bool LocalServer::ReadPorts(const std::filesystem::path& outputFile) {
    const std::string output = ReadFile(outputFile).value_or("");
    // The final newline shows that the line was written whole: without it, "http=80" could be the
    // first half of "http=8080".
    return output.ends_with('\n') && std::sscanf(output.c_str(), "ready login=%d game=%d http=%d",
                                                 &m_LoginPort, &m_GamePort, &m_HttpPort) == 3;
}

std::string LocalServer::VersionUrl() const {
    return fmt::format("http://127.0.0.1:{}/version", m_HttpPort);
}

}  // namespace lodestep
