/*
 * Shows the two kinds of draw and sends the draw requests. Init ties each kind to its buttons and
 * its table row, OnShow asks the server for the free-draw data, and UpdateData takes the counts
 * and seconds and repaints both kinds. ShowCosts parses the costs of the row, then ShowOneCost and
 * ShowTenCost decide how a single draw and a batch are paid and store that decision in the
 * DrawType. A press sends what was stored, so the label and the request come from the same
 * decision. Countdown lowers the stored seconds between two updates.
 */
#include "screens/progression/relic/RelicDrawPanel.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/goods/RelicDesc.h"
#include "core/CommonHelper.h"
#include "core/GamePlayer.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {
namespace {

// Serves both as the size of a full batch and as the length of the cycle in the promise line.
constexpr int kTenDraws = 10;
// A longer wait than this shows no countdown.
constexpr float kLongestCountdown = 86400;
constexpr std::string_view kTillFree = "距离下次免费    ";
// The single draw's label stands this far to the side while the cost icon is shown; a free draw
// hides the icon and puts the label at 0.
constexpr float kLabelBesideIcon = 50;

// Text that does not parse counts as 0, so a malformed number in a cost cell gives id 0 or amount
// 0 instead of failing.
int ToInt(std::string_view text) {
    return ParseInt(text).value_or(0);
}

}  // namespace

// The click handlers hold a reference to an element of m_draws. That works because the array is a
// member of fixed size whose elements stay in place; a vector that grew later would leave the
// references dangling.
void RelicView::NodeDrawRelic::Init() {
    m_draws[0] = {.m_type = 1, .m_suffix = "Comm", .m_promise = "次必得B级密藏"};
    m_draws[1] = {.m_type = 2, .m_suffix = "Special", .m_promise = "次必得A级密藏"};
    for (DrawType& draw : m_draws) {
        draw.m_desc =
            DataManager::Instance().RelicDrawContainer().GetRelicDrawInfoByID(draw.m_type);
        OnClick(fmt::format("Btn_One{}", draw.m_suffix),
                [this, &draw] { OnBtnClick(draw, false); });
        OnClick(fmt::format("Btn_Ten{}", draw.m_suffix), [this, &draw] { OnBtnClick(draw, true); });
    }
}

void RelicView::NodeDrawRelic::OnShow() {
    NetLogic<PlayerNetLogic>().RequestGetRelicFreeData();
}

// Widget names end in the suffix of the draw type: "Btn_One" for type 1 gives "Btn_OneComm".
std::string RelicView::NodeDrawRelic::Path(const DrawType& draw, std::string_view what) const {
    return fmt::format("{}{}", what, draw.m_suffix);
}

void RelicView::NodeDrawRelic::UpdateData(int num1, int time1, int num2, int time2) {
    const std::array<int, 2> counts{num1, num2};
    const std::array<int, 2> times{time1, time2};
    for (size_t i = 0; i < m_draws.size(); ++i) {
        DrawType& draw = m_draws[i];
        draw.m_fTime = static_cast<float>(times[i]);
        // The remainder makes the number run from 10 down to 1 and never reach 0: after 13 draws
        // 10 - 3 leaves 7, and after 20 draws it starts again at 10.
        GetChild<Text>(fmt::format("Txt_Desc{}", draw.m_type))
            ->SetText(fmt::format("再召唤{}{}", kTenDraws - counts[i] % kTenDraws, draw.m_promise));
    }
    for (DrawType& draw : m_draws) {
        ShowCosts(draw);
    }
}

void RelicView::NodeDrawRelic::ShowCosts(DrawType& draw) {
    if (!draw.m_desc) {
        return;
    }
    // Both costs are written as two parts around '='. A prop cost of "301=2" means prop 301, two
    // of them a draw. With fewer than two parts in either cost, the buttons and the stored payment
    // stay as they were.
    const std::vector<std::string_view> prop = Split(draw.m_desc->m_cost_prop, '=');
    const std::vector<std::string_view> money = Split(draw.m_desc->m_cost_money, '=');
    if (prop.size() < 2 || money.size() < 2) {
        return;
    }
    const int propId = ToInt(prop[0]);
    const Costs costs{
        .m_prop = DataManager::Instance().PropContainer().GetPropDescById(propId),
        .m_propCost = ToInt(prop[1]),
        .m_have = GamePlayer::Instance()->GetPropNum(propId),
        .m_price = std::string(money[1]),
        .m_moneyIcon = draw.m_type == 1 || money[0] == "1" ? "gold" : "diamond",
    };
    ShowOneCost(draw, costs);
    ShowTenCost(draw, costs);
}

