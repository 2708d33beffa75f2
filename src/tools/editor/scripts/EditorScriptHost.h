// Starts the editor's own scripts (module "main" in the data folder's Scripts/RPGMaker/) in a
// Lua state of their own, with the editor's state and operations bound, and gives them a frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace lodestep {
class ScriptState;
}

namespace lodestep::editor {

class EditorScriptHost : public Component {
public:
    EditorScriptHost();
    EditorScriptHost(const EditorScriptHost& other);
    ~EditorScriptHost() override;

    static std::filesystem::path ModulePath(const std::string& module);
    // The module's text; nothing, with its path in the log, when it cannot be read.
    static std::optional<std::string> LoadModule(const std::string& module);

    void OnStart() override;
    void Update() override;

    // A script's function to call every frame.
    void EveryFrame(std::function<void()> callback) { m_Frames.push_back(std::move(callback)); }
    ScriptState* State() const { return m_State.get(); }

private:
    std::unique_ptr<ScriptState> m_State;
    std::vector<std::function<void()>> m_Frames;
};

// Binds the editor's state and operations as the module "Editor".
void BindEditor(ScriptState& state, EditorScriptHost& host);

}  // namespace lodestep::editor
