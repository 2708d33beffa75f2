// The draws tab of the relic screen: the common and the special draw, each once or up to ten
// times, paid for free, with the draw's prop or with money, as the free-draw data and the bag
// allow.
#pragma once

#include <array>

#include "screens/progression/relic/RelicView.h"
#include "ui/IGroup.h"

namespace lodestep {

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

    void Init() override;
    void OnShow() override;
    void ShowCosts(DrawType& draw);
    void ShowCountdown(const DrawType& draw);
    void OnBtnClick(const DrawType& draw, bool isTen);
    std::string Path(const DrawType& draw, std::string_view what) const;

    std::array<DrawType, 2> m_draws;
};

}  // namespace lodestep
