// The two ways in which a table finds its rows: one for a key, or several. Both point into the
// table's rows, and are walked as (key, value) pairs in the order of the file.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace lodestep {

template <class Row>
using RowList = std::vector<const Row*>;
template <class Row>
using RowSpan = std::span<const Row* const>;

// Two integer columns as one key.
enum class PairKey : uint64_t {};

constexpr PairKey MakePairKey(int first, int second) {
    return PairKey{uint64_t{static_cast<uint32_t>(first)} << 32 | static_cast<uint32_t>(second)};
}

template <class Key, class Row>
class RowIndex {
public:
    // Keeps the earlier row, and answers false, when the key is taken.
    bool Add(const Key& key, const Row& row) { return m_Rows.Add(key, &row); }

    const Row* Find(const auto& key) const {
        const Row* const* row = m_Rows.Find(Key{key});
        return row ? *row : nullptr;
    }

    size_t size() const { return m_Rows.size(); }
    bool empty() const { return m_Rows.empty(); }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

private:
    OrderedMap<Key, const Row*> m_Rows;
};

// No group is empty.
template <class Key, class Row>
class RowGroups {
public:
    void Add(const Key& key, const Row& row) { m_Groups[key].push_back(&row); }

    const RowList<Row>* Find(const auto& key) const { return m_Groups.Find(Key{key}); }

    // Empty for a key without a group.
    RowSpan<Row> RowsOf(const Key& key) const {
        const RowList<Row>* rows = Find(key);
        return rows ? RowSpan<Row>(*rows) : RowSpan<Row>();
    }

    // `position` counts from 1.
    const Row* NthOf(const Key& key, int position) const {
        const RowSpan<Row> rows = RowsOf(key);
        const bool listed = position >= 1 && position <= std::ssize(rows);
        return listed ? rows[static_cast<size_t>(position - 1)] : nullptr;
    }

    const Row* FirstOf(const Key& key, const auto& matches) const {
        for (const Row* row : RowsOf(key)) {
            if (matches(*row)) {
                return row;
            }
        }
        return nullptr;
    }

    size_t size() const { return m_Groups.size(); }
    bool empty() const { return m_Groups.empty(); }
    auto begin() const { return m_Groups.begin(); }
    auto end() const { return m_Groups.end(); }
    auto begin() { return m_Groups.begin(); }
    auto end() { return m_Groups.end(); }

private:
    OrderedMap<Key, RowList<Row>> m_Groups;
};

void LogRepeatedId(std::string_view file, int id);

// A `KeyOf` is a pointer to a field or a function of the row.
template <class Row, class KeyOf>
using RowKey = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;

// The first row with a key wins; later ones go to `onRepeated`.
template <class Row, class KeyOf>
auto IndexBy(const std::vector<Row>& rows, KeyOf keyOf, const auto& onRepeated) {
    RowIndex<RowKey<Row, KeyOf>, Row> index;
    for (const Row& row : rows) {
        if (!index.Add(std::invoke(keyOf, row), row)) {
            onRepeated(row);
        }
    }
    return index;
}

template <class Row>
RowIndex<int, Row> IndexBy(const std::vector<Row>& rows, int Row::*id) {
    return IndexBy(rows, id, [id](const Row& row) { LogRepeatedId(Row::kFormat.file, row.*id); });
}

template <class Row, class KeyOf>
auto GroupBy(const std::vector<Row>& rows, KeyOf keyOf) {
    RowGroups<RowKey<Row, KeyOf>, Row> groups;
    for (const Row& row : rows) {
        groups.Add(std::invoke(keyOf, row), row);
    }
    return groups;
}

}  // namespace lodestep
