// The server's byte stream into a client that stands in the town.
#include "engine/base/Log.h"
#include "fuzz/FuzzStream.h"
#include "fuzz/client/ClientHarness.h"

namespace {

lodestep::ClientHarness* g_Client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace lodestep;
    Log::SetPrintedLevel(LogLevel::Error);
    static ClientHarness client({"", "game_state() == 'GameMenu' and is_online()"});
    g_Client = &client;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    FuzzInput input(data, size);
    g_Client->Feed(FuzzStream(input, PacketDirection::ToClient));
    return 0;
}
