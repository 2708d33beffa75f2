// One Lua interpreter. Whatever crosses between it and C++ does so as a Value, and every call into
// it is protected: a script error is logged with its traceback and the game goes on.
//
// Tables become vectors ({x=, y=[, z=]}), colours ({r=, g=, b=[, a=]}) or argument arrays, and
// functions become callbacks, which fall silent when the interpreter is gone or their owner is
// stopped.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "ui/script/ScriptCall.h"

namespace lodestep {

class Interpreter;
class ScriptReference;

// A method (m_call) or a field (m_get, m_set) of the host values that it applies to. Getters are
// handed the value, setters also the new content.
struct ScriptMember {
    std::function<bool(const Value&)> m_appliesTo;
    NativeFunction m_call;
    NativeFunction m_get;
    NativeFunction m_set;
};

// What one call from the host into the scripts may take before it is stopped, so that a script
// that never ends or grows without end cannot hang the program or take all its memory. Once
// stopped, no code of the scripts runs again in that call, whatever pcall it is inside.
struct ScriptBudget {
    // Of the script's own: what the host's functions take for it is left out.
    std::chrono::milliseconds m_Time;
    // All that the interpreter may hold, in bytes.
    size_t m_Memory;
};

// Whose the functions and tables of a script are. What the scripts make while the host runs them
// for an owner, and while one of that owner's functions runs, is that owner's; the rest is the
// state's own. A call that goes past the budget stops the owner that it ran for: all that is its
// is let go of at once, and its functions, wherever the host keeps them, do nothing when called.
class ScriptOwner {
public:
    ScriptOwner() = default;
    ScriptOwner(const ScriptOwner&) = delete;
    ScriptOwner& operator=(const ScriptOwner&) = delete;

    // Why it was stopped, with the place in the scripts; empty while it goes on.
    const std::string& Stopped() const { return m_stopped; }

    // Called once, as it is stopped, with why; it may destroy the owner.
    std::function<void(const std::string& reason)> m_OnStopped;

private:
    friend class Interpreter;
    friend class ScriptReference;

    std::string m_stopped;
    std::unordered_set<ScriptReference*> m_references;
};

// A function of a script; may be empty.
class ScriptFunction {
public:
    ScriptFunction() = default;
    explicit ScriptFunction(std::shared_ptr<ScriptReference> reference)
        : m_reference(std::move(reference)) {}

    explicit operator bool() const { return m_reference != nullptr; }
    // Its first result; nothing when it is empty or fails.
    std::optional<Value> operator()(const Args& args = {}) const;

private:
    std::shared_ptr<ScriptReference> m_reference;
};

// A table of a script; may be empty, and then holds nothing.
class ScriptTable {
public:
    ScriptTable() = default;
    explicit ScriptTable(std::shared_ptr<ScriptReference> reference)
        : m_reference(std::move(reference)) {}

    explicit operator bool() const { return m_reference != nullptr; }
    Value Get(const std::string& key) const;
    void Set(const std::string& key, const Value& value) const;
    // Empty when the field is of another kind.
    ScriptTable Table(const std::string& key) const;
    ScriptFunction Function(const std::string& key) const;

private:
    friend class ScriptState;

    std::shared_ptr<ScriptReference> m_reference;
};

// A script may destroy the state that runs it; the interpreter then lasts until that call returns.
class ScriptState {
public:
    // The source text of a module, if there is one.
    using ModuleLoader = std::function<std::optional<std::string>(const std::string& module)>;

    // `name` opens its error lines. Without a loader, `require` finds the standard libraries only;
    // a module's chunk is named after its file, "Common/Main.lua" for Common.Main. Without a
    // budget, a call may take as long and as much as it likes. Throws std::bad_alloc when no
    // interpreter can be made.
    explicit ScriptState(std::string name, ModuleLoader loader = {},
                         std::optional<ScriptBudget> budget = std::nullopt);
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;
    ~ScriptState();

    // Runs source text, in `environment` if given. Nothing on failure; else the first result if
    // that is a table, and an empty table if not. A leading byte-order mark is skipped.
    std::optional<ScriptTable> Run(std::string_view source, const std::string& chunkName,
                                   const ScriptTable& environment = {});

    // Runs `body`, in which every call into the scripts is for `owner`.
    void RunAs(const std::shared_ptr<ScriptOwner>& owner, const std::function<void()>& body);

    ScriptTable Globals();
    // A new table that sees every global.
    ScriptTable NewEnvironment();

    // Why the latest call from the host went past the budget and was stopped, with the place in
    // the scripts where that was seen; empty if it kept to the budget. A stopped call that was for
    // no owner of the host's stops the state's own, which a new one then replaces.
    const std::string& Stopped() const;
    // The error that the latest failed call raised, with its traceback.
    const std::string& LastFailure() const;
    size_t HeldBytes() const;

    void StepGarbageCollector();
    void CollectGarbage();

    // For ScriptBinder.h. Of the members that share a name and apply, the latest wins.
    void AddMember(const std::string& name, ScriptMember member);
    void SetGlobalFunction(const std::string& name, NativeFunction function);

private:
    std::shared_ptr<Interpreter> m_interpreter;
};

}  // namespace lodestep
