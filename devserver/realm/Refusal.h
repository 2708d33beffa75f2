// Turning a request down. The realm undoes its account changes and sends the reason as the reply.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lodestep::devserver {

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, int16_t result = 1)
        : runtime_error(reason), m_Result(result) {}

    int16_t m_Result;
};

inline void Require(bool condition, const char* reason) {
    if (!condition) {
        throw Refusal(reason);
    }
}

template <typename T>
T& Require(T* found, const char* reason) {
    Require(found != nullptr, reason);
    return *found;
}

// The body of a refused request's reply: all messages with a result begin, and then end, like this.
struct RefusalReply {
    int16_t m_Result = 0;
    std::string m_Reason;

    void Fields(auto& wire) { wire(m_Result, m_Reason); }
};

}  // namespace lodestep::devserver
