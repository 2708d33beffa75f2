/*
 * Loads two gem tables: the inlay rows, grouped by equipment type and slot, and the composing
 * recipes, indexed by gem. The questions about a slot all go through SlotRows and rely on the
 * order of the rows it returns.
 */
#include "content/tables/goods/GemDesc.h"

namespace lodestep {

namespace {

// Answers for a slot that has no rows.
constexpr int kDefaultLittleType = 1;

}  // namespace

void GemInlayDesc::Read(const RowReader& row) {
    row("equip_id", m_equip_id);
    row("equip_name", m_equip_name);
    row("gem_slot", m_gem_slot);
    row("equip_level", m_equip_level);
    row("little_type", m_little_type);
    row("gem_level", m_gem_level);
    row("gem_id", m_gem_id);
    row("gem_name", m_gem_name);
    row("cost_gold", m_cost_gold);
}

void GemInlayDescContainer::Load(const TableSource& source) {
    // Many rows share this key, one for each step of the slot, hence groups instead of an index.
    const auto key = [](const GemInlayDesc& row) {
        return MakePairKey(row.m_equip_id, row.m_gem_slot);
    };
    m_DicGemInlayDesc.Replace(GroupBy(LoadRows(source), key));
}

std::string GemInlayDescContainer::GetCurrentLvInlayMaxGemLv(int equipType, int equipLv,
                                                             int slotId) const {
    std::string previous;
    for (const GemInlayDesc* row : SlotRows(equipType, slotId)) {
        // Stops at the first row that reaches the level. With rows at 10, 20 and 30, level 20
        // gives the gem of row 20, level 25 stops at row 30 and gives that of row 20, and level 5
        // stops at row 10 with nothing before it. This needs the rows in ascending order.
        if (row->m_equip_level >= equipLv) {
            return row->m_equip_level == equipLv ? row->m_gem_name : previous;
        }
        previous = row->m_gem_name;
    }
    // Reached when the level is above the last row, or the slot has no rows.
    return {};
}

int GemInlayDescContainer::GetSlotInlayLittleType(int equipType, int slotId) const {
    const auto rows = SlotRows(equipType, slotId);
    // The first row speaks for the whole slot.
    return rows.empty() ? kDefaultLittleType : rows.front()->m_little_type;
}

std::vector<int> GemInlayDescContainer::GetInlayGemId(int equipType, int slotId) const {
    std::vector<int> ids;
    // Ids follow the row order, and a gem named by several rows appears several times.
    for (const GemInlayDesc* row : SlotRows(equipType, slotId)) {
        ids.push_back(row->m_gem_id);
    }
    return ids;
}

RowSpan<GemInlayDesc> GemInlayDescContainer::SlotRows(int equipType, int slotId) const {
    return m_DicGemInlayDesc->RowsOf(MakePairKey(equipType, slotId));
}

void GemComposeDesc::Read(const RowReader& row) {
    row("gem_name", m_gem_name);
    row("gem_id", m_gem_id);
    row("gem_count", m_gem_count);
    row("compose_gem_name", m_compose_gem_name);
    row("compose_gem_id", m_compose_gem_id);
    row("cost_gold", m_cost_gold);
}

void GemComposeDescContainer::Load(const TableSource& source) {
    // Keyed by the gem that is consumed, not by the one produced.
    m_DicGemComposeDecodeInfo.Replace(IndexBy(LoadRows(source), &GemComposeDesc::m_gem_id));
}

const GemComposeDesc* GemComposeDescContainer::GetGemComposeInfoByID(int id) const {
    return m_DicGemComposeDecodeInfo->Find(id);
}

}  // namespace lodestep
