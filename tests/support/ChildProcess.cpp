/*
 * Starts a program with fork and execv and collects its end with waitpid. Every way of asking
 * about the end goes through Reap, which keeps the first status it gets, so a process that is gone
 * is neither waited for nor signalled again.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace lodestep {

namespace {

constexpr int kCannotRun = 127;
constexpr int kSignalled = 128;

[[noreturn]] void Become(char** arguments, const char* outputFile) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (*outputFile != '\0') {
        dup2(open(outputFile, O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    }
    // An inherited socket would keep a connection up after the test has closed it.
    closefrom(STDERR_FILENO + 1);
    execv(arguments[0], arguments);
    // Only reached when execv failed. _exit skips the exit handlers and stream buffers copied from
    // the test.
    _exit(kCannotRun);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command,
                           const std::filesystem::path& outputFile) {
    // Holds pointers into `command`, ready before the fork so that the child need not allocate.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    m_Id = fork();
    if (m_Id < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command[0]);
    }
    if (m_Id == 0) {
        Become(arguments.data(), outputFile.c_str());
    }
}

ChildProcess::~ChildProcess() {
    if (!ExitStatus()) {
        kill(m_Id, SIGKILL);
        Reap(true);
    }
}

int ChildProcess::Stop() {
    if (!ExitStatus()) {
        kill(m_Id, SIGTERM);
    }
    return Wait();
}

std::optional<int> ChildProcess::Reap(bool waits) {
    // With WNOHANG waitpid gives 0 while the child runs, which leaves m_Status empty. An end by
    // SIGKILL is stored as 128 + 9 = 137.
    if (int status = 0; !m_Status && waitpid(m_Id, &status, waits ? 0 : WNOHANG) == m_Id) {
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return m_Status;
}

std::string SiblingProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace lodestep
