/*
 * Checks the bridge's desktop answers through its shared instance: calls that answer at once, and
 * battery levels that go to a registered callback until it is cancelled.
 */
#include "content/bridges/AndroidNativeUtils.h"

#include <gmock/gmock.h>

#include "engine/platform/Desktop.h"

namespace lodestep {
namespace {

TEST(AndroidNativeUtils, TheDesktopAnswersEveryCall) {
    World world;
    AndroidNativeUtils& utils = *AndroidNativeUtils::Instance();

    utils.CopyText2Clipboard("礼包码");
    EXPECT_EQ(Clipboard::Text(), "礼包码");
    EXPECT_EQ(utils.GetDeviceId().size(), 32u);
    std::string network;
    // The callback must run before GetNetworkType returns, since the next line reads what it
    // stored.
    utils.GetNetworkType([&](const std::string& type) { network = type; });
    EXPECT_NE(network, "");
    EXPECT_THROW(utils.CallSdkApi("vibrate"), std::invalid_argument);
}

TEST(AndroidNativeUtils, BatteryReportsSkipNonNumbersAndEndWhenCancelled) {
    World world;
    AndroidNativeUtils& utils = *AndroidNativeUtils::Instance();
    std::vector<int> levels;
    utils.GetBatteryLevel([&](int level) {
        if (levels.size() == 1) {
            // Registering already delivers one level, so size 1 means that 17 has come. The
            // closure must survive this call, because it still stores 17.
            utils.CancelGetBatteryLevel();
        }
        levels.push_back(level);
    });

    for (const char* message : {"low", "17", "16"}) {
        utils.UpdateBatteryLevel(message);
    }
    EXPECT_THAT(levels, testing::ElementsAre(testing::Ge(0), 17));
}

}  // namespace
}  // namespace lodestep
