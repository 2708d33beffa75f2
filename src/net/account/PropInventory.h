// The props that the player owns, as one list and grouped by the prop table's category.
#pragma once

#include "protocol/Records.h"

#include <map>
#include <span>
#include <vector>

namespace lodestep {

enum class ePropType;

class PropInventory {
public:
    const std::vector<CPropInfo>& ListProp() const { return m_listProp; }
    const std::map<int, int>& DicProp() const { return m_dicProp; }
    const std::map<ePropType, std::vector<CPropInfo>>& DicTypeProp() const { return m_dicTypeProp; }

    int GetPropNum(int id) const;
    // Null until the player has owned a gem.
    const std::vector<CPropInfo>* GetAllGemList() const;

protected:
    void InitProps(std::span<const CPropInfo> props);
    // The count is the new total.
    void UpdateProp(const CPropInfo& prop);

private:
    std::map<int, int> m_dicProp;
    std::vector<CPropInfo> m_listProp;
    std::map<ePropType, std::vector<CPropInfo>> m_dicTypeProp;
};

}  // namespace lodestep
