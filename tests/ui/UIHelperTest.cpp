/*
 * Builds small widget trees from inline markup, drives them with simulated input, waits and timer
 * steps, and compares the resulting text, colours, materials and callback traces with exact
 * expectations. The fixture class parses the markup and hangs it on the canvas; the tests then
 * reach nodes by path or component. Some tests also set state that outlives a widget, such as the
 * synced clock and the notch settings, so it must be set before the code that reads it runs.
 */
#include "core/CommonHelper.h"
#include "core/debug/DebugOverlays.h"
#include "engine/graphics/Material.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "support/UiFixture.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/ScreenFitters.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

using UIHelper::GetLanguageText;

class UIHelperTest : public UiFixture {
protected:
    // The fixed template name "Widget" becomes the root of paths such as "Widget/Icon" and appears
    // in the expected problem text.
    static Node& Build(std::string_view xml) {
        return Templates::Parse(xml, "Widget")->Instantiate(GUIManager::CanvasNode());
    }
};

TEST_F(UIHelperTest, LanguageTextsAreFormattedOrLeftAsTheyAre) {
    // The doubled backslash passes a literal backslash and n, which must come back as a real
    // newline. The inserted "{2}" must stay as it is, not be taken for another placeholder.
    EXPECT_EQ(GetLanguageText("{1}\\n{0}", {"{2}", 1.5f}), "1.5\n{2}");
    EXPECT_EQ(GetLanguageText("a lone {"), "a lone {");
    EXPECT_EQ(TakeProblems(), "");
    EXPECT_EQ(GetLanguageText("{0} {3}", {1}), "{0} {3}");
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Cannot format"));
}

TEST_F(UIHelperTest, OfflineTimesUseTheLargestWholeUnit) {
    constexpr int kNow = 5000000;
    // Values sit on the unit boundaries: 3599 s is 59 whole minutes, 3600 s is one hour, and
    // 2678399 s is one second short of 31 days, so 30. Thirty seconds still shows 1, not 0, and
    // from 31 days on the count is dropped.
    const std::tuple<int, std::string, const char*> cases[] = {
        {30, "1", "BeforeMinuteOffline"},    {3599, "59", "BeforeMinuteOffline"},
        {3600, "1", "BeforeHourOffline"},    {86400, "1", "BeforeDayOffline"},
        {2678399, "30", "BeforeDayOffline"}, {2678400, "", "BeforeMonthOffline"},
    };
    CommonHelper::SyncTimestamp(kNow);
    Text& label = *Build("<Text/>").GetComponent<Text>();
    for (const auto& [away, count, key] : cases) {
        UIHelper::ShowStateByOffTime(kNow - away, label);
        EXPECT_EQ(label.GetText(), count + GetLanguageText(key));
    }
}

TEST_F(UIHelperTest, MissingChildrenAndComponentsAreNamed) {
    Node& root = Build(R"(<Node><Node name="Plain"/></Node>)");
    EXPECT_FALSE(UIHelper::GetChild<Text>(root, "Plain/Gone"));
    EXPECT_FALSE(UIHelper::GetChild<Text>(root, "Plain"));
    EXPECT_EQ(TakeProblems(),
              "Widget : can't find child: Plain/Gone\nPlain is not exist component: Text\n");
}

TEST_F(UIHelperTest, GreyReachesInactiveImagesAndComesOffAgain) {
    Node& root = Build(R"(<Node><Image name="Icon" active="false"/></Node>)");
    UIHelper::UseGreyToImage(root, true);
    const MaterialPtr grey = At<Image>("Widget/Icon").GetMaterial();
    EXPECT_TRUE(grey && grey->GetLook().grey);
    UIHelper::UseGreyToImage(root, false);
    EXPECT_FALSE(At<Image>("Widget/Icon").GetMaterial());
}

