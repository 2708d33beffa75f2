#include "ui/script/Interpreter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>
#include <new>
#include <utility>

#include "core/Debuger.h"
#include "engine/base/Log.h"

// Lua's C++ build raises its errors as exceptions, so destructors run across them.

namespace lodestep {
namespace {

constexpr const char* kHostValue = "host value";
// Often enough that a script that never ends is stopped within a millisecond of its time, seldom
// enough that the checks cost nothing to speak of.
constexpr int kInstructionsBetweenChecks = 10000;
// The calls tell the budget where a script is, for an error that names it.
constexpr int kBudgetHooks = LUA_MASKCOUNT | LUA_MASKCALL;
// Also stops a table that contains itself.
constexpr int kDeepestNesting = 8;

// A native function carried in a Value, which would otherwise take it for a callback.
struct Native {
    NativeFunction m_function;
};

// Turns an exception of ours into a script error.
template <class Body>
int Shielded(lua_State* lua, const Body& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        return luaL_error(lua, "%s", failure.what());
    }
}

Value& HostValueAt(lua_State* lua, int index) {
    return *static_cast<Value*>(luaL_checkudata(lua, index, kHostValue));
}

void PushHostValue(lua_State* lua, const Value& value) {
    std::construct_at(static_cast<Value*>(lua_newuserdatauv(lua, sizeof(Value), 0)), value);
    luaL_setmetatable(lua, kHostValue);
}

int CallNative(lua_State* lua) {
    return Shielded(lua, [lua] {
        Args args = Args::Empty();
        for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
            args.Add(Interpreter::Read(lua, i));
        }
        const Value native = HostValueAt(lua, lua_upvalueindex(1));
        if (native.Get<Native>() == nullptr) {
            return luaL_error(lua, "this function has been collected");
        }
        const auto started = std::chrono::steady_clock::now();
        const Value result = native.Get<Native>()->m_function(args);
        Interpreter::Of(lua).LeaveOutOfBudget(std::chrono::steady_clock::now() - started);
        Interpreter::Push(lua, result);
        return 1;
    });
}

const ScriptMember* MemberAsked(lua_State* lua) {
    const Value& self = HostValueAt(lua, 1);
    const char* name = luaL_checkstring(lua, 2);
    if (const auto* handle = self.Get<Handle<Object>>(); handle != nullptr && !*handle) {
        luaL_error(lua, "'%s' was asked of an object that has been destroyed", name);
    }
    return Interpreter::Of(lua).FindMember(name, self);
}

int GetMember(lua_State* lua) {
    return Shielded(lua, [lua] {
        const ScriptMember* member = MemberAsked(lua);
        if (member == nullptr) {
            lua_pushnil(lua);
        } else if (member->m_call) {
            Interpreter::PushFunction(lua,
                                      [member](const Args& args) { return member->m_call(args); });
        } else {
            Interpreter::Push(lua, member->m_get({HostValueAt(lua, 1)}));
        }
        return 1;
    });
}

int SetMember(lua_State* lua) {
    return Shielded(lua, [lua] {
        const ScriptMember* member = MemberAsked(lua);
        if (member == nullptr || !member->m_set) {
            return luaL_error(lua, "'%s' cannot be set", lua_tostring(lua, 2));
        }
        // The setter of a record changes the copy in the arguments, which is then taken back.
        const Args args{HostValueAt(lua, 1), Interpreter::Read(lua, 3)};
        member->m_set(args);
        HostValueAt(lua, 1) = args[0];
        return 0;
    });
}

int AreSameObject(lua_State* lua) {
    const Object* first = Interpreter::Read(lua, 1).As<Object>();
    lua_pushboolean(lua, first != nullptr && first == Interpreter::Read(lua, 2).As<Object>());
    return 1;
}

// Emptied rather than destructed, as another finaliser may still reach it.
int ReleaseHostValue(lua_State* lua) {
    HostValueAt(lua, 1) = Value();
    return 0;
}

void DefineHostValues(lua_State* lua) {
    constexpr luaL_Reg kMetamethods[] = {{"__index", GetMember},
                                         {"__newindex", SetMember},
                                         {"__eq", AreSameObject},
                                         {"__gc", ReleaseHostValue},
                                         {nullptr, nullptr}};
    luaL_newmetatable(lua, kHostValue);
    luaL_setfuncs(lua, kMetamethods, 0);
}

int AddTraceback(lua_State* lua) {
    const std::string message = luaL_tolstring(lua, 1, nullptr);
    luaL_traceback(lua, lua, nullptr, 1);
    lua_pushfstring(lua, "%s\n %s", message.c_str(), lua_tostring(lua, -1));
    return 1;
}

