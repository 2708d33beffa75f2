// Offers C++ to scripts, a line a binding:
//
//     ScriptModule(state, "PopUIManager").Function("ShowMask", &PopUIManager::ShowMask);
//     ScriptClass<Button>(state).Method("SetInteractable", &Button::SetInteractable);
//
// A script then calls PopUIManager.ShowMask("...") and button:SetInteractable(false).
#pragma once

#include <string>

#include "ui/script/ScriptState.h"

namespace lodestep {

// The analyzer loses the std::function in each braced ScriptMember below, which Add takes over.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)

// A global name with functions and variables. Any number of binders may add to one module.
class ScriptModule {
public:
    ScriptModule(ScriptState& state, const std::string& name);

    // A lambda, a function, or a member function of a class that has a static Instance().
    template <class F>
    ScriptModule& Function(const std::string& name, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            using Owner = typename script::Member<F>::Class;
            return Function(name, function, &Owner::Instance);
        } else {
            return Add(name, {.m_call = script::Wrap(std::move(function))});
        }
    }

    // A member function of the object that `instance()` refers to at the time of the call.
    template <class F, class Instance>
    ScriptModule& Function(const std::string& name, F function, Instance instance) {
        return Function(
            name, typename script::Member<F>::Bound(
                      [function, instance](auto&&... values) -> decltype(auto) {
                          return (instance().*function)(std::forward<decltype(values)>(values)...);
                      }));
    }

    // `variable` must outlive the state.
    template <class T>
    ScriptModule& Variable(const std::string& name, T& variable) {
        return Add(name, {.m_get = [&variable](const Args&) { return script::ToValue(variable); },
                          .m_set = script::Wrap(
                              [&variable](const Value&, const T& value) { variable = value; })});
    }

    ScriptModule& Constant(const std::string& name, Value value);

private:
    ScriptModule& Add(const std::string& name, ScriptMember member);

    ScriptState& m_state;
    std::string m_name;
};

// The methods and fields of every T that reaches a script, subclasses included. Objects reach it
// as weak handles and records as copies; other pointers must outlive the state.
template <class T>
class ScriptClass {
public:
    explicit ScriptClass(ScriptState& state) : m_state(state) {}

    // A member function, or a lambda that takes the T& first.
    template <class F>
    ScriptClass& Method(const std::string& name, F function) {
        return Add(name, {.m_call = script::Wrap(std::move(function))});
    }

    template <class Type, class Base>
    ScriptClass& Field(const std::string& name, Type Base::*field) {
        return Add(
            name,
            {.m_get = script::Wrap([field](T& self) { return script::ToValue(self.*field); }),
             .m_set = script::Wrap([field](T& self, const Type& value) { self.*field = value; })});
    }

private:
    ScriptClass& Add(const std::string& name, ScriptMember member) {
        member.m_appliesTo = [](const Value& value) { return script::Target<T>(value) != nullptr; };
        m_state.AddMember(name, std::move(member));
        return *this;
    }

    ScriptState& m_state;
};

// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

// A function in the global table.
template <class F>
void BindGlobal(ScriptState& state, const std::string& name, F function) {
    state.SetGlobalFunction(name, script::Wrap(std::move(function)));
}

}  // namespace lodestep
