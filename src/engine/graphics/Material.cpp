/*
 * Keeps named properties that either hold their own value or, once bound, stand for a member of
 * the look. Set and Get follow such a binding, so callers use a name the same way in both cases.
 */
#include "engine/graphics/Material.h"

#include <algorithm>

namespace lodestep {
namespace {

constexpr std::string_view kInstanceSuffix = " (Instance)";

auto FindNamed(auto& properties, std::string_view name) {
    return std::find_if(properties.begin(), properties.end(),
                        [&](const auto& property) { return property.m_Name == name; });
}

}  // namespace

Material::Material(std::string name, std::string shaderName)
    : m_Name(std::move(name)), m_ShaderName(std::move(shaderName)) {}

Material Material::Instance() const {
    // Bindings are pointers to members, not addresses, so those copied here reach the copy's own
    // look.
    Material copy = *this;
    if (!m_Name.ends_with(kInstanceSuffix)) {
        copy.m_Name += kInstanceSuffix;
    }
    return copy;
}

Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = FindNamed(m_Properties, name);
    // The reference holds only until another property is added, as the vector may then move its
    // elements.
    return found != m_Properties.end() ? *found
                                       : m_Properties.emplace_back(Property{std::string(name)});
}

template <typename T>
void Material::Set(std::string_view name, const T& value) {
    Property& property = FindOrAdd(name);
    if (const auto* part = std::get_if<T Look::*>(&property.m_Value)) {
        m_Look.*(*part) = value;
    } else {
        // Also replaces a value or binding of the other type: setting a colour on a name bound to
        // a float ends that binding.
        property.m_Value = value;
    }
}

template <typename T>
T Material::Get(std::string_view name, const T& otherwise) const {
    const auto found = FindNamed(m_Properties, name);
    if (found == m_Properties.end()) {
        return otherwise;
    }
    if (const auto* part = std::get_if<T Look::*>(&found->m_Value)) {
        return m_Look.*(*part);
    }
    // A property of the other type reads as if absent, so GetFloat on a stored colour gives 0.
    const T* value = std::get_if<T>(&found->m_Value);
    return value ? *value : otherwise;
}

void Material::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void Material::SetColor(std::string_view name, const Color& value) {
    Set(name, value);
}

float Material::GetFloat(std::string_view name) const {
    return Get(name, 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    return Get(name, colors::kClear);
}

void Material::Bind(std::string_view name, float Look::*part) {
    // A value stored earlier under this name is discarded, not copied into the look.
    FindOrAdd(name).m_Value = part;
}

void Material::Bind(std::string_view name, Color Look::*part) {
    FindOrAdd(name).m_Value = part;
}

}  // namespace lodestep
