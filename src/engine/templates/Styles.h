// Expands the `style` and `include` attributes of a template. docs/templates.md gives the rules.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/templates/XmlElement.h"

namespace lodestep {

// A named element, or a <Node>, is a node; any other is a component of the node around it.
bool DescribesNode(const XmlElement& element);

class Styles {
public:
    // Reads every file in the resource folder "Styles".
    Styles();

    // None when the element draws on itself, through styles or includes, or is nested too deep;
    // that is logged and told by XmlElement::OnUnreadable.
    std::optional<XmlElement> Expand(XmlElement element);

private:
    // A style by its name, or another file's root by its path, that an element draws on.
    struct Base {
        std::string m_Origin;
        XmlElement m_Element;
    };

    void FindCycles() const;
    XmlElement ExpandElement(XmlElement element);
    std::vector<Base> TakeBases(XmlElement& element) const;

    std::map<std::string, XmlElement, std::less<>> m_Styles;
    // The styles and includes being expanded, outermost first.
    std::vector<std::string> m_Chain;
    int m_Depth = 0;
    bool m_Runaway = false;
};

}  // namespace lodestep
