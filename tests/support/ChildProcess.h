// Another program, run by a test. It is killed with this object, and with the test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lodestep {

class ChildProcess {
public:
    // Its standard output goes to `outputFile`, or else joins the test's own.
    ChildProcess(std::vector<std::string> command, const std::filesystem::path& outputFile = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    // Nothing while it runs; 128 plus the signal's number when one ended it.
    std::optional<int> ExitStatus() { return Reap(false); }
    int Wait() { return Reap(true).value(); }
    // Asks it to end with SIGTERM, and waits until it has.
    int Stop();

private:
    std::optional<int> Reap(bool waits);

    int m_Id = 0;
    std::optional<int> m_Status;
};

// A program that was built beside the running one.
std::string SiblingProgram(std::string_view name);

}  // namespace lodestep
