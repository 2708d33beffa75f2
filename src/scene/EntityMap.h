// The live entities of one kind by object id, walked in the order they joined. Unlike OrderedMap
// it allocates nothing once it has grown, as bullets come and go every frame.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace lodestep {

template <class T>
class EntityMap {
public:
    using Entry = std::pair<int, T*>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Keeps the earlier entity, and answers false, when the id is taken.
    bool Add(int id, T& entity) {
        if (contains(id)) {
            return false;
        }
        m_byID.emplace(LowerBound(id), id, &entity);
        m_inOrder.emplace_back(id, &entity);
        return true;
    }

    T* Find(int id) const {
        const auto found = LowerBound(id);
        return found != m_byID.end() && found->first == id ? found->second : nullptr;
    }

    // The entity that had the id, or null.
    T* Remove(int id) {
        T* entity = Find(id);
        if (entity != nullptr) {
            m_byID.erase(LowerBound(id));
            std::erase(m_inOrder, Entry(id, entity));
        }
        return entity;
    }

    // A walk that survives additions, and visits them too.
    void ForEach(auto visit) const {
        for (size_t i = 0; i < m_inOrder.size(); ++i) {
            visit(*m_inOrder[i].second);
        }
    }

    void clear() {
        m_byID.clear();
        m_inOrder.clear();
    }

    bool contains(int id) const { return Find(id) != nullptr; }
    size_t size() const { return m_inOrder.size(); }
    bool empty() const { return m_inOrder.empty(); }
    const_iterator begin() const { return m_inOrder.begin(); }
    const_iterator end() const { return m_inOrder.end(); }

private:
    auto LowerBound(int id) const {
        return std::partition_point(m_byID.begin(), m_byID.end(),
                                    [id](const Entry& entry) { return entry.first < id; });
    }

    std::vector<Entry> m_byID;
    std::vector<Entry> m_inOrder;
};

}  // namespace lodestep