int RunBody(lua_State* lua) {
    const auto& body = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    lua_pop(lua, 1);
    return Shielded(lua, [&] {
        body(lua);
        return 0;
    });
}

void PushFields(lua_State* lua, std::initializer_list<std::pair<const char*, float>> fields) {
    lua_newtable(lua);
    for (const auto& [name, number] : fields) {
        lua_pushnumber(lua, number);
        lua_setfield(lua, -2, name);
    }
}

void PushList(lua_State* lua, const Args& list) {
    lua_newtable(lua);
    for (size_t i = 0; i < list.size(); ++i) {
        Interpreter::Push(lua, list[i]);
        lua_rawseti(lua, -2, static_cast<lua_Integer>(i) + 1);
    }
}

std::optional<float> NumberField(lua_State* lua, int table, const char* name) {
    std::optional<float> number;
    if (lua_getfield(lua, table, name) == LUA_TNUMBER) {
        number = static_cast<float>(lua_tonumber(lua, -1));
    }
    lua_pop(lua, 1);
    return number;
}

Value ReadNested(lua_State* lua, int index, int depth);

Value ReadTable(lua_State* lua, int table, int depth) {
    if (depth >= kDeepestNesting) {
        luaL_error(lua, "tables are nested too deeply");
    }
    luaL_checkstack(lua, 2, nullptr);
    const auto field = [&](const char* name) { return NumberField(lua, table, name); };
    if (const auto x = field("x"), y = field("y"); x && y) {
        const auto z = field("z");
        return z ? Value(Vector3{*x, *y, *z}) : Value(Vector2{*x, *y});
    }
    if (const auto r = field("r"), g = field("g"), b = field("b"); r && g && b) {
        return Color{*r, *g, *b, field("a").value_or(1.0f)};
    }
    Args list = Args::Empty();
    for (lua_Unsigned i = 1, count = lua_rawlen(lua, table); i <= count; ++i) {
        lua_rawgeti(lua, table, static_cast<lua_Integer>(i));
        list.Add(ReadNested(lua, lua_gettop(lua), depth + 1));
        lua_pop(lua, 1);
    }
    return Value(std::move(list));
}

Value ReadNested(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index))
                                             : Value(lua_tonumber(lua, index));
        case LUA_TSTRING:
            return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        case LUA_TTABLE:
            // What a nested function allocates is owned by its Value's std::any.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            return ReadTable(lua, index, depth);
        case LUA_TFUNCTION:
            return CommonObjectDelegate(
                ScriptFunction(std::make_shared<ScriptReference>(lua, index)));
        case LUA_TUSERDATA:
            return luaL_testudata(lua, index, kHostValue) ? HostValueAt(lua, index) : Value();
        default:
            return {};
    }
}

// An error outside any protected call, which Lua follows by ending the process.
int Panic(lua_State* lua) {
    fmt::print(stderr, "PANIC: unprotected error in call to Lua API ({})\n",
               lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "?");
    return 0;
}

}  // namespace

Interpreter::Interpreter(std::string name, std::optional<ScriptBudget> budget)
    : m_name(std::move(name)), m_budget(budget), m_lua(lua_newstate(Allocate, this), lua_close) {
    if (!m_lua) {
        throw std::bad_alloc();
    }
    // Also what each coroutine starts with.
    *static_cast<Interpreter**>(lua_getextraspace(m_lua.get())) = this;
    lua_atpanic(m_lua.get(), Panic);
    if (m_budget) {
        lua_sethook(m_lua.get(), CheckBudget, kBudgetHooks, kInstructionsBetweenChecks);
    }
    Protect(luaL_openlibs);
    Protect(DefineHostValues);
}

void* Interpreter::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
    Interpreter& interpreter = *static_cast<Interpreter*>(self);
    // Without a block, the old size is the kind of object to be made.
    const size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        interpreter.m_heldBytes -= held;
        return nullptr;
    }
    // Lua collects its garbage and asks again before it raises the error.
    const std::optional<ScriptBudget>& budget = interpreter.m_budget;
    if (budget && newSize > held && interpreter.m_heldBytes - held + newSize > budget->m_Memory) {
        interpreter.m_wasRefused = true;
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved != nullptr) {
        interpreter.m_heldBytes = interpreter.m_heldBytes - held + newSize;
    }
    return moved;
}

