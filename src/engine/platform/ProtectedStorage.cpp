/*
 * Routes each secret to the keyring or to the file, so that a keyring that fails or is absent
 * costs the caller nothing but the place of storage. Reading and writing find a keyring entry by
 * the same pair of attributes, profile and key, under one shared schema; a change to either on one
 * side would orphan what is stored.
 */
#include "engine/platform/ProtectedStorage.h"

#include <libsecret/secret.h>

#include <memory>

namespace lodestep {

namespace {

constexpr const char* kProfileAttribute = "profile";
constexpr const char* kKeyAttribute = "key";

const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        // Zero-filled, so the attribute list ends at the first entry without a name, here the
        // third.
        SecretSchema made{};
        made.name = "lodestep.Secret";
        made.attributes[0] = {kProfileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

std::string ReadKeyring(const std::string& profile, const std::string& key) {
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(Schema(), nullptr, nullptr, kProfileAttribute, profile.c_str(),
                                    kKeyAttribute, key.c_str(), nullptr),
        secret_password_free);
    // No entry and a failed look-up both give null and so the same empty string. The text is
    // copied before the keyring's buffer is freed.
    return secret ? secret.get() : "";
}

// False sends the caller to the file. The check is given the length, so it also refuses a secret
// with a NUL byte inside, which c_str() would cut short.
bool WriteKeyring(const std::string& profile, const std::string& key, const std::string& secret) {
    // The keyring takes C strings of valid UTF-8 only.
    if (!g_utf8_validate_len(secret.data(), secret.size(), nullptr)) {
        return false;
    }
    const std::string label = "Lodestep: " + key;
    return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                      secret.c_str(), nullptr, nullptr, kProfileAttribute,
                                      profile.c_str(), kKeyAttribute, key.c_str(), nullptr);
}

}  // namespace

ProtectedStorage::ProtectedStorage(const std::filesystem::path& file, KeyringUse keyring)
    : m_Profile(file.string()), m_Keyring(keyring), m_File(file, FileAccess::OwnerOnly) {}

std::string ProtectedStorage::GetString(std::string_view key) const {
    if (m_Keyring == KeyringUse::Never || m_File.HasKey(key)) {
        return m_File.GetString(key);
    }
    return ReadKeyring(m_Profile, std::string(key));
}

void ProtectedStorage::SetString(std::string_view key, std::string_view secret) {
    if (m_Keyring == KeyringUse::WhenRunning &&
        WriteKeyring(m_Profile, std::string(key), std::string(secret))) {
        // A copy left by an earlier write that the keyring refused would hide the new value from
        // GetString.
        m_File.DeleteKey(key);
    } else {
        m_File.SetString(key, secret);
    }
}

}  // namespace lodestep