// Free once the countdown is over; else with a prop while the bag holds one, or with money.
void RelicView::NodeDrawRelic::ShowOneCost(DrawType& draw, const Costs& costs) {
    const std::string one = Path(draw, "Btn_One");
    const Handle<Image> oneIcon = GetChild<Image>(one + "/Image");
    const Handle<Text> oneLabel = GetChild<Text>(one + "/Text");
    const Handle<Text> oneCost = GetChild<Text>(one + "/Txt_Cost");
    // This branch returns early after hiding the icon and centring the label, so the paid path
    // below has to undo both each time: the same widgets may have shown a free draw before.
    if (draw.m_fTime <= 0) {
        draw.m_iKind = Kind::Free;
        oneLabel->SetText("免费召唤1次");
        oneLabel->GetNode().SetAnchoredPosition({0, oneLabel->GetNode().AnchoredPosition().y});
        oneIcon->GetNode().SetActive(false);
        oneCost->SetText("");
        GetChild<Text>(Path(draw, "Txt_Time"))->SetText("");
        return;
    }
    oneIcon->GetNode().SetActive(true);
    oneLabel->SetText("1次");
    oneLabel->GetNode().SetAnchoredPosition(
        {kLabelBesideIcon, oneLabel->GetNode().AnchoredPosition().y});
    if (draw.m_fTime <= kLongestCountdown) {
        ShowCountdown(draw);
    }
    if (costs.PaysWithProp()) {
        draw.m_iKind = Kind::Prop;
        UIHelper::SetImage(oneIcon, "Prop", costs.m_prop->m_res);
        oneCost->SetText(fmt::format("{}/{}", costs.m_have, costs.m_propCost));
    } else {
        draw.m_iKind = Kind::Money;
        UIHelper::SetImage(oneIcon, "Prop", costs.m_moneyIcon);
        oneCost->SetText(costs.m_price);
    }
}

// With props, as many draws as the bag holds up to ten; else ten for money.
void RelicView::NodeDrawRelic::ShowTenCost(DrawType& draw, const Costs& costs) {
    const std::string ten = Path(draw, "Btn_Ten");
    const Handle<Image> tenIcon = GetChild<Image>(ten + "/Image");
    const Handle<Text> tenLabel = GetChild<Text>(ten + "/Text");
    const Handle<Text> tenCost = GetChild<Text>(ten + "/Txt_Cost");
    if (!costs.PaysWithProp()) {
        draw.m_iKindTen = Kind::Money;
        draw.m_iNum = kTenDraws;
        tenLabel->SetText("10次");
        UIHelper::SetImage(tenIcon, "Prop", costs.m_moneyIcon);
        // The price is kept as text for the single draw's label and is parsed only here: "280"
        // shows 2800.
        tenCost->SetText(std::to_string(ToInt(costs.m_price) * kTenDraws));
        return;
    }
    draw.m_iKindTen = Kind::Prop;
    UIHelper::SetImage(tenIcon, "Prop", costs.m_prop->m_res);
    // With 13 props at one a draw, the batch is ten and a waiting draw reads 13/10. With 7 props
    // the batch shrinks to 7, and that number is also what a press sends.
    if (costs.m_have > kTenDraws) {
        draw.m_iNum = kTenDraws;
        tenLabel->SetText("10次");
        tenCost->SetText(draw.m_fTime <= 0
                             ? fmt::format("{}/10", costs.m_have)
                             : fmt::format("{}/{}", costs.m_have, costs.m_propCost * kTenDraws));
    } else {
        draw.m_iNum = costs.m_have;
        tenLabel->SetText(fmt::format("{}次", costs.m_have));
        tenCost->SetText(std::to_string(costs.m_have));
    }
}

void RelicView::NodeDrawRelic::ShowCountdown(const DrawType& draw) {
    GetChild<Text>(Path(draw, "Txt_Time"))
        ->SetText(fmt::format("{}{}", kTillFree, CommonHelper::GetTimeFormat(draw.m_fTime)));
}

// RelicView calls this each frame while the draws tab is on. A time that has run out is skipped by
// the first test from then on, so the zero text is written once.
void RelicView::NodeDrawRelic::Countdown(float elapsed) {
    for (DrawType& draw : m_draws) {
        if (draw.m_fTime <= 0 || draw.m_fTime > kLongestCountdown) {
            continue;
        }
        draw.m_fTime -= elapsed;
        if (draw.m_fTime <= 0) {
            GetChild<Text>(Path(draw, "Txt_Time"))->SetText("00:00:00");
        } else {
            ShowCountdown(draw);
        }
    }
}

// The stored amount and kind are read at the moment of the press, so they are those of the last
// repaint. The kind travels as its number, which makes the values of the Kind enumerators part of
// the request.
void RelicView::NodeDrawRelic::OnBtnClick(const DrawType& draw, bool isTen) {
    NetLogic<PlayerNetLogic>().RequestDrawRelic(
        draw.m_type, isTen ? draw.m_iNum : 1,
        static_cast<int>(isTen ? draw.m_iKindTen : draw.m_iKind));
}

}  // namespace lodestep
