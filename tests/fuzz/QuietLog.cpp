// Every target logs only errors: the usual news of each dropped input would drown the fuzzer's.
#include "engine/base/Log.h"

namespace {

[[maybe_unused]] const bool g_IsQuiet =
    (lodestep::Log::SetPrintedLevel(lodestep::LogLevel::Error), true);

}  // namespace
