// The base classes of the data tables.
#pragma once

#include <forward_list>
#include <utility>
#include <vector>

#include "content/tables/reading/RowIndex.h"
#include "content/tables/reading/TableRow.h"

namespace lodestep {

// A value that each load replaces. The replaced ones are kept, so that a screen or entity may hold
// a row or a list across a reload; only a full reset of the game reloads, so they stay few.
template <class T>
class Reloadable {
public:
    Reloadable() : m_Versions(1) {}

    void Replace(T value) { m_Versions.push_front(std::move(value)); }

    const T& operator*() const { return m_Versions.front(); }
    const T* operator->() const { return &m_Versions.front(); }

private:
    std::forward_list<T> m_Versions;
};

class DescContianer {
public:
    DescContianer() = default;
    DescContianer(const DescContianer&) = delete;
    DescContianer& operator=(const DescContianer&) = delete;
    virtual ~DescContianer() = default;

    // Reads the table anew. Throws `TableError` and keeps what it had when that fails.
    virtual void Load(const TableSource& source) = 0;
};

// A table that is the rows of one file.
template <class Row>
class DescTable : public DescContianer {
public:
    // Every row of the file, also one that the indexes dropped as repeated.
    const std::vector<Row>& Rows() const { return *m_Rows; }

protected:
    const std::vector<Row>& LoadRows(const TableSource& source) {
        m_Rows.Replace(LoadTableRows<Row>(source, Row::kFormat));
        return *m_Rows;
    }

private:
    Reloadable<std::vector<Row>> m_Rows;
};

// A table outside the set, which loads as it is made.
template <class Table>
class LazyDescContainer final : public Table {
public:
    explicit LazyDescContainer(const TableSource& source) { Table::Load(source); }
};

}  // namespace lodestep
