/*
 * Keeps each registered type under its name and under its class, so templates can look it up by
 * word and copying by instance. Both lookups answer null for a type that was not added.
 */
#include "engine/templates/ComponentRegistry.h"

#include <map>
#include <typeindex>

namespace lodestep {
namespace {

std::map<std::string, ComponentRegistry::Type, std::less<>> g_ByName;
std::map<std::type_index, ComponentRegistry::Type> g_ByClass;

}  // namespace

void ComponentRegistry::Add(std::string name, const std::type_info& id, Type type) {
    g_ByName.insert_or_assign(std::move(name), type);
    g_ByClass.insert_or_assign(id, type);
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    const auto found = g_ByName.find(name);
    return found == g_ByName.end() ? nullptr : &found->second;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const Component& component) {
    // Component has virtual functions, so typeid gives the class of the actual object, not
    // Component.
    const auto found = g_ByClass.find(typeid(component));
    return found == g_ByClass.end() ? nullptr : &found->second;
}

}  // namespace lodestep
