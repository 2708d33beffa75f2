/*
 * Loads the define table into a map from key to text and answers questions about single switches.
 * Values are interpreted when asked for, not on load. Until a load succeeds, the map is empty and
 * the switches read as off.
 */
#include "content/tables/settings/DefineManager.h"

#include "content/tables/DataManager.h"
#include "core/Debuger.h"
#include "core/XmlHelper.h"

namespace lodestep {

void DefineDesc::Read(const RowReader& row) {
    row("key", m_key);
    row("value", m_value);
    row("desc", m_desc);
}

const DefineManager& DefineManager::Instance() {
    return DataManager::Instance().Defines();
}

bool DefineManager::ParseDefineConfig(const TableSource& source) {
    // Cleared first, so a failed load leaves no switches from an earlier one.
    m_DefineValueDic = {};
    const std::string text = source(DefineDesc::kFormat.file);
    // A missing table fails without a log entry here; one without rows is logged below.
    if (text.empty()) {
        return false;
    }
    const auto rows = DefineDesc::Parse(text);
    if (!rows || rows->empty()) {
        Debuger::LogError("DefineDesc parse error.");
        return false;
    }
    for (const DefineDesc& row : *rows) {
        // On a repeated key the later row wins.
        m_DefineValueDic[row.m_key] = row.m_value;
    }
    return true;
}

bool DefineManager::IsDebug() const {
    return IsOn("IsDebug");
}

bool DefineManager::IsReportBug() const {
    return IsOn("IsReportBug");
}

std::string DefineManager::GetOlvaneQQShareImgUrl() const {
    const std::string* url = m_DefineValueDic.Find("OlvaneQQShareImgUrl");
    return url ? *url : std::string();
}

// A key without a row counts as off.
bool DefineManager::IsOn(const std::string& key) const {
    const std::string* value = m_DefineValueDic.Find(key);
    return value && XmlHelper::Str2Bool(*value);
}

}  // namespace lodestep
