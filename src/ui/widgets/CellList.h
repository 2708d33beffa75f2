// A list of cells that grows by cloning its first one and never shrinks: spare cells are hidden.
//
//     m_rows.Init(*this, "ScrollView/List/Row");
//     m_rows.Fill(mails, &MailRow::SetData);
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/IGroup.h"

namespace lodestep {

// A member of the container that owns the cells. `Cell` is an IGroup.
template <class Cell>
class CellList {
public:
    // The node at `templatePath` is cell 0. A later cell starts as a copy of it as it then is.
    void Init(IControlContiner& owner, std::string_view templatePath, size_t initialCount = 1) {
        m_owner = &owner;
        m_cells = {&*owner.CreateGroup<Cell>(templatePath)};
        Reserve(initialCount);
    }

    void Reserve(size_t count) {
        while (m_cells.size() < count) {
            m_cells.push_back(&*m_owner->CloneGroup<Cell>(m_cells.at(0)->GetNode()));
        }
    }

    // Grows the list to reach the cell.
    Cell& operator[](size_t index) {
        Reserve(index + 1);
        return *m_cells[index];
    }

    // Shows a cell for each item, calls `fill(cell, item)` on it, and hides the other cells.
    template <class Items, class Filler>
    void Fill(Items&& items, Filler fill) {
        size_t used = 0;
        for (auto&& item : items) {
            Cell& cell = (*this)[used++];
            cell.Show();
            std::invoke(fill, cell, item);
        }
        HideFrom(used);
    }

    void HideFrom(size_t first) {
        for (size_t i = first; i < m_cells.size(); ++i) {
            m_cells[i]->Hide();
        }
    }

    // The first cell that is not shown, or a new one: for lists used as pools.
    Cell& Spare() {
        const auto isShown = [](const Cell* cell) { return cell->Enabled(); };
        return (*this)[static_cast<size_t>(std::find_if_not(begin(), end(), isShown) - begin())];
    }

    // Over pointers to all cells, hidden ones included.
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }
    size_t size() const { return m_cells.size(); }

private:
    IControlContiner* m_owner = nullptr;
    std::vector<Cell*> m_cells;
};

}  // namespace lodestep
