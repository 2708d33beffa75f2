// The inside of a ScriptState: the Lua state, protected calls, and values crossing its stack.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/script/ScriptState.h"

struct lua_State;
struct lua_Debug;

namespace lodestep {

class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    // Throws std::bad_alloc when no Lua state can be made.
    Interpreter(std::string name, std::optional<ScriptBudget> budget);

    // The interpreter of a state or of one of its coroutines.
    static Interpreter& Of(lua_State* lua);

    // Runs `body` on a stack frame of its own. False, and logged, when it raises an error. The
    // outermost of nested calls is what the budget counts.
    bool Protect(const std::function<void(lua_State*)>& body);
    // Why the latest outermost call was stopped; empty if it kept to the budget.
    const std::string& Stopped() const { return m_stopped; }
    // The error that the latest failed call raised, with its traceback; empty before any failed.
    const std::string& LastFailure() const { return m_lastFailure; }
    // Time spent in the host, such as a screen that a script opens, is not the script's.
    void LeaveOutOfBudget(std::chrono::steady_clock::duration span);
    // What the interpreter holds, in bytes.
    size_t HeldBytes() const { return m_heldBytes; }

    // Whom the calls into the scripts are for: the host's owner of the moment, or the state's own.
    const std::shared_ptr<ScriptOwner>& Owner() const { return m_owner ? m_owner : m_ownOwner; }
    // Makes the calls from now on for `owner`, none meaning the state's own; returns the one
    // before.
    std::shared_ptr<ScriptOwner> SwapOwner(std::shared_ptr<ScriptOwner> owner);

    static void Push(lua_State* lua, const Value& value);
    static void PushFunction(lua_State* lua, NativeFunction function);
    static Value Read(lua_State* lua, int index);

    void AddMember(const std::string& name, ScriptMember member);
    const ScriptMember* FindMember(const std::string& name, const Value& self) const;

private:
    friend class ScriptReference;

    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
    static void CheckBudget(lua_State* lua, lua_Debug* debug);
    void StartCall();
    // Lets go of all that is the owner's, as a call for it was stopped; false if it had been.
    bool Stop(const std::shared_ptr<ScriptOwner>& owner);
    // The reason, after the place where the script was last seen.
    std::string StopMessage(std::string_view reason) const;

    std::string m_name;
    std::unordered_map<std::string, std::deque<ScriptMember>> m_members;
    std::optional<ScriptBudget> m_budget;
    size_t m_heldBytes = 0;
    int m_callDepth = 0;
    std::chrono::steady_clock::time_point m_deadline;
    // Within the outermost call: whether memory was refused, where the script was last seen, and
    // why it was stopped.
    bool m_wasRefused = false;
    std::string m_place;
    std::string m_stopped;
    std::string m_lastFailure;
    std::shared_ptr<ScriptOwner> m_ownOwner = std::make_shared<ScriptOwner>();
    std::shared_ptr<ScriptOwner> m_owner;
    std::unique_ptr<lua_State, void (*)(lua_State*)> m_lua;  // last: finalisers use the members
};

// Keeps a table or function from being collected, without keeping its interpreter alive.
class ScriptReference {
public:
    ScriptReference(lua_State* lua, int index);
    ScriptReference(const ScriptReference&) = delete;
    ScriptReference& operator=(const ScriptReference&) = delete;
    ~ScriptReference();

    // Pushes nil onto the stack of another interpreter, and once it has been let go of.
    void Push(lua_State* lua) const;
    // Runs `body` protected, with the referent on the stack, for the referent's owner. False also
    // when the interpreter is gone or the referent has been let go of.
    bool Use(const std::function<void(lua_State*)>& body) const;

private:
    friend class Interpreter;

    // The referent may be collected now.
    void LetGo(const Interpreter& interpreter);

    std::weak_ptr<Interpreter> m_interpreter;
    std::shared_ptr<ScriptOwner> m_owner;
    int m_slot;
};

}  // namespace lodestep
