// The two ways in which a table finds its rows: one for a key, or several. Both point into the
// table's rows, and are walked as (key, value) pairs in the order of the file.
#pragma once

#include <algorithm>
#include <concepts>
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

// Rows are only ever added, so this is two flat arrays and costs no allocation a row.
template <class Key, class Row>
class RowIndex {
public:
    // Keeps the earlier row, and answers false, when the key is taken.
    bool Add(const Key& key, const Row& row) {
        if (m_Entries.size() * 2 >= m_Slots.size()) {
            Grow();
        }
        uint32_t& slot = m_Slots[SlotOf(key)];
        if (slot != kFree) {
            return false;
        }
        slot = static_cast<uint32_t>(m_Entries.size());
        m_Entries.emplace_back(key, &row);
        return true;
    }

    const Row* Find(const auto& key) const {
        const uint32_t slot = m_Slots.empty() ? kFree : m_Slots[SlotOf(Key{key})];
        return slot == kFree ? nullptr : m_Entries[slot].second;
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    static constexpr uint32_t kFree = UINT32_MAX;
    static constexpr size_t kFewestSlots = 16;

    // The slot that holds `key`, or the free one where it belongs.
    size_t SlotOf(const Key& key) const {
        // Ids come in runs, which this odd multiplier spreads out.
        constexpr uint64_t kScatter = 0x9E3779B97F4A7C15;
        const size_t mask = m_Slots.size() - 1;
        size_t at = (KeyHash<Key>()(key) * kScatter >> 32) & mask;
        while (m_Slots[at] != kFree && m_Entries[m_Slots[at]].first != key) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void Grow() {
        m_Slots.assign(std::max(kFewestSlots, m_Slots.size() * 4), kFree);
        for (uint32_t position = 0; position < m_Entries.size(); ++position) {
            m_Slots[SlotOf(m_Entries[position].first)] = position;
        }
    }

    std::vector<std::pair<Key, const Row*>> m_Entries;
    // Positions in m_Entries: a power of two of them, at most half in use.
    std::vector<uint32_t> m_Slots;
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
// For a row that repeats an id with other values: which of them the author meant is unknown.
void WarnOfRepeatedIdWithOtherValues(std::string_view file, int id);

// The first row stays. A row whose type can be compared is told apart from a mere copy of the kept
// one by a warning.
template <class Row>
void ReportRepeatedId(std::string_view file, int id, const Row& dropped, const Row& kept) {
    LogRepeatedId(file, id);
    if constexpr (std::equality_comparable<Row>) {
        if (!(dropped == kept)) {
            WarnOfRepeatedIdWithOtherValues(file, id);
        }
    }
}

// A `KeyOf` is a pointer to a field or a function of the row.
template <class Row, class KeyOf>
using RowKey = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;

// The first row with a key wins; later ones go to `onRepeated`, with the kept row where it takes
// two arguments.
template <class Row, class KeyOf, class OnRepeated>
auto IndexBy(const std::vector<Row>& rows, KeyOf keyOf, const OnRepeated& onRepeated) {
    RowIndex<RowKey<Row, KeyOf>, Row> index;
    for (const Row& row : rows) {
        const auto& key = std::invoke(keyOf, row);
        if (index.Add(key, row)) {
            continue;
        }
        if constexpr (std::is_invocable_v<OnRepeated, const Row&, const Row&>) {
            onRepeated(row, *index.Find(key));
        } else {
            onRepeated(row);
        }
    }
    return index;
}

template <class Row>
RowIndex<int, Row> IndexBy(const std::vector<Row>& rows, int Row::*id) {
    return IndexBy(rows, id, [id](const Row& row, const Row& kept) {
        ReportRepeatedId(Row::kFormat.file, row.*id, row, kept);
    });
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
