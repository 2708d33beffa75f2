/*
 * Reads XML into a tree of XmlElement whose elements and attributes carry their "file:line". Load
 * fetches the file and, like Parse, goes through ParseOrComplain, which repairs bad UTF-8, has
 * pugixml parse the text and lets a Converter copy the document. Malformed text gives no element;
 * lesser faults are logged and the tree is kept. Load also tells OnUnreadable of a failure, except
 * for a missing file, while Parse only logs.
 */
#include "engine/templates/XmlElement.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/ReadFailure.h"

namespace lodestep {
namespace {

// Everything that walks the tree recurses, so its depth is bounded here.
constexpr int kDeepestNesting = 64;

// Holds views, so the text and the file name must outlive it. Lines are counted on from the last
// offset, which spares a recount from the top for each element.
class Converter {
public:
    Converter(std::string_view text, std::string_view file) : m_Text(text), m_File(file) {}

    // Offsets must come in rising order.
    std::string Source(ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(offset, m_Counted, m_Text.size());
        m_Line += std::count(m_Text.begin() + m_Counted, m_Text.begin() + end, '\n');
        m_Counted = end;
        return fmt::format("{}:{}", m_File, m_Line);
    }

    XmlElement Convert(pugi::xml_node node, int depth) {
        // The source is asked for before the children are converted, which keeps the offsets
        // rising.
        XmlElement element{node.name(), Source(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.Find(attribute.name())) {
                Log::Warning("{}: the attribute \"{}\" is given twice; the last, \"{}\", is read",
                             element.m_Source, attribute.name(), attribute.value());
            }
            element.Set({attribute.name(), attribute.value(), element.m_Source});
        }
        // The root has depth 0. An element at the limit keeps its attributes but loses its
        // children.
        if (depth == kDeepestNesting) {
            Log::Error("{}: elements are nested too deeply", element.m_Source);
            return element;
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.m_Children.push_back(Convert(child, depth + 1));
            } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                       !IsBlank(child.value())) {
                Log::Warning("{}: {}; a widget's text goes in its attribute \"text\"",
                             element.m_Source, DescribeStrayText(child.value()));
            }
        }
        return element;
    }

private:
    std::string_view m_Text;
    std::string_view m_File;
    size_t m_Counted = 0;
    ptrdiff_t m_Line = 1;
};

// Logs what makes the text malformed and keeps it in `fault`.
std::optional<XmlElement> ParseOrComplain(std::string_view text, std::string_view file,
                                          std::string& fault) {
    // Declared out here because the text becomes a view of it.
    std::string repaired;
    if (const std::optional<size_t> invalid = FindInvalidUtf8(text)) {
        // This Converter is used once; the main one has to start on the repaired text that pugixml
        // gets.
        Log::Warning("{}: this is no UTF-8; each byte of it reads as U+FFFD",
                     Converter(text, file).Source(static_cast<ptrdiff_t>(*invalid)));
        repaired = EncodeUtf8(DecodeUtf8(text));
        text = repaired;
    }
    Converter converter(text, file);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        fault = fmt::format("{}: {}", converter.Source(result.offset), result.description());
        Log::Error("{}", fault);
        return std::nullopt;
    }
    // Past the declarations, whose own references to each other are no use of them.
    const pugi::xml_node root = document.document_element();
    // The entity may lie far past the root's start, so its line is counted by a separate
    // Converter; the main one could not go back for the elements.
    if (const auto entity = FindUndefinedEntity(text, static_cast<size_t>(root.offset_debug()))) {
        Log::Warning("{}: {}", Converter(text, file).Source(static_cast<ptrdiff_t>(*entity)),
                     DescribeUndefinedEntity(text, *entity));
    }
    return converter.Convert(root, 0);
}

}  // namespace

