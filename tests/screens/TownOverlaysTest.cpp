#include "support/UiFixture.h"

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
    Wait(25.2);
    EXPECT_EQ(TextAt("MainView/Btn_TeamStart/Text"), "开始匹配05s");
    Wait(6);
    EXPECT_EQ(TextAt("MainView/Btn_TeamStart/Text"), "开始匹配");
    TakeProblems();
}

TEST_F(TownOverlaysTest, WithoutAnOwnPlayerTheMapMarkerStays) {
    Views().ShowView(ViewId::LobbyMapView);
    const Vector2 before = At("LobbyMapView/Img_Frame/Img_Map/Img_Self").AnchoredPosition();
    Step();
    EXPECT_EQ(At("LobbyMapView/Img_Frame/Img_Map/Img_Self").AnchoredPosition(), before);
    Screenshot("town-map");
    Tap("LobbyMapView/Btn_Hide");
    EXPECT_FALSE(IsVisible("LobbyMapView"));
}

}  // namespace
}  // namespace lodestep
