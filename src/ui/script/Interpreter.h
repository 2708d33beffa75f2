// The inside of a ScriptState: the Lua state, protected calls, and values crossing its stack.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "ui/script/ScriptState.h"

struct lua_State;

namespace lodestep {

class Interpreter : public std::enable_shared_from_this<Interpreter> {
public:
    explicit Interpreter(std::string name);

    // The interpreter of a state or of one of its coroutines.
    static Interpreter& Of(lua_State* lua);

    // Runs `body` on a stack frame of its own. False, and logged, when it raises an error.
    bool Protect(const std::function<void(lua_State*)>& body);

    static void Push(lua_State* lua, const Value& value);
    static void PushFunction(lua_State* lua, NativeFunction function);
    static Value Read(lua_State* lua, int index);

    void AddMember(const std::string& name, ScriptMember member);
    const ScriptMember* FindMember(const std::string& name, const Value& self) const;

private:
    friend class ScriptReference;

    std::string m_name;
    std::unordered_map<std::string, std::deque<ScriptMember>> m_members;
    std::unique_ptr<lua_State, void (*)(lua_State*)> m_lua;  // last: finalisers use the members
};

// Keeps a table or function from being collected, without keeping its interpreter alive.
class ScriptReference {
public:
    ScriptReference(lua_State* lua, int index);
    ScriptReference(const ScriptReference&) = delete;
    ScriptReference& operator=(const ScriptReference&) = delete;
    ~ScriptReference();

    // Pushes nil onto the stack of another interpreter.
    void Push(lua_State* lua) const;
    // Runs `body` protected, with the referent on the stack. False also when the interpreter is
    // gone.
    bool Use(const std::function<void(lua_State*)>& body) const;

private:
    std::weak_ptr<Interpreter> m_interpreter;
    int m_slot;
};

}  // namespace lodestep
