// Weak references: a Handle<T> to an Object reads as empty once that object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace lodestep {

// Base of everything that a Handle can point to or that can own a callback. Main thread only.
class Object {
public:
    // Names one object for the whole run; the default names none.
    struct Id {
        uint32_t m_Slot = 0;
        uint32_t m_Generation = 0;

        bool IsAlive() const { return m_Generation != 0 && s_Generations[m_Slot] == m_Generation; }
        // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the comparison the compiler writes.
        auto operator<=>(const Id&) const = default;
    };

    Object();
    // A copy is another object: handles stay with the one they were made from.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Id ObjectId() const { return m_Id; }

    // How many objects are alive now, for finding what long play leaves behind.
    static size_t LiveCount();

protected:
    // Empties every handle now, for an object whose memory has to outlast its life.
    void Expire();

private:
    static const uint32_t* s_Generations;

    Id m_Id;
};

// Thrown by following an empty handle. The frame loop logs it and goes on.
class EmptyHandleError : public std::logic_error {
public:
    explicit EmptyHandleError(const std::type_info& target);
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Id(target ? target->ObjectId() : Object::Id{}) {}
    Handle(T& target) : Handle(&target) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : m_Target(other.Get()), m_Id(other.TargetId()) {}

    // A destroyed target's slot has moved on to another generation, which the static analyser
    // cannot see, so it takes the freed target for one that is still reached.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
    T* Get() const { return m_Id.IsAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Id.IsAlive()) {
            throw EmptyHandleError(typeid(T*));
        }
        // A handle without a target has generation 0, so it never gets here; nor one whose
        // target is destroyed, as above.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn,clang-analyzer-cplusplus.NewDelete)
        return *m_Target;
    }

    // Empty when the target is not a U.
    template <typename U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Whether this was ever pointed at something, even if that is gone by now.
    bool WasSet() const { return m_Id.m_Generation != 0; }
    Object::Id TargetId() const { return m_Id; }

    // All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    Object::Id m_Id;
};

}  // namespace lodestep
