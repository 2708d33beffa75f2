// Keeps secrets in the desktop's keyring, or in an owner-only file where there is none.
#pragma once

#include "engine/platform/Preferences.h"

namespace lodestep {

enum class KeyringUse { Never, WhenRunning };

// The file holds a key only while the keyring has not taken its latest value, so it is asked first.
class ProtectedStorage {
public:
    // The file's path also labels the keyring entries, which keeps profiles apart.
    ProtectedStorage(const std::filesystem::path& file, KeyringUse keyring);

    // Empty when nothing is stored.
    std::string GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view secret);
    const std::optional<std::filesystem::path>& SetAsideAs() const { return m_File.SetAsideAs(); }

private:
    std::string m_Profile;
    KeyringUse m_Keyring;
    Preferences m_File;
};

}  // namespace lodestep
