/*
 * Builds nodes and components from an expanded element in two passes. AddNode walks the element
 * tree, creates the nodes with their components and sets each node's element aside in m_Parts.
 * ReadFields then goes through the parts and offers the attributes to the components and to
 * ReadPlacement, which works out the rectangle.
 */
#include "engine/templates/NodeBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Margins.h"
#include "engine/templates/Styles.h"

namespace lodestep {
namespace {

struct Anchors {
    Vector2 m_Min{0.5f};
    Vector2 m_Max{0.5f};
};

// Two or four fractions, or words such as "center", "top-left", "stretch" and "stretch-top".
bool ParseField(std::string_view text, Anchors& anchors) {
    // The qualifier is needed: in here the overload for Anchors hides the one for a list of
    // numbers.
    if (std::vector<float> n; lodestep::ParseField(text, n)) {
        const bool isValid = n.size() == 2 || n.size() == 4;
        if (isValid) {
            // With two numbers size() - 2 is 0, so both corners get the same point; with four, the
            // maximum is the last two.
            anchors = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
        }
        return isValid;
    }
    // Stretching comes first and the words then pin single axes: "stretch-top" starts as (0, 0) to
    // (1, 1) and ends as (0, 1) to (1, 1).
    if (text.find("stretch") != text.npos) {
        anchors = {Vector2(0.0f), Vector2(1.0f)};
    }
    for (const std::string_view word : Split(text, '-')) {
        if (word == "left" || word == "right") {
            anchors.m_Min.x = anchors.m_Max.x = word == "right" ? 1.0f : 0.0f;
        } else if (word == "bottom" || word == "top") {
            anchors.m_Min.y = anchors.m_Max.y = word == "top" ? 1.0f : 0.0f;
        } else if (word != "center" && word != "stretch") {
            return false;
        }
    }
    return true;
}

void ReadPlacement(Node& node, Fields& fields) {
    Anchors anchors;
    fields("anchor", anchors);
    // Without a "pivot" the middle of the anchors serves: (0, 1) for "top-left", (0.5, 1) for
    // "stretch-top".
    RectTransform rect{anchors.m_Min, anchors.m_Max, (anchors.m_Min + anchors.m_Max) / 2.0f};
    fields("pivot", rect.m_Pivot);
    fields("size", rect.m_SizeDelta);
    Vector3 position(0.0f);
    fields("pos", position);

    Margins margins;
    const bool hasMargins = fields("margin", margins);
    for (int axis = 0; hasMargins && axis < 2; ++axis) {
        // Margins count only on a stretched axis, where they replace "size" and "pos". With left
        // 10, right 30 and pivot 0.5 the size delta is -40 and the position 10 - 40 * 0.5 = -10.
        if (anchors.m_Min[axis] != anchors.m_Max[axis]) {
            rect.m_SizeDelta[axis] = -margins.m_LeftBottom[axis] - margins.m_RightTop[axis];
            position[axis] =
                margins.m_LeftBottom[axis] + rect.m_SizeDelta[axis] * rect.m_Pivot[axis];
        }
    }
    node.SetRectTransform(rect);
    node.SetLocalPosition(position);
    node.SetAnchoredPosition(position);

    if (float degrees = 0.0f; fields("rotation", degrees)) {
        node.SetLocalRotation(degrees);
    }
    if (Vector3 scale(1.0f); fields("scale", scale)) {
        node.SetLocalScale(scale);
    }
}

// Serves for one tree: m_Parts is not cleared, so a second Build would read the first tree's parts
// again.
class Builder {
public:
    Node& Build(XmlElement element, Node& parent) {
        Node& root = AddNode(std::move(element), parent);
        // Only now, so that a field can refer to any node of the tree.
        for (Part& part : m_Parts) {
            ReadFields(part);
        }
        return root;
    }

private:
    struct Part {
        Node* m_Node;
        // Holds the attributes only; AddNode has moved the children out.
        XmlElement m_Element;
        // The component that the node's own tag names, if any.
        Component* m_Main = nullptr;
        std::vector<std::pair<Component*, XmlElement>> m_Others;
    };

    static Component* AddComponent(Node& node, const XmlElement& element) {
        const ComponentRegistry::Type* type = ComponentRegistry::Find(element.m_Tag);
        if (!type) {
            Log::Error("{}: there is no component <{}>", element.m_Source, element.m_Tag);
        }
        return type ? &type->m_Add(node) : nullptr;
    }

    Node& AddNode(XmlElement element, Node& parent) {
        Node& node = Node::Create(element.Take("name").value_or(XmlAttribute{}).m_Value, parent);
        // Must come before the element is moved into the part.
        std::vector<XmlElement> children = std::exchange(element.m_Children, {});
        Part part{&node, std::move(element)};
        // Refers into the part, so isMain may be used only until the part is moved into m_Parts.
        const std::string& tag = part.m_Element.m_Tag;
        const auto isMain = [&](const XmlElement& e) {
            return !DescribesNode(e) && e.m_Tag == tag;
        };
        // A child that spells out the main component takes its place: a Button named "ok" with a
        // bare Button inside gets one Button, not two.
        if (tag != "Node" && std::none_of(children.begin(), children.end(), isMain)) {
            part.m_Main = AddComponent(node, part.m_Element);
        }
        for (XmlElement& child : children) {
            if (DescribesNode(child)) {
                AddNode(std::move(child), node);
            } else if (Component* component = AddComponent(node, child)) {
                part.m_Main = isMain(child) ? component : part.m_Main;
                part.m_Others.emplace_back(component, std::move(child));
            }
        }
        m_Parts.push_back(std::move(part));
        return node;
    }

    // An attribute of the node's element goes to the first that knows it: the main component, the
    // node itself, then the other components.
    static void ReadFields(Part& part) {
        Node& node = *part.m_Node;
        // The components' own elements are read before the node's element, so where both give a
        // value, the node's attribute is applied last.
        for (auto& [component, element] : part.m_Others) {
            Fields own(element, &node);
            ReadComponent(*component, own);
            own.ReportLeftovers();
        }
        Fields fields(part.m_Element, &node);
        if (part.m_Main) {
            ReadComponent(*part.m_Main, fields);
        }
        ReadPlacement(node, fields);
        if (int layer = 0; fields("layer", layer)) {
            node.SetLayer(layer);
        }
        if (bool active = true; fields("active", active)) {
            node.SetActive(active);
        }
        for (const auto& other : part.m_Others) {
            // Once the node's element has no attributes left, there is nothing more to offer.
            if (!part.m_Element.m_Attributes.empty()) {
                ReadComponent(*other.first, fields);
            }
        }
        fields.ReportLeftovers();
    }

    static void ReadComponent(Component& component, Fields& fields) {
        // On the node's element "enabled" is thus offered to the main component first, while
        // "active" is asked for by the node.
        if (bool enabled = true; fields("enabled", enabled)) {
            component.SetEnabled(enabled);
        }
        component.DescribeFields(fields);
    }

    // Children before their parents.
    std::vector<Part> m_Parts;
};

}  // namespace

Node& BuildNodes(XmlElement element, Node& parent) {
    return Builder().Build(std::move(element), parent);
}

}  // namespace lodestep
