/*
 * Builds small widget trees from markup and compares the sizes and screen rectangles they settle
 * into with values worked out by hand. Show steps the application once, so the first checks read a
 * finished layout; later changes are laid out by an explicit LayOutNow or Fit. Rectangles are x,
 * y, width and height, with y rising from the bottom.
 */
#include "WidgetTest.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ALineSkipsInactiveChildrenWhateverTheirPivots) {
    Show(
        R"(<HorizontalLayout name="Row" anchor="bottom-left" size="200 100" spacing="10" align="right">
              <Node name="A" size="40 20" anchor="top-right"/>
              <Node name="Off" size="40 20" active="false"/>
              <Node name="Free" size="40 20"><IgnoreLayout/></Node>
              <Node name="B" size="30 60"/>
            </HorizontalLayout>)");
    // A and B take 40 + 10 + 30 = 80, so the line starts at 200 - 80 = 120 and B at 170.
    EXPECT_EQ(ScreenBounds(At("Row/A")), (Rect{120, 40, 40, 20}));
    EXPECT_EQ(ScreenBounds(At("Row/B")), (Rect{170, 20, 30, 60}));
    EXPECT_EQ(CenterOf("Row/Free"), CenterOf("Row"));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrows) {
    Show(
        R"(<GridLayout name="Grid" anchor="bottom-left" size="130 0" cell="50 40" spacing="10 4" padding="10">
              <SizeFitter/><Node name="A"/><Node name="B"/><Node name="C"/>
            </GridLayout>)");
    // Two cells fill the width of 130, so C wraps, and two rows need 10 + 40 + 4 + 40 + 10.
    EXPECT_EQ(At("Grid").Size().y, 104);
    EXPECT_EQ(ScreenBounds(At("Grid/B")), (Rect{70, 54, 50, 40}));
    EXPECT_EQ(ScreenBounds(At("Grid/C")), (Rect{10, 10, 50, 40}));
}

TEST_F(LayoutTest, OnePassSettlesTextInAFittedColumnEvenWhileHidden) {
    Show(R"(<VerticalLayout name="Tip" size="120 0" padding="10" stretch="true" active="false">
              <SizeFitter/><Text name="Story" fontSize="20"><SizeFitter/></Text><Node name="Foot" size="0 8"/>
            </VerticalLayout>)");
    Get<Text>("Tip/Story").SetText("一二三四五六");
    LayOutNow(At("Tip"));
    // Padding leaves 100 of the 120, room for five characters of 20, so the sixth wraps to a
    // second line of 24.
    EXPECT_FLOAT_EQ(At("Tip").Size().y, 10 + 2 * 24 + 8 + 10);
}

TEST_F(LayoutTest, AFitterSwitchesFromPreferredToFixedWidth) {
    Show(R"(<Text name="Chat" fontSize="20" text="一二三四五"><SizeFitter width="true"/></Text>)");
    EXPECT_EQ(At("Chat").Size(), Vector2(100, 24));
    Get<SizeFitter>("Chat").SetHorizontalFit(FitMode::Unconstrained);
    // At 45 only two characters fit a line, so five take three lines of 24.
    At("Chat").SetWidth(45);
    Get<SizeFitter>("Chat").Fit();
    EXPECT_EQ(At("Chat").Size(), Vector2(45, 72));
}

}  // namespace
}  // namespace lodestep
