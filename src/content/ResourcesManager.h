// The one place through which the game reads its packaged content, by folder and name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/AssetTypes.h"
#include "content/ResDef.h"
#include "engine/base/OrderedMap.h"

namespace lodestep {

using SpriteAtlas = OrderedMap<std::string, AssetPtr<Sprite>>;

// A missing asset gives null, or empty text, and a warning.
class ResourcesManager {
public:
    static ResourcesManager& Instance();

    static std::string GetAssetName(std::string_view name, std::string_view path);

    // T is Node (a template), Texture, Sprite, Material, AudioClip or TextAsset.
    template <class T>
    AssetPtr<T> LoadAsset(std::string_view name, std::string_view path) const {
        return AssetAs<T>(LoadAsset(kAssetTypeOf<T>, name, path));
    }
    // For a name that may begin with a sub-folder. It too reads the packaged resources.
    template <class T>
    AssetPtr<T> LoadAssetByBundle(std::string_view name, std::string_view path) const {
        return LoadAsset<T>(name, path);
    }
    // Without a warning.
    template <class T>
    AssetPtr<T> LoadInternalAsset(std::string_view loadPath) const {
        return AssetAs<T>(LoadPackagedAsset(kAssetTypeOf<T>, loadPath));
    }
    // Only what has been downloaded into the asset cache.
    template <class T>
    AssetPtr<T> LoadAssetOTA(std::string_view name) const {
        return AssetAs<T>(FindDownloaded(name));
    }

    Handle<Node> LoadPrefab(std::string_view name, std::string_view path) const;
    // Whether LoadPrefab would find a file, without reading it.
    bool HasPrefab(std::string_view name, std::string_view path) const;
    // A new instance of the template, as a root of the scene.
    Handle<Node> CreatePrefab(std::string_view name, std::string_view path) const;
    Handle<Node> LoadUIPrefab(std::string_view name) const;
    // Read again when next loaded.
    void UnloadUIPrefab(std::string_view name) const;
    AssetPtr<Texture> LoadTexture(std::string_view name, std::string_view path) const;
    AssetPtr<Texture> LoadUITexture(std::string_view name) const;
    AssetPtr<Material> LoadMaterial(std::string_view name) const;
    AssetPtr<AudioClip> LoadAudio(std::string_view name) const;
    AssetPtr<Sprite> LoadSpriteFromPrefab(std::string_view name) const;
    // Null only for an empty name. Valid until UnloadAllAssets.
    const SpriteAtlas* LoadUIAtlas(std::string_view name);
    // One sprite of an atlas. Unless the whole atlas has been read already, this reads only that
    // picture: one icon should not cost the time and memory of the large pictures beside it.
    AssetPtr<Sprite> LoadUISprite(std::string_view atlasName, std::string_view spriteName) const;

    // Also decides, by whether it is plain XML, if all content text is enciphered. Empty, with an
    // error in the log, when it is neither XML nor deciphers to XML.
    std::string GetClientConfig() const;
    std::string LoadConfigXML(std::string_view name) const;
    std::string LoadXMLAsset(std::string_view name, std::string_view path, bool encryption) const;
    // `name` ends in ".lua" and `path` begins with "/".
    std::optional<std::string> LoadLuaScripts(std::string_view name, std::string_view path) const;

    // Adding under a key that is taken logs an error and keeps the first.
    void CacheResources(const std::string& name, AnyAsset res);
    void CachLocalResouse(const std::string& name, SpriteAtlas atlas);
    bool IsExsitRes(std::string_view name) const;
    AnyAsset GetResObj(std::string_view loadPath) const;
    void RemoveResource(const std::string& name);
    void UnloadAllAssets();

    // For developers: a file of ../../ServerConfig, seen from the working folder.
    static std::string LoadXML(std::string_view localPath);
    // Unpacks gzip data; it deciphers nothing.
    static std::optional<std::string> UnEncryptionBinary(std::string_view data);

private:
    ResourcesManager();

    static AnyAsset LoadAsset(AssetType type, std::string_view name, std::string_view path);
    AnyAsset FindDownloaded(std::string_view name) const;

    std::map<std::string, AnyAsset, std::less<>> m_ResourcesDic;
    std::map<std::string, SpriteAtlas, std::less<>> m_ResourcesLocalDic;
};

}  // namespace lodestep
