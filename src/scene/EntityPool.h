// Owns the entities of one class. They keep their addresses and are never destroyed before the
// pool, so a pointer to a recycled one stays safe to read.
#pragma once

#include <memory>
#include <vector>

namespace lodestep {

template <class T>
class EntityPool {
public:
    // The entity returned last, with whatever its earlier life left in it, or else a new one.
    T& Take() {
        if (m_idle.empty()) {
            m_all.push_back(std::make_unique<T>());
            m_idle.reserve(m_all.capacity());  // so that Return never allocates
            return *m_all.back();
        }
        T* entity = m_idle.back();
        m_idle.pop_back();
        return *entity;
    }

    void Return(T& entity) { m_idle.push_back(&entity); }

private:
    std::vector<std::unique_ptr<T>> m_all;
    std::vector<T*> m_idle;
};

}  // namespace lodestep
