/*
 * Reads template text into graphics fields, handing paths to the loaders and words to ParseChoice
 * with the names accepted for each mode.
 */
#include "engine/graphics/GraphicsFields.h"

#include "engine/graphics/Sprites.h"
#include "engine/templates/Choices.h"

namespace lodestep {

bool ParseField(std::string_view path, SpritePtr& sprite) {
    sprite = path.empty() ? nullptr : Sprites::Load(path);
    // A null sprite counts as success only for an empty path; after a failed load the field is
    // null as well.
    return sprite || path.empty();
}

bool ParseField(std::string_view path, MaterialPtr& material) {
    material = path.empty() ? nullptr : Material::Load(path);
    return material || path.empty();
}

bool ParseField(std::string_view word, DrawMode& mode) {
    return ParseChoice(
        word, mode,
        {{"simple", DrawMode::Simple}, {"sliced", DrawMode::Sliced}, {"tiled", DrawMode::Tiled}});
}

bool ParseField(std::string_view word, BlendMode& mode) {
    return ParseChoice(word, mode,
                       {{"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}});
}

}  // namespace lodestep
