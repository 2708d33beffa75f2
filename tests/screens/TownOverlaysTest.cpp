/*
 * Drives the town's main view and map view through the UI fixture, then reads back texts,
 * visibility and positions. The fixture's constructor registers both views, so each test body can
 * show them by id. The main view's tests take the expected connection problem right after the step
 * that raises it.
 */
#include "support/UiFixture.h"

#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "presentation/builders/town/HallMain.h"
#include "screens/frontend/town/TownOverlays.h"

namespace lodestep {
namespace {

class TownOverlaysTest : public UiFixture {
protected:
    TownOverlaysTest() { ViewRegistry::Register<LobbyMapView, MainView>(); }
};

TEST_F(TownOverlaysTest, TheTeamStartCountsDownFromThirtyOnce) {
    Views().ShowView(ViewId::MainView);
    Step();
    // The screen starts the town's scene builder, which finds no server here.
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Connection is missing"));
    EXPECT_EQ(TextAt("MainView/Btn_TeamStart/Text"), "开始匹配");
    Tap("MainView/Btn_TeamStart");
    EXPECT_EQ(TextAt("MainView/Btn_TeamStart/Text"), "开始匹配30s");
    // 30 - 25.2 leaves 4.8 seconds, shown as 05s: the label rounds up and pads to two digits.
    Wait(25.2);
    EXPECT_EQ(TextAt("MainView/Btn_TeamStart/Text"), "开始匹配05s");
    Wait(6);
    EXPECT_EQ(TextAt("MainView/Btn_TeamStart/Text"), "开始匹配");
    TakeProblems();
}

// A second controller would build the town again and wait behind its loading screen for good.
TEST_F(TownOverlaysTest, InTheTownTheScreenLeavesTheTownsControllerAlone) {
    // The controller is added and stepped before the view is shown, so the view meets a town
    // already begun.
    Node& camera = Camera::Main()->GetNode();
    camera.AddComponent<HallMain>();
    Step();
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Connection is missing"));
    Views().ShowView(ViewId::MainView);
    Step();
    EXPECT_EQ(camera.GetComponentsInChildren<HallMain>().size(), 1u);
    const Node& root = World::Current().Root();
    int maps = 0;
    for (int i = 0; i < root.ChildCount(); ++i) {
        // A match adds 1, among the root's direct children only.
        maps += root.Child(i).Name() == "MapBase";
    }
    EXPECT_EQ(maps, 1) << "the town was built again";
    EXPECT_TRUE(IsVisible("MainView/Btn_TeamStart"));
}

TEST_F(TownOverlaysTest, WithoutAnOwnPlayerTheMapMarkerStays) {
    Views().ShowView(ViewId::LobbyMapView);
    // Copied before the step, so the comparison below can reveal a move.
    const Vector2 before = At("LobbyMapView/Img_Frame/Img_Map/Img_Self").AnchoredPosition();
    Step();
    EXPECT_EQ(At("LobbyMapView/Img_Frame/Img_Map/Img_Self").AnchoredPosition(), before);
    Screenshot("town-map");
    Tap("LobbyMapView/Btn_Hide");
    EXPECT_FALSE(IsVisible("LobbyMapView"));
}

}  // namespace
}  // namespace lodestep
