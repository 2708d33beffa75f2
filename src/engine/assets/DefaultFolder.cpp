// Apart from Assets.cpp because it alone depends on where the project was checked out.
#include "engine/assets/Assets.h"

namespace lodestep {

std::filesystem::path Assets::DefaultFolder() {
    return LODESTEP_ASSETS;
}

}  // namespace lodestep