// Each call of a script's function and every so many instructions. A pcall of the script's own
// catches the error, but from then on every instruction raises it again.
void Interpreter::CheckBudget(lua_State* lua, lua_Debug* debug) {
    Interpreter& self = Of(lua);
    if (self.m_callDepth == 0) {
        return;  // a finaliser, as the state closes
    }
    if (debug->event != LUA_HOOKCOUNT) {
        if (lua_getinfo(lua, "S", debug) != 0 && *debug->what != 'C') {
            self.m_place = debug->short_src;
        }
        return;
    }
    if (lua_getinfo(lua, "Sl", debug) != 0) {
        self.m_place = fmt::format("{}:{}", debug->short_src, debug->currentline);
    }
    if (self.m_stopped.empty() && std::chrono::steady_clock::now() > self.m_deadline) {
        self.m_stopped = self.StopMessage(
            fmt::format("it ran for more than {:g} s",
                        std::chrono::duration<double>(self.m_budget->m_Time).count()));
    }
    if (self.m_stopped.empty()) {
        if (lua_gethookcount(lua) != kInstructionsBetweenChecks) {
            lua_sethook(lua, CheckBudget, kBudgetHooks, kInstructionsBetweenChecks);
        }
        return;
    }
    lua_sethook(lua, CheckBudget, kBudgetHooks, 1);
    lua_pushlstring(lua, self.m_stopped.data(), self.m_stopped.size());
    lua_error(lua);
}

std::string Interpreter::StopMessage(std::string_view reason) const {
    const std::string stop = fmt::format("the script was stopped: {}", reason);
    return m_place.empty() ? stop : fmt::format("{}: {}", m_place, stop);
}

void Interpreter::LeaveOutOfBudget(std::chrono::steady_clock::duration span) {
    m_deadline += span;
}

void Interpreter::StartCall() {
    m_wasRefused = false;
    m_place.clear();
    m_stopped.clear();
    if (m_budget) {
        m_deadline = std::chrono::steady_clock::now() + m_budget->m_Time;
        lua_sethook(m_lua.get(), CheckBudget, kBudgetHooks, kInstructionsBetweenChecks);
    }
}

Interpreter& Interpreter::Of(lua_State* lua) {
    return **static_cast<Interpreter**>(lua_getextraspace(lua));
}

bool Interpreter::Protect(const std::function<void(lua_State*)>& body) {
    const auto keepAlive = weak_from_this().lock();
    lua_State* lua = m_lua.get();
    const int top = lua_gettop(lua);
    if (lua_checkstack(lua, 3) == 0) {
        Debuger::LogError("{} exception : stack overflow", m_name);
        return false;
    }
    if (m_callDepth == 0) {
        StartCall();
    }
    lua_pushcfunction(lua, AddTraceback);
    lua_pushcfunction(lua, RunBody);
    lua_pushlightuserdata(lua, const_cast<void*>(static_cast<const void*>(&body)));
    ++m_callDepth;
    const int status = lua_pcall(lua, 1, 0, top + 1);
    --m_callDepth;
    const bool succeeded = status == LUA_OK;
    std::string failure = !succeeded && lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "";
    lua_settop(lua, top);
    // Memory that the budget refused, raised as an error up to here: no pcall of the script's own
    // caught it.
    if (status == LUA_ERRMEM && m_wasRefused && m_stopped.empty()) {
        m_stopped = StopMessage(fmt::format("it held more than {:g} MB",
                                            static_cast<double>(m_budget->m_Memory) / (1 << 20)));
        failure = m_stopped;
    }
    // A stop is told even with the log switched off, as the program goes on without that script.
    if (!succeeded) {
        m_lastFailure = failure;
    }
    std::shared_ptr<ScriptOwner> stopped;
    if (!succeeded && !m_stopped.empty()) {
        Log::Error("{} exception : {}", m_name, failure);
        stopped = Owner();
        if (!Stop(stopped)) {
            stopped = nullptr;
        }
    } else if (!succeeded) {
        Debuger::LogError("{} exception : {}", m_name, failure);
    }
    // What a script stopped halfway was building is garbage now, and may be most of the budget.
    if (m_callDepth == 0 && !m_stopped.empty()) {
        lua_gc(lua, LUA_GCCOLLECT);
    }
    // Last, as the owner's host may call into the scripts again, or end them.
    if (stopped && stopped->m_OnStopped) {
        const auto tell = stopped->m_OnStopped;
        tell(stopped->m_stopped);
    }
    return succeeded;
}

std::shared_ptr<ScriptOwner> Interpreter::SwapOwner(std::shared_ptr<ScriptOwner> owner) {
    return std::exchange(m_owner, std::move(owner));
}

