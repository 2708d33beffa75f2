// The entry point of a fuzz target that feeds the server's stream to a client in one place.
#pragma once

#include "fuzz/FuzzStream.h"
#include "fuzz/client/ClientHarness.h"

namespace lodestep {

// The client is brought to its place on the first input and kept for the later ones.
inline int FeedClient(const ClientPlace& place, const uint8_t* data, size_t size) {
    static ClientHarness client(place);
    FuzzInput input(data, size);
    client.Feed(FuzzStream(input, PacketDirection::ToClient));
    return 0;
}

}  // namespace lodestep
