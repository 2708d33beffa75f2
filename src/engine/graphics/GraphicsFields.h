// Lets sprites, materials and their modes be fields of a template. An empty path is none.
#pragma once

#include <string_view>

#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteMesh.h"

namespace lodestep {

bool ParseField(std::string_view path, SpritePtr& sprite);
bool ParseField(std::string_view path, MaterialPtr& material);
bool ParseField(std::string_view word, DrawMode& mode);
bool ParseField(std::string_view word, BlendMode& mode);

}  // namespace lodestep
