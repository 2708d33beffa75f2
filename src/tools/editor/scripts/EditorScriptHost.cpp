#include "tools/editor/scripts/EditorScriptHost.h"

#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "ui/script/ScriptState.h"
#include "ui/script/UiBindings.h"

namespace lodestep::editor {

EditorScriptHost::EditorScriptHost() = default;
EditorScriptHost::EditorScriptHost(const EditorScriptHost& other) : Component(other) {}
EditorScriptHost::~EditorScriptHost() = default;

std::filesystem::path EditorScriptHost::ModulePath(const std::string& module) {
    return Assets::Folder().string() + "/Scripts/RPGMaker/" + module + ".lua";
}

std::optional<std::string> EditorScriptHost::LoadModule(const std::string& module) {
    const std::filesystem::path path = ModulePath(module);
    Debuger::Log(path.string());
    return ReadFile(path);
}

void EditorScriptHost::OnStart() {
    m_State = std::make_unique<ScriptState>("editor", &EditorScriptHost::LoadModule);
    BindUi(*m_State);
    BindEditor(*m_State, *this);
    m_State->Run("require('main')", "chunk");
}

void EditorScriptHost::Update() {
    const auto frames = m_Frames;
    for (const auto& frame : frames) {
        frame();
    }
}

}  // namespace lodestep::editor
