// The any-typed payload of logic events, timers and callbacks.
//
//     SendLogicEvent(LogicEventType::DeltaHP, {id, position, "-3", record});
//     const int id = args[0].Int();
//     if (const auto* record = args[3].Get<Record>()) { ... }
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace lodestep {

class Args;

using CommonVoidDelegate = std::function<void()>;
using CommonStringDelegate = std::function<void(const std::string&)>;

// A callback that is handed an argument array. One that takes nothing will do as well.
class CommonObjectDelegate {
public:
    CommonObjectDelegate() = default;
    CommonObjectDelegate(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, CommonObjectDelegate> &&
             (std::invocable<F&, const Args&> || std::invocable<F&>))
        CommonObjectDelegate(F function) {
        if constexpr (std::invocable<F&, const Args&>) {
            m_function = std::move(function);
        } else if (CommonVoidDelegate plain = std::move(function)) {
            m_function = [plain = std::move(plain)](const Args&) { plain(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }

    // Does nothing when empty. The callback may destroy or reassign this delegate.
    void operator()(const Args& args) const;
    void operator()() const;

private:
    std::function<void(const Args&)> m_function;
};

using LoadCallBack = CommonObjectDelegate;

// Null, or one copyable thing. Integers and enums are kept as int64_t, texts as std::string,
// callables as CommonObjectDelegate, objects as weak handles, and all else as it is.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    // The constraint keeps copies and moves of a Value on their own constructors; the analyzer
    // reads neither it nor the std::any and std::function that own what Store allocates.
    template <class T>
    requires(!std::same_as<std::decay_t<T>, Value> && !std::same_as<std::decay_t<T>, Args>)
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
        Value(T&& thing)
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        : m_held(Store(std::forward<T>(thing))) {}

    // Explicit, so that Args{args} cannot nest by accident. An absent array gives null.
    explicit Value(Args list);

    bool IsNull() const { return !m_held.has_value(); }

    // The thing when it is exactly a T, else null.
    template <class T>
    const T* Get() const {
        return std::any_cast<T>(&m_held);
    }

    // The object when it is a T and still lives, else null.
    template <class T>
    T* As() const {
        const auto* handle = Get<Handle<Object>>();
        return handle != nullptr ? dynamic_cast<T*>(handle->Get()) : nullptr;
    }

    // Null reads as zero or empty. So does a thing of another kind, which also logs an error.
    // Numbers read as one another, and so do the two vectors.
    bool Bool() const;
    int Int() const { return static_cast<int>(Long()); }
    int64_t Long() const;
    float Float() const { return static_cast<float>(Double()); }
    double Double() const;
    Vector2 Vec2() const;
    Vector3 Vec3() const;
    Color Colour() const;
    const Args& List() const;
    CommonObjectDelegate Callback() const;

    template <class E>
    E Enum() const {
        return static_cast<E>(Int());
    }

    // The text form of anything: empty for null, the shortest exact digits for a number.
    std::string Text() const;

private:
    template <class T>
    struct IsHandle : std::false_type {};
    template <class T>
    struct IsHandle<Handle<T>> : std::true_type {};

    template <class T>
    static std::any Store(T&& thing) {
        using Plain = std::decay_t<T>;
        if constexpr (std::same_as<Plain, bool>) {
            return thing;
        } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
            return static_cast<int64_t>(thing);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(std::forward<T>(thing));
        } else if constexpr (IsHandle<Plain>::value) {
            return StoreObject(thing.Get());
        } else if constexpr (std::convertible_to<Plain, Object*>) {
            return StoreObject(thing);
        } else if constexpr (std::convertible_to<Plain, CommonObjectDelegate>) {
            CommonObjectDelegate callback(std::forward<T>(thing));
            return callback ? std::any(std::move(callback)) : std::any();
        } else {
            return std::forward<T>(thing);
        }
    }

    static std::any StoreObject(Object* object);

    template <class T>
    const T& Read(const char* wanted) const;

    std::any m_held;
};

// An argument array. "No array" (the default) differs from an empty one; both have size 0.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> values) : m_values(values), m_present(true) {}

    static Args Empty();

    bool IsPresent() const { return m_present; }
    bool empty() const { return m_values.empty(); }
    size_t size() const { return m_values.size(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

    // Null beyond the end.
    const Value& operator[](size_t index) const;

    void Add(Value value);

private:
    std::vector<Value> m_values;
    bool m_present = false;
};

}  // namespace lodestep
