// Gives `DataManager` tables and terrains from strings for as long as it lives.
#pragma once

#include <map>
#include <set>
#include <string>

#include "content/tables/reading/TableSource.h"

namespace lodestep {

class TableFixture {
public:
    // What the files hold that a test does not set.
    enum class Base { Empty, Shipped };

    // Starts a new `DataManager` and loads it.
    explicit TableFixture(Base base = Base::Empty);
    ~TableFixture();
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    // Sets the rows of one file and reloads. Numbers that a row leaves out read 0 and log nothing:
    //   tables.Set("MonsterConfig", R"(<MonsterDesc id="1" hp="30"/>)");
    void Set(const std::string& file, const std::string& rows);
    // As `Set`, behind the rows that were set before.
    void Add(const std::string& file, const std::string& rows);

    // Read at once, and again after each reload, without the warnings of a room's grid: a few
    // pieces stand for a whole room.
    void SetTerrain(int id, int width, int height, const std::string& pieces);
    // A terrain that is floor in every cell.
    void SetFlatTerrain(int id, int width, int height);
    // One floor piece for `SetTerrain`.
    static std::string Background(int column, int row, int high);

    // Sets the whole text of a file, without reloading.
    void SetText(const std::string& file, std::string text);

private:
    std::string Text(std::string_view file) const;
    void LoadQuietly();
    void ReadTerrainsQuietly() const;

    TableSource m_Shipped;
    std::map<std::string, std::string> m_Rows;
    std::map<std::string, std::string, std::less<>> m_Texts;
    std::set<int> m_Terrains;
};

}  // namespace lodestep
