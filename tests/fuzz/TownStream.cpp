// The server's byte stream into a client that stands in the town.
#include "fuzz/client/ClientTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lodestep::FeedClient({"", "game_state() == 'GameMenu' and is_online()"}, data, size);
}
