// The whole client, headless, logged in to a local server in the same process, with a seam in
// the server's stream: a fuzz target brings it to a place once, then feeds it input after input.
#pragma once

#include <memory>
#include <string>

#include "protocol/codec/Wire.h"

namespace lodestep {

struct ClientPlace {
    // Journey steps (tests/journeys/lib) that bring a client from the town there.
    std::string m_Reach;
    // A Lua expression that holds while the client is still there.
    std::string m_Holds;
    // When not empty, the name of a second member of the client's team, who talks to the server
    // at the level of its messages: the steps bring it in with `mate_joins()`, once the client
    // has its team, and it loads the run with the client.
    std::string m_Mate;
};

class ClientHarness {
public:
    explicit ClientHarness(ClientPlace place);
    ~ClientHarness();

    // Puts the bytes on the server's stream to the client and lets it deal with them. A client
    // that has left its place, or lost its link for good, is started again and brought back.
    // Aborts on a failure that the frame loop caught, and when the client cannot get back.
    void Feed(ByteSpan bytes);

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

}  // namespace lodestep
