/*
 * Holds the one profile in use, which each Open call replaces and Reset drops. The accessors go
 * through Current, which creates a throw-away profile on first use when none is open. References
 * they return point into that profile, so they must not be kept across OpenDefault, Open or Reset.
 */
#include "engine/platform/UserData.h"

#include <cstdlib>
#include <optional>

namespace lodestep {

namespace fs = std::filesystem;

namespace {

struct Profile {
    Profile(const fs::path& path, KeyringUse keyring)
        : m_Folder(fs::absolute(path)),
          m_Prefs(m_Folder / "preferences.json"),
          m_Secrets(m_Folder / "secrets.json", keyring) {}

    fs::path m_Folder;
    Preferences m_Prefs;
    ProtectedStorage m_Secrets;
};

// Declared before the profile so that at exit the profile is destroyed before the folder it lives
// in; Reset keeps the same order.
std::optional<TemporaryFolder> g_Scratch;
std::optional<Profile> g_Profile;

Profile& Current() {
    if (!g_Profile) {
        g_Profile.emplace(g_Scratch.emplace().Path(), KeyringUse::Never);
    }
    return *g_Profile;
}

fs::path DataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is ignored, and the path under HOME is used instead.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share";
}

}  // namespace

fs::path UserData::DefaultFolder() {
    return DataHome() / "lodestep";
}

void UserData::OpenDefault() {
    g_Profile.emplace(DefaultFolder(), KeyringUse::WhenRunning);
}

void UserData::Open(const fs::path& folder) {
    // The argument may be the current profile's own Folder(), which emplace destroys first.
    const fs::path copy = folder;  // NOLINT(performance-unnecessary-copy-initialization)
    g_Profile.emplace(copy, KeyringUse::Never);
}

void UserData::Reset() {
    g_Profile.reset();
    g_Scratch.reset();
}

const fs::path& UserData::Folder() {
    return Current().m_Folder;
}

Preferences& UserData::Prefs() {
    return Current().m_Prefs;
}

ProtectedStorage& UserData::Secrets() {
    return Current().m_Secrets;
}

}  // namespace lodestep
