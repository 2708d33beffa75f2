/*
 * Makes a module a tagged value in the globals; members added to it apply only to a tag of the
 * same name, so binders that open one name twice share its members.
 */
#include "ui/script/ScriptBinder.h"

namespace lodestep {
namespace {

// What a module's global holds.
struct ModuleTag {
    std::string m_name;
};

}  // namespace

ScriptModule::ScriptModule(ScriptState& state, const std::string& name)
    : m_state(state), m_name(name) {
    state.Globals().Set(name, ModuleTag{name});
}

ScriptModule& ScriptModule::Constant(const std::string& name, Value value) {
    // There is a getter and no setter, and the getter hands out the same value each time.
    return Add(name, {.m_get = [value = std::move(value)](const Args&) { return value; }});
}

ScriptModule& ScriptModule::Add(const std::string& name, ScriptMember member) {
    member.m_appliesTo = [module = m_name](const Value& value) {
        const auto* tag = value.Get<ModuleTag>();
        return tag != nullptr && tag->m_name == module;
    };
    m_state.AddMember(name, std::move(member));
    return *this;
}

}  // namespace lodestep
