/*
 * Runs scene and module loads as routines spread over frames, both reporting through Publish. A
 * scene load first plays out the progress in Loading, then waits for the scene and calls back. A
 * module load goes through m_DownloadHandleQueue and has BundleLibrary collect, open and mark the
 * bundles before its callback runs.
 */
#include "content/loading/DownloadManager.h"

#include "content/ResourcesManager.h"
#include "core/Debuger.h"
#include "engine/platform/Md5.h"

namespace lodestep {

constexpr float kPercent = 100.0f;

bool DownloadManager::Init() {
    UnloadUnusedAssets();
    return true;
}

void DownloadManager::LoadScene(const std::string& name, LoadCallBack loadHandler, Args args) {
    m_SceneLoad = std::make_unique<SceneLoad>(name, /*allowActivation=*/false);
    StartRoutine(*m_SceneLoad, LoadSceneBundle(name, std::move(loadHandler), std::move(args)));
}

// The parameters are taken by value because the routine goes on after LoadScene has returned;
// references could outlive what they refer to.
Routine DownloadManager::LoadSceneBundle(std::string name, LoadCallBack loadHandler, Args args) {
    co_await Loading();
    co_await EndOfFrame();
    // Loading ends as soon as activation is allowed, so full progress is published before the
    // scene is known to be done.
    while (!m_SceneLoad->IsDone()) {
        Debuger::Log("---场景进度---{}", m_SceneLoad->Progress());
        co_await NextFrame();
    }
    if (m_SceneLoad->HasFailed()) {
        co_return;
    }
    UnloadUnusedAssets();
    Debuger::Log("Load Scene Finish...{}", name);
    loadHandler(args);
}

// The shown progress climbs toward the real one by a point a frame, and jumps once that is ready.
Routine DownloadManager::Loading() {
    int shown = 0;
    while (m_SceneLoad->Progress() < SceneLoad::kReadyProgress) {
        // At a real progress of 0.5 the target is 50, and all the steps up to it are shown before
        // the real progress is read again.
        const int target = static_cast<int>(m_SceneLoad->Progress() * kPercent);
        while (shown < target) {
            Publish(++shown / kPercent);
            co_await EndOfFrame();
        }
        co_await EndOfFrame();
    }
    m_SceneLoad->AllowActivation();
    co_await EndOfFrame();
    Publish(1.0f);
}

void DownloadManager::AddDownloadQueue(Modules modules, LoadCallBack loadHandler, bool /*additive*/,
                                       Args args) {
    m_DownloadHandleQueue.Add(
        LoadAssetByModules_Internal(std::move(modules), std::move(loadHandler), std::move(args)));
}

Routine DownloadManager::LoadAssetByModules_Internal(Modules modules, LoadCallBack loadHandler,
                                                     Args args) {
    // Set without an event, so listeners first hear of this load after its first bundle.
    m_LoadingProgress = 0.0f;
    co_await StartLoadAsset(m_Bundles.ColletAssetCount(modules));
    m_Bundles.MarkLoaded(modules);
    ClearCacheBundle();
    // A callback that throws must not take the queue down with it.
    Guarded(typeid(*this), [&] { loadHandler(args); });
}

Routine DownloadManager::StartLoadAsset(std::vector<std::string> bundles) {
    for (size_t i = 0; i < bundles.size(); ++i) {
        Debuger::Log("LoadAssetBundle: {}", bundles[i]);
        m_Bundles.LoadAssetBundle(bundles[i]);
        co_await NextFrame();
        // Four bundles give 0.25, 0.5, 0.75 and 1. With none, the loop is skipped and the progress
        // stays at 0.
        Publish(static_cast<float>(i + 1) / static_cast<float>(bundles.size()));
    }
    Debuger::Log("Load Module Finish...");
}

void DownloadManager::Publish(float progress) {
    // The event carries no value, so the field must be set before listeners read it through
    // DownloadProgress.
    m_LoadingProgress = progress;
    UpdateProgressEvent.Invoke();
}

std::string DownloadManager::GetMd5Code(std::string_view str) {
    return Md5Hex(str);
}

void DownloadManager::UnloadAsset_Internal(const std::string& name) {
    ResourcesManager::Instance().RemoveResource(name);
}

void DownloadManager::LoadMoudleAsset(const std::string&, LoadCallBack loadHandler, Args args) {
    // Runs before this method returns and without Guarded, so an exception from the callback
    // reaches the caller.
    loadHandler(args);
}

void DownloadManager::LoadModulesAsset(const Modules&, LoadCallBack loadHandler, Args args) {
    loadHandler(args);
}

void DownloadManager::LoadMoudleAssetAdditive(const std::string&, LoadCallBack loadHandler,
                                              Args args) {
    loadHandler(args);
}

void DownloadManager::LoadModulesAssetAdditive(const Modules&, LoadCallBack loadHandler,
                                               Args args) {
    loadHandler(args);
}

}  // namespace lodestep
