// Every target logs only errors: the usual news of each dropped input would drown the fuzzer's.
// LODESTEP_VERBOSE=1 prints the whole log, as in the other tests.
#include <cstdlib>

#include "engine/base/Log.h"

namespace {

[[maybe_unused]] const bool g_IsQuiet =
    (lodestep::Log::SetPrintedLevel(std::getenv("LODESTEP_VERBOSE") ? lodestep::LogLevel::Info
                                                                    : lodestep::LogLevel::Error),
     true);

}  // namespace
