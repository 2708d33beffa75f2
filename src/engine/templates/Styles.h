// Expands the `style` and `include` attributes of a template. docs/templates.md gives the rules.
#pragma once

#include <map>
#include <string>

#include "engine/templates/XmlElement.h"

namespace lodestep {

// A named element, or a <Node>, is a node; any other is a component of the node around it.
bool DescribesNode(const XmlElement& element);

class Styles {
public:
    // Reads every file in the resource folder "Styles".
    Styles();

    XmlElement Expand(XmlElement element);

private:
    XmlElement ExpandElement(XmlElement element);
    std::vector<XmlElement> TakeBases(XmlElement& element) const;

    std::map<std::string, XmlElement, std::less<>> m_Styles;
    int m_Depth = 0;
    bool m_Runaway = false;
};

}  // namespace lodestep
