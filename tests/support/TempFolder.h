// A folder of a test's own, removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace lodestep {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "lodestep-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create " + pattern);
        }
        m_Path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }

    const std::filesystem::path& Path() const { return m_Path; }

    void Write(const std::filesystem::path& file, std::string_view bytes) const {
        std::filesystem::create_directories((m_Path / file).parent_path());
        std::ofstream(m_Path / file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path m_Path;
};

// Stands in for the shipped content while it lives.
class TempContent : public TempFolder {
public:
    TempContent() { Assets::SetFolder(Path()); }
    ~TempContent() { Assets::SetFolder(Assets::DefaultFolder()); }

    void Add(std::string_view resourceFile, std::string_view bytes) const {
        Write(std::filesystem::path("Resources") / resourceFile, bytes);
    }
};

}  // namespace lodestep
