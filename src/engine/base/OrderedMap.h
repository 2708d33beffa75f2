// A hash map that is walked in insertion order.
#pragma once

#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/base/Math.h"

namespace lodestep {

// std::hash, and also vectors as keys: they compare exactly, and -0 equals 0.
template <typename Key>
struct KeyHash : std::hash<Key> {};

template <int N, typename T>
struct KeyHash<glm::vec<N, T>> {
    size_t operator()(const glm::vec<N, T>& key) const {
        size_t hash = 0;
        for (int i = 0; i < N; ++i) {
            // Multiplying first makes position count, so (1, 2) and (2, 1) normally hash apart;
            // the unsigned arithmetic may wrap.
            hash = hash * 1000003 + std::hash<T>()(key[i]);
        }
        return hash;
    }
};

// Values keep their addresses, and a walk survives any change but erasing the entry it stands on.
template <typename Key, typename Value>
class OrderedMap {
    using Entries = std::list<std::pair<const Key, Value>>;

public:
    using value_type = typename Entries::value_type;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { AddAll(entries); }
    // The index holds iterators into this map's own list, so a copy has to build its index anew.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    // List iterators stay valid when the list is moved, so the index can move along with it.
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before anything here is replaced, so a throwing copy leaves this map as
    // it was, and self-assignment works.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Keeps the earlier value, and answers false, when the key is taken.
    bool Add(const Key& key, Value value) {
        if (contains(key)) {
            return false;
        }
        // The list goes first, as the index stores the iterator it returns.
        m_Index.emplace(key, m_Entries.emplace(m_Entries.end(), key, std::move(value)));
        return true;
    }

    Value& operator[](const Key& key) {
        // A missing key is appended with a default value, so even a read can grow the map.
        if (!contains(key)) {
            Add(key, Value{});
        }
        return *Find(key);
    }

    const Value* Find(const Key& key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }
    // Dropping const is allowed because the entry belongs to this non-const map.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool Remove(const Key& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) {
            return false;
        }
        erase(found->second);
        return true;
    }

    iterator erase(const_iterator entry) {
        // The key is read from the list node, so the index entry has to go before the node does.
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    bool contains(const Key& key) const { return m_Index.contains(key); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    // Order counts: the same pairs added in another order make an unequal map.
    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    void AddAll(const auto& entries) {
        for (const auto& entry : entries) {
            // Of two entries with the same key the first wins.
            Add(entry.first, entry.second);
        }
    }

    Entries m_Entries;
    std::unordered_map<Key, iterator, KeyHash<Key>> m_Index;
};

}  // namespace lodestep
