// Storage for a static that other statics may still use while the program shuts down.
#pragma once

namespace lodestep {

// Constructs its value and never destructs it.
template <typename T>
union Immortal {
    Immortal() : m_Value() {}
    ~Immortal() {}

    T m_Value;
};

}  // namespace lodestep
