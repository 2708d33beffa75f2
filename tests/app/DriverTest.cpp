// A journey that meets a fault must fail, or every journey passes for nothing.
#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace lodestep {

namespace {

TEST(Driver, FailsAJourneyThatMeetsAFault) {
    // The first script is the control: it must exit with 0, so a driver that fails at everything
    // cannot pass. The ShowMask case ends with that same tap and expects 1, so the mask alone
    // makes the difference.
    const std::pair<std::string_view, int> kCases[] = {
        {"wait('LoginView') tap('LoginView/Image/But_Login')", 0},
        {"no_such_step()", 1},
        {"wait('MailView', 0.1)", 1},
        {"wait('LoginView') tap('InitView/Progress')", 1},
        {"wait('LoginView') PopUIManager.ShowMask('!') tap('LoginView/Image/But_Login')", 1},
        {"wait('LoginView') AudioManager.Play2DSound('no_such_sound')", 1},
        {"companion('other', function() error('lost') end)", 1},
    };
    for (const auto& [script, status] : kCases) {
        // Each script gets a new folder, so one case's files cannot reach the next. It is declared
        // before the driver and therefore outlives it.
        const TempFolder folder;
        folder.Write("journey.lua", script);
        ChildProcess driver({"/usr/bin/env", "LODESTEP_SHOTS=" + folder.Path().string(),
                             SiblingProgram("lodestep-drive"), "--serve", "--fast",
                             folder.Path() / "journey.lua"});
        EXPECT_EQ(driver.Wait(), status) << script;
    }
}

}  // namespace

}  // namespace lodestep
