/*
 * Collects files in memory and puts them in place together. Add resolves each path and keeps its
 * content, Commit writes all the temporaries and then renames them over their targets, and the
 * destructor clears the temporaries that remain.
 */
#include "tools/editor/export/FileSet.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace lodestep::editor {

FileSet::~FileSet() {
    for (const File& file : m_Files) {
        // The error is ignored, since after a successful rename there is nothing left to remove.
        std::error_code error;
        std::filesystem::remove(Temporary(file), error);
    }
}

void FileSet::Add(const std::string& path, std::string content) {
    std::error_code error;
    // Resolving links here puts the temporary beside the real file, so the rename replaces that
    // file and not the link. The last parts of the path need not exist yet.
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (error) {
        target = path;
    }
    for (const File& file : m_Files) {
        if (file.m_Path == target) {
            return;  // the server's copy is linked to the client's
        }
    }
    m_Files.push_back({target, std::move(content)});
}

void FileSet::Commit() {
    for (const File& file : m_Files) {
        WriteTemporary(file);
    }
    for (const File& file : m_Files) {
        std::error_code error;
        std::filesystem::rename(Temporary(file), file.m_Path, error);
        if (error) {
            throw std::runtime_error(
                fmt::format("写不了 {}: {}", file.m_Path.string(), error.message()));
        }
    }
}

std::filesystem::path FileSet::Temporary(const File& file) {
    return file.m_Path.string() + ".saving";
}

void FileSet::WriteTemporary(const File& file) {
    if (!std::filesystem::is_directory(file.m_Path.parent_path())) {
        throw std::runtime_error("文件夹不存在: " + file.m_Path.parent_path().string());
    }
    std::ofstream out(Temporary(file), std::ios::binary | std::ios::trunc);
    out.write(file.m_Content.data(), static_cast<std::streamsize>(file.m_Content.size()));
    // Closing before the test also catches a failure to flush the last buffered bytes.
    out.close();
    if (!out) {
        throw std::runtime_error("写不了 " + Temporary(file).string());
    }
}

}  // namespace lodestep::editor
