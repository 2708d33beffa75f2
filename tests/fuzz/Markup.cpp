// Text markup: any text parses, and someone else's text, escaped, draws exactly as written
// inside the game's own markup without changing what follows it.
#include <cstdio>
#include <cstdlib>

#include "engine/base/Strings.h"
#include "engine/widgets/text/Markup.h"
#include "fuzz/FuzzInput.h"

namespace lodestep {
namespace {

// EscapeMarkup puts this invisible character after a '<' so that it opens no tag.
constexpr char32_t kWordJoiner = 0x2060;

// Aborting makes the fuzzer report the input as a failure. Callers rely on this not returning.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "markup: %s\n", what);
    std::abort();
}

// A size may be unset; a set one must be above 0 and no more than kLargestFontSize.
void CheckStyles(const std::vector<StyledCharacter>& characters) {
    for (const StyledCharacter& character : characters) {
        if (character.style.size &&
            (*character.style.size <= 0 || *character.style.size > kLargestFontSize)) {
            Fail("a size out of range was applied");
        }
    }
}

// The codes as they were before escaping.
std::u32string Unescaped(std::span<const StyledCharacter> characters) {
    std::u32string codes;
    for (size_t i = 0; i < characters.size(); ++i) {
        codes.push_back(characters[i].code);
        // Drops one joiner for a '<', so a joiner that the text itself had there must survive as a
        // second.
        if (characters[i].code == '<' && i + 1 < characters.size() &&
            characters[i + 1].code == kWordJoiner) {
            ++i;
        }
    }
    return codes;
}

void CheckEscaped(std::string_view text) {
    const std::vector<StyledCharacter> parsed =
        ParseMarkup("<color=#102030>" + EscapeMarkup(text) + "</color>!");
    // The '!' stands outside the colour: a tag that the text closed or left open could leave it
    // coloured.
    if (parsed.empty() || parsed.back().code != '!' || parsed.back().style.color) {
        Fail("escaped text changed the markup around it");
    }
    // At least the '!' is there to drop, since Fail does not return. Empty text leaves an empty
    // span, which passes.
    const std::span<const StyledCharacter> inner(parsed.data(), parsed.size() - 1);
    for (const StyledCharacter& character : inner) {
        if (!character.style.color || character.style.size || character.style.bold) {
            Fail("escaped text applied a style of its own");
        }
    }
    // Compared as decoded codes, since the input may be broken UTF-8.
    if (Unescaped(inner) != DecodeUtf8(text)) {
        Fail("escaped text does not read as written");
    }
}

}  // namespace
}  // namespace lodestep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckStyles(ParseMarkup(text));
    CheckEscaped(text);
    return 0;
}
