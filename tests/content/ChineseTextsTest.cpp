// The shipped texts write the punctuation of a Chinese sentence full-width: an ASCII comma, mark
// or bracket beside a Chinese character is a slip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace lodestep {
namespace {

bool IsHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff);
}

// The first ASCII sign of the line that stands beside a Chinese character, or 0.
char32_t NarrowSignBesideHan(std::u32string_view line) {
    constexpr std::u32string_view kSigns = U",!?:;()";
    for (size_t at = 0; at < line.size(); ++at) {
        const bool isBeside =
            (at > 0 && IsHan(line[at - 1])) || (at + 1 < line.size() && IsHan(line[at + 1]));
        if (kSigns.find(line[at]) != std::u32string_view::npos && isBeside) {
            return line[at];
        }
    }
    return 0;
}

TEST(ChineseTexts, FindsANarrowSignOnlyBesideAChineseCharacter) {
    EXPECT_EQ(NarrowSignBesideHan(U"还没有好友,点击"), U',');
    EXPECT_EQ(NarrowSignBesideHan(U"暴击率(‰)"), U'(');
    EXPECT_EQ(NarrowSignBesideHan(U"name: 矿道口"), 0) << "a key of the room file";
    EXPECT_EQ(NarrowSignBesideHan(U"UID:5，好友！"), 0);
}

TEST(ChineseTexts, EveryShippedTextWritesItsPunctuationFullWidth) {
    const std::set<std::string> kTextFiles = {".xml", ".lua", ".svg", ".room"};
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Assets::DefaultFolder())) {
        if (!entry.is_regular_file() || !kTextFiles.contains(entry.path().extension().string())) {
            continue;
        }
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            const char32_t sign = NarrowSignBesideHan(DecodeUtf8(line));
            EXPECT_EQ(sign, 0) << entry.path().string() << ":" << number << ": "
                               << EncodeUtf8(std::u32string(1, sign));
        }
    }
}

}  // namespace
}  // namespace lodestep
