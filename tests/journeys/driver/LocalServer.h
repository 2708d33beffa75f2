// A local server of a journey's own, on free ports, with the console on and repeatable dice.
#pragma once

#include "support/ChildProcess.h"

namespace lodestep {

class LocalServer {
public:
    // Returns once it listens. Throws std::runtime_error when it does not start.
    LocalServer(std::filesystem::path folder, std::filesystem::path content);

    // With SIGKILL, so that it has no chance to tidy up.
    void Kill() { m_Process.reset(); }
    // Again, with the same ports and saves.
    void Start();
    // Lets it end by itself, which checks for leaks in a sanitized build. Its exit status.
    int Stop();
    // Whether it ended without having been killed.
    bool HasCrashed() { return m_Process && m_Process->ExitStatus(); }

    int LoginPort() const { return m_LoginPort; }
    std::string VersionUrl() const;

private:
    bool ReadPorts(const std::filesystem::path& outputFile);

    std::filesystem::path m_Folder;
    std::filesystem::path m_Content;
    std::optional<ChildProcess> m_Process;
    int m_LoginPort = 0;
    int m_GamePort = 0;
    int m_HttpPort = 0;
};

}  // namespace lodestep
