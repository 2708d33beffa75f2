/*
 * Feeds DataManager from strings in memory. Its source calls Text, which looks in m_Texts first,
 * then in the shipped folder if that base was chosen, and otherwise makes up an empty file. Set
 * and Add rebuild a file's text from its rows and reload. The source points at this object, so the
 * destructor resets DataManager.
 */
#include "support/TableFixture.h"

#include <fmt/core.h>

#include <utility>

#include "content/tables/DataManager.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/XmlHelper.h"
#include "engine/assets/Assets.h"

namespace lodestep {

namespace {

// Puts back the earlier value, not true, so the inner use in ReadTerrainsQuietly does not end the
// quiet of LoadQuietly around it.
struct Quiet {
    bool before = std::exchange(XmlHelper::m_bNotIgnoreDebug, false);
    ~Quiet() { XmlHelper::m_bNotIgnoreDebug = before; }
};

}  // namespace

TableFixture::TableFixture(Base base) {
    if (base == Base::Shipped) {
        m_Shipped = FolderTableSource(Assets::DefaultFolder() / "Resources/Config");
    } else {
        // Set would already reload here, before the source is in place.
        SetText("DefineConfig",
                R"(<DefineConfig><DefineDesc key="IsDebug" value="true"/></DefineConfig>)");
    }
    DataManager::ResetInstance();
    DataManager::Instance().SetSource([this](std::string_view file) { return Text(file); });
    LoadQuietly();
}

TableFixture::~TableFixture() {
    DataManager::ResetInstance();
}

void TableFixture::Set(const std::string& file, const std::string& rows) {
    m_Rows.erase(file);
    Add(file, rows);
}

void TableFixture::Add(const std::string& file, const std::string& rows) {
    // The += stores the new rows and yields all of them: Set("A", "x") and then Add("A", "y")
    // write <A>xy</A>. Text from SetText or the shipped folder is not in m_Rows, so the first Add
    // replaces it.
    SetText(file, fmt::format("<{0}>{1}</{0}>", file, m_Rows[file] += rows));
    LoadQuietly();
}

void TableFixture::SetTerrain(int id, int width, int height, const std::string& pieces) {
    SetText(fmt::format("Map/{}", id),
            fmt::format(R"(<TerrainConfig width="{}" height="{}">{}</TerrainConfig>)", width,
                        height, pieces));
    DataManager::Instance().TerrainContainer().ClearCache();
    m_Terrains.insert(id);
    ReadTerrainsQuietly();
}

void TableFixture::ReadTerrainsQuietly() const {
    const Quiet quiet;
    for (const int id : m_Terrains) {
        DataManager::Instance().TerrainContainer().GetMapDecodeInfoByID(id);
    }
}

void TableFixture::SetFlatTerrain(int id, int width, int height) {
    std::string pieces;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            pieces += Background(column, row, 0);
        }
    }
    SetTerrain(id, width, height, pieces);
}

std::string TableFixture::Background(int column, int row, int high) {
    // Cells become units here: column 7 is written as x="1.4".
    constexpr double kCellsAUnit = 5.0;
    return fmt::format(
        R"(<TerrainDesc type="Background" x="{}" y="{}" rotate="0" scale="1" high="{}"/>)",
        column / kCellsAUnit, row / kCellsAUnit, high);
}

void TableFixture::SetText(const std::string& file, std::string text) {
    m_Texts[file] = std::move(text);
}

std::string TableFixture::Text(std::string_view file) const {
    if (const auto set = m_Texts.find(file); set != m_Texts.end()) {
        return set->second;
    }
    if (m_Shipped) {
        return m_Shipped(file);
    }
    // A table without text becomes a bare root element named after its file, so it loads with no
    // rows.
    return file.starts_with("Map/") ? "" : fmt::format("<{}/>", file);
}

void TableFixture::LoadQuietly() {
    const Quiet quiet;
    DataManager::Instance().LoadAtOnce();
    ReadTerrainsQuietly();
}

}  // namespace lodestep
