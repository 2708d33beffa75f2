// What the command line can change about the client.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace lodestep {

// Whatever is left unset keeps the client's own default.
struct ClientOptions {
    // Has `line` fill in this object, which must outlive the parse.
    void AddTo(CLI::App& line);

    std::optional<std::filesystem::path> m_Content;
    std::optional<std::filesystem::path> m_DataFolder;
    std::optional<int> m_LoginPort;
    std::optional<std::string> m_VersionUrl;
    std::optional<std::string> m_PlaceholderPassword;
    bool m_Tutorial = false;
};

}  // namespace lodestep
