// The opening that nearly every lobby reply shares.
#pragma once

#include <cstdint>
#include <string>

namespace lodestep {

struct LobbyReply {
    int16_t m_nResultID = 0;
    std::string m_szReasonMessage{};  // all that follows any result but 0
    int32_t m_iUin = 0;

    // True when the payload follows.
    bool Opening(auto& wire) {
        if (!wire.Result(m_nResultID, m_szReasonMessage)) {
            return false;
        }
        wire(m_iUin);
        return true;
    }
};

}  // namespace lodestep
