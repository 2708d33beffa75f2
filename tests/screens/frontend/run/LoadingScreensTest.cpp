/*
 * Feeds build progress to LoadingGoView and BattleLoadingView and checks how the bar, the ship and
 * the clouds follow it. LoadingGoView shows a bar, a voyage or the tutorial picture, depending on
 * the points held in BattleData and the flag in CommonDefine, so those have to be set before it
 * opens. When it is done it hides itself and forwards to BattleView.
 */
#include "core/CommonDefine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "presentation/BattleData.h"
#include "screens/frontend/ScreenRig.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Loading : public ScreenRig {
protected:
    // The voyage points live in a singleton that outlasts the view, so it is destroyed to keep
    // them out of the next test.
    ~Loading() override { BattleData::DestroyInstance(); }

    void Open() {
        Views().ShowView(ViewId::LoadingGoView);
        Step();
    }
    // Sends the event without a Step: the bar can be read at once, but the view closes only in a
    // later Step.
    static void Built(float share) {
        SendLogicEvent(LogicEventType::UpdateBattleProgress, {share});
    }
    static float Bar() { return At<Image>("LoadingGoView/Node_Loading/Progress").FillAmount(); }
    static Vector2 Ship() { return At("LoadingGoView/Node/Obj_Ship").Position(); }
};

// The bar is empty until the first event and then runs from 0.3 to 0.5 as 0.3 + 0.2 * share, so a
// share of 0.5 gives 0.4.
TEST_F(Loading, TheBarStopsAtOneHalfAndTheHudOpensWhenTheRoomsAreBuilt) {
    Open();
    EXPECT_TRUE(IsVisible("LoadingGoView/Node_Loading"));
    EXPECT_FALSE(IsVisible("LoadingGoView/Node"));
    EXPECT_FLOAT_EQ(Bar(), 0);
    Built(0);
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
    Built(0.5f);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    Screenshot("loading-bar");

    PressEscape();
    EXPECT_TRUE(IsVisible("LoadingGoView"));
    EXPECT_THAT(TakeForwarded(), IsEmpty());

    Built(1);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    Step();
    EXPECT_FALSE(IsVisible("LoadingGoView"));
    EXPECT_THAT(TakeForwarded(), ElementsAre("BattleView 90"));
}

TEST_F(Loading, TheShipSailsNoFasterThanTheLoadingAndTheIslandsAreOnlyShown) {
    // From the first island to the third.
    Open();
    const Vector2 start = At("LoadingGoView/Node/Btn_World1").Position();
    const Vector2 target = At("LoadingGoView/Node/Btn_World3").Position();
    // The first opening only serves to read the island positions. The view is released so that the
    // next Open starts from the points set below.
    Views().Release();
    BattleData::Instance().m_vecStartPos = start;
    BattleData::Instance().m_vecTargetPos = target;
    Open();
    EXPECT_TRUE(IsVisible("LoadingGoView/Node"));
    EXPECT_FALSE(IsVisible("LoadingGoView/Node_Loading"));
    for (int world = 1; world <= 7; ++world) {
        SCOPED_TRACE(world);
        const std::string island = fmt::format("LoadingGoView/Node/Btn_World{}", world);
        EXPECT_FALSE(At<Button>(island).Interactable());
        // The names shown end at the third island, the target of this voyage.
        EXPECT_EQ(IsVisible(island + "/Txt_Normal"), world <= 3);
        EXPECT_FALSE(IsVisible(island + "/Txt_Select"));
    }

    Built(0);  // the scene is loaded: seven tenths of the way
    // Long enough for the ship to reach its limit, yet short of the voyage's end, which falls
    // between this wait and the further 0.6 seconds below.
    Wait(1.5);
    const Vector2 share = start + (target - start) * 0.7f;
    EXPECT_NEAR(Ship().x, share.x, 0.01);
    EXPECT_NEAR(Ship().y, share.y, 0.01);
    Screenshot("loading-voyage");
    // The voyage ends by its clock, whatever the loading does meanwhile.
    Built(1);
    Step();
    EXPECT_TRUE(IsVisible("LoadingGoView"));

    Wait(0.6);
    EXPECT_FALSE(IsVisible("LoadingGoView"));
    EXPECT_THAT(TakeForwarded(), ElementsAre("BattleView 90"));
    // The finished voyage clears its target, which BattleData would otherwise carry into the next
    // loading.
    EXPECT_EQ(BattleData::Instance().m_vecTargetPos, Vector2());
    EXPECT_THAT(Take(LogicEventType::ShowNickNameAfer), testing::SizeIs(1));
}

TEST_F(Loading, ACloudThatHasLeftTheScreenComesBackFromTheLeft) {
    Open();
    // Just past 1000, the cloud is put back to -1000 with its height of 40 kept. The position is
    // stored in LoadingCloudVec, where index 1 belongs to Img_Cloud_2, and the reopened view takes
    // it from there.
    At("LoadingGoView/Img_Cloud_2").SetAnchoredPosition({1001, 40});
    Built(1);
    Step();
    EXPECT_EQ(CommonDefine::LoadingCloudVec[1], Vector2(-1000, 40));
    Open();
    EXPECT_EQ(At("LoadingGoView/Img_Cloud_2").AnchoredPosition(), Vector2(-1000, 40));
    TakeForwarded();
}

TEST_F(Loading, TheTutorialShowsItsOwnPictureAndStillEnds) {
    CommonDefine::IsGuideMode = true;
    Open();
    EXPECT_TRUE(IsVisible("LoadingGoView/Img_GuidBg"));
    EXPECT_FALSE(IsVisible("LoadingGoView/Node_Loading"));
    Screenshot("loading-tutorial");
    Built(1);
    Step();
    EXPECT_FALSE(IsVisible("LoadingGoView"));
    EXPECT_THAT(TakeForwarded(), ElementsAre("BattleView 90"));
}

TEST_F(Loading, TheBareBarFollowsTheRoomsAndOutlastsEscape) {
    Views().ShowView(ViewId::BattleLoadingView);
    Step();
    // This bar shows the share as it is; LoadingGoView would turn the same 0.25 into 0.35.
    Built(0.25f);
    EXPECT_FLOAT_EQ(At<Image>("BattleLoadingView/Progress/Image").FillAmount(), 0.25f);
    PressEscape();
    EXPECT_TRUE(IsVisible("BattleLoadingView"));
}

}  // namespace
}  // namespace lodestep
