// Lets a test that provokes a callback failure on purpose account for it.
#pragma once

namespace lodestep {

// The failures caught since the last call. Any left over fail the test.
int TakeCaughtFailures();

}  // namespace lodestep
