// Lets a component list its fields once, both for reading them from a template and for pointing
// the references of a copy into the copied tree:
//
//     void Lamp::DescribeFields(Fields& fields) {
//         fields("color", m_Color);
//         fields("mode", m_Mode, {{"steady", Mode::Steady}, {"blink", Mode::Blink}});
//         fields("glow", m_Glow);  // a Handle, written as a path from the component's node
//     }
//
// Another type becomes a field by overloading `bool ParseField(std::string_view, T&)` beside it.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/objects/Node.h"
#include "engine/templates/XmlElement.h"

namespace lodestep {

bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, std::string& value);
// One number stands for both.
bool ParseField(std::string_view text, Vector2& value);
// One or two numbers leave z as it is.
bool ParseField(std::string_view text, Vector3& value);
bool ParseField(std::string_view text, Color& value);

// Separated by blanks or commas.
template <typename T>
bool ParseField(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (!ParseField(word, values.emplace_back())) {
            return false;
        }
    }
    return true;
}

class Fields {
public:
    using Copies = std::map<const Object*, Object*>;

    // Takes the attributes it reads out of `element`. Paths start at `node`.
    explicit Fields(XmlElement& element, Node* node = nullptr)
        : m_Element(&element), m_Node(node) {}
    explicit Fields(const Copies& copies) : m_Copies(&copies) {}

    // Each form answers whether the template set the field.
    template <typename T>
    bool operator()(std::string_view name, T& value) {
        return Read(name, value);
    }

    template <typename T>
    bool operator()(std::string_view name, T& value,
                    std::initializer_list<std::pair<std::string_view, T>> choices) {
        const auto attribute = Take(name);
        for (const auto& [word, choice] : choices) {
            if (attribute && word == attribute->m_Value) {
                value = choice;
                return true;
            }
        }
        return attribute && Check(false, *attribute);
    }

    template <typename T>
    bool operator()(std::string_view name, Handle<T>& reference) {
        Remap(reference);
        return Read(name, reference);
    }

    template <typename T>
    bool operator()(std::string_view name, std::vector<Handle<T>>& references) {
        for (Handle<T>& reference : references) {
            Remap(reference);
        }
        return Read(name, references);
    }

    // For a reference that code sets: a copy's points into the copied tree.
    template <typename T>
    void Remap(Handle<T>& reference) const {
        if (m_Copies) {
            if (const auto copy = m_Copies->find(reference.Get()); copy != m_Copies->end()) {
                reference = static_cast<T*>(copy->second);
            }
        }
    }

    // A template is being read, as opposed to a copy being made. Its whole tree exists by then.
    bool IsReading() const { return m_Element != nullptr; }
    // The elements nested in the component's own, for data that attributes cannot hold.
    std::vector<XmlElement> TakeChildren();
    // Logs each attribute and child that nothing has taken.
    void ReportLeftovers() const;

private:
    std::optional<XmlAttribute> Take(std::string_view name);
    static bool Check(bool isValid, const XmlAttribute& attribute);

    template <typename T>
    bool Read(std::string_view name, T& value) {
        const auto attribute = Take(name);
        return attribute && Check(Parse(attribute->m_Value, value), *attribute);
    }

    template <typename T>
    bool Parse(std::string_view text, T& value) const {
        return ParseField(text, value);
    }

    template <typename T>
    bool Parse(std::string_view path, Handle<T>& reference) const {
        const Handle<Node> node = m_Node ? m_Node->Find(path == "." ? "" : path) : nullptr;
        if constexpr (std::same_as<T, Node>) {
            reference = node;
        } else {
            reference = node ? node->GetComponent<T>() : nullptr;
        }
        return static_cast<bool>(reference);
    }

    template <typename T>
    bool Parse(std::string_view paths, std::vector<Handle<T>>& references) const {
        references.clear();
        for (const std::string_view path : SplitWords(paths)) {
            if (!Parse(path, references.emplace_back())) {
                return false;
            }
        }
        return true;
    }

    XmlElement* m_Element = nullptr;
    Node* m_Node = nullptr;
    const Copies* m_Copies = nullptr;
};

}  // namespace lodestep
