// The draws tab of the relic screen: the common and the special draw, each once or up to ten
// times, paid for free, with the draw's prop or with money, as the free-draw data and the bag
// allow.
#pragma once

#include <array>

#include "screens/progression/relic/RelicView.h"
#include "ui/IGroup.h"

namespace lodestep {

struct PropDesc;
struct RelicDrawDesc;

class RelicView::NodeDrawRelic final : public IGroup {
public:
    // The draw counts of the two types, and the seconds to their next free draw.
    void UpdateData(int num1, int time1, int num2, int time2);
    void Countdown(float elapsed);

    enum class Kind { Free = 0, Prop = 1, Money = 2 };

private:
    // One draw type: "Comm" for type 1, "Special" for type 2.
    struct DrawType {
        int m_type = 0;
        std::string_view m_suffix;
        std::string_view m_promise;  // the end of the pity line: the quality of every tenth draw
        const RelicDrawDesc* m_desc = nullptr;
        Kind m_iKind = Kind::Free;
        Kind m_iKindTen = Kind::Free;
        int m_iNum = 0;
        float m_fTime = 0;
    };

    // What a draw costs, from its row, and what the bag holds of its prop.
    struct Costs {
        const PropDesc* m_prop = nullptr;
        int m_propCost = 0;  // props a draw
        int m_have = 0;
        std::string m_price;  // money a draw
        std::string_view m_moneyIcon;

        bool PaysWithProp() const { return m_prop != nullptr && m_have >= 1; }
    };

    void Init() override;
    void OnShow() override;
    void ShowCosts(DrawType& draw);
    void ShowOneCost(DrawType& draw, const Costs& costs);
    void ShowTenCost(DrawType& draw, const Costs& costs);
    void ShowCountdown(const DrawType& draw);
    void OnBtnClick(const DrawType& draw, bool isTen);
    std::string Path(const DrawType& draw, std::string_view what) const;

    std::array<DrawType, 2> m_draws;
};

}  // namespace lodestep
