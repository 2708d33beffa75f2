// The gem tables: which gems a slot accepts, and how gems are composed into better ones.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// The rows of one slot stand in ascending `m_equip_level`.
struct GemInlayDesc : TableRow<GemInlayDesc> {
    static constexpr TableFormat kFormat{"GemInlayConfig", "GemInlayDesc"};

    int m_equip_id = 0;
    std::string m_equip_name;
    int m_gem_slot = 0;
    int m_equip_level = 0;  // from which this row applies
    int m_little_type = 0;
    int m_gem_level = 0;
    int m_gem_id = 0;
    std::string m_gem_name;
    int m_cost_gold = 0;

    void Read(const RowReader& row);
};

class GemInlayDescContainer : public DescTable<GemInlayDesc> {
public:
    void Load(const TableSource& source) override;

    // The name of the best gem that the slot takes; empty at a level outside the slot's rows.
    std::string GetCurrentLvInlayMaxGemLv(int equipType, int equipLv, int slotId) const;
    int GetSlotInlayLittleType(int equipType, int slotId) const;
    std::vector<int> GetInlayGemId(int equipType, int slotId) const;
    RowSpan<GemInlayDesc> SlotRows(int equipType, int slotId) const;

private:
    Reloadable<RowGroups<PairKey, GemInlayDesc>> m_DicGemInlayDesc;
};

struct GemComposeDesc : TableRow<GemComposeDesc> {
    static constexpr TableFormat kFormat{"GemComposeConfig", "GemComposeDesc"};

    std::string m_gem_name;
    int m_gem_id = 0;
    int m_gem_count = 0;  // how many are consumed
    std::string m_compose_gem_name;
    int m_compose_gem_id = 0;
    int m_cost_gold = 0;

    void Read(const RowReader& row);
};

class GemComposeDescContainer : public DescTable<GemComposeDesc> {
public:
    void Load(const TableSource& source) override;

    const GemComposeDesc* GetGemComposeInfoByID(int id) const;

private:
    Reloadable<RowIndex<int, GemComposeDesc>> m_DicGemComposeDecodeInfo;
};

}  // namespace lodestep
