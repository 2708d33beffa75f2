/*
 * Joins folder and name into a load path, fetches the asset from the packaged resources and hands
 * it out in the type asked for. Two caches stand beside this: one for downloaded assets, filled
 * through CacheResources, and one for whole UI atlases, filled by LoadUIAtlas. Configuration
 * tables and Lua scripts are deciphered when CommonDefine::ConfigIsCompress is set.
 * GetClientConfig sets that flag, so it must run before LoadConfigXML and LoadLuaScripts. A change
 * of the resource folder empties both caches.
 */
#include "content/ResourcesManager.h"

#include <pugixml.hpp>

#include "content/XXTEA.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Files.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"

namespace lodestep {
namespace {

// Parses the whole text and keeps only the verdict. Empty text is not XML here, since pugixml
// demands a document element.
bool IsXml(std::string_view text) {
    return pugi::xml_document().load_buffer(text.data(), text.size());
}

std::optional<std::string> Reported(std::optional<std::string> plain, std::string_view name) {
    if (!plain) {
        Log::Error("ResourcesManager: {} is not enciphered text", name);
    }
    return plain;
}

// try_emplace leaves an existing entry untouched, so a second add cannot replace an atlas to which
// LoadUIAtlas has given out a pointer.
template <class Cache, class Entry>
void AddOnce(Cache& cache, const std::string& name, Entry entry) {
    if (!cache.try_emplace(name, std::move(entry)).second) {
        Debuger::LogError("{} : has loaded...", name);
    }
}

}  // namespace

ResourcesManager::ResourcesManager() {
    // Cached assets came from the old folder and would hide those of the new one. The captured
    // object is the static one of Instance, so it outlasts normal use of the callback.
    Assets::OnFolderChanged().AddListener([this] { UnloadAllAssets(); });
}

ResourcesManager& ResourcesManager::Instance() {
    static ResourcesManager instance;
    return instance;
}

// "Hero" in "Prefabs/Npc" gives "Prefabs/Npc/Hero"; with an empty path the name is the whole load
// path.
std::string ResourcesManager::GetAssetName(std::string_view name, std::string_view path) {
    return path.empty() ? std::string(name) : fmt::format("{}/{}", path, name);
}

AnyAsset ResourcesManager::LoadAsset(AssetType type, std::string_view name, std::string_view path) {
    if (name.empty()) {
        // The default AnyAsset is a null Node handle. AssetAs turns it into null for any asset
        // type, so this serves whatever type was asked for.
        return {};
    }
    const std::string loadPath = GetAssetName(name, path);
    AnyAsset asset = LoadPackagedAsset(type, loadPath);
    if (IsNull(asset)) {
        Debuger::LogWarning("ResourcesManager: load asset is not exist. loadPath@{}", loadPath);
    }
    return asset;
}

AnyAsset ResourcesManager::FindDownloaded(std::string_view name) const {
    if (!IsExsitRes(name)) {
        // Only a warning: the lookup still runs and gives null for the missing name.
        Debuger::LogWarning("It not exist in air. You must be download first: {}", name);
    }
    return GetResObj(name);
}

Handle<Node> ResourcesManager::LoadPrefab(std::string_view name, std::string_view path) const {
    return LoadAsset<Node>(name, path);
}

bool ResourcesManager::HasPrefab(std::string_view name, std::string_view path) const {
    return !name.empty() && Assets::Find(GetAssetName(name, path), {".xml"}).has_value();
}

Handle<Node> ResourcesManager::CreatePrefab(std::string_view name, std::string_view path) const {
    if (const Handle<Node> prefab = LoadPrefab(name, path)) {
        return prefab->Instantiate();
    }
    Debuger::LogWarning("ResourcesManager create prefab failed. Load prefab {}/{}", path, name);
    return nullptr;
}

Handle<Node> ResourcesManager::LoadUIPrefab(std::string_view name) const {
    return LoadPrefab(name, RES_DEF::RESPATH_UI_View);
}

void ResourcesManager::UnloadUIPrefab(std::string_view name) const {
    // Must build the same path as LoadUIPrefab, or another template would be forgotten.
    Templates::Forget(GetAssetName(name, RES_DEF::RESPATH_UI_View));
}

TexturePtr ResourcesManager::LoadTexture(std::string_view name, std::string_view path) const {
    return LoadAsset<Texture>(name, path);
}

TexturePtr ResourcesManager::LoadUITexture(std::string_view name) const {
    return LoadTexture(name, RES_DEF::RESPATH_UI_TEXTURE);
}

AssetPtr<Material> ResourcesManager::LoadMaterial(std::string_view name) const {
    return LoadAsset<Material>(name, RES_DEF::RESPATH_MATERIAL);
}

AssetPtr<AudioClip> ResourcesManager::LoadAudio(std::string_view name) const {
    return LoadAsset<AudioClip>(name, RES_DEF::RESPATH_AUDIO);
}

// Reads the picture off the template itself, without making an instance. A template without a
// SpriteRenderer gives null.
SpritePtr ResourcesManager::LoadSpriteFromPrefab(std::string_view name) const {
    const Handle<Node> prefab = LoadPrefab(name, RES_DEF::RESPATH_SPRITE);
    const SpriteRenderer* renderer = prefab ? prefab->FindComponent<SpriteRenderer>() : nullptr;
    return renderer ? renderer->GetSprite() : nullptr;
}

const SpriteAtlas* ResourcesManager::LoadUIAtlas(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    if (!m_ResourcesLocalDic.contains(name)) {
        const std::string loadPath = GetAssetName(name, RES_DEF::RESPATH_UI_ATLAS);
        // An atlas folder that holds nothing is no fault; a missing one is.
        if (std::error_code error;
            !std::filesystem::is_directory(Assets::ResourceFolder() / loadPath, error)) {
            Debuger::LogWarning("ResourcesManager: load asset is not exist. loadPath@{}", loadPath);
        }
        SpriteAtlas atlas;
        for (const auto& sprite : Sprites::LoadFolder(loadPath)) {
            atlas.Add(sprite->Name(), sprite);
        }
        // An empty atlas is cached too, so a missing folder is warned about once and the lookup
        // below finds an entry. Entries of a std::map do not move, so earlier pointers stay good
        // while atlases are added.
        CachLocalResouse(std::string(name), std::move(atlas));
    }
    return &m_ResourcesLocalDic.find(name)->second;
}

AssetPtr<Sprite> ResourcesManager::LoadUISprite(std::string_view atlasName,
                                                std::string_view spriteName) const {
    if (atlasName.empty() || spriteName.empty()) {
        return nullptr;
    }
    // Once the atlas is cached it has the last word: a sprite it lacks gives null, with no attempt
    // to read the file.
    if (const auto atlas = m_ResourcesLocalDic.find(atlasName);
        atlas != m_ResourcesLocalDic.end()) {
        const SpritePtr* sprite = atlas->second.Find(std::string(spriteName));
        return sprite != nullptr ? *sprite : nullptr;
    }
    const std::string folder = GetAssetName(atlasName, RES_DEF::RESPATH_UI_ATLAS);
    return Sprites::Load(GetAssetName(spriteName, folder));
}

std::string ResourcesManager::GetClientConfig() const {
    const auto asset = LoadInternalAsset<TextAsset>(RES_DEF::XML_CLIENT_CONFIG);
    if (!asset) {
        return {};
    }
    if (IsXml(asset->Text())) {
        return std::string(asset->Text());
    }
    // Malformed input becomes empty text, which the XML test below rejects. That test is also what
    // catches a wrong key, as deciphering with one still yields bytes.
    std::string plain = XXTEA::Decrypt(asset->Text(), CommonDefine::KEY_OF_TEA).value_or("");
    if (!IsXml(plain)) {
        Log::Error("{} is neither well-formed XML nor enciphered with this build's key",
                   RES_DEF::XML_CLIENT_CONFIG);
        return {};
    }
    // Set only after the deciphered text has proved to be XML, so a damaged file does not switch
    // deciphering on. The plain XML path above leaves the flag as it was.
    CommonDefine::ConfigIsCompress = true;
    return plain;
}

std::string ResourcesManager::LoadConfigXML(std::string_view name) const {
    return LoadXMLAsset(name, RES_DEF::RESPATH_CONFIG_DATA, CommonDefine::ConfigIsCompress);
}

std::string ResourcesManager::LoadXMLAsset(std::string_view name, std::string_view path,
                                           bool encryption) const {
    const auto asset = LoadAssetByBundle<TextAsset>(name, path);
    if (!asset) {
        return {};
    }
    if (!encryption) {
        return std::string(asset->Text());
    }
    // Blank text comes back as it is. Text that cannot be deciphered is logged and becomes empty,
    // so the caller sees the same as for a missing asset.
    return Reported(XXTEA::Decrypt(asset->Text(), CommonDefine::KEY_OF_TEA), name).value_or("");
}

std::optional<std::string> ResourcesManager::LoadLuaScripts(std::string_view name,
                                                            std::string_view path) const {
    // The path brings its own slash, so it is appended to the folder directly.
    const auto asset = LoadAssetByBundle<TextAsset>(name, RES_DEF::LUA_SCRIPTS + std::string(path));
    if (!asset) {
        return std::nullopt;
    }
    if (!CommonDefine::ConfigIsCompress) {
        // The raw bytes, including a byte order mark if there is one, whereas the enciphered path
        // reads Text(). An empty script is still a value; only a missing or undecipherable one
        // gives nullopt.
        return asset->m_Bytes;
    }
    return Reported(XXTEA::DecryptToByte(asset->Text(), CommonDefine::KEY_OF_TEA), name);
}

void ResourcesManager::CacheResources(const std::string& name, AnyAsset res) {
    AddOnce(m_ResourcesDic, name, std::move(res));
}

void ResourcesManager::CachLocalResouse(const std::string& name, SpriteAtlas atlas) {
    AddOnce(m_ResourcesLocalDic, name, std::move(atlas));
}

bool ResourcesManager::IsExsitRes(std::string_view name) const {
    return m_ResourcesDic.contains(name);
}

AnyAsset ResourcesManager::GetResObj(std::string_view loadPath) const {
    const auto found = m_ResourcesDic.find(loadPath);
    return found == m_ResourcesDic.end() ? AnyAsset() : found->second;
}

void ResourcesManager::RemoveResource(const std::string& name) {
    // Drops only the cache's own reference; whoever still holds a shared_ptr to the asset keeps
    // it.
    m_ResourcesDic.erase(name);
}

void ResourcesManager::UnloadAllAssets() {
    // Both caches let go first, so that their references no longer count as use when unused assets
    // are freed. Pointers from LoadUIAtlas end here.
    m_ResourcesLocalDic.clear();
    m_ResourcesDic.clear();
    UnloadUnusedAssets();
}

std::string ResourcesManager::LoadXML(std::string_view localPath) {
    const std::filesystem::path folder = "../../ServerConfig";
    if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
        // The message says that ServerConfig does not exist and should be created beside the
        // project folder. Reading goes on regardless, and a file that cannot be read gives empty
        // text.
        Debuger::LogError("-------ServerConfig不存在！请在项目同级目录创建！-------");
    }
    const std::string file = fmt::format("{}/{}.xml", folder.string(), localPath);
    const std::optional<std::string> text = ReadFile(file);
    if (text && !IsXml(*text)) {
        Debuger::LogError("{} is not well-formed XML", file);
        return {};
    }
    return text.value_or("");
}

std::optional<std::string> ResourcesManager::UnEncryptionBinary(std::string_view data) {
    return DecompressGzip(data);
}

}  // namespace lodestep