TEST_F(UIHelperTest, ABlinkGoesDownAndBackAndEndsWithItsImage) {
    const Handle<Image> image = Build("<Image/>").GetComponent<Image>();
    // Steps add up across calls, so each check continues from where the previous one stopped.
    const auto alphaAfter = [&](int fixedSteps) {
        while (fixedSteps-- > 0) {
            TimerManager::Instance().FixedUpdate();
        }
        return image->GetColor().a;
    };
    // The 0.4 s blink spans 20 fixed steps: 10 down to 0, 5 back to 0.5, and the last 6 include
    // one spare step so that alpha lands on exactly 1.
    CommonHelper::ChangeImageAlpha(image, 0.4f, true, 1, 0);
    EXPECT_NEAR(alphaAfter(10), 0, 1e-4);
    EXPECT_NEAR(alphaAfter(5), 0.5, 1e-4);
    EXPECT_EQ(alphaAfter(6), 1);
    CommonHelper::ChangeImageAlpha(image, 0, false, 1, 0.25f);
    EXPECT_EQ(alphaAfter(3), 0.25f);

    CommonHelper::ChangeImageAlpha(image, 1, false, 1, 0);
    image->GetNode().Destroy();
    Wait(0.2);  // a write to the dead image would be caught, and fail the test
}

TEST_F(UIHelperTest, ALongPressRepeatsUntilTheButtonIsSwitchedOff) {
    Node& root = Build(
        R"(<Button style="PrimaryButton"><UIClickEvent longPressTime="0.3" repeatInterval="0.1"/></Button>)");
    UIClickEvent& area = *root.GetComponent<UIClickEvent>();
    std::string trace;
    area.onClickDown = [&] { trace += "down "; };
    area.onClickDownArg = [&](const PointerEvent&) { trace += "shadowed "; };
    area.onClickUp = [&] { trace += "up "; };
    area.onClickLongArg = [&](float time) {
        trace += fmt::format("{:.1f} ", time);
        // The reported times start at 0.0 once the long press begins, so the 0.2 call is the first
        // to fail the 0.15 limit and ends the repeats.
        root.GetComponent<Button>()->SetInteractable(time < 0.15f);
    };
    Tap("Widget");
    Hold("Widget", 1);
    Tap("Widget");
    // "shadowed" is absent because the plain down handler wins over the one with an argument. Once
    // the button is off, a press still gives "down" but no "up".
    EXPECT_EQ(trace, "down up down 0.0 0.1 0.2 down ");
    EXPECT_FALSE(UIHelper::CloneTemplate(root)->GetComponent<UIClickEvent>()->onClickDown);
}

TEST_F(UIHelperTest, ALongPressOnACustomButtonReplacesItsClick) {
    auto& button = *Build(R"(<ButtonCustom style="ButtonFace" longPress="true"/>)")
                        .GetComponent<ButtonCustom>();
    std::string trace;
    button.m_OnClick.AddListener([&] { trace += "click "; });
    button.onClickLong = [&] { trace += "long "; };
    button.onClickUp = [&] { trace += "up "; };
    Hold("Widget", 1.2);
    Tap("Widget");
    // The hold yields "long up" with no click; the tap yields "up" before "click".
    EXPECT_EQ(trace, "long up up click ");
}

TEST_F(UIHelperTest, NotchFitMovesOnlyTheNotchsSide) {
    Build(R"(<NotchFit left="L" right="R"><Node name="L"/><Node name="R"/></NotchFit>)");
    const auto shifts = [this](ScreenOrientation orientation) {
        NotchFit::screenOrientation = orientation;
        Wait(0.1);
        // Packs two separate x positions into one value: the left node's first, the right node's
        // second.
        return Vector2(At("Widget/L").AnchoredPosition().x, At("Widget/R").AnchoredPosition().x);
    };
    NotchFit::notchFitOffset = {40, 0};
    EXPECT_EQ(shifts(ScreenOrientation::LandscapeRight), Vector2(0, -40));
    EXPECT_EQ(shifts(ScreenOrientation::LandscapeLeft), Vector2(40, 0));
    // The offset is static, so it is cleared to keep it from shifting layouts in later tests.
    NotchFit::notchFitOffset = {};
}

TEST_F(UIHelperTest, TheOverlaysTurnRedWhenThingsArePoor) {
    Node& node = Node::Create("Overlays");
    const auto& fps = node.AddComponent<ShowFps>();
    const auto& ping = node.AddComponent<NetWorkInfo>();
    Wait(1.2);
    // The event carries seconds, shown as milliseconds: 0.121 becomes 121.
    SendLogicEvent(LogicEventType::PingServer, {0.121f});
    Screenshot("overlays");
    EXPECT_EQ(fps.GetText(), "FPS:60.00");
    EXPECT_EQ(fps.GetColor(), colors::kGreen);
    EXPECT_EQ(ping.GetText(), "Ping:121MS");
    EXPECT_EQ(ping.GetColor(), colors::kRed);
}

}  // namespace
}  // namespace lodestep
