/*
 * Tests the base parts that the engine rests on: handles and signals whose objects end early, the
 * ordered map, parsing and printing of text, JSON, number conversions and the reading of content
 * files. The tests share no state. Those of Assets make a temporary content folder of their own,
 * and the last one checks a locked file in a child process, which can give up root without
 * affecting the rest.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/base/Strings.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Handle, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Object>();
    const Handle<Object> handle = first.get();
    first.reset();
    // Made right after the first object has gone, so that it can take the slot the handle
    // remembers. The handle must then be empty and throw, not lead to this object.
    Object successor;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->ObjectId(), EmptyHandleError);
}

TEST(Signal, SkipsListenersThatEndDuringTheCall) {
    auto signal = std::make_unique<Signal<>>();
    auto owner = std::make_unique<Object>();
    std::string calls;
    // Ends the owner of the next listener while the signal is being invoked, so that listener must
    // be passed over.
    signal->AddListener([&] { owner.reset(); });
    signal->AddListener(*owner, [&] { calls += "ownerless "; });
    signal->AddListener([&] {
        // The signal is destroyed from inside its own call. The listener still uses its captures
        // on the next line, so Invoke must keep it alive until it returns, and then stop before
        // the "late" one.
        signal.reset();
        calls += "destroyer ";
    });
    signal->AddListener([&] { calls += "late "; });
    signal->Invoke();
    EXPECT_EQ(calls, "destroyer ");
}

TEST(Signal, HasNoListenersOnceTheirOwnersAreGone) {
    Signal<> signal;
    auto owner = std::make_unique<Object>();
    signal.AddListener(*owner, [] {});
    EXPECT_TRUE(signal.HasListeners());
    owner.reset();
    EXPECT_FALSE(signal.HasListeners());
}

TEST(OrderedMap, KeepsInsertionOrderAndTheFirstValue) {
    OrderedMap<int, char> map = {{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_FALSE(map.Add(9, 'z'));
    map.Remove(1);
    // A key that was removed and set again goes to the end, not back to its old place.
    map[1] = 'd';
    const auto copy = map;
    map.clear();
    EXPECT_THAT(copy, ElementsAre(Pair(9, 'a'), Pair(5, 'c'), Pair(1, 'd')));
    EXPECT_EQ(*copy.Find(5), 'c');

    const OrderedMap<Vector2, int> cells = {{{0.0f, 1.0f}, 7}};
    // Zero and minus zero compare equal but differ in their bits, so a lookup that went by the
    // bits would miss the cell.
    EXPECT_TRUE(cells.contains({-0.0f, 1.0f}));
}

TEST(Strings, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last of these is one more than the largest 32-bit int.
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
    // The first three are forms that common parsers accept, but they give no finite float: 1e99 is
    // far beyond the largest, about 3.4e38.
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    }
    // In the short form each digit is doubled, so f becomes 255 and the final 8 an alpha of 0x88.
    // Five digits fit no form.
    EXPECT_EQ(ParseColor("#f008"), Color::FromBytes(255, 0, 0, 0x88));
    EXPECT_FALSE(ParseColor("#12345"));
}

TEST(Strings, FloatsPrintWithSevenDigitsAndNoExponent) {
    // The float nearest to 123456789 is 123456792, which seven digits round to 123456800. In the
    // same way the rounding error of 0.6f * 3 disappears.
    const std::pair<float, const char*> cases[] = {
        {15.0f, "15"},           {100.0f, "100"},
        {0.1f, "0.1"},           {-0.0f, "0"},
        {0.6f * 3, "1.8"},       {1e-5f, "0.00001"},
        {1.0f / 3, "0.3333333"}, {123456789.0f, "123456800"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatFloat(value), text);
    }
}

TEST(Strings, CountCharactersEvenInBrokenText) {
    EXPECT_EQ(Substring("矿洞入口", 1, 2), "洞入");
    EXPECT_EQ(Substring("矿", 5), "");
    // The emoji lies beyond U+FFFF and takes two UTF-16 units, which with the "a" makes three.
    EXPECT_EQ(Utf16Length("a\U0001F600"), 3u);
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and "b"
    // is one. E7 opens a sequence of three bytes that never comes, so it gives one replacement
    // character and "b" survives.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b\xE7"),
              U"a\uFFFDb\uFFFD");
    EXPECT_TRUE(IsBlank(" \u3000"));
}

// Runs of ASCII are stepped over a word at a time, so a bad byte is looked for at either side of a
// word's end.
TEST(Strings, FindTheFirstByteThatIsNoUtf8) {
    // Positions count bytes, not characters: 矿 takes three, so the sequence cut short after it
    // begins at 3. With words of eight bytes, 7 is the last byte of the first word and 8 the first
    // of the second.
    const std::pair<std::string, std::optional<size_t>> cases[] = {
        {"", std::nullopt},
        {"plain ascii, longer than a word", std::nullopt},
        {"矿洞入口 and 矿", std::nullopt},
        {"\xFF", 0},
        {"1234567\xFF", 7},
        {"12345678\xFF", 8},
        {"123456789\xC0\xAF", 9},  // an overlong slash
        {"矿\xE7\x9F", 3},         // cut short at the end
        {"ab\xED\xA0\x80", 2},     // a lone surrogate
    };
    for (const auto& [text, invalid] : cases) {
        EXPECT_EQ(FindInvalidUtf8(text), invalid) << text;
    }
}

std::string NestedArrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A text nested deeper than any of ours is refused before its tree is built, however deep it goes.
TEST(Json, ReadsNoDeeperThanItsBound) {
    std::string failure;
    // The object is itself one level, so with kDeepestJson - 1 arrays inside it the text is
    // exactly as deep as allowed.
    const auto deepest = ParseJson(R"({"a": )" + NestedArrays(kDeepestJson - 1) + "}", &failure);
    ASSERT_TRUE(deepest) << failure;
    EXPECT_EQ(deepest->at("a").dump(), NestedArrays(kDeepestJson - 1));

    for (const int depth : {kDeepestJson + 1, 100000}) {
        failure.clear();
        EXPECT_FALSE(ParseJson(NestedArrays(depth), &failure)) << depth;
        EXPECT_EQ(failure, fmt::format("it is nested deeper than {} levels", kDeepestJson));
    }
    EXPECT_FALSE(ParseJson(R"({"a": 1)", &failure));
    EXPECT_THAT(failure, testing::HasSubstr("parse error"));
}

TEST(Math, ConversionsSurviveAnyFloat) {
    // Halves go to the even neighbour: 2.5 to 2, and 3.5 to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Converting a float outside the range of int, or NaN, is undefined in C++, so these results
    // have to be chosen before the cast.
    EXPECT_EQ(TruncateToInt(1e30), INT32_MAX);
    EXPECT_EQ(TruncateToInt(NAN), INT32_MIN);
    // A vector this short counts as having no direction and gives zero.
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), Vector3(0));
    EXPECT_FLOAT_EQ(SignedAngle({1, 0}, {0, -1}), -90);
}

TEST(Assets, NeverLookOutsideTheResourceFolder) {
    const TempContent content;
    content.Add("Lua/Main.lua.txt", "inside");
    // Write places the file beside the Resources folder, where both paths below would find it if
    // they were followed.
    content.Write("Secret.txt", "outside");
    // The extensions are added to the whole name and tried in turn: "Lua/Main.lua.xml" does not
    // exist, "Lua/Main.lua.txt" does.
    EXPECT_EQ(Assets::Read("Lua/Main.lua", {".xml", ".txt"}), "inside");
    EXPECT_FALSE(Assets::Find("../Secret", {".txt"}));
    EXPECT_FALSE(Assets::Find((content.Path() / "Secret").string(), {".txt"}));
}

// A file of the content that is there and cannot be read is told as it is, not as missing; one far
// larger than any the content needs is refused before a byte of it is read.
TEST(Assets, SayWhyAFileCannotBeRead) {
    namespace fs = std::filesystem;
    const TempContent content;
    const fs::path root = content.Path() / "Resources";
    content.Add("Folder.xml/inside.xml", "<Node/>");
    // Opening a pipe that has no writer would wait without end, so its kind has to be found out
    // before it is opened.
    ASSERT_EQ(mkfifo((root / "Pipe.xml").c_str(), 0600), 0);
    // A link to itself, which the system gives up following.
    fs::create_symlink("Loop.xml", root / "Loop.xml");
    fs::create_symlink("Gone.xml", root / "Dangling.xml");
    content.Add("Huge.ogg", "");
    fs::resize_file(root / "Huge.ogg", uintmax_t{300} << 20);  // sparse: no disk is taken
    content.Add("Locked.xml", "<Node/>");
    fs::permissions(root / "Locked.xml", fs::perms::none);
    for (const fs::path& folder : {content.Path(), root}) {
        // The child process below may run as another user, who needs this permission to pass
        // through the folders to the locked file.
        fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    }
    const std::pair<const char*, const char*> cases[] = {
        {"Nothing", "is missing"},  {"Folder", "is a folder"},
        {"Pipe", "is not a file"},  {"Loop", "cannot be read: Too many levels of symbolic links"},
        {"Dangling", "is missing"},
    };
    for (const auto& [path, cause] : cases) {
        std::string fault;
        EXPECT_FALSE(Assets::Read(path, {".xml"}, &fault));
        EXPECT_EQ(fault, cause) << path;
    }
    std::string fault;
    EXPECT_FALSE(Assets::Read("Huge", {".ogg"}, &fault));
    EXPECT_EQ(fault, "holds 300 MB, more than the 64 MB that a file of the content may");
    // Root reads what it likes: the test takes another user's part.
    EXPECT_EXIT(
        {
            if (getuid() == 0 && setuid(65534) != 0) {
                // Still being root would make the file readable, so a failed change of user ends
                // with another code and fails the test.
                std::exit(2);
            }
            std::string locked;
            const bool isRead = Assets::Read("Locked", {".xml"}, &locked).has_value();
            std::fprintf(stderr, "%d [%s]\n", isRead, locked.c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "0 \\[cannot be read: Permission denied\\]");
}

}  // namespace
}  // namespace lodestep
