/*
 * Turns the host's requests into work on the Lua stack. ScriptState goes through the interpreter's
 * Protect, while ScriptFunction and ScriptTable go through their reference's Use, which puts the
 * function or table on top of the stack for the body. Results are declared outside the body and
 * filled at its end, so a script error leaves them empty and the caller sees that instead of an
 * exception. Code that may raise a Lua error belongs inside such a body.
 */
#include "ui/script/ScriptState.h"

#include <lua.hpp>

#include "ui/script/Interpreter.h"

namespace lodestep {
namespace {

// Leaves `require` with the preloaded libraries and the host's loader: it never reads other files.
constexpr std::string_view kInstallLoader = R"(
    local read, load, error = ..., load, error
    package.searchers = {package.searchers[1], function(name)
        local source = read(name)
        if not source then return "no script '" .. name .. "' in the content" end
        local chunk, failure = load(source, "@" .. name:gsub("%.", "/") .. ".lua", "t")
        return chunk or error(failure, 0)
    end}
)";

// Which many editors write at the start of a file, and Lua would read as code.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The result points into `source`, which must outlive it.
std::string_view WithoutByteOrderMark(std::string_view source) {
    return source.starts_with(kByteOrderMark) ? source.substr(kByteOrderMark.size()) : source;
}

// Source text only: Lua does not check precompiled chunks.
void PushChunk(lua_State* lua, std::string_view text, const std::string& name) {
    const std::string_view source = WithoutByteOrderMark(text);
    // The "@" tells Lua that the name is a file's, so messages show it as such, followed by the
    // line.
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + name).c_str(), "t") != LUA_OK) {
        // The failed load left its message on the stack, and this raises it; call PushChunk only
        // from a protected body.
        lua_error(lua);
    }
}

// Null unless the top of the stack is of that Lua type.
std::shared_ptr<ScriptReference> ReferToTop(lua_State* lua, int type) {
    return lua_type(lua, -1) == type ? std::make_shared<ScriptReference>(lua, -1) : nullptr;
}

std::shared_ptr<ScriptReference> ReferToField(const ScriptReference* table, const std::string& key,
                                              int type) {
    std::shared_ptr<ScriptReference> field;
    if (table != nullptr) {
        table->Use([&](lua_State* lua) {
            // Reading a field may run an __index metamethod, which is script code and can fail;
            // `field` then stays null.
            lua_getfield(lua, -1, key.c_str());
            field = ReferToTop(lua, type);
        });
    }
    return field;
}

}  // namespace

std::optional<Value> ScriptFunction::operator()(const Args& args) const {
    std::optional<Value> result;
    // A share of its own keeps the reference alive if the script, while it runs, destroys or
    // replaces this ScriptFunction.
    if (const auto function = m_reference) {
        function->Use([&](lua_State* lua) {
            for (const Value& argument : args) {
                Interpreter::Push(lua, argument);
            }
            // Takes the arguments and the function below them off the stack and leaves exactly one
            // result: nil if the function returned none, the first if it returned several. So a
            // function without a result gives a null Value, and only a call that failed or never
            // ran gives nothing.
            lua_call(lua, static_cast<int>(args.size()), 1);
            result = Interpreter::Read(lua, -1);
        });
    }
    return result;
}

// A missing field, a failed read and an empty table all give a null Value; the caller cannot tell
// them apart.
Value ScriptTable::Get(const std::string& key) const {
    Value value;
    if (m_reference) {
        m_reference->Use([&](lua_State* lua) {
            lua_getfield(lua, -1, key.c_str());
            value = Interpreter::Read(lua, -1);
        });
    }
    return value;
}

void ScriptTable::Set(const std::string& key, const Value& value) const {
    if (m_reference) {
        m_reference->Use([&](lua_State* lua) {
            Interpreter::Push(lua, value);
            // The pushed value is on top, so the table is now at -2. The call pops the value and
            // may run a __newindex metamethod.
            lua_setfield(lua, -2, key.c_str());
        });
    }
}

ScriptTable ScriptTable::Table(const std::string& key) const {
    return ScriptTable(ReferToField(m_reference.get(), key, LUA_TTABLE));
}

