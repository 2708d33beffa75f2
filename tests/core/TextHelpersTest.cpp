/*
 * Pins down the exact results of the text helpers: parsing table fields, formatting times and
 * sizes, checking names, decoding escapes, reading files and logging. Bad input ends in one of two
 * ways, and the tests keep them apart: a default value with a logged message, or a
 * ConversionError. Captured logs are compared in order, so the sequence of calls matters.
 */
#include <gmock/gmock.h>

#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/XmlHelper.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

using namespace CommonHelper;
using namespace XmlHelper;
using testing::ElementsAre;
using testing::Pair;

TEST(XmlHelperTest, MisshapenTextReadsAsZeroAndSaysSo) {
    const LogCapture log;
    EXPECT_EQ(Str2Int("-7"), -7);
    EXPECT_EQ(Str2Int(""), 0);
    EXPECT_EQ(Str2Int("+7"), 0);
    EXPECT_EQ(Str2Vector3("1,2"), Vector3(0));
    // The third field of a record is ignored, and the unreadable x becomes 0 without losing its
    // record.
    EXPECT_THAT(Str2IntToIntArray("1#5|3#x#9"), ElementsAre(Pair(1, 5), Pair(3, 0)));
    EXPECT_THAT(Str2StringToInt("gold"), Pair("", 0));
    EXPECT_TRUE(Str2IntArray("").empty());
    EXPECT_EQ(log.Problems(),
              "Error: Str2Int@ string is null...\n"
              "format error: int----+7\n"
              "Error: 1,2 Str2Vector3@ string format is error\n"
              "format error: int----x\n"
              "Error: gold Str2StringToInt@ string format is error\n");
}

TEST(XmlHelperTest, ANumberThatIsNoneThrows) {
    // List elements may have a leading space or plus sign, although Str2Int turns "+7" into 0.
    EXPECT_THAT(Str2IntArray("1| +2|-3"), ElementsAre(1, 2, -3));
    EXPECT_THROW(Str2IntArray("1||2"), ConversionError);
    // One more than the largest int has the shape of a number, so it throws and does not read as
    // zero.
    EXPECT_THROW(Str2Int("2147483648"), ConversionError);
    EXPECT_THROW(Str2Float("1,5"), ConversionError);
    EXPECT_THROW(Str2Vector2("1,x"), ConversionError);
}

TEST(XmlHelperTest, ReadsBooleansAndRecords) {
    for (const char* text : {"007", "t", "True"}) {
        EXPECT_TRUE(Str2Bool(text)) << text;
    }
    for (const char* text : {"0", "-1", "yes", "False"}) {
        EXPECT_FALSE(Str2Bool(text)) << text;
    }
    EXPECT_EQ(GetStrValue("a#b#c", 1), "b");
    EXPECT_EQ(GetStrValue("a#b#c", -1), "");
    EXPECT_EQ(GetIntValue("4=5", 1, '='), 5);
    std::vector<std::string> fields{"p", "q", "r"};
    // The fields are written over the existing vector without resizing it, so the old third
    // element remains.
    Str2StrArray("x#y", fields);
    EXPECT_EQ(StrArray2Str(fields), "x#y#r");
}

TEST(XmlHelperTest, RoundsAndFormats) {
    const Vector3 vector(0.1f, -2, 1e-7f);
    EXPECT_EQ(Str2Vector3(Vector3ToString(vector)), vector);
    // Both values are exact halves in binary and go to the even digit: 0.25 to 0.2, 0.75 to 0.8.
    EXPECT_EQ(Vector2ToRound({0.25f, 0.75f}, 1), Vector2(0.2f, 0.8f));
    // Digits after the fourth are cut off, as rounding would give -1.2346.
    EXPECT_FLOAT_EQ(ToFloat4(-1.23456f), -1.2345f);
    EXPECT_EQ(GetTimeStr(3725), "62:05");
}

TEST(CommonHelperTest, WritesSpansAndSizes) {
    // Fractions of a second are dropped, negative spans become zero and hours run past 99. The
    // short form names just the largest unit, so 90000 seconds is one day, and under a minute it
    // is empty. Sizes are given in KB: 1536 / 1024 = 1.5MB.
    const std::pair<std::string, const char*> cases[] = {
        {GetTimeFormat(3725.9f), "01:02:05"}, {GetTimeFormat(-5), "00:00:00"},
        {GetTimeFormat(360000), "100:00:00"}, {GetTimeFormat2(125.5f), "2′5″"},
        {GetTimeNamgChange(90000), "1天"},    {GetTimeNamgChange(7200), "2时"},
        {GetTimeNamgChange(59), ""},          {GetSizeText(1023), "1023.0KB"},
        {GetSizeText(1536), "1.5MB"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(CommonHelperTest, MeasuresNamesInColumns) {
    // A Chinese character takes two columns, so six fill 12 and one more letter is too many. The
    // kana and the emoji are refused for their kind, not their width.
    EXPECT_TRUE(IsValidString("一二三四五六", 12));
    EXPECT_FALSE(IsValidString("一二三四五六a", 12));
    EXPECT_FALSE(IsValidString("", 12));
    EXPECT_FALSE(IsValidString("<", 1));
    EXPECT_FALSE(IsValidString("あ", 2));
    EXPECT_FALSE(IsValidString("😀", 5));
}

TEST(CommonHelperTest, UnescapesCharacters) {
    EXPECT_EQ(ConvertUnicodeToChinese(R"(a\u4E2d\U6587 \u12 \u12g4)"), R"(a中文 \u12 \u12g4)");
    // The two halves of a surrogate pair join into one character, while a half without its partner
    // becomes U+FFFD.
    EXPECT_EQ(ConvertUnicodeToChinese(R"(\ud83d\ude00\ud83d!)"), "😀\uFFFD!");
}

TEST(CommonHelperTest, ReadsTextFilesSafely) {
    const TempFolder folder;
    // A hex escape takes in all hex digits that follow, so the text after the mark must not start
    // with a to f or a digit.
    folder.Write("marked.txt", "\xEF\xBB\xBFhello");
    const LogCapture log;
    EXPECT_EQ(SafeReadAllBytes(folder.Path() / "marked.txt"), "hello");
    EXPECT_FALSE(SafeReadAllBytes(folder.Path() / "missing.txt"));
    // Must come before the folder is read, because the capture accumulates: a missing file is
    // silent, an unreadable path is logged.
    EXPECT_EQ(log.Problems(), "");
    EXPECT_FALSE(SafeReadAllBytes(folder.Path()));
    EXPECT_THAT(log.Problems(), testing::StartsWith("SafeReadAllBytes failed!"));
}

TEST(DebugerTest, TheSwitchSilencesEveryLevelAndPlainTextIsNoFormat) {
    const LogCapture log;
    Debuger::EnableLog = false;
    Debuger::LogError("lost {}", 1);
    Debuger::Log("lost");
    // The switch is static, so leaving it off would silence later tests too.
    Debuger::EnableLog = true;
    Debuger::Log(std::string("{0}"));
    EXPECT_EQ(log.All(), "{0}\n");
}

}  // namespace
}  // namespace lodestep
