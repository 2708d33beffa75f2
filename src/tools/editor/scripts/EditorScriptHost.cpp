/*
 * Runs the editor's Lua scripts from their start through every frame. OnStart builds the state,
 * binds the UI and editor functions, then runs main; Update calls what scripts registered through
 * EveryFrame. Both look at the stop reason kept by m_Scripts, OnStart to end a failed start and
 * Update to report a later stop once.
 */
#include "tools/editor/scripts/EditorScriptHost.h"

#include <fmt/format.h>

#include "core/Debuger.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "tools/EditorProgram.h"
#include "ui/script/LuaManager.h"
#include "ui/script/ScriptState.h"
#include "ui/script/UiBindings.h"

namespace lodestep::editor {

EditorScriptHost::EditorScriptHost() : m_Scripts(std::make_shared<ScriptOwner>()) {}
// A copy takes no state, callbacks or stop flag from its source, so it needs its own OnStart
// before it can run scripts.
EditorScriptHost::EditorScriptHost(const EditorScriptHost& other)
    : Component(other), m_Scripts(std::make_shared<ScriptOwner>()) {}
EditorScriptHost::~EditorScriptHost() = default;

std::filesystem::path EditorScriptHost::ModulePath(const std::string& module) {
    return Assets::Folder().string() + "/Scripts/RPGMaker/" + module + ".lua";
}

std::optional<std::string> EditorScriptHost::LoadModule(const std::string& module) {
    const std::filesystem::path path = ModulePath(module);
    Debuger::Log(path.string());
    return ReadFile(path);
}

std::string EditorScriptHost::s_StartFailure;

void EditorScriptHost::OnStart() {
    s_StartFailure.clear();
    m_State = std::make_unique<ScriptState>("editor", &EditorScriptHost::LoadModule,
                                            LuaManager::kScriptBudget);
    BindUi(*m_State);
    BindEditor(*m_State, *this);
    bool started = false;
    m_State->RunAs(m_Scripts, [this, &started] {
        started = m_State->Run("require('main')", "chunk").has_value();
    });
    // A script that is missing or fails as it starts leaves the editor without its panels: the
    // start ends there, as a stopped one does, with the error's first line.
    std::string failure = m_Scripts->Stopped();
    // A stop reason from the owner wins; the file check below serves only a run that failed
    // without one.
    if (failure.empty() && !started) {
        const std::filesystem::path main = ModulePath("main");
        const std::string& error = m_State->LastFailure();
        failure =
            std::filesystem::exists(main)
                ? fmt::format("the editor's scripts cannot start: {}",
                              error.substr(0, error.find('\n')))
                : fmt::format("the editor's scripts are missing: there is no {}", main.string());
    }
    if (!failure.empty()) {
        // Keeps an Update that still follows from reporting this stop again.
        m_HasToldStop = true;
        s_StartFailure = TellCannotStart(failure);
        Application::Quit();
    }
}

// Without its scripts the editor does nothing: the message line says so, as they would.
void EditorScriptHost::TellStop() {
    m_HasToldStop = true;
    Log::Error("The editor goes on without its scripts, which were stopped");
    // Passed as a global, not pasted into the chunk, so quotes or newlines in the reason cannot
    // break the Lua source.
    m_State->Globals().Set("StoppedBecause",
                           fmt::format("脚本已停下，编辑器不再响应：{}", m_Scripts->Stopped()));
    m_State->Run("Editor.SetMessage(StoppedBecause)", "stop");
}

void EditorScriptHost::Update() {
    if (!m_Scripts->Stopped().empty() && !m_HasToldStop) {
        TellStop();
    }
    // Iterates over a copy because a callback may register another through EveryFrame, and
    // push_back could invalidate the iterators; the new one first runs in the next frame.
    const auto frames = m_Frames;
    for (const auto& frame : frames) {
        frame();
    }
}

}  // namespace lodestep::editor
