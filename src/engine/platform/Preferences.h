// A key/value store of integers and texts that writes every change through to a JSON file.
#pragma once

#include <map>
#include <set>
#include <variant>

#include "engine/platform/Files.h"

namespace lodestep {

class Preferences {
public:
    // Far more than a player's settings and logins take, which are a few kilobytes.
    static constexpr size_t kLargestFile = size_t{1} << 20;

    // A file that cannot be understood, is nested too deep to read safely or is larger than
    // kLargestFile is renamed to "<name>.corrupt" and the store starts empty.
    // A value that is neither an int nor a text is left out with a warning.
    explicit Preferences(std::filesystem::path file, FileAccess access = FileAccess::Ordinary);

    bool HasKey(std::string_view key) const;
    // A key that is missing, or holds the other type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Where the file was moved as it could not be read, if it was: the store then started empty.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return m_SetAsideAs; }

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

private:
    using Entry = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Entry entry);
    // False, with `failure` told why, for a text that is no JSON object.
    bool Parse(std::string_view text, std::string& failure);
    void Save();

    std::filesystem::path m_File;
    FileAccess m_Access;
    std::map<std::string, Entry, std::less<>> m_Entries;
    bool m_IsSaved = true;
    std::optional<std::filesystem::path> m_SetAsideAs;
    // The keys whose value was asked for as the other type, and told of.
    mutable std::set<std::string, std::less<>> m_Mistyped;
};

}  // namespace lodestep
