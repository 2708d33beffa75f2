/*
 * Holds the game's one table set, made on first use, and loads it over many frames or in one call.
 * InitConfig stores the two callbacks and starts LoadInSteps, which runs each step through
 * TryStep. A TableError ends the load there with the error callback; otherwise Finish marks the
 * set as loaded and calls the other one.
 */
#include "content/tables/DataManager.h"

#include <utility>

#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "content/tables/reading/TableSource.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/LogicEventDispatcher.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/objects/Routine.h"
#include "engine/objects/World.h"
#include "engine/platform/ReadFailure.h"

namespace lodestep {
namespace {

// The define table and the special keys.
constexpr size_t kStepsBeforeTables = 2;

std::unique_ptr<DataManager> g_Instance;

// A table that is there and cannot be read is told with the cause, not as one that is missing.
std::string LoadPackagedTable(std::string_view name) {
    std::string text = ResourcesManager::Instance().LoadConfigXML(name);
    // Empty text alone does not tell why, so the file is read once more for the cause. A missing
    // file passes as empty text and is left to the table's own loading.
    if (text.empty()) {
        std::string fault;
        const std::string path = ResourcesManager::GetAssetName(name, RES_DEF::RESPATH_CONFIG_DATA);
        if (!Assets::Read(path, {".xml"}, &fault) && fault != kIsMissing) {
            throw TableError(fmt::format("{}.xml {}", name, fault));
        }
    }
    return text;
}

}  // namespace

DataManager::DataManager() : Tables(LoadPackagedTable) {}

DataManager& DataManager::Instance() {
    if (!g_Instance) {
        g_Instance = std::make_unique<DataManager>();
    }
    return *g_Instance;
}

void DataManager::ResetInstance() {
    g_Instance.reset();
}

void DataManager::InitConfig(FinishCallBack callBack, ErrorCallBack onError) {
    m_InitFinishCallBack = std::move(callBack);
    m_InitErrorCallBack = std::move(onError);
    if (m_IsInit) {
        Finish();
        return;
    }
    // A load under way is dropped and begins again at the defines, so two never fill the tables
    // side by side. Its callbacks have just been replaced and will not be called.
    StopRoutines(*this);
    StartRoutine(*this, LoadInSteps());
}

void DataManager::LoadAtOnce() {
    LoadAll();
    m_IsInit = true;
}

void DataManager::Reset() {
    // LoadAtOnce works without a World, so there may be no routines to stop.
    if (World::Exists()) {
        StopRoutines(*this);
    }
    m_IsInit = false;
    ForgetLoads();
    m_InitFinishCallBack = {};
    m_InitErrorCallBack = {};
    TerrainContainer().ClearCache();
}

Routine DataManager::LoadInSteps() {
    ReportProgress(0);
    if (!TryStep([this] { LoadDefines(); })) {
        co_return;
    }
    co_await NextFrame();

    ReportProgress(1);
    if (!TryStep([this] { LoadSpecialKeys(); })) {
        co_return;
    }
    co_await NextFrame();

    ReportProgress(kStepsBeforeTables);
    for (size_t index = 0; index < TableCount(); ++index) {
        if (!TryStep([this, index] { LoadTable(index); })) {
            co_return;
        }
        ReportProgress(kStepsBeforeTables + index);
        co_await NextFrame();
    }
    Finish();
}

void DataManager::ReportProgress(size_t step) const {
    const auto stepCount = static_cast<float>(kStepsBeforeTables + TableCount());
    // With 41 tables the divisor is 43. The last table has index 40 and reports 42 / 43, about
    // 0.98; the end is told by the callback, not by a progress of 1.
    SendLogicEvent(LogicEventType::ConfigInitProgress, {static_cast<float>(step) / stepCount});
}

// Catches TableError only; other exceptions pass through to the routine.
bool DataManager::TryStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const TableError& error) {
        // Not through `Debuger`: the reason for a failed start must show with logging off too.
        Log::Write(LogLevel::Error, error.what());
        m_InitFinishCallBack = {};
        // The member is emptied before the call, so callbacks that onError sets through a new
        // InitConfig are not wiped afterwards.
        if (const ErrorCallBack onError = std::exchange(m_InitErrorCallBack, {})) {
            onError(error.what());
        }
        return false;
    }
}

void DataManager::Finish() {
    // Set before the callback runs, so that IsInit() is already true inside it.
    m_IsInit = true;
    m_InitErrorCallBack = {};
    if (const FinishCallBack callBack = std::exchange(m_InitFinishCallBack, {})) {
        callBack();
    }
}

}  // namespace lodestep
