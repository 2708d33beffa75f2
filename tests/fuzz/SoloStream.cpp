// The server's byte stream into a client in the first room of a solo run.
#include "fuzz/client/ClientTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lodestep::FeedClient(
        {"require 'worldmap' open_world_map() start_stage(1, 1)",
         "game_state() == 'GameBattle' and is_online() and not shown('GameOverView')"},
        data, size);
}
