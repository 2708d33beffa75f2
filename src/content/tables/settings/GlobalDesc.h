// The global settings: named values that tune single rules of the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/tables/reading/DescContianer.h"
#include "content/tables/reading/PropCounts.h"

namespace lodestep {

struct GlobalDesc : TableRow<GlobalDesc> {
    static constexpr TableFormat kFormat{"GlobalConfig", "GlobalDesc"};

    std::string m_key;
    std::string m_desc;
    std::string m_value;

    void Read(const RowReader& row);
};

// Each getter warns and gives a built-in value when its key has no row.
class GlobalDescContianer : public DescTable<GlobalDesc> {
public:
    void Load(const TableSource& source) override;

    const GlobalDesc* GetGlobalData(std::string_view key) const;
    // Seconds for each minted unit.
    int GetMakeCoinCD() const;
    int GetYaoYIYaoReduceCD() const;
    // Seconds for which a stepper button is held before it repeats.
    float GetChangeSpeedBtnDownLongTime() const;
    // The repeat interval in seconds, then the amount for each repeat.
    std::vector<std::string> GetChangeSpeedBtnDownLongDelta() const;
    float GetCommonAssistDegree() const;
    float GetCommonOtherAssistDegree() const;
    float GetThrowAssistDegree() const;
    float GetThrowOtherAssistDegree() const;
    float GetThrowGravity() const;
    // The first hit-point cost of repenting, then its step.
    std::vector<int> GetRepentCostHPInitAndDelta() const;
    // The relic experience that one unit of each prop gives.
    PropCounts GetPropAddExp() const;
    int GetEliteCountNum() const;
    int GetChieftainCountNum() const;

private:
    Reloadable<RowIndex<std::string, GlobalDesc>> m_GlobalDescDic;
};

}  // namespace lodestep
