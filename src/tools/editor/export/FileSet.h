// Files written together: each is written beside its target, through links, and all are moved
// over their targets once every one is written, so a failed write leaves the targets as they were.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lodestep::editor {

class FileSet {
public:
    FileSet() = default;
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    // The written files that were not moved yet are removed.
    ~FileSet();

    // A second file for the same target, as a link to it, is the same file and is left out.
    void Add(const std::string& path, std::string content);
    // Throws `std::runtime_error` with a message for the user when a file cannot be written.
    void Commit();

private:
    struct File {
        std::filesystem::path m_Path;
        std::string m_Content;
    };

    static std::filesystem::path Temporary(const File& file);
    static void WriteTemporary(const File& file);

    std::vector<File> m_Files;
};

}  // namespace lodestep::editor
