/*
 * Checks text from markup to drawn vertices without an application: parsing into styled
 * characters, breaking and placing lines, fitting and shortening them. The two helpers turn a
 * layout back into strings by pairing character i of the layout with character i of the parsed
 * text, and take a change of pen height as a new line. Expected widths rest on an ideograph being
 * as wide as its font size, so at 20 three fill a line of 60.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/graphics/Batcher.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextBlock.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

// The characters, with "|" where a line begins.
std::string Wrapped(std::string_view text, float width) {
    const std::vector<StyledCharacter> characters = ParseMarkup(text);
    TextLayout layout;
    layout.Break(characters, {.size = 20, .wrapWidth = width});
    // Break chooses the lines and Place gives the pens that the loop compares. Only changes of
    // height matter, so an empty box will do.
    layout.Place({}, Alignment::TopLeft);
    std::u32string result;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && layout.Characters()[i].pen.y != layout.Characters()[i - 1].pen.y) {
            result += '|';
        }
        result += characters[i].code;
    }
    return EncodeUtf8(result);
}

TEST(TextTest, WrapsBetweenIdeographsAndWords) {
    // The comma may not begin a line, so it takes 三 down with it, and an opening bracket may not
    // end one. Five digits fit and six do not. A character wider than the box, as at size 90,
    // still gets a line to itself.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"一二三四五", "一二三|四五"},   {"一二三，四", "一二|三，四"},
        {"一二（三）", "一二|（三）"},   {"一二gold", "一二|gold"},
        {"dig it deep", "dig it |deep"}, {"00000000", "00000|000"},
        {"一\n\n二", "一\n|\n|二"},      {"<size=90>一二</size>", "一|二"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Wrapped(text, 60), expected);
    }
}

TEST(TextTest, TagsNestAndRestore) {
    const auto text =
        ParseMarkup("<color=red>a<size=26><color=#00f><b>b</b></color>c</color></size>d");
    // Four characters remain, a to d. A closing tag brings back the style outside it, so c is red
    // again at 26 and d has nothing set.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].style.color, colors::kBlue);
    EXPECT_TRUE(text[1].style.bold);
    EXPECT_EQ(text[2].style.color, colors::kRed);
    EXPECT_EQ(text[2].style.size, 26);
    EXPECT_FALSE(text[3].style.color || text[3].style.size || text[3].style.bold);
}

TEST(TextTest, BadMarkupIsDrawnAsItStands) {
    for (const std::string_view text :
         {"<", "a<b", "<>", "</color>", "<color=>", "<color=oops>", "<i>", "<size=-1>",
          "<size=5000>", "<size=99999999999>", "1<2>0"}) {
        // Without a width limit no "|" is added, so a tag that was refused must come back
        // character for character.
        EXPECT_EQ(Wrapped(text, kUnlimitedWidth), text);
    }
}

TEST(TextTest, EscapedTextCannotTouchTheMarkupAroundIt) {
    const std::string hostile = "</color><size=200>x";
    TextBlock escaped;
    escaped.SetText("<color=red>" + EscapeMarkup(hostile) + "</color>");
    TextBlock literal;
    literal.m_Style.markup = false;
    literal.SetText(hostile);
    // Equal sizes show that the escape takes no room and that the size tag inside was not applied.
    EXPECT_EQ(escaped.Measure(), literal.Measure());
    // The final x is still red, so the closing tag inside the text closed nothing.
    EXPECT_EQ(ParseMarkup(escaped.GetText()).back().style.color, colors::kRed);
}

TEST(TextTest, BrokenUtf8AndMissingGlyphsLeaveTheRestReadable) {
    TextBlock block;
    // The length is given because the literal holds a zero byte, which would otherwise end it: 1 +
    // 2 + 1 + 4 + 4 = 12.
    block.SetText(std::string("\xFF\xE7\x9F\0\U0010FFFF\U0001F600", 12) + "<color=red>矿");
    Batcher batcher;
    block.Draw(batcher, {100, 100, 400, 50}, {});
    ASSERT_FALSE(batcher.Vertices().empty());
    // The red character comes last, so its colour on the last vertex shows that drawing went on
    // past the broken bytes.
    EXPECT_EQ(batcher.Vertices().back().color, Color32::From(colors::kRed));
}

// Without its typeface the game would show no text at all, so a missing or garbled one is named.
TEST(TextTest, AFontFileThatCannotDrawIsNamed) {
    const TempFolder folder;
    folder.Write("garbled.ttc", std::string(4096, '\x5a'));
    const std::string missing = (folder.Path() / "missing.ttc").string();
    const std::string garbled = (folder.Path() / "garbled.ttc").string();
    EXPECT_THAT(Font::FaultOf(missing).value_or(""), testing::StartsWith(missing + ": "));
    EXPECT_THAT(Font::FaultOf(garbled).value_or(""), testing::StartsWith(garbled + ": "));
    EXPECT_EQ(Font::Default().Fault(), std::nullopt);
}

TEST(TextTest, BestFitShrinksAndTruncationDropsLines) {
    TextBlock block;
    block.SetText("一二三四五六");
    block.m_Style = {.size = 30, .bestFit = true};
    // At 20 six characters fill the width of 120 on one line; at 21 they need 126 and wrap to two
    // lines, too high for 40.
    EXPECT_EQ(block.LayOut({0, 0, 120, 40}).Characters()[0].size, 20);
    // At 30 four characters fill a line and a second line does not fit in 40, so the last two are
    // dropped.
    block.m_Style = {.size = 30, .truncate = true};
    EXPECT_EQ(block.LayOut({0, 0, 120, 40}).Characters().size(), 4u);
}

// What each line shows, one string a line: its characters, the ellipsis where it is drawn.
std::vector<std::string> ShownLines(const TextLayout& layout, std::string_view text) {
    const std::vector<StyledCharacter> characters = ParseMarkup(text);
    std::vector<std::u32string> lines;
    float lastY = 1e9f;
    for (size_t i = 0; i < layout.Characters().size(); ++i) {
        const PlacedCharacter& placed = layout.Characters()[i];
        // Hidden characters count here too, so a line keeps its place even when nothing on it
        // shows.
        if (lines.empty() || placed.pen.y != lastY) {
            lines.emplace_back();
            lastY = placed.pen.y;
        }
        if (!placed.hidden && characters[i].code != '\n') {
            // Where the ellipsis is drawn in place of a character, shownCode holds it.
            lines.back() += placed.shownCode.value_or(characters[i].code);
        }
    }
    std::vector<std::string> shown;
    for (const std::u32string& line : lines) {
        shown.push_back(EncodeUtf8(line));
    }
    return shown;
}

// Each line too wide for the box ends in an ellipsis within it; a line that fits stays whole.
TEST(TextTest, AnEllipsisEndsEachLineTooWideForTheBox) {
    TextBlock block;
    const std::string text = "一二三四五六七\n一二\ndig deeper";
    block.SetText(text);
    // Without wrapping, only the breaks in the text start new lines, so there are three.
    block.m_Style = {.size = 20, .wrap = false, .ellipsis = true};
    const TextLayout& layout = block.LayOut({0, 0, 70, 100});
    const std::vector<std::string> lines = ShownLines(layout, text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], testing::StartsWith("一二"));
    EXPECT_THAT(lines[0], testing::EndsWith("…"));
    EXPECT_EQ(lines[1], "一二");
    EXPECT_THAT(lines[2], testing::StartsWith("dig"));
    EXPECT_THAT(lines[2], testing::EndsWith("…"));
    for (const PlacedCharacter& placed : layout.Characters()) {
        if (!placed.hidden) {
            EXPECT_LE(placed.pen.x + placed.advance, 70.01f);
        }
    }
    block.m_Style.ellipsis = false;
    // With the ellipsis off, the line runs past the box, 7 * 20 = 140 wide, and nothing is cut.
    EXPECT_EQ(ShownLines(block.LayOut({0, 0, 70, 100}), text)[0], "一二三四五六七");
}

}  // namespace
}  // namespace lodestep