// A call that a stop cut short may have left anything of its owner's undone, and a function of
// its called again, such as a button's or a timer's, would only be stopped again.
bool Interpreter::Stop(const std::shared_ptr<ScriptOwner>& owner) {
    if (!owner->m_stopped.empty()) {
        return false;
    }
    owner->m_stopped = m_stopped;
    for (ScriptReference* reference : std::exchange(owner->m_references, {})) {
        reference->LetGo(*this);
    }
    if (owner == m_ownOwner) {
        m_ownOwner = std::make_shared<ScriptOwner>();
    }
    return true;
}

void Interpreter::Push(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, 3, nullptr);
    if (value.IsNull() || (value.Get<Handle<Object>>() && !value.As<Object>())) {
        lua_pushnil(lua);
    } else if (value.Get<bool>()) {
        lua_pushboolean(lua, value.Bool());
    } else if (value.Get<int64_t>()) {
        lua_pushinteger(lua, value.Long());
    } else if (value.Get<float>() || value.Get<double>()) {
        lua_pushnumber(lua, value.Double());
    } else if (const auto* text = value.Get<std::string>()) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (const auto* flat = value.Get<Vector2>()) {
        PushFields(lua, {{"x", flat->x}, {"y", flat->y}});
    } else if (const auto* vector = value.Get<Vector3>()) {
        PushFields(lua, {{"x", vector->x}, {"y", vector->y}, {"z", vector->z}});
    } else if (const auto* color = value.Get<Color>()) {
        PushFields(lua, {{"r", color->r}, {"g", color->g}, {"b", color->b}, {"a", color->a}});
    } else if (const auto* list = value.Get<Args>()) {
        PushList(lua, *list);
    } else if (value.Get<CommonObjectDelegate>()) {
        PushFunction(lua, [callback = value.Callback()](const Args& args) {
            callback(args);
            return Value();
        });
    } else {
        PushHostValue(lua, value);
    }
}

void Interpreter::PushFunction(lua_State* lua, NativeFunction function) {
    PushHostValue(lua, Native{std::move(function)});
    lua_pushcclosure(lua, CallNative, 1);
}

Value Interpreter::Read(lua_State* lua, int index) {
    return ReadNested(lua, lua_absindex(lua, index), 0);
}

void Interpreter::AddMember(const std::string& name, ScriptMember member) {
    m_members[name].push_front(std::move(member));
}

const ScriptMember* Interpreter::FindMember(const std::string& name, const Value& self) const {
    const auto named = m_members.find(name);
    if (named == m_members.end()) {
        return nullptr;
    }
    const auto applies = [&](const ScriptMember& member) { return member.m_appliesTo(self); };
    const auto found = std::find_if(named->second.begin(), named->second.end(), applies);
    return found != named->second.end() ? &*found : nullptr;
}

// Made for an owner that has been stopped, as the rest of a stopped call unwinds, it is let go of
// at once.
ScriptReference::ScriptReference(lua_State* lua, int index)
    : m_interpreter(Interpreter::Of(lua).weak_from_this()),
      m_owner(Interpreter::Of(lua).Owner()),
      m_slot(LUA_NOREF) {
    if (m_owner->m_stopped.empty()) {
        lua_pushvalue(lua, index);
        m_slot = luaL_ref(lua, LUA_REGISTRYINDEX);
        m_owner->m_references.insert(this);
    }
}

ScriptReference::~ScriptReference() {
    m_owner->m_references.erase(this);
    const auto interpreter = m_interpreter.lock();
    if (interpreter) {
        LetGo(*interpreter);
    }
}

void ScriptReference::LetGo(const Interpreter& interpreter) {
    if (m_slot != LUA_NOREF && m_interpreter.lock().get() == &interpreter &&
        lua_checkstack(interpreter.m_lua.get(), 1) != 0) {
        luaL_unref(interpreter.m_lua.get(), LUA_REGISTRYINDEX, m_slot);
    }
    m_slot = LUA_NOREF;
}

void ScriptReference::Push(lua_State* lua) const {
    const bool isOurs = m_interpreter.lock().get() == &Interpreter::Of(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, isOurs ? m_slot : LUA_NOREF);
}

bool ScriptReference::Use(const std::function<void(lua_State*)>& body) const {
    const auto interpreter = m_interpreter.lock();
    if (!interpreter || m_slot == LUA_NOREF) {
        return false;
    }
    // The body may destroy this reference.
    const int slot = m_slot;
    const std::shared_ptr<ScriptOwner> outer = interpreter->SwapOwner(m_owner);
    const bool succeeded = interpreter->Protect([&](lua_State* lua) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
        body(lua);
    });
    interpreter->SwapOwner(outer);
    return succeeded;
}

}  // namespace lodestep