std::optional<size_t> FindUndefinedEntity(std::string_view xml, size_t from) {
    constexpr std::string_view kDefined[] = {"lt", "gt", "amp", "quot", "apos"};
    constexpr size_t kLongestName = 64;
    for (size_t at = xml.find('&', from); at != std::string_view::npos;
         at = xml.find('&', at + 1)) {
        // Without a further ";" the name runs to the end of the text, and the check for npos drops
        // it.
        const size_t end = xml.find(';', at + 1);
        const std::string_view name = xml.substr(at + 1, end - at - 1);
        // "&nbsp;" is found, while "&amp;" and "&#160;" are passed over. So is "a & b;", where the
        // space shows that the two signs do not belong together. The search goes on right after
        // the "&", so in "& &nbsp;" the second is still found.
        if (end == std::string_view::npos || name.empty() || name.size() > kLongestName ||
            name.front() == '#' || std::ranges::find(kDefined, name) != std::end(kDefined) ||
            name.find_first_of(" \t\r\n<>\"'&") != std::string_view::npos) {
            continue;
        }
        return at;
    }
    return std::nullopt;
}

// The offset must be one that FindUndefinedEntity returned, so that a ";" follows it.
std::string DescribeUndefinedEntity(std::string_view xml, size_t at) {
    return fmt::format(
        "\"{}\" is no entity that XML defines, and those that a document declares are not read, "
        "so it is shown as written",
        xml.substr(at, xml.find(';', at) + 1 - at));
}

std::string DescribeStrayText(std::string_view text) {
    constexpr size_t kShown = 40;
    const std::string_view trimmed = Trim(text);
    const std::string shown = Substring(trimmed, 0, kShown);
    // The dots appear only when the text was cut.
    return fmt::format("the text \"{}{}\" between its tags is not read", shown,
                       shown.size() < trimmed.size() ? "…" : "");
}

std::optional<XmlElement> XmlElement::Parse(std::string_view text, std::string_view file) {
    // Already logged, so it is dropped here.
    std::string fault;
    return ParseOrComplain(text, file, fault);
}

std::optional<XmlElement> XmlElement::Load(std::string_view path) {
    std::string cause;
    const auto text = Assets::Read(path, {".xml"}, &cause);
    if (!text) {
        // A missing file is left to the caller, who may be only asking; TakeBases, for one,
        // complains of it.
        if (cause != kIsMissing) {
            const std::string fault = fmt::format("{}.xml {}", path, cause);
            Log::Error("{}", fault);
            OnUnreadable().Invoke(fault);
        }
        return std::nullopt;
    }
    std::string fault;
    auto element = ParseOrComplain(*text, fmt::format("{}.xml", path), fault);
    if (!element) {
        OnUnreadable().Invoke(fault);
    }
    return element;
}

Signal<const std::string&>& XmlElement::OnUnreadable() {
    // Made on first use, and shared by the whole program.
    static Signal<const std::string&> signal;
    return signal;
}

// The pointer goes into m_Attributes and holds only until the next Set or Take.
const XmlAttribute* XmlElement::Find(std::string_view name) const {
    const auto found = std::find_if(m_Attributes.begin(), m_Attributes.end(),
                                    [&](const XmlAttribute& a) { return a.m_Name == name; });
    return found == m_Attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one look alike here; Find tells them apart.
std::string_view XmlElement::Value(std::string_view name) const {
    const XmlAttribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->m_Value) : std::string_view();
}

void XmlElement::Set(XmlAttribute attribute) {
    // Keeps names unique; a replaced attribute moves to the end.
    Take(attribute.m_Name);
    m_Attributes.push_back(std::move(attribute));
}

std::optional<XmlAttribute> XmlElement::Take(std::string_view name) {
    const XmlAttribute* found = Find(name);
    if (!found) {
        return std::nullopt;
    }
    // Copied out first, since erasing leaves the pointer on another attribute or past the end.
    XmlAttribute taken = *found;
    m_Attributes.erase(m_Attributes.begin() + (found - m_Attributes.data()));
    return taken;
}

}  // namespace lodestep
