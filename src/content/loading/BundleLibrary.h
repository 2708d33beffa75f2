// The downloaded bundles: takes assets out of them, singly or by module, into the asset cache.
#pragma once

#include <set>

#include "content/loading/AssetBundle.h"
#include "content/loading/LoadAssetContainer.h"
#include "engine/base/OrderedMap.h"

namespace lodestep {

class BundleLibrary : public Object {
public:
    static constexpr const char* FILE_EXTENSION = ".w";
    // Asset types are named without a prefix.
    static constexpr const char* ASSET_ASSEMBLY_NAME = "";

    // Where the resource update puts the bundles.
    static std::string Folder();
    static std::string GetBundleLoadPath(std::string_view bundlePath);
    // Lower-cases both pieces.
    static std::string GetBundleLoadPath(std::string_view bundleName, std::string_view path);
    // By the name in the asset list.
    static std::optional<AssetType> GetResType(std::string_view aType);

    // Reads the manifest and the asset list.
    bool InitLoadAssetContainer();

    AnyAsset LoadAssetByBundle(AssetType type, const std::string& name, std::string_view path);

    // The steps of a module load. The first gives every bundle collected so far, in load order.
    std::vector<std::string> ColletAssetCount(const std::vector<std::string>& modules);
    void LoadAssetBundle(const std::string& bundleName);
    void MarkLoaded(const std::vector<std::string>& modules);

    // Closes the bundles that were kept open. The assets taken from them stay.
    void ClearCacheBundle();

private:
    using Manifest = std::map<std::string, std::vector<std::string>>;

    bool LoadManifest();
    std::vector<std::string> Dependencies(const std::string& bundle) const;
    void AddDependencies(const std::string& bundle);
    void OpenDependencies(const std::string& bundle);
    static void CacheRow(const AssetBundle& bundle, const LoadAssetDesc& row);

    LoadAssetContainer m_LoadAssetContainer;
    Manifest m_AssetBundleManifest;
    OrderedMap<std::string, std::vector<LoadAssetDesc>> m_BundleDic;
    std::map<std::string, AssetBundle> m_CacheBundleDic;
    std::set<std::string> m_LoadedModuleList;
};

}  // namespace lodestep
