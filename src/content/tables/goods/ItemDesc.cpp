/*
 * Merges four item files into one table that is searched by number or by strId. For each file,
 * Parse tries the known root elements in turn, and the root that matches also settles the type of
 * its rows. Load then admits a row only if both its keys are new, and it publishes the rows and
 * both indexes together at the end.
 */
#include "content/tables/goods/ItemDesc.h"

#include <fmt/core.h>

#include "core/Debuger.h"

namespace lodestep {

namespace {

struct ItemFile {
    const char* name;
    std::optional<eItemType> type;  // none where each row gives its own
};

// Serves both as the list of files to load and as the list of roots to try; Load and Parse follow
// its order.
constexpr std::array<ItemFile, 4> kItemFiles{{
    {"ItemConfig", std::nullopt},
    {"PotionConfig", eItemType::Potion},
    {"RelicConfig", eItemType::Relic},
    {"CurseConfig", eItemType::Curse},
}};

void ReadType(const RowReader& row, eItemType& type) {
    for (const ItemFile& file : kItemFiles) {
        // Under a PotionConfig root each row becomes a Potion and its type column is not
        // consulted. ItemConfig has no type of its own, so its rows fall through to the column.
        if (file.type && row.RootName() == file.name) {
            type = *file.type;
            return;
        }
    }
    row("type", type);
}

// Each of the four files may hold any of the four roots; one with none of them stops the load.
std::vector<ItemDesc> LoadItemFile(const TableSource& source, const char* name) {
    auto rows = ItemDesc::Parse(LoadTableText(source, name), name);
    if (!rows) {
        std::string roots;
        for (const ItemFile& root : kItemFiles) {
            // The comma goes before every name but the first.
            roots += roots.empty() ? root.name : fmt::format(", {}", root.name);
        }
        throw TableError(fmt::format("{}.xml has none of the root elements {}", name, roots));
    }
    return std::move(*rows);
}

}  // namespace

void ItemDesc::Read(const RowReader& row) {
    row("strId", m_strId);
    row("id", m_id);
    row("name", m_name);
    ReadType(row, m_type);
    row("res", m_res);
    row("price", m_price);
    row("desc", m_desc);
    row.OptionalLenient("quality", m_quality);
    row("text", m_text);
    row("propId1", m_propId);
    row.Optional("durTime", m_durTime);
    row.Optional("bakedId", m_iBakedID);
    // Only the exact text "bomb" sets the kind; other texts give 0.
    m_iKind = row.Text("kind") == "bomb" ? kBombKind : 0;
    row("buff", m_strBuff);
}

std::optional<std::vector<ItemDesc>> ItemDesc::Parse(std::string_view xmlText,
                                                     std::string_view file) {
    for (const ItemFile& root : kItemFiles) {
        // A root that does not match gives no value, and the next one is tried.
        if (auto rows = ParseRows<ItemDesc>(xmlText, {root.name, "ItemDesc"}, file)) {
            return rows;
        }
    }
    return std::nullopt;
}

void ItemDescContainer::Load(const TableSource& source) {
    std::array<std::vector<ItemDesc>, kItemFiles.size()> files;
    RowIndex<std::string, ItemDesc> byStrId;
    RowIndex<int, ItemDesc> byId;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const char* name = kItemFiles[i].name;
        // May throw; the members are still untouched then, as they are replaced only after the
        // loop.
        files[i] = LoadItemFile(source, name);
        for (const ItemDesc& row : files[i]) {
            // The number is checked before the strId is added. In the other order, a row with a
            // repeated number would stay findable by strId alone.
            if (const ItemDesc* kept = byId.Find(row.m_id)) {
                ReportRepeatedId(name, row.m_id, row, *kept);
            } else if (!byStrId.Add(row.m_strId, row)) {
                // The earlier row keeps the strId, and this one enters neither index, so both
                // indexes cover the same rows.
                Debuger::Log(std::string(name) + " : strId is repeated: " + row.m_strId);
            } else {
                byId.Add(row.m_id, row);
            }
        }
    }
    // A moved vector hands over its buffer, so the rows keep the addresses they had while being
    // indexed.
    m_Files.Replace(std::move(files));
    m_DicItemDesc.Replace(std::move(byStrId));
    m_ItemDescDic.Replace(std::move(byId));
}

const ItemDesc* ItemDescContainer::GetItemData(int id) const {
    return m_ItemDescDic->Find(id);
}

const ItemDesc* ItemDescContainer::GetItemData(std::string_view strId) const {
    return m_DicItemDesc->Find(strId);
}

}  // namespace lodestep
