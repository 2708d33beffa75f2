// The item table: all that can lie in a dungeon, read from four files into one table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

enum class eItemType {
    Base = 1,
    Food = 2,
    Gold = 3,
    Potion = 4,
    Relic = 5,
    Curse = 6,
};

struct ItemDesc {
    static constexpr int kBombKind = 1;

    std::string m_strId;
    int m_id = 0;
    std::string m_name;
    eItemType m_type{};
    std::string m_res;
    std::string m_price;
    std::string m_desc;
    int m_quality = 0;
    std::string m_text;
    std::string m_propId;
    float m_durTime = 0.0f;
    int m_iBakedID = 0;     // what this food becomes over a fire
    int m_iKind = 0;        // `kBombKind` or 0
    std::string m_strBuff;  // the strId of a buff, or empty

    void Read(const RowReader& row);
    bool operator==(const ItemDesc&) const = default;

    // Reads any of the four files: the first of the four roots that the text has decides the
    // type, whichever file it came from. Nothing when it has none of them. Messages call the
    // text `file`. Throws `TableError`.
    static std::optional<std::vector<ItemDesc>> Parse(std::string_view xmlText,
                                                      std::string_view file = {});
};

class ItemDescContainer : public DescContianer {
public:
    void Load(const TableSource& source) override;

    const ItemDesc* GetItemData(int id) const;
    const ItemDesc* GetItemData(std::string_view strId) const;
    const RowIndex<int, ItemDesc>& ItemDescDic() const { return *m_ItemDescDic; }

private:
    Reloadable<std::array<std::vector<ItemDesc>, 4>> m_Files;
    Reloadable<RowIndex<std::string, ItemDesc>> m_DicItemDesc;
    Reloadable<RowIndex<int, ItemDesc>> m_ItemDescDic;
};

}  // namespace lodestep
