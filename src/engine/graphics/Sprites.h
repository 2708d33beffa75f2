// Loads sprites and textures from the content by extensionless path.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace lodestep {

class Sprites {
public:
    // Loaded once and packed into an atlas. Null when there is no such file, and also, with an
    // error in the log, when it is malformed.
    static SpritePtr Load(std::string_view path);
    // Those in the folder and below it, in the order of their paths.
    static std::vector<SpritePtr> LoadFolder(std::string_view folder);

    // Lets go of the large drawings kept packed, and those never made, that nothing else holds:
    // they are read again when asked for. Done too, with pictures on earlier pages, whenever a
    // place has loaded.
    static void LetGoOfUnusedDrawings();

    // A new texture holding just this image; null as for Load.
    static TexturePtr LoadTexture(std::string_view path);
    // From the bytes of a PNG or JPEG file; null for anything else.
    static TexturePtr DecodeTexture(std::string_view bytes);

    // While one lives, and workers run apart from the frame, Load gives vector art out at once
    // and rasterises it on a worker: until then the sprite is drawn transparent (IsReady).
    class Deferring {
    public:
        Deferring();
        ~Deferring();
        Deferring(const Deferring&) = delete;
        Deferring& operator=(const Deferring&) = delete;
    };
};

}  // namespace lodestep
