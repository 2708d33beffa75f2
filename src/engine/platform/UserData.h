// Where one player's data is kept between runs: a folder, the preferences and the secrets.
#pragma once

#include <filesystem>

#include "engine/platform/Preferences.h"
#include "engine/platform/ProtectedStorage.h"

namespace lodestep {

// Until one of the Open calls, everything lives in a throw-away folder. Only OpenDefault reaches
// the user's real data and keyring, so a test cannot do so by accident.
class UserData {
public:
    // $XDG_DATA_HOME/lodestep.
    static std::filesystem::path DefaultFolder();
    // That folder, with the secrets in the keyring where one runs.
    static void OpenDefault();
    // A self-contained profile: the secrets stay in the folder, in an owner-only file.
    static void Open(const std::filesystem::path& folder);
    // Back to a new, empty throw-away folder.
    static void Reset();

    static const std::filesystem::path& Folder();
    static Preferences& Prefs();
    static ProtectedStorage& Secrets();
};

}  // namespace lodestep
