// The kinds of asset there are, and one value that can hold any of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/objects/Node.h"

namespace lodestep {

class AudioClip;
class Material;
class Sprite;
class Texture;

struct TextAsset {
    std::string m_Bytes;

    // Without a byte order mark.
    std::string_view Text() const;
};

// A template is a Node.
enum class AssetType { Template, Texture, Sprite, Material, AudioClip, Text };

// Its alternatives are in the order of AssetType; the default is null.
using AnyAsset = std::variant<Handle<Node>, std::shared_ptr<Texture>, std::shared_ptr<const Sprite>,
                              std::shared_ptr<Material>, std::shared_ptr<const AudioClip>,
                              std::shared_ptr<const TextAsset>>;

template <class T>
extern const AssetType kAssetTypeOf;
template <>
inline constexpr AssetType kAssetTypeOf<Node> = AssetType::Template;
template <>
inline constexpr AssetType kAssetTypeOf<Texture> = AssetType::Texture;
template <>
inline constexpr AssetType kAssetTypeOf<Sprite> = AssetType::Sprite;
template <>
inline constexpr AssetType kAssetTypeOf<Material> = AssetType::Material;
template <>
inline constexpr AssetType kAssetTypeOf<AudioClip> = AssetType::AudioClip;
template <>
inline constexpr AssetType kAssetTypeOf<TextAsset> = AssetType::Text;

// How an asset of class T is held.
template <class T>
using AssetPtr = std::variant_alternative_t<static_cast<size_t>(kAssetTypeOf<T>), AnyAsset>;

// Null when the asset is of another kind.
template <class T>
AssetPtr<T> AssetAs(const AnyAsset& asset) {
    const auto* held = std::get_if<AssetPtr<T>>(&asset);
    return held ? *held : nullptr;
}

bool IsNull(const AnyAsset& asset);

// Both give null when there is no such asset.
AnyAsset LoadPackagedAsset(AssetType type, std::string_view loadPath);
AnyAsset DecodeAsset(AssetType type, const std::string& name, std::string_view bytes);

// Frees what the engine keeps loaded although nothing uses it.
void UnloadUnusedAssets();

}  // namespace lodestep
