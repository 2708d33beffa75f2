#include "content/tables/reading/RowReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <pugixml.hpp>
#include <utility>

#include "content/tables/reading/TableSource.h"
#include "core/Debuger.h"
#include "core/XmlHelper.h"
#include "engine/base/Strings.h"
#include "engine/templates/XmlElement.h"

namespace lodestep {
namespace {

// Nearly every number of a table is a few digits and at most one point. Reading those here shortens
// a load; all other text goes to `XmlHelper`, which would give the same values.
struct ShortDecimal {
    // Up to here digits and divisor are exact as floats, so their quotient is rounded correctly.
    static constexpr size_t kMostCharacters = 7;

    bool Read(std::string_view text) {
        if (text.empty() || text.size() > kMostCharacters) {
            return false;
        }
        bool fraction = false;
        for (const char character : text) {
            if (character >= '0' && character <= '9') {
                digits = digits * 10 + (character - '0');
                divisor *= fraction ? 10 : 1;
            } else if (character != '.' || std::exchange(fraction, true)) {
                return false;
            }
        }
        return text.back() != '.';
    }

    int digits = 0;
    int divisor = 1;
};

// Names and values are a few bytes each: the C library's calls cost more than these loops.
bool IsSameName(const char* a, const char* b) {
    for (; *a == *b; ++a, ++b) {
        if (*a == '\0') {
            return true;
        }
    }
    return false;
}

std::string_view ShortText(const char* text) {
    constexpr size_t kShort = 8;
    for (size_t length = 0; length < kShort; ++length) {
        if (text[length] == '\0') {
            return {text, length};
        }
    }
    return text;
}

// What reads as a flag without a doubt: digits, or a word of truth or falsehood in any case.
bool IsFlag(std::string_view text) {
    if (XmlHelper::IsInt(text) && !text.starts_with('-')) {
        return true;
    }
    std::string word(text);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char character) { return std::tolower(character); });
    return word == "true" || word == "false" || word == "t" || word == "f";
}

// A row's values stand in its attributes and in the elements of its parts, and of theirs (a
// room's hazard and its partners): nothing deeper, and no text between tags, is read.
constexpr int kDeepestRowPart = 3;

void WarnOfUnreadContent(std::string_view xml, pugi::xml_node root, std::string_view file);

// The element and attribute, as `RowReader::Where` gives them, whose value holds `offset`;
// empty when it lies elsewhere.
std::string AttributeAt(std::string_view xml, size_t offset) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t open = xml.rfind('<', offset);
    const size_t quote = xml.find_last_of("\"'", offset);
    if (open == xml.npos || quote == xml.npos || quote < open) {
        return {};
    }
    // An opening quote follows the equals sign; a closing one does not.
    const size_t equals = xml.find_last_not_of(kBlanks, quote - 1);
    if (equals == xml.npos || equals <= open || xml[equals] != '=') {
        return {};
    }
    const size_t nameEnd = xml.find_last_not_of(kBlanks, equals - 1) + 1;
    const size_t nameStart = xml.find_last_of(kBlanks, nameEnd - 1) + 1;
    const size_t elementEnd = xml.find_first_of(kBlanks, open);
    if (nameStart <= open || nameStart >= nameEnd || elementEnd > nameStart) {
        return {};
    }
    return fmt::format(", {} attribute \"{}\"", xml.substr(open + 1, elementEnd - open - 1),
                       xml.substr(nameStart, nameEnd - nameStart));
}

}  // namespace

// A table's text, for turning offsets into lines.
class TableText {
public:
    TableText(std::string_view file, std::string_view xml) : m_File(file), m_Xml(xml) {}

    std::string Where(ptrdiff_t offset) const {
        // Counting goes on from the last answer, as a table may have a complaint on every row.
        const ptrdiff_t end = std::clamp<ptrdiff_t>(offset, 0, std::ssize(m_Xml));
        const auto [from, to] = std::minmax(m_Offset, end);
        const ptrdiff_t lines = std::count(m_Xml.begin() + from, m_Xml.begin() + to, '\n');
        m_Line += end < m_Offset ? -lines : lines;
        m_Offset = end;
        return fmt::format("{}.xml, line {}", m_File, m_Line);
    }

private:
    std::string_view m_File;
    std::string_view m_Xml;
    mutable ptrdiff_t m_Offset = 0;
    mutable ptrdiff_t m_Line = 1;
};

template <class Value>
Value RowReader::Parse(const char* attribute, std::string_view text,
                       Value (*parser)(std::string_view)) const {
    try {
        return parser(text);
    } catch (const ConversionError& error) {
        throw TableError(fmt::format("{}: {}", Where(attribute), error.what()));
    }
}

