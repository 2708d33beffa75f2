// The game's script host: one interpreter, which finds its modules in the content's Lua folder.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/script/ScriptState.h"

namespace lodestep {

class LuaManager {
public:
    using Bindings = void (*)(ScriptState&);

    static constexpr std::string_view commonMainScriptName = "Common/Main";
    static constexpr std::string_view luaScriptsFolder = "Lua";
    // What each call into the content's scripts may take. The shipped ones take well under a
    // millisecond and a megabyte (docs/views.md).
    static constexpr ScriptBudget kScriptBudget{std::chrono::seconds(2), size_t{64} << 20};

    static LuaManager& Instance();

    // Lets a higher layer offer its classes to every interpreter made from now on.
    void AddBindings(Bindings bindings);

    // A new interpreter, and the start script in it. A script may call this.
    void Restart();
    void InitLuaEnv();
    void OnInit();
    void Dispose();
    // Null while there is no interpreter.
    ScriptState* MyLuaEnv() const { return m_luaEnv.get(); }
    // Why the start script was stopped, the last time it ran, if it went past the budget.
    const std::string& StartFailure() const { return m_startFailure; }

    void LoadScript(std::string_view scriptName);
    void ReloadScript(std::string_view scriptName);
    ScriptTable LoadViewScript(const std::string& viewName, const ScriptTable& env);
    // The table that the chunk returns, if it runs and returns one.
    ScriptTable SafeDoString(std::string_view scriptContent, const std::string& name = {},
                             const ScriptTable& env = {});
    // The source of a module such as "Common/Main" or "Common.Main".
    static std::optional<std::string> CustomLoader(std::string_view filepath);

    // For developers: reads every script of the content into memory, to be looked up by its path
    // below the Lua folder in any case. The second form reads one a frame.
    void AssetBundStart();
    void AssetBundStartA(LoadCallBack callBack);
    std::optional<std::string> GetTextAssetByPath(std::string_view path) const;

    // Scripts cannot patch compiled code; they may call these, to no effect.
    void StartHotfix(bool /*restart*/) {}
    void StopHotfix() {}

    // Called by the UiDriver.
    void Update();

    // The scripts' own.
    bool HasGameStart = false;
    std::string AssetbundleName;

private:
    void ReadNextScript();

    std::unique_ptr<ScriptState> m_luaEnv;
    std::string m_startFailure;
    std::vector<Bindings> m_bindings;
    std::map<std::string, std::string> m_LuaDir;
    std::vector<std::string> m_unreadScripts;
    LoadCallBack m_onScriptsRead;
};

}  // namespace lodestep
