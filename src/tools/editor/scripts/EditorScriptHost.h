// Starts the editor's own scripts (module "main" in the data folder's Scripts/RPGMaker/) in a
// Lua state of their own, with the editor's state and operations bound, and gives them a frame.
// Each call into them has the game's budget. Stopped as they start, they end the start with
// "Cannot start" in a box; stopped later, all that they made is let go of, and the message line
// says why.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace lodestep {
class ScriptOwner;
class ScriptState;
}  // namespace lodestep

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
    // Why the latest start of the scripts was stopped; empty if they started.
    static const std::string& StartFailure() { return s_StartFailure; }

private:
    void TellStop();

    static std::string s_StartFailure;
    std::unique_ptr<ScriptState> m_State;
    // All that the scripts make.
    std::shared_ptr<ScriptOwner> m_Scripts;
    bool m_HasToldStop = false;
    std::vector<std::function<void()>> m_Frames;
};

// Binds the editor's state and operations as the module "Editor".
void BindEditor(ScriptState& state, EditorScriptHost& host);

}  // namespace lodestep::editor