template <class Value>
Value RowReader::ParseRequired(const char* attribute, std::string_view text,
                               Value (*parser)(std::string_view)) const {
    if (text.empty() && XmlHelper::m_bNotIgnoreDebug) {
        // The parser's own complaint does not say where.
        Debuger::LogWarning("{}: no value", Where(attribute));
    }
    return Parse(attribute, text, parser);
}

void RowReader::Convert(const char* attribute, std::string_view text, int& field) const {
    ShortDecimal number;
    if (number.Read(text) && number.divisor == 1) {
        field = number.digits;
        return;
    }
    field = ParseRequired(attribute, text, XmlHelper::Str2Int);
    // The parser's warning does not say where, and "20.5" or "+20" look like numbers to an author.
    if (!text.empty() && !XmlHelper::IsInt(text) && XmlHelper::m_bNotIgnoreDebug) {
        Debuger::LogWarning("{}: \"{}\" is no whole number, so it reads 0", Where(attribute), text);
    }
}

void RowReader::Convert(const char* attribute, std::string_view text, float& field) const {
    ShortDecimal number;
    field = number.Read(text)
                ? static_cast<float>(number.digits) / static_cast<float>(number.divisor)
                : ParseRequired(attribute, text, XmlHelper::Str2Float);
}

void RowReader::Convert(const char* attribute, std::string_view text, bool& field) const {
    field =
        text == "true" || (text != "false" && ParseRequired(attribute, text, XmlHelper::Str2Bool));
    if (!text.empty() && !IsFlag(text) && XmlHelper::m_bNotIgnoreDebug) {
        Debuger::LogWarning("{}: \"{}\" is neither true nor false, so it reads {}",
                            Where(attribute), text, field);
    }
}

// The parser's complaint does not say where: it is told here, in its own words, after the place.
void RowReader::Convert(const char* attribute, std::string_view text, Vector2& field) const {
    if (!text.empty() && std::ranges::count(text, ',') != 1) {
        if (XmlHelper::m_bNotIgnoreDebug) {
            Debuger::LogError("{}: Error: {} Str2Vector2@ string format is error", Where(attribute),
                              text);
        }
        field = Vector2(0.0f);
        return;
    }
    field = ParseRequired(attribute, text, XmlHelper::Str2Vector2);
}

void RowReader::Convert(const char* attribute, std::string_view text,
                        std::vector<int>& field) const {
    field = Parse(attribute, text, XmlHelper::Str2IntArray);
}

void RowReader::Convert(const char* attribute, std::string_view text,
                        std::vector<float>& field) const {
    field.clear();
    for (const std::string_view piece : Split(text, ',')) {
        Convert(attribute, piece, field.emplace_back());
    }
}

void RowReader::OptionalLenient(const char* attribute, int& field) const {
    if (const std::string_view text = Text(attribute); !text.empty()) {
        field = Parse(attribute, text, XmlHelper::ToInt);
    }
}

void RowReader::Warn(const char* attribute, std::string_view complaint) const {
    if (XmlHelper::m_bNotIgnoreDebug) {
        Debuger::LogWarning("{}: {}", Where(attribute), complaint);
    }
}

void RowReader::AtLeast(const char* attribute, int least, int& field) const {
    (*this)(attribute, field);
    if (field < least) {
        Warn(attribute, fmt::format("{} is below {}", field, least));
    }
}

std::vector<int> RowReader::StrictInts(const char* attribute) const {
    std::vector<int> numbers;
    if (const std::string_view text = Text(attribute); !text.empty()) {
        numbers.resize(std::count(text.begin(), text.end(), '|') + 1);
        size_t start = 0;
        for (int& number : numbers) {
            const size_t end = text.find('|', start);
            Convert(attribute, text.substr(start, end - start), number);
            start = end + 1;
        }
    }
    return numbers;
}

void RowReader::ForEachChild(const char* element, const Visitor& visit) const {
    for (const pugi::xml_node child : pugi::xml_node(m_Element).children(element)) {
        const RowReader row(m_Text, child.internal_object());
        row.WarnOfRepeatedAttributes();
        visit(row);
    }
}