ScriptFunction ScriptTable::Function(const std::string& key) const {
    return ScriptFunction(ReferToField(m_reference.get(), key, LUA_TFUNCTION));
}

ScriptState::ScriptState(std::string name, ModuleLoader loader, std::optional<ScriptBudget> budget)
    : m_interpreter(std::make_shared<Interpreter>(std::move(name), budget)) {
    m_interpreter->Protect([&](lua_State* lua) {
        PushChunk(lua, kInstallLoader, "loader");
        // Lua keeps this function for every later `require`, so it holds a copy of the loader. No
        // source becomes nil, which the searcher reports as a missing script.
        const auto read = [loader](const std::string& module) {
            std::optional<std::string> source = loader ? loader(module) : std::nullopt;
            // Module text goes straight to Lua's own load and not through PushChunk, so the mark
            // has to be removed here as well.
            if (source && source->starts_with(kByteOrderMark)) {
                source->erase(0, kByteOrderMark.size());
            }
            return source;
        };
        // Becomes the `...` of the loader chunk, the only place where scripts are handed `read`.
        Interpreter::PushFunction(lua, script::Wrap(read));
        lua_call(lua, 1, 0);
    });
}

ScriptState::~ScriptState() = default;

std::optional<ScriptTable> ScriptState::Run(std::string_view source, const std::string& chunkName,
                                            const ScriptTable& environment) {
    std::optional<ScriptTable> result;
    m_interpreter->Protect([&](lua_State* lua) {
        PushChunk(lua, source, chunkName);
        // An empty table counts as none, and the chunk then works on the shared globals.
        if (environment) {
            environment.m_reference->Push(lua);
            // The first upvalue of a loaded chunk is _ENV, through which it and the functions in
            // it reach their globals. It must be replaced before the chunk runs.
            lua_setupvalue(lua, -2, 1);
        }
        lua_call(lua, 0, 1);
        // Assigned even when the chunk returns no table, so that success with an empty table
        // differs from failure.
        result = ScriptTable(ReferToTop(lua, LUA_TTABLE));
    });
    return result;
}

void ScriptState::RunAs(const std::shared_ptr<ScriptOwner>& owner,
                        const std::function<void()>& body) {
    // The body may destroy this state, or throw.
    struct Restore {
        std::shared_ptr<Interpreter> m_interpreter;
        std::shared_ptr<ScriptOwner> m_outer;
        // Runs on an exception too, and puts back the owner that was set before. Nested calls thus
        // unwind in order: B inside A ends with A as the owner again.
        ~Restore() { m_interpreter->SwapOwner(std::move(m_outer)); }
    } restore{m_interpreter, m_interpreter->SwapOwner(owner)};
    body();
}

ScriptTable ScriptState::Globals() {
    ScriptTable globals;
    m_interpreter->Protect([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        globals = ScriptTable(ReferToTop(lua, LUA_TTABLE));
    });
    return globals;
}

ScriptTable ScriptState::NewEnvironment() {
    // Only reads of missing names fall through to _G; what a chunk assigns stays in its own table,
    // so views do not overwrite each other's globals.
    return Run("return setmetatable({}, {__index = _G})", "environment").value_or(ScriptTable());
}

const std::string& ScriptState::Stopped() const {
    return m_interpreter->Stopped();
}

const std::string& ScriptState::LastFailure() const {
    return m_interpreter->LastFailure();
}

size_t ScriptState::HeldBytes() const {
    return m_interpreter->HeldBytes();
}

void ScriptState::StepGarbageCollector() {
    // Collecting may run __gc finalizers, which are script code.
    m_interpreter->Protect([](lua_State* lua) { lua_gc(lua, LUA_GCSTEP, 0); });
}

void ScriptState::CollectGarbage() {
    m_interpreter->Protect([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT); });
}

void ScriptState::AddMember(const std::string& name, ScriptMember member) {
    m_interpreter->AddMember(name, std::move(member));
}

void ScriptState::SetGlobalFunction(const std::string& name, NativeFunction function) {
    m_interpreter->Protect([&](lua_State* lua) {
        Interpreter::PushFunction(lua, std::move(function));
        lua_setglobal(lua, name.c_str());
    });
}

}  // namespace lodestep
