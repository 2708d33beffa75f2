/*
 * Finds assets through the asset list and moves them from bundle files into the cache of
 * ResourcesManager. InitLoadAssetContainer has to succeed first, as it fills both the manifest of
 * dependencies and the list. After that, LoadAssetByBundle fetches one asset at once, while a
 * module load goes through ColletAssetCount, LoadAssetBundle for each bundle, and MarkLoaded. Both
 * ways keep opened bundles in m_CacheBundleDic.
 */
#include "content/loading/BundleLibrary.h"

#include <pugixml.hpp>

#include "content/ResourcesManager.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/TimerManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/UserData.h"

namespace lodestep {
namespace {

// Names both the bundle folder and the bundle that holds the manifest.
constexpr const char* kLibraryName = "DolmarRes";
constexpr const char* kManifestName = "BundleManifest";
constexpr const char* kCleanUpTimer = "name";
constexpr float kKeepOpenSeconds = 2.0f;

// Compared letter for letter with the assetType of a row, so case matters.
constexpr std::pair<std::string_view, AssetType> kTypeNames[] = {
    {"Template", AssetType::Template},   {"Texture", AssetType::Texture},
    {"Sprite", AssetType::Sprite},       {"Material", AssetType::Material},
    {"AudioClip", AssetType::AudioClip}, {RES_DEF::TEXT_TYPE, AssetType::Text},
};

AssetPtr<TextAsset> LoadText(const AssetBundle& bundle, const std::string& name) {
    return AssetAs<TextAsset>(bundle.Load(AssetType::Text, name));
}

}  // namespace

std::string BundleLibrary::Folder() {
    return UserData::Folder() / kLibraryName;
}

std::string BundleLibrary::GetBundleLoadPath(std::string_view bundlePath) {
    // Whatever follows the last dot of the file name is replaced: "ui/main.ab" becomes "ui/main.w"
    // inside the folder. Case is kept, unlike in the other overload.
    const std::filesystem::path bare = std::filesystem::path(bundlePath).replace_extension();
    return fmt::format("{}/{}{}", Folder(), bare.string(), FILE_EXTENSION);
}

std::string BundleLibrary::GetBundleLoadPath(std::string_view bundleName, std::string_view path) {
    return fmt::format("{}/{}{}", Folder(),
                       ToLower(ResourcesManager::GetAssetName(bundleName, path)), FILE_EXTENSION);
}

std::optional<AssetType> BundleLibrary::GetResType(std::string_view aType) {
    for (const auto& [name, type] : kTypeNames) {
        if (name == aType) {
            return type;
        }
    }
    Debuger::LogError("res type is error...{}", aType);
    return std::nullopt;
}

bool BundleLibrary::InitLoadAssetContainer() {
    if (!LoadManifest()) {
        Log::Error("{} is not exist: {}", kManifestName, GetBundleLoadPath(kLibraryName));
        return false;
    }
    Debuger::Log("Load LoadAssetConfig...");
    const std::string file = GetBundleLoadPath(RES_DEF::ASSET_DATA, "");
    const std::optional<AssetBundle> bundle = AssetBundle::Open(file);
    if (!bundle) {
        Log::Error("{} bundle is not exist...", file);
        return false;
    }
    const auto list = LoadText(*bundle, RES_DEF::ASSET_DATA);
    if (!list) {
        Log::Error("LoadAssetConfig is not in bundle...");
        return false;
    }
    return m_LoadAssetContainer.Load(list->Text());
}

bool BundleLibrary::LoadManifest() {
    // Cleared before the file is read, so after a failed reload no bundle has known dependencies.
    m_AssetBundleManifest.clear();
    const std::optional<AssetBundle> bundle = AssetBundle::Open(GetBundleLoadPath(kLibraryName));
    const auto text = bundle ? LoadText(*bundle, kManifestName) : nullptr;
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->m_Bytes.data(), text->m_Bytes.size())) {
        return false;
    }
    for (const auto element : document.child(kManifestName).children("Bundle")) {
        // A bundle "ui" whose needs are "font atlas" gets the entries font and atlas. A missing
        // attribute reads as empty text. If a name occurs twice, the later element replaces the
        // earlier one.
        const auto needs = SplitWords(element.attribute("needs").value());
        m_AssetBundleManifest[element.attribute("name").value()].assign(needs.begin(), needs.end());
    }
    return true;
}

// Direct and indirect ones, each once even if bundles need one another.
std::vector<std::string> BundleLibrary::Dependencies(const std::string& bundle) const {
    // The list is both the queue and the record of what has been seen. If a needs b and c, and b
    // needs a and d, it grows from a to a, b, c, d; a is not added again, which ends the cycle.
    // The loop goes by index because push_back may move the elements.
    std::vector<std::string> reached{bundle};
    for (size_t i = 0; i < reached.size(); ++i) {
        const auto entry = m_AssetBundleManifest.find(reached[i]);
        if (entry == m_AssetBundleManifest.end()) {
            continue;
        }
        for (const std::string& need : entry->second) {
            if (std::find(reached.begin(), reached.end(), need) == reached.end()) {
                reached.push_back(need);
            }
        }
    }
    // The bundle asked about was only the starting point and is not its own dependency.
    reached.erase(reached.begin());
    return reached;
}

