// The components of one kind in the order they were made, for systems that visit them all.
#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace lodestep {

template <typename T>
class Roster {
public:
    // From the component's OnCreate. It leaves by being destroyed.
    static void Add(T& member) {
        if (s_Members.size() == s_Members.capacity()) {
            DropDestroyed();
        }
        s_Members.emplace_back(member);
    }

    // `visit` must not create components of this kind.
    static void ForEachRunning(const auto& visit) {
        DropDestroyed();
        for (const Handle<T>& member : s_Members) {
            if (member->IsRunning()) {
                visit(*member);
            }
        }
    }

private:
    static void DropDestroyed() {
        std::erase_if(s_Members, [](const Handle<T>& member) { return !member; });
    }

    static inline std::vector<Handle<T>> s_Members;
};

}  // namespace lodestep
