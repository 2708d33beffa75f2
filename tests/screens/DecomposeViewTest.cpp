/*
 * Checks the grid, the marks and the quality toggles of the relic decompose screen. Open fills the
 * global GamePlayer first and shows the view second, since the screen draws its cells from that
 * account. The tests then act through taps, toggles and logic events, and read the outcome back
 * from the scene nodes by path and child index.
 */
#include "support/UiFixture.h"

#include "core/GamePlayer.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "screens/progression/relic/DecomposeView.h"

namespace lodestep {
namespace {

constexpr std::string_view kList = "DecomposeView/Img_Bg/ScrollView/List";
constexpr int kCrown = 1054;      // quality 5
constexpr int kHourglass = 1026;  // quality 3
constexpr int kWhetstone = 1001;  // quality 0

class DecomposeViewTest : public UiFixture {
protected:
    DecomposeViewTest() { ViewRegistry::Register<DecomposeView>(); }

    void Open(std::vector<int> relicIds) {
        CResponseGetGameData data{.m_iUin = 7, .m_iLevel = 3};
        for (int i = 0; i < static_cast<int>(relicIds.size()); ++i) {
            // The relic's own id counts from 1, so copies of one kind stay separate entries.
            data.m_listRelic.push_back({i + 1, relicIds[static_cast<size_t>(i)], 1, 0, 0});
        }
        GamePlayer::CreateInstance().Init(data);
        Views().ShowView(ViewId::DecomposeView);
        Step();
    }
    static Node& Cell(int index) { return At(kList).Child(index); }
    // A cell without the mark node counts as unmarked, like one whose mark is hidden.
    static bool IsMarked(int index) {
        const Handle<Node> mark = Cell(index).Find("Img_Bg/Image");
        return mark && mark->ActiveInScene();
    }
    static Toggle& QualityToggle(int toggle) {
        return At<Toggle>(fmt::format("DecomposeView/Img_Bg/Toggle_{}", toggle));
    }
};

TEST_F(DecomposeViewTest, FortyNineRelicsTakeFiftySixCellsSortedByQuality) {
    std::vector<int> relics(48, kWhetstone);
    relics.push_back(kCrown);
    Open(relics);
    EXPECT_EQ(At(kList).ChildCount(), 56);
    EXPECT_FLOAT_EQ(At(kList).Size().y, 568);
    EXPECT_TRUE(IsVisible(fmt::format("{}/Img_Item/Img_Bg", kList)));
    // 49 relics fill indices 0 to 48, so index 49 is the first blank cell.
    EXPECT_FALSE(Cell(49).Find("Img_Bg")->ActiveInScene());
}

TEST_F(DecomposeViewTest, AQualityToggleMarksItsRelicsAndAPressOnOneSwitchesItOffAlone) {
    Open({kWhetstone, kHourglass, kHourglass, kCrown});
    // Sorted: crown, hourglass, hourglass, whetstone.
    QualityToggle(2).SetIsOn(true);
    EXPECT_FALSE(IsMarked(0));
    EXPECT_TRUE(IsMarked(1));
    EXPECT_TRUE(IsMarked(2));
    EXPECT_FALSE(IsMarked(3));
    // Unmarking one hourglass also turns the toggle off, and that change must not unmark the other
    // one in cell 2.
    Tap(*Cell(1).Find("Img_Bg"));
    EXPECT_FALSE(IsMarked(1));
    EXPECT_TRUE(IsMarked(2));
    EXPECT_FALSE(QualityToggle(2).IsOn());
    Tap(*Cell(3).Find("Img_Bg"));
    EXPECT_TRUE(IsMarked(3));
    Screenshot("relic-decompose");

    // The reply's redraw clears every mark and toggle.
    QualityToggle(1).SetIsOn(true);
    // Cells 2 and 3 still carry marks here, so the loop below has something to see cleared.
    SendLogicEvent(LogicEventType::UpdatePackWareRelic, {1});
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(IsMarked(i)) << i;
    }
    EXPECT_FALSE(QualityToggle(1).IsOn());
}

}  // namespace
}  // namespace lodestep
