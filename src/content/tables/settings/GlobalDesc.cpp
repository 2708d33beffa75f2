/*
 * Indexes the global settings by key and offers typed getters over their text values. Each getter
 * looks its row up through `GetGlobalData`, which logs a miss, and then converts the text or falls
 * back to a built-in value. Conversion happens on each call, so a getter follows the table that
 * was loaded last.
 */
#include "content/tables/settings/GlobalDesc.h"

#include "core/Debuger.h"
#include "core/XmlHelper.h"

namespace lodestep {

namespace {

constexpr float kAssistDegree = 90.0f;

// Takes the result of a lookup as it is, null included: a missing row counts as 0.
int ReadCount(const GlobalDesc* row) {
    return row ? XmlHelper::ToInt(row->m_value) : 0;
}

}  // namespace

void GlobalDesc::Read(const RowReader& row) {
    row("key", m_key);
    row("desc", m_desc);
    row("value", m_value);
}

void GlobalDescContianer::Load(const TableSource& source) {
    // The callback runs for a repeated key, so a duplicate shows up in the log.
    m_GlobalDescDic.Replace(IndexBy(
        LoadRows(source), &GlobalDesc::m_key,
        [](const GlobalDesc& row) { Debuger::Log("GlobalConfigid is repeated: " + row.m_key); }));
}

// Null on a miss, after the warning; the getters below depend on that null to choose their
// built-in values.
const GlobalDesc* GlobalDescContianer::GetGlobalData(std::string_view key) const {
    const GlobalDesc* row = m_GlobalDescDic->Find(key);
    if (!row) {
        Debuger::LogWarning("item id = " + std::string(key) + " is not Exist!");
    }
    return row;
}

// The 120 stands in for a missing row only. A row that is there goes to the conversion, whatever
// its text.
int GlobalDescContianer::GetMakeCoinCD() const {
    const GlobalDesc* row = GetGlobalData("MAKE_COIN_CD");
    return row ? XmlHelper::Str2Int(row->m_value) : 120;
}

int GlobalDescContianer::GetYaoYIYaoReduceCD() const {
    const GlobalDesc* row = GetGlobalData("MAKE_COIN_CD_CANCLE");
    return row ? XmlHelper::Str2Int(row->m_value) : 1;
}

float GlobalDescContianer::GetChangeSpeedBtnDownLongTime() const {
    const GlobalDesc* row = GetGlobalData("PRESS_TIME");
    return row ? XmlHelper::Str2Float(row->m_value) : 0.1f;
}

// The entries stay text, so the caller converts them: without a row it gets "0.1" for the interval
// and "5" for the amount. With one, the number of entries is whatever the row lists.
std::vector<std::string> GlobalDescContianer::GetChangeSpeedBtnDownLongDelta() const {
    const GlobalDesc* row = GetGlobalData("PRESS_PER_TIME");
    return row ? XmlHelper::Str2StrArray(row->m_value) : std::vector<std::string>{"0.1", "5"};
}

// This and the next three getters differ in their key alone and share the fallback of 90.
float GlobalDescContianer::GetCommonAssistDegree() const {
    const GlobalDesc* row = GetGlobalData("COMMON_ATTACK_MONSTER_ASSIST");
    return row ? XmlHelper::Str2Float(row->m_value) : kAssistDegree;
}

float GlobalDescContianer::GetCommonOtherAssistDegree() const {
    const GlobalDesc* row = GetGlobalData("COMMON_ATTACK_OTHER_ASSIST");
    return row ? XmlHelper::Str2Float(row->m_value) : kAssistDegree;
}

float GlobalDescContianer::GetThrowAssistDegree() const {
    const GlobalDesc* row = GetGlobalData("THROW_ATTACK_MONSTER_ASSIST");
    return row ? XmlHelper::Str2Float(row->m_value) : kAssistDegree;
}

float GlobalDescContianer::GetThrowOtherAssistDegree() const {
    const GlobalDesc* row = GetGlobalData("THROW_ATTACK_OTHER_ASSIST");
    return row ? XmlHelper::Str2Float(row->m_value) : kAssistDegree;
}

float GlobalDescContianer::GetThrowGravity() const {
    const GlobalDesc* row = GetGlobalData("THROW_GRAVITY");
    return row ? XmlHelper::Str2Float(row->m_value) : 8.0f;
}

// The braces matter: `std::vector{20, 15}` holds the two values 20 and 15, whereas parentheses
// would make twenty elements of 15.
std::vector<int> GlobalDescContianer::GetRepentCostHPInitAndDelta() const {
    const GlobalDesc* row = GetGlobalData("REPENTANCE_COST");
    return row ? XmlHelper::Str2IntArray(row->m_value) : std::vector{20, 15};
}

// Without a row the result is empty, so no prop is listed as giving experience.
PropCounts GlobalDescContianer::GetPropAddExp() const {
    const GlobalDesc* row = GetGlobalData("RELIC_UPGRADE_PROPS");
    return row ? ParsePropCounts(row->m_value, "GlobalConfig: RELIC_UPGRADE_PROPS") : PropCounts();
}

// A missing row gives 0 and not a usable limit, so callers have to expect 0 from both count
// getters.
int GlobalDescContianer::GetEliteCountNum() const {
    return ReadCount(GetGlobalData("ELITE_COUNT_PER_DAY"));
}

int GlobalDescContianer::GetChieftainCountNum() const {
    return ReadCount(GetGlobalData("CHIEFTAIN_COUNT_PER_DAY"));
}

}  // namespace lodestep
