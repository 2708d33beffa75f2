/*
 * Turns the editor's values into text: rounded positions, a check for plain unsigned numbers, and
 * XML in a fixed layout. WriteXml hands each top-level node to WriteNode, which appends to one
 * shared string and calls itself with a greater depth for nested elements, while Escape treats
 * text and the elements' attribute values on the way. Nothing is kept between calls.
 */
#include "tools/editor/export/EditorText.h"

#include <fmt/format.h>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/Strings.h"

namespace lodestep::editor {
namespace {

// Attributes need more escapes than text: a raw quote would end the value, and a parser turns a
// raw line feed or tab in it into a space. A carriage return is escaped in both, since a parser
// would read a raw one as a line feed.
void Escape(std::string& out, std::string_view text, bool attribute) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            case '\n':
                out += attribute ? "&#10;" : "\n";
                break;
            case '\r':
                out += "&#13;";
                break;
            case '\t':
                out += attribute ? "&#9;" : "\t";
                break;
            default:
                out += c;
        }
    }
}

// An element without children passes too, so WriteNode tests for an empty one first.
bool HasOnlyText(const pugi::xml_node& element) {
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
            return false;
        }
    }
    return true;
}

void WriteNode(std::string& out, const pugi::xml_node& node, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    switch (node.type()) {
        case pugi::node_declaration:
            out += "<?xml";
            for (const pugi::xml_attribute& attribute : node.attributes()) {
                out += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
            }
            out += "?>\n";
            return;
        case pugi::node_comment:
            out += indent + "<!--" + node.value() + "-->\n";
            return;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            // Text that stands beside elements gets a line of its own, so it is trimmed and blank
            // nodes vanish. CDATA comes out as ordinary escaped text.
            if (!IsBlank(node.value())) {
                out += indent;
                Escape(out, Trim(node.value()), false);
                out += '\n';
            }
            return;
        case pugi::node_element:
            break;
        default:
            return;
    }
    out += indent + "<" + node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        out += fmt::format(" {}=\"", attribute.name());
        Escape(out, attribute.value(), true);
        out += '"';
    }
    if (!node.first_child()) {
        out += "/>\n";
    } else if (HasOnlyText(node)) {
        // The text stays on the element's line and is not trimmed, because added indents would
        // become part of its value.
        out += ">";
        Escape(out, node.text().get(), false);
        out += fmt::format("</{}>\n", node.name());
    } else {
        out += ">\n";
        for (const pugi::xml_node& child : node.children()) {
            WriteNode(out, child, depth + 1);
        }
        out += indent + "</" + node.name() + ">\n";
    }
}

}  // namespace

// With the default rounding mode, 0.125 to two decimals scales to 12.5, goes to the even 12 and
// gives 0.12, while 0.375 scales to 37.5 and gives 0.38.
float RoundTo(float value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * factor) / factor);
}

std::string PositionText(Vector2 position, int decimals) {
    // Any negative count leaves the values unrounded, not only -1.
    if (decimals >= 0) {
        position = {RoundTo(position.x, decimals), RoundTo(position.y, decimals)};
    }
    return FormatFloat(position.x) + "," + FormatFloat(position.y);
}

// "12" and "12.5" pass; ".5", "-1" and "1.2.3" do not.
bool IsPlainNumber(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    if (digits == 0) {
        return false;
    }
    if (digits == text.size()) {
        return true;
    }
    if (text[digits] != '.') {
        return false;
    }
    for (size_t i = digits + 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

std::string WriteXml(const pugi::xml_document& document) {
    std::string out;
    for (const pugi::xml_node& node : document.children()) {
        WriteNode(out, node, 0);
    }
    return out;
}

}  // namespace lodestep::editor
