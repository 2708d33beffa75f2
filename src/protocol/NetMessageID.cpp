/*
 * Gives message ids as text, by name or in hex.
 */
#include "protocol/NetMessageID.h"

#include <fmt/core.h>

namespace lodestep {

std::string ToString(NetMessageID id) {
    switch (id) {
        case NetMessageID::NONE:
            return "NONE";
#define LODESTEP_NAME_CASE(name, value) \
    case NetMessageID::name:            \
        return #name;
            LODESTEP_NET_MESSAGES(LODESTEP_NAME_CASE)
#undef LODESTEP_NAME_CASE
    }
    // An id outside the list, such as one cast from a number, comes out in decimal.
    return std::to_string(static_cast<int>(id));
}

std::string ToHex(NetMessageID id) {
    return fmt::format("{:x}", static_cast<uint32_t>(id));
}

}  // namespace lodestep
