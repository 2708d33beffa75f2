/*
 * Turns a path or a block of bytes into an asset of the requested type, held in one variant.
 * LoadPackagedAsset and DecodeAsset mirror each other and pass most types on to the engine's own
 * loaders; text, and a sprite made from bytes, are built here. Failure to load text or decode a
 * sprite shows as a null pointer inside the variant, which IsNull detects, so callers need not
 * know which type is held.
 */
#include "content/AssetTypes.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprites.h"
#include "engine/templates/Templates.h"

namespace lodestep {
namespace {

// The UTF-8 byte order mark, which a text file may start with.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

AssetPtr<TextAsset> MakeText(std::string bytes) {
    return std::make_shared<TextAsset>(TextAsset{std::move(bytes)});
}

AssetPtr<TextAsset> LoadText(std::string_view path) {
    // A script's name includes its extension, hence the empty one.
    std::optional<std::string> bytes = Assets::Read(path, {".xml", ".txt", ".json", ""});
    // Null means that no file could be read; an empty file still gives an asset, with empty text.
    return bytes ? MakeText(std::move(*bytes)) : nullptr;
}

SpritePtr DecodeSprite(const std::string& name, std::string_view bytes) {
    const TexturePtr texture = Sprites::DecodeTexture(bytes);
    if (!texture) {
        return nullptr;
    }
    // The sprite covers the whole texture: an image of 64 by 32 pixels gets a pixel size of (64,
    // 32).
    const SpriteLayout layout{.pixelSize = Vector2(texture->Width(), texture->Height())};
    return std::make_shared<Sprite>(name, TextureRegion::Whole(texture), layout);
}

}  // namespace

// The result points into m_Bytes and is valid only while the asset lives unchanged. The mark is
// skipped and not erased: the bytes EF BB BF 41 are read as "A".
std::string_view TextAsset::Text() const {
    const std::string_view text = m_Bytes;
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

bool IsNull(const AnyAsset& asset) {
    return std::visit([](const auto& held) { return !held; }, asset);
}

AnyAsset LoadPackagedAsset(AssetType type, std::string_view loadPath) {
    switch (type) {
        case AssetType::Template:
            return Templates::Load(loadPath);
        case AssetType::Texture:
            return Sprites::LoadTexture(loadPath);
        case AssetType::Sprite:
            return Sprites::Load(loadPath);
        case AssetType::Material:
            return Material::Load(loadPath);
        case AssetType::AudioClip:
            return AudioClip::Load(loadPath);
        case AssetType::Text:
            return LoadText(loadPath);
    }
    // Reached for a value outside the enumeration; the variant then holds its first alternative,
    // empty.
    return {};
}

AnyAsset DecodeAsset(AssetType type, const std::string& name, std::string_view bytes) {
    switch (type) {
        case AssetType::Template:
            return Templates::Parse(bytes, name);
        case AssetType::Texture:
            return Sprites::DecodeTexture(bytes);
        case AssetType::Sprite:
            return DecodeSprite(name, bytes);
        case AssetType::Material:
            return Material::Parse(bytes, name);
        case AssetType::AudioClip:
            return AudioClip::Decode(name, std::string(bytes));
        case AssetType::Text:
            // The bytes are copied because the asset may outlive the caller's buffer.
            return MakeText(std::string(bytes));
    }
    return {};
}

void UnloadUnusedAssets() {
    // Sprites share atlas pages and templates are small, so only sounds are worth freeing.
    AudioClip::UnloadUnused();
}

}  // namespace lodestep
