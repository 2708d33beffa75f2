/*
 * Turns attribute text into values and keeps account of what a template has left unread. Reading
 * takes attributes and children out of the element, so whatever remains for ReportLeftovers was
 * not asked for. When copying there is no element, so Take finds nothing and the fields keep the
 * values they were copied with.
 */
#include "engine/templates/Fields.h"

#include <utility>

#include "engine/base/Log.h"

namespace lodestep {
namespace {

template <typename T>
bool Assign(const std::optional<T>& parsed, T& value) {
    // A failed parse assigns the value to itself, so the field's default survives.
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <int N>
bool ParseVector(std::string_view text, Vector<N>& value) {
    std::vector<float> numbers;
    // Nothing has been written yet at this point, so a bad or overlong list leaves the vector
    // untouched.
    if (!ParseField(text, numbers) || numbers.empty() || numbers.size() > N) {
        return false;
    }
    // Lets one number fill x and y: "3" gives (3, 3), while for "3 4" the loop overwrites y with
    // 4.
    value.y = numbers[0];
    for (size_t i = 0; i < numbers.size(); ++i) {
        value[static_cast<int>(i)] = numbers[i];
    }
    return true;
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
    return Assign(ParseBool(text), value);
}

bool ParseField(std::string_view text, int& value) {
    return Assign(ParseInt(text), value);
}

bool ParseField(std::string_view text, float& value) {
    return Assign(ParseFloat(text), value);
}

bool ParseField(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseField(std::string_view text, Vector2& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, Vector3& value) {
    return ParseVector(text, value);
}

bool ParseField(std::string_view text, Color& value) {
    return Assign(ParseColor(text), value);
}

std::vector<XmlElement> Fields::TakeChildren() {
    // Leaves an empty list behind, so the children taken are not reported as leftovers.
    return m_Element ? std::exchange(m_Element->m_Children, {}) : std::vector<XmlElement>();
}

void Fields::ReportLeftovers() const {
    // Needs a Fields made from an element, and must come after the component has described its
    // fields, or attributes still to be read would be logged.
    for (const XmlAttribute& attribute : m_Element->m_Attributes) {
        Log::Error("{}: <{}> has no attribute \"{}\"", attribute.m_Source, m_Element->m_Tag,
                   attribute.m_Name);
    }
    for (const XmlElement& child : m_Element->m_Children) {
        Log::Error("{}: <{}> does not belong in <{}>", child.m_Source, child.m_Tag,
                   m_Element->m_Tag);
    }
}

std::optional<XmlAttribute> Fields::Take(std::string_view name) {
    return m_Element ? m_Element->Take(name) : std::nullopt;
}

bool Fields::Check(bool isValid, const XmlAttribute& attribute) {
    // A bad value is logged with its source and answered with false; reading goes on with the next
    // field.
    if (!isValid) {
        Log::Error("{}: bad value {}=\"{}\"", attribute.m_Source, attribute.m_Name,
                   attribute.m_Value);
    }
    return isValid;
}

}  // namespace lodestep
