/*
 * Checks how widgets look by building a small tree, capturing frames and reading single pixels.
 * Points count from the lower left corner of the screen. The button test compares colours with the
 * idle state instead of fixed values, so a changed style need not break it.
 */
#include "WidgetTest.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Batcher.h"
#include "engine/platform/Files.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"

namespace lodestep {
namespace {

class DrawingTest : public WidgetTest {
protected:
    // Draws a new frame on each call, so a change made just before it is already visible.
    Color32 PixelAt(Vector2 point) { return m_App.Capture().At(point.x, point.y); }
};

TEST_F(DrawingTest, FillsShowTheirPart) {
    // Whether the upper left, upper right, lower right and lower left quarter is covered.
    const std::pair<FillMethod, std::string_view> cases[] = {
        {FillMethod::FromLeft, "x..x"},  {FillMethod::FromRight, ".xx."},
        {FillMethod::FromTop, "xx.."},   {FillMethod::FromBottom, "..xx"},
        {FillMethod::Clockwise, ".x.."}, {FillMethod::CounterClockwise, "x..."},
    };
    // At 0.3, a straight fill covers 30 of 100 pixels and so reaches the points at 10 but not
    // those at 90, counted from its starting edge. A turning fill covers 108 degrees from the top,
    // which takes in one corner point at 45 degrees but not the next at 135.
    Show(R"(<Image name="I" anchor="bottom-left" size="100 100" amount="0.3"/>)");
    for (const auto& [method, expected] : cases) {
        Get<Image>("I").SetFillMethod(method);
        const PixelBlock frame = m_App.Capture();
        std::string covered;
        for (const Vector2Int point : {Vector2Int(10, 90), {90, 90}, {90, 10}, {10, 10}}) {
            covered += frame.At(point.x, point.y).r > 0 ? 'x' : '.';
        }
        EXPECT_EQ(covered, expected);
    }
}

TEST_F(DrawingTest, AMaskClipsAndADisabledImageStillShowsItsChildren) {
    Show(R"(<Image name="M" anchor="bottom-left" size="100 100" color="#f00" enabled="false">
              <Mask/><Image name="Wide" size="400 20" color="#0f0"/>
            </Image>)");
    // The child is 400 wide but is cut at the mask's edge at 100. The disabled image leaves black
    // above the child, where its own red would be.
    EXPECT_EQ(PixelAt({90, 50}), Color32::From(colors::kGreen));
    EXPECT_EQ(PixelAt({110, 50}), Color32::From(colors::kBlack));
    EXPECT_EQ(PixelAt({50, 90}), Color32::From(colors::kBlack));
}

TEST_F(DrawingTest, AButtonShowsHoverPressAndBeingDisabled) {
    Show(R"(<Node name="B" style="PrimaryButton"/>)");
    const Vector2 point = CenterOf("B");
    const Color32 idle = PixelAt(point);
    PostMove(point);
    m_App.Step();
    EXPECT_GT(PixelAt(point).b, idle.b);
    PostPress(point);
    m_App.Step();
    EXPECT_LT(PixelAt(point).r, idle.r);
    Get<Button>("B").SetInteractable(false);
    const Color32 disabled = PixelAt(point);
    // Equal red and blue show that the disabled button has lost its tint.
    EXPECT_EQ(disabled.r, disabled.b);
}

TEST_F(DrawingTest, TheGalleryBuildsCleanlyAndSharesItsDrawCalls) {
    Show(ReadFile(Assets::DefaultFolder() / "../tests/engine/widgets/Gallery.xml").value());
    m_App.Capture();
    // More than zero calls proves that something was drawn; the upper limit fails when widgets
    // stop sharing calls.
    EXPECT_THAT(m_App.LastFrame().DrawCallCount(), testing::AllOf(testing::Gt(0), testing::Le(20)));
}

}  // namespace
}  // namespace lodestep
