// Wraps a typed C++ function so that a script can call it: arguments are checked and converted.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Value.h"

namespace lodestep {

// What a script calls. An exception becomes a script error.
using NativeFunction = std::function<Value(const Args&)>;

namespace script {

[[noreturn]] void ThrowBadArgument(size_t index, const std::type_info& wanted);

// True when T is made from Template: kIs<std::vector<int>, std::vector> holds. A const or
// reference T does not match, so callers strip those first.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Parts>
inline constexpr bool kIs<Template<Parts...>, Template> = true;

// The T that a value stands for: a live object, a pointer, or the script's own copy of a record.
template <class T>
T* Target(const Value& value) {
    if constexpr (std::derived_from<T, Object>) {
        return value.As<T>();
    } else {
        // A bound pointer is tried before a copy, so members act on the object it points to.
        if (T* const* pointer = value.Get<T*>()) {
            return *pointer;
        }
        if constexpr (std::copy_constructible<T>) {
            // Arguments arrive const; the cast lets a field setter or a non-const method change
            // the script's copy in place.
            return const_cast<T*>(value.Get<T>());
        }
        return nullptr;
    }
}

template <class T>
Value ToValue(T&& thing) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::derived_from<Plain, Object>) {
        // The address is kept, not a copy, so a bound function must return a reference to an
        // object that lives on, not a temporary.
        return const_cast<Plain*>(&thing);
    } else if constexpr (kIs<Plain, std::optional>) {
        // An empty optional becomes null; a full one becomes whatever its content would, so an
        // optional 5 arrives as plain 5.
        return thing ? ToValue(*thing) : Value();
    } else if constexpr (kIs<Plain, std::vector>) {
        Args list = Args::Empty();
        for (const auto& element : thing) {
            list.Add(ToValue(element));
        }
        return Value(std::move(list));
    } else if constexpr (std::is_pointer_v<Plain>) {
        // A null pointer becomes a null Value, not a typed pointer that holds null, so IsNull can
        // tell.
        return thing != nullptr ? Value(thing) : Value();
    } else {
        return Value(std::forward<T>(thing));
    }
}

// Argument `index` as a T. Booleans, arrays, callbacks and pointers may be left out.
template <class T>
decltype(auto) Argument(const Args& args, size_t index) {
    const Value& value = args[index];
    const auto require = [&](bool fits) {
        if (!fits) {
            ThrowBadArgument(index, typeid(T));
        }
    };
    if constexpr (std::same_as<T, Value>) {
        return (value);
    } else if constexpr (std::same_as<T, bool>) {
        // Get returns a pointer, so this tests which kind is held and not its content: a false
        // passes, while a number or a text is refused.
        require(value.IsNull() || value.Get<bool>());
        return value.Bool();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // Integers and doubles fit numbers and enums alike. An enum is cast without a range check,
        // so the callee may get a number that none of its enumerators has.
        require(value.Get<int64_t>() || value.Get<double>());
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value.Double());
        } else {
            return static_cast<T>(value.Long());
        }
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        require(value.Get<std::string>() || value.Get<int64_t>() || value.Get<double>());
        return value.Text();
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3>) {
        require(value.Get<Vector2>() || value.Get<Vector3>());
        return T(value.Vec3());
    } else if constexpr (std::same_as<T, Args>) {
        require(value.IsNull() || value.Get<Args>());
        return value.List();
    } else if constexpr (std::same_as<T, CommonObjectDelegate>) {
        require(value.IsNull() || value.Get<CommonObjectDelegate>());
        return value.Callback();
    } else if constexpr (kIs<T, std::function>) {
        // A missing callback gives an empty T, which the callee can test for. Otherwise the lambda
        // keeps its own copy of the callback, so it may be called after the arguments are gone;
        // the callback's result is dropped.
        require(value.IsNull() || value.Get<CommonObjectDelegate>());
        const CommonObjectDelegate callback = value.Callback();
        return callback ? T([callback](auto&&... values) { callback(Args{ToValue(values)...}); })
                        : T();
    } else if constexpr (kIs<T, Handle>) {
        // Converts by way of the pointer type that Get returns, so a handle follows the rules for
        // pointers below.
        return T(Argument<decltype(T().Get())>(args, index));
    } else if constexpr (std::is_pointer_v<T>) {
        T target = Target<std::remove_cv_t<std::remove_pointer_t<T>>>(value);
        // Null reaches the callee as null, but a value of another class is an error, not a silent
        // null.
        require(value.IsNull() || target != nullptr);
        return target;
    } else {
        T* target = Target<T>(value);
        require(target != nullptr);
        // Yields a reference, so a T& parameter works on the script's own object. Null is refused
        // here, unlike for pointers.
        return *target;
    }
}

// Each parameter, without const and reference, picks its branch of Argument: a function of
// (IView&, const std::string&) is called with Argument<IView>(args, 0) and
// Argument<std::string>(args, 1). Surplus arguments are ignored. C++ leaves the order of these
// conversions open, so with two bad arguments either may be the one reported.
template <class Result, class... Params>
NativeFunction WrapTyped(std::function<Result(Params...)> function) {
    return [function = std::move(function)](const Args& args) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<Result>) {
                function(Argument<std::remove_cvref_t<Params>>(args, I)...);
                return Value();
            } else {
                return ToValue(function(Argument<std::remove_cvref_t<Params>>(args, I)...));
            }
        }
        (std::index_sequence_for<Params...>());
    };
}

// A member function's class, and its type with or without the object as first parameter.
template <class Pointer>
struct Member;
// kNoexcept is deduced, so one pattern takes members with and without noexcept. For void
// (C::*)(int), Bound is a std::function<void(int)> and Unbound a std::function<void(C&, int)>.
template <class C, class R, class... P, bool kNoexcept>
struct Member<R (C::*)(P...) noexcept(kNoexcept)> {
    using Class = C;
    using Bound = std::function<R(P...)>;
    using Unbound = std::function<R(C&, P...)>;
};
template <class C, class R, class... P, bool kNoexcept>
struct Member<R (C::*)(P...) const noexcept(kNoexcept)> : Member<R (C::*)(P...)> {};

// A lambda, a function, or a member function (whose object is then the first argument).
template <class F>
NativeFunction Wrap(F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        // The pointer's type names the class that declares the member, so an inherited method asks
        // for its base class as first argument.
        return WrapTyped(typename Member<F>::Unbound(function));
    } else {
        // std::function deduces its signature here, which needs a single call operator that is no
        // template; a lambda with auto parameters must be given a std::function type first.
        return WrapTyped(std::function(std::move(function)));
    }
}

}  // namespace script
}  // namespace lodestep
