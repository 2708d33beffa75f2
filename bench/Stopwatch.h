// Times one piece of work, for benchmarks that time two in turn and compare them.
#pragma once

#include <chrono>

namespace lodestep {

double SecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lodestep
