// Waiting in a test for something that takes real time, such as a socket.
#pragma once

#include <chrono>
#include <thread>

namespace lodestep {

// Asks again and again until the answer is yes; false when that takes far too long.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace lodestep
