/*
 * Keeps the entries in memory and rewrites the whole file after each change. The constructor fills
 * m_Entries through ReadSavedFile and Parse; the typed getters share Find, and the setters go
 * through Set, which calls Save. A failed save is logged and remembered in m_IsSaved, while the
 * value stays in memory.
 */
#include "engine/platform/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace lodestep {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file, FileAccess access)
    : m_File(std::move(file)), m_Access(access) {
    const std::optional<std::string> text = ReadSavedFile(m_File, kLargestFile, &m_SetAsideAs);
    // ReadSavedFile has already moved a file it could not read; this moves one that was read but
    // makes no sense, before a save can overwrite it.
    if (std::string failure; text && !Parse(*text, failure)) {
        m_Entries.clear();
        m_SetAsideAs = SetFileAside(m_File, failure);
    }
}

// A value of the other type, as a hand or another program may leave, is told once: it gives the
// fallback as a missing one does.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        return nullptr;
    }
    const T* value = std::get_if<T>(&found->second);
    // The emplace succeeds only for a key not yet told of, so that one read every frame does not
    // flood the log.
    if (!value && m_Mistyped.emplace(key).second) {
        const std::string held = std::visit(
            [](const auto& other) { return nlohmann::json(other).dump(); }, found->second);
        Log::Warning("{}: \"{}\" holds {}, where {} belongs; it is not used", m_File.string(), key,
                     held, std::is_same_v<T, int> ? "a whole number" : "a text");
    }
    return value;
}

// True as well for a key that holds the other type, although the getter asked for it then gives
// the fallback.
bool Preferences::HasKey(std::string_view key) const {
    return m_Entries.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a missing key writes nothing.
    if (m_Entries.erase(std::string(key)) > 0) {
        Save();
    }
}

void Preferences::Set(std::string_view key, Entry entry) {
    const auto [position, isNew] = m_Entries.try_emplace(std::string(key));
    // A new key starts as the integer 0, so without `isNew` a first SetInt of 0 would look
    // unchanged and not be saved. After a failed save, setting the same value again tries once
    // more.
    if (isNew || position->second != entry || !m_IsSaved) {
        position->second = std::move(entry);
        Save();
    }
}

bool Preferences::Parse(std::string_view text, std::string& failure) {
    const std::optional<nlohmann::json> document = ParseJson(text, &failure);
    if (!document || !document->is_object()) {
        failure = document ? "it holds no object" : failure;
        return false;
    }
    // One value that is neither costs that value only, not the login saved beside it.
    const auto isInt = [](const nlohmann::json& value) {
        return value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max();
    };
    for (const auto& [key, value] : document->items()) {
        // 3000000000 does not fit an int and 1.0 is no integer to the parser, so both are left
        // out; the next save then writes the file without them.
        if (isInt(value)) {
            m_Entries[key] = value.get<int>();
        } else if (value.is_string()) {
            m_Entries[key] = value.get<std::string>();
        } else {
            // An object or array is named by its kind only, as its contents could be long.
            Log::Warning(
                "{}: \"{}\" holds {}, which is neither a whole number nor a text, and is "
                "left out",
                m_File.string(), key,
                value.is_structured() ? fmt::format("an {}", value.type_name()) : value.dump());
        }
    }
    return true;
}

void Preferences::Save() {
    auto document = nlohmann::json::object();
    for (const auto& entry : m_Entries) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // A text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // here.
    const std::string text =
        document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // What the next start would set aside unread is not written over what it can read.
    if (text.size() > kLargestFile) {
        m_IsSaved = false;
        Log::Error("cannot save {}: it would hold {} bytes, more than the {} it may",
                   m_File.string(), text.size(), DescribeSize(kLargestFile));
        return;
    }
    const std::error_code error = WriteFile(m_File, text, m_Access);
    m_IsSaved = !error;
    if (error) {
        Log::Error("cannot save {}: {}", m_File.string(), error.message());
    }
}

}  // namespace lodestep
