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

    // Links whatever the shipped content has and this lacks, so that what was added stands in
    // for its shipped namesake alone.
    void FillInShipped() const { FillIn(Path(), Assets::DefaultFolder()); }

private:
    static void FillIn(const std::filesystem::path& own, const std::filesystem::path& shipped) {
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            const std::filesystem::path place = own / entry.path().filename();
            if (!std::filesystem::exists(place)) {
                std::filesystem::create_symlink(entry.path(), place);
            } else if (entry.is_directory()) {
                FillIn(place, entry.path());
            }
        }
    }
};

}  // namespace lodestep
