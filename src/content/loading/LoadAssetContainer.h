// The asset list: which bundle holds each asset, and which module it belongs to.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lodestep {

struct LoadAssetDesc {
    std::string m_name;  // The load path: folder, "/", name.
    std::string m_assetType;
    std::string m_bundle;
    std::string m_module;
    bool m_cache = false;  // A module load puts it into the asset cache.
};

// Records for tools that describe bundles.
struct Asset {
    std::string Name;
    std::string AType;
    std::string Path;
    std::string Bundle;
    std::string Module;
    bool IsCache = false;
};

struct Dependence {
    std::string BundleID;
    std::string DependenceID;
    bool IsCache = false;
};

class LoadAssetContainer {
public:
    // Replaces the list, deciphering the text if content is enciphered. Malformed text is logged
    // and changes nothing.
    bool Load(std::string_view text);

    // The module's rows in file order.
    const std::vector<LoadAssetDesc>* GetLoadAsset(const std::string& module) const;
    const LoadAssetDesc* GetAssetData(std::string_view name, std::string_view path) const;

private:
    bool m_IsLoaded = false;
    std::map<std::string, std::vector<LoadAssetDesc>> m_AssetModuleDataDic;
    std::map<std::string, LoadAssetDesc> m_AssetDataDic;
};

}  // namespace lodestep
