#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"

namespace lodestep {

namespace {

std::string g_PrivateClipboard;
Browser::Opener g_Opener;
ErrorBox::Shower g_ErrorShower;

bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool IsWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
}

std::string FirstLine(const std::filesystem::path& file) {
    const std::string text = ReadFile(file).value_or("");
    return {text.begin(), std::find(text.begin(), text.end(), '\n')};
}

// Beside the running program.
constexpr const char* kErrorBoxProgram = "lodestep-error-box";

std::optional<std::string> ErrorBoxProgram() {
    std::error_code error;
    const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        Log::Warning("No message box: {} is beside the running program, which cannot be found: {}",
                     kErrorBoxProgram, error.message());
        return std::nullopt;
    }
    return (running.parent_path() / kErrorBoxProgram).string();
}

// What the box's exit says went wrong, or nothing when it was answered. Its own reason, where it
// has one, is on the standard error that it shares with this program.
std::optional<std::string> BoxFailure(int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return std::nullopt;
    }
    if (WIFEXITED(status)) {
        return fmt::format("ended with status {} without showing it", WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return fmt::format("was ended by signal {} ({})", WTERMSIG(status),
                           strsignal(WTERMSIG(status)));
    }
    return fmt::format("ended with wait status {}", status);
}

// SDL's box forks and opens the display in the child, which has only the calling thread: a lock of
// the display library that another thread held at the fork, while it opened a window, is held
// there for good. A program started afresh holds none. Its process group is its own, so that it
// can end all its processes when this one ends.
void ShowInProcessOfItsOwn(const std::string& title, const std::string& text) {
    std::optional<std::string> program = ErrorBoxProgram();
    if (!program) {
        return;
    }
    std::string titleArgument = title;
    std::string textArgument = text;
    char* arguments[] = {program->data(), titleArgument.data(), textArgument.data(), nullptr};
    // The box ends at once if this program has ended by the time it looks.
    std::string starter = fmt::format("LODESTEP_BOX_STARTER={}", getpid());
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LODESTEP_BOX_STARTER=")) {
            environment.push_back(*variable);
        }
    }
    environment.push_back(starter.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    int failure = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (failure == 0) {
        failure = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    }
    pid_t box = 0;
    if (failure == 0) {
        failure = posix_spawn(&box, program->c_str(), &actions, &attributes, arguments,
                              environment.data());
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        Log::Warning("No message box: cannot start {}: {}", *program, std::strerror(failure));
        return;
    }
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(box, &status, 0)) < 0 && errno == EINTR) {
    }
    const std::optional<std::string> boxFailure =
        ended == box ? BoxFailure(status)
                     : fmt::format("could not be waited for: {}", std::strerror(errno));
    if (boxFailure) {
        Log::Warning("No message box: {} {}", *program, *boxFailure);
    }
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Clipboard::Text() {
    if (!HasDisplay()) {
        return g_PrivateClipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
    if (HasDisplay()) {
        SDL_SetClipboardText(std::string(text).c_str());
    } else {
        g_PrivateClipboard = text;
    }
}

bool Browser::OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(address)) {
        Log::Warning("not a web address, so not opened: {}", address);
        return false;
    }
    return g_Opener ? g_Opener(address) : SDL_OpenURL(address.c_str()) == 0;
}

void Browser::Replace(Opener opener) {
    g_Opener = std::move(opener);
}

void ErrorBox::Show(const std::string& title, const std::string& text) {
    if (g_ErrorShower) {
        g_ErrorShower(title, text);
        return;
    }
    // A box that waits for a click where no one can see it would never end.
    const auto drawsNowhere = [](const char* driver) {
        return driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
    };
    if (drawsNowhere(SDL_getenv("SDL_VIDEODRIVER")) || drawsNowhere(SDL_GetCurrentVideoDriver())) {
        return;
    }
    ShowInProcessOfItsOwn(title, text);
}

void ErrorBox::Replace(Shower shower) {
    g_ErrorShower = std::move(shower);
}

std::string Device::Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    const utsname names = SystemNames();
    return product.empty() ? std::string(names.sysname) + " " + names.machine : product;
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::UniqueId() {
    const std::string machine = FirstLine("/etc/machine-id");
    return Md5Hex("lodestep:" + (machine.empty() ? Name() : machine));
}

std::optional<int> Device::BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? std::nullopt : std::optional(percent);
}

std::string Device::NetworkType() {
    std::string type = "none";
    std::error_code error;
    for (const auto& link : std::filesystem::directory_iterator("/sys/class/net", error)) {
        if (FirstLine(link.path() / "operstate") != "up") {
            continue;
        }
        if (std::filesystem::exists(link.path() / "wireless", error)) {
            return "wifi";
        }
        type = "ethernet";
    }
    return type;
}

void Device::AllowScreenSaver(bool isAllowed) {
    if (isAllowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace lodestep
