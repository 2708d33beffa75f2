// The server's byte stream into a client in the first room of a solo run.
#include "engine/base/Log.h"
#include "fuzz/FuzzStream.h"
#include "fuzz/client/ClientHarness.h"

namespace {

lodestep::ClientHarness* g_Client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace lodestep;
    Log::SetPrintedLevel(LogLevel::Error);
    static ClientHarness client(
        {"require 'worldmap' open_world_map() start_stage(1, 1)",
         "game_state() == 'GameBattle' and is_online() and not shown('GameOverView')"});
    g_Client = &client;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    FuzzInput input(data, size);
    g_Client->Feed(FuzzStream(input, PacketDirection::ToClient));
    return 0;
}
