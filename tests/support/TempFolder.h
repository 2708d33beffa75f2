// A folder of a test's own, removed with it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"

namespace lodestep {

class TempFolder : public TemporaryFolder {
public:
    void Write(const std::filesystem::path& file, std::string_view bytes) const {
        std::filesystem::create_directories((Path() / file).parent_path());
        std::ofstream(Path() / file, std::ios::binary) << bytes;
    }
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
