/*
 * Logs exceptions caught from callbacks under a readable name of their owner's type, and counts
 * them for the whole process.
 */
#include "engine/base/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep {
namespace {

int g_CaughtFailures = 0;

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string plain = Replace(name ? name.get() : type.name(), "lodestep::", "");
    // "lodestep::(anonymous namespace)::Door" ends up as "Door".
    return Replace(plain, "(anonymous namespace)::", "");
}

void ReportCaughtFailure(const std::type_info& owner, const std::exception& failure) {
    ++g_CaughtFailures;
    Log::Error("A callback of {} failed: {}", TypeName(owner), failure.what());
}

int CaughtFailureCount() {
    return g_CaughtFailures;
}

}  // namespace lodestep
