/*
 * Keeps three views of the props in step: counts by id, one flat list, and a list for each
 * category of the prop table. A snapshot rebuilds all three, and an update writes one new total
 * into each. A prop without a table row appears in the flat list but in no category.
 */
#include "net/account/PropInventory.h"

#include "content/tables/DataManager.h"
#include "content/tables/goods/PropDesc.h"
#include "core/Debuger.h"
#include "net/account/RecordLists.h"

namespace lodestep {

namespace {

const PropDesc* FindRow(const CPropInfo& prop) {
    return DataManager::Instance().PropContainer().GetPropDescById(prop.m_iPropID);
}

void SetCount(std::vector<CPropInfo>& list, const CPropInfo& prop) {
    // Zero removes the record. A held prop is overwritten where it stands, so the order on screen
    // does not change.
    if (prop.m_iPropCount == 0) {
        EraseRecord(list, &CPropInfo::m_iPropID, prop.m_iPropID);
    } else if (CPropInfo* held = FindRecord(list, &CPropInfo::m_iPropID, prop.m_iPropID)) {
        *held = prop;
    } else if (prop.m_iPropCount > 0) {
        list.push_back(prop);
    }
}

}  // namespace

void PropInventory::InitProps(std::span<const CPropInfo> props) {
    m_listProp.assign(props.begin(), props.end());
    m_dicProp.clear();
    // Emptied in place: an open screen may be showing one of these lists.
    for (auto& [type, list] : m_dicTypeProp) {
        list.clear();
    }
    for (const CPropInfo& prop : props) {
        const PropDesc* row = FindRow(prop);
        if (!row) {
            Debuger::LogError("-------PropID:{}is null!", prop.m_iPropID);
            continue;
        }
        m_dicProp.try_emplace(prop.m_iPropID, prop.m_iPropCount);
        m_dicTypeProp[row->m_type].push_back(prop);
    }
}

void PropInventory::UpdateProp(const CPropInfo& prop) {
    // A used-up prop stays in this map with a count of 0, so code that walks DicProp must expect
    // zeros.
    m_dicProp[prop.m_iPropID] = prop.m_iPropCount;
    SetCount(m_listProp, prop);
    const PropDesc* row = FindRow(prop);
    // Without this test, a zero count would create an empty list for a category never owned, and
    // GetAllGemList would no longer return null.
    if (row && (prop.m_iPropCount > 0 || m_dicTypeProp.contains(row->m_type))) {
        SetCount(m_dicTypeProp[row->m_type], prop);
    }
}

int PropInventory::GetPropNum(int id) const {
    const auto found = m_dicProp.find(id);
    return found == m_dicProp.end() ? 0 : found->second;
}

const std::vector<CPropInfo>* PropInventory::GetAllGemList() const {
    const auto found = m_dicTypeProp.find(ePropType::Gem);
    return found == m_dicTypeProp.end() ? nullptr : &found->second;
}

}  // namespace lodestep
