// An XML tree as plain values that remember where they were written, for error messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

namespace lodestep {

// The offset of the first reference, at `from` or after, to an entity that XML itself does not
// define, such as "&a9;": the entities that a document declares are not read, so it stays as
// written. None where there is none.
std::optional<size_t> FindUndefinedEntity(std::string_view xml, size_t from = 0);
// For the entity at `at`: "\"&a9;\" is no entity that XML defines ...".
std::string DescribeUndefinedEntity(std::string_view xml, size_t at);
// For text written between the tags of an element, which no reader takes: its first characters.
std::string DescribeStrayText(std::string_view text);

struct XmlAttribute {
    std::string m_Name;
    std::string m_Value;
    // "file:line"
    std::string m_Source;
};

struct XmlElement {
    std::string m_Tag;
    std::string m_Source;
    std::vector<XmlAttribute> m_Attributes;
    std::vector<XmlElement> m_Children;

    // Malformed text is logged, with `file` and the line, and gives nothing.
    static std::optional<XmlElement> Parse(std::string_view text, std::string_view file);
    // The same for a resource path; a missing file gives nothing silently.
    static std::optional<XmlElement> Load(std::string_view path);
    // A file that Load found but could not read, with the logged complaint, "file:line: what";
    // the style sheets tell here too of a style or include that a template names and is not there.
    static Signal<const std::string&>& OnUnreadable();

    const XmlAttribute* Find(std::string_view name) const;
    // "" when absent.
    std::string_view Value(std::string_view name) const;
    void Set(XmlAttribute attribute);
    std::optional<XmlAttribute> Take(std::string_view name);
};

}  // namespace lodestep
