// Loads scenes, and modules of downloaded bundles, across frames and publishes the progress.
#pragma once

#include "content/loading/BundleLibrary.h"
#include "content/loading/RoutineQueue.h"
#include "core/Value.h"
#include "engine/base/Signal.h"
#include "engine/templates/Templates.h"

namespace lodestep {

class DownloadManager : public Component {
public:
    using Modules = std::vector<std::string>;

    // The component on the entry object.
    static DownloadManager& Instance() { return *s_Instance; }

    void OnCreate() override { s_Instance = this; }
    bool Init();

    // From 0 to 1; scene and module loads share it.
    float DownloadProgress() const { return m_LoadingProgress; }
    Signal<> UpdateProgressEvent;

    // Calls back in a later frame, once the scene is in place. A load that another one overtakes,
    // or whose scene is missing, never calls back.
    void LoadScene(const std::string& name, LoadCallBack loadHandler, Args args = {});

    // --- Downloaded bundles ---

    static std::string DownloadURL() { return BundleLibrary::Folder(); }
    static std::string GetMd5Code(std::string_view str);

    bool InitLoadAssetContainer() { return m_Bundles.InitLoadAssetContainer(); }
    template <class T>
    AssetPtr<T> LoadAssetByBundle(const std::string& name, std::string_view path) {
        return AssetAs<T>(m_Bundles.LoadAssetByBundle(kAssetTypeOf<T>, name, path));
    }
    // Modules loaded earlier stay loaded, additive or not.
    void AddDownloadQueue(Modules modules, LoadCallBack loadHandler, bool additive, Args args = {});
    void ClearCacheBundle() { m_Bundles.ClearCacheBundle(); }
    void UnloadAsset_Internal(const std::string& name);

    // --- Packaged modules: always at hand, so these call back at once and free only the unused ---

    void LoadMoudleAsset(const std::string& module, LoadCallBack loadHandler, Args args = {});
    void LoadModulesAsset(const Modules& modules, LoadCallBack loadHandler, Args args = {});
    void LoadMoudleAssetAdditive(const std::string& module, LoadCallBack loadHandler,
                                 Args args = {});
    void LoadModulesAssetAdditive(const Modules& modules, LoadCallBack loadHandler, Args args = {});
    void UnloadModuleAsset(const std::string& /*module*/) { UnloadAllAsset(); }
    void UnloadModulesAsset(const Modules& /*modules*/) { UnloadAllAsset(); }
    void UnloadAssets(const std::string& /*module*/) {}
    void UnloadAllAsset() { UnloadUnusedAssets(); }

private:
    Routine LoadSceneBundle(std::string name, LoadCallBack loadHandler, Args args);
    Routine Loading();
    Routine LoadAssetByModules_Internal(Modules modules, LoadCallBack loadHandler, Args args);
    Routine StartLoadAsset(std::vector<std::string> bundles);
    void Publish(float progress);

    static inline Handle<DownloadManager> s_Instance;

    float m_LoadingProgress = 0.0f;
    // Owns the routine that follows it, so replacing it drops the earlier load and its callback.
    std::unique_ptr<SceneLoad> m_SceneLoad;
    BundleLibrary m_Bundles;
    RoutineQueue m_DownloadHandleQueue;
};

}  // namespace lodestep
