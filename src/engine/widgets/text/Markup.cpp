/*
 * ParseMarkup turns UTF-8 text into one styled entry per character left after the tags are taken
 * out. It offers the text after each '<' to OpenTags, which keeps a stack for each kind of tag,
 * and gives every character the style in force at that point. A refused tag is copied like
 * ordinary text.
 */
#include "engine/widgets/text/Markup.h"

#include "engine/base/Strings.h"

namespace lodestep {
namespace {

// In characters after the '<', with the closing '>' among them, so a tag's own text has at most
// 23. The limit also keeps the search short at every stray '<'.
constexpr size_t kLongestTag = 24;

// The styles in force, innermost last, for each kind of tag.
class OpenTags {
public:
    // False when `tag`, the text between the angle brackets, means nothing here.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            return Open(m_Bold, std::optional(true));
        }
        if (tag.starts_with("color=")) {
            return Open(m_Colors, ParseColor(ValueOf(tag)));
        }
        if (tag.starts_with("size=")) {
            const std::optional<int> size = ParseInt(ValueOf(tag));
            // An empty optional compares less than any number, so a size that did not parse is
            // refused here together with 0 and 201.
            return size > 0 && size <= kLargestFontSize && Open(m_Sizes, size);
        }
        // Each kind closes on its own stack, so tags may overlap: in "<b><size=30></b>" the size
        // stays in force.
        return (tag == "/b" && Close(m_Bold)) || (tag == "/color" && Close(m_Colors)) ||
               (tag == "/size" && Close(m_Sizes));
    }

    CharacterStyle Style() const {
        return {Innermost(m_Colors), Innermost(m_Sizes), !m_Bold.empty()};
    }

private:
    static std::string ValueOf(std::string_view tag) {
        return Replace(tag.substr(tag.find('=') + 1), "\"", "");
    }

    template <typename T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <typename T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    template <typename T>
    static std::optional<T> Innermost(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::vector<Color> m_Colors;
    std::vector<int> m_Sizes;
    std::vector<bool> m_Bold;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(codes.size());
    OpenTags tags;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == '<') {
            const auto rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const size_t length = rest.find('>');
            if (length != rest.npos && tags.Apply(EncodeUtf8(rest.substr(0, length)))) {
                // Stops on the '>', which the loop then steps over: for "<b>x" at 0, length is 1
                // and i becomes 2.
                i += length + 1;
                continue;
            }
        }
        characters.push_back({codes[i], tags.Style()});
    }
    return characters;
}

std::vector<StyledCharacter> Unstyled(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) {
        characters.push_back({code, {}});
    }
    return characters;
}

std::string EscapeMarkup(std::string_view text) {
    // No tag begins with a word joiner, and it is invisible whether or not markup is parsed.
    return Replace(text, "<", "<\u2060");
}

}  // namespace lodestep
