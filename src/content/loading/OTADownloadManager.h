// Fetches images from the web, one at a time, into the asset cache and a folder of saved copies.
#pragma once

#include "content/loading/RoutineQueue.h"
#include "core/Value.h"
#include "engine/objects/Component.h"

namespace lodestep {

class OTADownloadManager : public Component {
public:
    // The component on the entry object.
    static OTADownloadManager& Instance() { return *s_Instance; }
    // The folder of saved copies.
    static std::string DownloadURL();

    void OnCreate() override { s_Instance = this; }

    // Calls back once ResourcesManager::LoadAssetOTA finds the texture under the URL's file name
    // without extension. A failed download never calls back.
    void LoadOTATexture(const std::string& url, LoadCallBack loadHandler, Args args = {});

private:
    static Routine DownloadOTATexture(std::string url, LoadCallBack loadHandler, Args args);

    static inline Handle<OTADownloadManager> s_Instance;

    RoutineQueue m_OTADownloadHandleQueue;
};

}  // namespace lodestep