void RowReader::WarnOfRepeatedAttributes() const {
    // The names are gathered first, as each step through the attributes is a call into the
    // library, and compared only where two share a first letter and a length. No table has nearly
    // as many columns as are checked.
    constexpr size_t kMostChecked = 64;
    std::array<const char*, kMostChecked> names{};
    size_t count = 0;
    uint64_t seen = 0;
    bool mayRepeat = false;
    for (pugi::xml_attribute attribute = pugi::xml_node(m_Element).first_attribute();
         attribute && count < kMostChecked; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        const uint64_t bit = uint64_t{1} << ((static_cast<unsigned char>(name[0]) * 31 +
                                              std::char_traits<char>::length(name)) %
                                             64);
        mayRepeat |= (seen & bit) != 0;
        seen |= bit;
        names[count++] = name;
    }
    for (size_t first = 0; mayRepeat && first < count; ++first) {
        for (size_t later = first + 1; later < count; ++later) {
            if (IsSameName(names[first], names[later])) {
                const char* value = pugi::xml_node(m_Element).attribute(names[first]).value();
                Warn(names[first],
                     fmt::format("is given twice; the first, \"{}\", is read", value));
                break;
            }
        }
    }
}

size_t RowReader::CountChildrenOfAnyName() const {
    const auto children = pugi::xml_node(m_Element).children();
    return static_cast<size_t>(std::distance(children.begin(), children.end()));
}

std::string_view RowReader::Text(const char* attribute) const {
    pugi::xml_attribute found = m_NextAttribute;
    if (!IsSameName(found.name(), attribute)) {
        found = pugi::xml_node(m_Element).attribute(attribute);
    }
    m_NextAttribute = found.next_attribute();
    return ShortText(found.value());
}

std::string_view RowReader::RootName() const {
    return pugi::xml_node(m_Element).root().first_child().name();
}

std::string RowReader::Where(const char* attribute) const {
    const pugi::xml_node element(m_Element);
    return fmt::format("{}, {} attribute \"{}\"", m_Text.Where(element.offset_debug()),
                       element.name(), attribute);
}

namespace {

// Each kind is told once a file, at its first place. The walk goes in document order without
// recursion, and not below the deepest part, however deep the elements are nested.
void WarnOfUnreadContent(std::string_view xml, pugi::xml_node root, std::string_view file) {
    const auto where = [&](size_t offset) {
        return fmt::format("{}{}", TableText(file, xml).Where(static_cast<ptrdiff_t>(offset)),
                           AttributeAt(xml, offset));
    };
    if (const auto entity = FindUndefinedEntity(xml, static_cast<size_t>(root.offset_debug()))) {
        Debuger::LogWarning("{}: {}", where(*entity), DescribeUndefinedEntity(xml, *entity));
    }
    bool isTextTold = false;
    bool isDepthTold = false;
    int depth = 0;
    pugi::xml_node node = root;
    while (node) {
        const bool isText = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        if (isText && !isTextTold && !IsBlank(node.value())) {
            isTextTold = true;
            Debuger::LogWarning("{}, {}: {}; its values go in attributes",
                                TableText(file, xml).Where(node.parent().offset_debug()),
                                node.parent().name(), DescribeStrayText(node.value()));
        }
        if (node.type() == pugi::node_element && depth > kDeepestRowPart && !isDepthTold) {
            isDepthTold = true;
            Debuger::LogWarning(
                "{}, {}: elements nested deeper than the {} levels of a row and its parts are not "
                "read",
                TableText(file, xml).Where(node.offset_debug()), node.name(), kDeepestRowPart);
        }
        if (node.first_child() && depth <= kDeepestRowPart) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
}

}  // namespace

bool ReadTableRoot(std::string_view xml, const char* root, const RowReader::Visitor& visit,
                   std::string_view file) {
    const std::string_view name = file.empty() ? root : file;
    std::string repaired;
    if (const std::optional<size_t> invalid = FindInvalidUtf8(xml)) {
        if (XmlHelper::m_bNotIgnoreDebug) {
            Debuger::LogWarning("{}{}: this is no UTF-8; each byte of it reads as U+FFFD",
                                TableText(name, xml).Where(static_cast<ptrdiff_t>(*invalid)),
                                AttributeAt(xml, *invalid));
        }
        repaired = EncodeUtf8(DecodeUtf8(xml));
        xml = repaired;
    }
    const TableText text(name, xml);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        throw TableError(fmt::format("{}: {}", text.Where(parsed.offset), parsed.description()));
    }
    const pugi::xml_node element = document.child(root);
    if (!element) {
        return false;
    }
    if (XmlHelper::m_bNotIgnoreDebug) {
        WarnOfUnreadContent(xml, element, name);
    }
    visit(RowReader(text, element.internal_object()));
    return true;
}

}  // namespace lodestep
