// A stream of packets from a fuzz input: either the raw bytes, or packets of known message ids
// with fuzzed bodies, framed as a peer would frame them so that they reach the handlers.
#pragma once

#include <array>

#include "fuzz/FuzzInput.h"
#include "protocol/Packet.h"

namespace lodestep {

inline constexpr std::array kKnownMessages = {
#define LODESTEP_FUZZ_ID(name, value) NetMessageID::name,
    LODESTEP_NET_MESSAGES(LODESTEP_FUZZ_ID)
#undef LODESTEP_FUZZ_ID
};

// The first byte chooses: even for the raw rest, odd for framed packets, each a choice of id and
// a body behind its length. `head` gives the framed packets' other fields.
inline Bytes FuzzStream(FuzzInput& input, PacketDirection direction, CSPackageHead head = {}) {
    if (input.Byte() % 2 == 0) {
        const std::span<const uint8_t> rest = input.Rest();
        return {rest.begin(), rest.end()};
    }
    Bytes stream;
    while (!input.IsEmpty()) {
        head.m_shMessageID = kKnownMessages[input.Choice(kKnownMessages.size())];
        const std::span<const uint8_t> body = input.Piece();
        if (const std::optional<Bytes> packet = FramePacket(direction, head, body)) {
            stream.insert(stream.end(), packet->begin(), packet->end());
        }
    }
    return stream;
}

}  // namespace lodestep
