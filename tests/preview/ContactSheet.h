// Pictures of pieces of content, side by side.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/PixelBlock.h"

namespace lodestep {

// The command line's help explains these.
struct PreviewOptions {
    std::vector<std::string> paths;
    std::vector<std::string> triggers;
    std::vector<std::string> settings;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    double time = 0.0;
    int frames = 1;
    double interval = 0.1;
    float zoom = 3.0f;
    int cell = 200;
};

PixelBlock DrawContactSheet(const PreviewOptions& options);

}  // namespace lodestep
