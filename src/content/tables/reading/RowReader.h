// Reads the attributes of one XML element into fields, a call a column.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/Math.h"

namespace lodestep {

class TableText;

// The type of a field picks its `XmlHelper` parser. An absent attribute reads as empty text, which
// for a number is zero and a logged error. Text that a parser rejects throws `TableError`.
class RowReader {
public:
    using Visitor = std::function<void(const RowReader&)>;

    RowReader(const TableText& text, pugi::xml_node_struct* element)
        : m_Text(text),
          m_Element(element),
          m_NextAttribute(pugi::xml_node(element).first_attribute()) {}

    template <class Field>
    void operator()(const char* attribute, Field& field) const {
        Convert(attribute, Text(attribute), field);
    }

    // Leaves the field alone when the attribute is absent or empty.
    template <class Field>
    void Optional(const char* attribute, Field& field) const {
        if (const std::string_view text = Text(attribute); !text.empty()) {
            Convert(attribute, text, field);
        }
    }
    // As `Optional`, but blanks and "+" are accepted, and other text throws instead of reading 0.
    void OptionalLenient(const char* attribute, int& field) const;
    // A warning that names the file, line and attribute.
    void Warn(const char* attribute, std::string_view complaint) const;
    // As the call operator, with a warning where the number is below `least`; it is read as it is.
    void AtLeast(const char* attribute, int least, int& field) const;
    // Integers joined by "|", of which a bad one reads 0 instead of throwing.
    std::vector<int> StrictInts(const char* attribute) const;

    // Appends a record for each child element of that name.
    template <class Record>
    void Children(const char* element, std::vector<Record>& records) const {
        records.reserve(records.size() + CountChildrenOfAnyName());
        ForEachChild(element,
                     [&records](const RowReader& child) { records.emplace_back().Read(child); });
    }
    void ForEachChild(const char* element, const Visitor& visit) const;

    std::string_view Text(const char* attribute) const;
    std::string_view RootName() const;
    // File, line and attribute, for a message.
    std::string Where(const char* attribute) const;

    // These convert `text`, which is the attribute's or a piece of it.
    void Convert(const char*, std::string_view text, std::string& field) const { field = text; }
    void Convert(const char* attribute, std::string_view text, int& field) const;
    void Convert(const char* attribute, std::string_view text, float& field) const;
    void Convert(const char* attribute, std::string_view text, bool& field) const;
    void Convert(const char* attribute, std::string_view text, Vector2& field) const;
    // Joined by "|"; empty text is an empty list.
    void Convert(const char* attribute, std::string_view text, std::vector<int>& field) const;
    // Joined by ","; never empty, as empty text is one zero.
    void Convert(const char* attribute, std::string_view text, std::vector<float>& field) const;

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Convert(const char* attribute, std::string_view text, Enum& field) const {
        int number = 0;
        Convert(attribute, text, number);
        field = static_cast<Enum>(number);
    }

private:
    template <class Value>
    Value Parse(const char* attribute, std::string_view text,
                Value (*parser)(std::string_view)) const;
    template <class Value>
    Value ParseRequired(const char* attribute, std::string_view text,
                        Value (*parser)(std::string_view)) const;
    // The first of two attributes of one name is read, and the second is told of.
    void WarnOfRepeatedAttributes() const;
    // Room for the children of one name, counted without reading the names: comparing them is a
    // further pass through the whole text of a large table.
    size_t CountChildrenOfAnyName() const;

    const TableText& m_Text;
    pugi::xml_node_struct* m_Element;
    // Follows the attribute read last, so that columns in file order are found without a search.
    // It is kept wrapped, as wrapping and unwrapping are calls into the library.
    mutable pugi::xml_attribute m_NextAttribute;
};

// Parses `xml` and visits its root element; false when that is not named `root`. Messages call the
// text `file`, or `root` without one. Throws `TableError` when the XML is malformed. Text that is
// not UTF-8 is told of, and each byte of it reads as U+FFFD.
bool ReadTableRoot(std::string_view xml, const char* root, const RowReader::Visitor& visit,
                   std::string_view file = {});

}  // namespace lodestep