AnyAsset BundleLibrary::LoadAssetByBundle(AssetType type, const std::string& name,
                                          std::string_view path) {
    if (name.empty()) {
        return {};
    }
    ResourcesManager& resources = ResourcesManager::Instance();
    const std::string loadPath = ResourcesManager::GetAssetName(name, path);
    // A cached asset is returned as it is, without a look at `type`.
    if (resources.IsExsitRes(loadPath)) {
        Log::Warning("DownloadManager: please use ResourcesManager load method dirctly");
        return resources.GetResObj(loadPath);
    }
    const LoadAssetDesc* row = m_LoadAssetContainer.GetAssetData(name, path);
    if (!row) {
        Log::Error("DownloadManager: Asset is not in LoadAssetConfig. assetName@{}/{}", path, name);
        return {};
    }
    // A dependency that cannot be opened is logged, and the load goes on without it.
    OpenDependencies(row->m_bundle);
    // The callback empties the whole map, so it also closes bundles that a module load has put
    // there.
    TimerManager::Instance().AddRealTimer(kCleanUpTimer, kKeepOpenSeconds, this,
                                          [this] { m_CacheBundleDic.clear(); });

    const std::string file = GetBundleLoadPath(row->m_bundle);
    const std::optional<AssetBundle> bundle = AssetBundle::Open(file);
    if (!bundle) {
        Log::Error("DownloadManager: load assetbundle is error. bundlePath@{}", file);
        return {};
    }
    // The bundle is searched by the bare name, but the cache below uses the full load path. That
    // is the key the check at the top looks for, so a second request does not open the file again.
    AnyAsset asset = bundle->Load(type, name);
    if (IsNull(asset)) {
        Log::Warning("DownloadManager: load asset is not in assetbundle. assetPath@{}", loadPath);
    } else {
        resources.CacheResources(loadPath, asset);
    }
    return asset;
}

void BundleLibrary::OpenDependencies(const std::string& bundle) {
    for (const std::string& dependency : Dependencies(bundle)) {
        const std::string file = GetBundleLoadPath(dependency);
        if (m_CacheBundleDic.contains(file)) {
            continue;
        }
        if (std::optional<AssetBundle> opened = AssetBundle::Open(file)) {
            m_CacheBundleDic.emplace(file, std::move(*opened));
        } else {
            Log::Error("DownloadManager: Depnedence assetbundle file is error. bundlePath@{}",
                       file);
        }
    }
}

std::vector<std::string> BundleLibrary::ColletAssetCount(const std::vector<std::string>& modules) {
    for (const std::string& name : modules) {
        // A module counts as loaded only after MarkLoaded. One named twice in `modules` therefore
        // adds its rows twice, and CacheRow skips those whose asset is cached by then.
        const auto* rows =
            m_LoadedModuleList.contains(name) ? nullptr : m_LoadAssetContainer.GetLoadAsset(name);
        if (!rows) {
            continue;
        }
        for (const LoadAssetDesc& row : *rows) {
            // Has to come before the row is added: the next line creates the bundle's entry, and
            // AddDependencies does nothing for a bundle that has one.
            AddDependencies(row.m_bundle);
            m_BundleDic[row.m_bundle].push_back(row);
        }
    }
    // m_BundleDic is not emptied between loads, so bundles of earlier modules are listed again.
    std::vector<std::string> bundles;
    for (const auto& entry : m_BundleDic) {
        bundles.push_back(entry.first);
    }
    return bundles;
}

void BundleLibrary::AddDependencies(const std::string& bundle) {
    // A bundle already present needs no second look. It came in either after its own dependencies
    // or as a dependency itself, and then Dependencies had followed its needs as well.
    if (!m_BundleDic.contains(bundle)) {
        for (const std::string& dependency : Dependencies(bundle)) {
            // The empty row list gets the dependency opened by LoadAssetBundle without caching
            // anything from it.
            m_BundleDic.Add(dependency, {});
        }
    }
}

void BundleLibrary::LoadAssetBundle(const std::string& bundleName) {
    std::optional<AssetBundle> bundle = AssetBundle::Open(GetBundleLoadPath(bundleName));
    if (!bundle) {
        // A bundle that cannot be opened is skipped without a log entry, and the module load
        // carries on with the next.
        return;
    }
    for (const LoadAssetDesc& row : m_BundleDic[bundleName]) {
        if (row.m_cache) {
            CacheRow(*bundle, row);
        }
    }
    // Comes last because it moves the bundle away, which the loop above still reads. If the name
    // is already in the map, the bundle kept there stays and this one is dropped.
    m_CacheBundleDic.emplace(bundleName, std::move(*bundle));
}

void BundleLibrary::CacheRow(const AssetBundle& bundle, const LoadAssetDesc& row) {
    const std::optional<AssetType> type = GetResType(row.m_assetType);
    // Rows of earlier modules come by here again, and this check keeps their cached assets from
    // being decoded a second time.
    if (!type || ResourcesManager::Instance().IsExsitRes(row.m_name)) {
        return;
    }
    // A row is named by its load path, while a bundle knows its assets by file name. The asset is
    // cached under the full path.
    const AnyAsset asset = bundle.Load(*type, CommonHelper::GetFileNameWithoutSuffix(row.m_name));
    if (IsNull(asset)) {
        Log::Error("{} is not in assetBundle@{}", row.m_name, row.m_bundle);
    } else {
        ResourcesManager::Instance().CacheResources(row.m_name, asset);
    }
}

void BundleLibrary::MarkLoaded(const std::vector<std::string>& modules) {
    m_LoadedModuleList.insert(modules.begin(), modules.end());
}

void BundleLibrary::ClearCacheBundle() {
    m_CacheBundleDic.clear();
    UnloadUnusedAssets();
}

}  // namespace lodestep
