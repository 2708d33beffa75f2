// The entry point of every test program. A failure caught by the frame loop fails the test.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "support/CaughtFailures.h"

namespace lodestep {
namespace {

int g_AccountedFailures = 0;

class FailureWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(TakeCaughtFailures(), 0) << "a callback threw; see the log above";
    }
};

}  // namespace

int TakeCaughtFailures() {
    return CaughtFailureCount() - std::exchange(g_AccountedFailures, CaughtFailureCount());
}

}  // namespace lodestep

int main(int argc, char** argv) {
    using namespace lodestep;
    testing::InitGoogleMock(&argc, argv);
    Log::SetPrintedLevel(std::getenv("LODESTEP_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<FailureWatch>().release());
    return RUN_ALL_TESTS();
}
