// The game's program.
#include <cstdlib>

#include "engine/Application.h"
#include "engine/base/Log.h"

int main() {
    try {
        lodestep::Application application;
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        lodestep::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
