/*
 * Implements a value of changing type and the argument list built from such values. The getters
 * convert between related kinds, such as whole and real numbers or flat and spatial vectors, and
 * leave the rest to Read, which logs a mismatch and yields a zero. A null value yields the same
 * zero without a log entry.
 */
#include "core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Debuger.h"

namespace lodestep {

void CommonObjectDelegate::operator()(const Args& args) const {
    // Calls a copy, so the function survives even if it replaces or destroys this delegate while
    // running.
    if (const auto function = m_function) {
        function(args);
    }
}

void CommonObjectDelegate::operator()() const {
    (*this)(Args());
}

Value::Value(Args list) {
    // An absent list leaves the value null, while a present list without entries is still held as
    // a list.
    if (list.IsPresent()) {
        m_held = std::move(list);
    }
}

std::any Value::StoreObject(Object* object) {
    return object != nullptr ? std::any(Handle<Object>(object)) : std::any();
}

template <class T>
const T& Value::Read(const char* wanted) const {
    if (const T* thing = Get<T>()) {
        return *thing;
    }
    if (!IsNull()) {
        Debuger::LogError("The argument '{}' is not {}", Text(), wanted);
    }
    // One zero per type lives until the process ends, so the returned reference stays good after a
    // failed read.
    static const T zero{};
    return zero;
}

bool Value::Bool() const {
    return Read<bool>("a boolean");
}

int64_t Value::Long() const {
    if (Get<float>() == nullptr && Get<double>() == nullptr) {
        return Read<int64_t>("a number");
    }
    // Casting NaN or a real beyond the 64-bit range is undefined, so NaN gives 0 and the rest is
    // clamped just inside that range. Fractions are cut off: -2.7 gives -2.
    constexpr double kLargest = 9e18;
    const double real = Double();
    return std::isnan(real) ? 0 : static_cast<int64_t>(std::clamp(real, -kLargest, kLargest));
}

double Value::Double() const {
    if (const auto* single = Get<float>()) {
        return *single;
    }
    if (const auto* whole = Get<int64_t>()) {
        return static_cast<double>(*whole);
    }
    return Read<double>("a number");
}

Vector2 Value::Vec2() const {
    const auto* wider = Get<Vector3>();
    return wider != nullptr ? Vector2{wider->x, wider->y} : Read<Vector2>("a vector");
}

Vector3 Value::Vec3() const {
    const auto* flat = Get<Vector2>();
    return flat != nullptr ? Vector3{flat->x, flat->y, 0.0f} : Read<Vector3>("a vector");
}

Color Value::Colour() const {
    return Read<Color>("a colour");
}
const Args& Value::List() const {
    return Read<Args>("an array");
}
CommonObjectDelegate Value::Callback() const {
    return Read<CommonObjectDelegate>("a callback");
}

std::string Value::Text() const {
    // Asks Get and never Read, because Read builds its error message from this text and the two
    // could call each other without end.
    if (const auto* text = Get<std::string>()) {
        return *text;
    }
    if (const auto* whole = Get<int64_t>()) {
        return std::to_string(*whole);
    }
    if (const auto* single = Get<float>()) {
        return fmt::to_string(*single);
    }
    if (const auto* real = Get<double>()) {
        return fmt::to_string(*real);
    }
    if (const auto* flag = Get<bool>()) {
        return *flag ? "True" : "False";
    }
    if (const auto* vector = Get<Vector2>()) {
        return fmt::format("({}, {})", vector->x, vector->y);
    }
    if (const auto* vector = Get<Vector3>()) {
        return fmt::format("({}, {}, {})", vector->x, vector->y, vector->z);
    }
    return IsNull() ? std::string() : fmt::format("<{}>", m_held.type().name());
}

Args Args::Empty() {
    Args args;
    args.m_present = true;
    return args;
}

const Value& Args::operator[](size_t index) const {
    // An index past the end yields this shared null, so a missing argument reads as zero and logs
    // nothing.
    static const Value null;
    return index < m_values.size() ? m_values[index] : null;
}

void Args::Add(Value value) {
    m_values.push_back(std::move(value));
    m_present = true;
}

}  // namespace lodestep
