/*
 * Keeps one script state with a budget for the game's Lua and holds the source text of the script
 * files in memory. Restart builds the state, applies the bindings and runs the start script; from
 * then on scripts run through SafeDoString. Separately, a queue of script paths is read into
 * m_LuaDir, one file per Update or all within AssetBundStart. Update also drives the garbage
 * collector.
 */
#include "ui/script/LuaManager.h"

#include <algorithm>
#include <utility>

#include "content/ResourcesManager.h"
#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/objects/Time.h"
#include "ui/script/UiBindings.h"

namespace lodestep {
namespace {

constexpr int kFramesPerCollection = 100;

// For use between single quotes, so that a name cannot end its literal and run as code.
std::string Escaped(std::string_view name) {
    // Backslashes go first: done after the quotes, they would double the backslash in \' and leave
    // the quote free to end the literal.
    return Replace(Replace(Replace(name, "\\", "\\\\"), "'", "\\'"), "\n", "\\n");
}

}  // namespace

LuaManager& LuaManager::Instance() {
    static Immortal<LuaManager> instance;
    return instance.m_Value;
}

// A duplicate is ignored. The state already running does not get new bindings; they are applied by
// the next InitLuaEnv.
void LuaManager::AddBindings(Bindings bindings) {
    if (std::count(m_bindings.begin(), m_bindings.end(), bindings) == 0) {
        m_bindings.push_back(bindings);
    }
}

void LuaManager::Restart() {
    Dispose();
    InitLuaEnv();
    OnInit();
}

void LuaManager::InitLuaEnv() {
    HasGameStart = false;
    try {
        m_luaEnv = std::make_unique<ScriptState>("LuaEnv", CustomLoader, kScriptBudget);
    } catch (const std::bad_alloc&) {
        Debuger::LogError("InitLuaEnv null!!!");
        return;
    }
    BindUi(*m_luaEnv);
    for (const Bindings bindings : m_bindings) {
        bindings(*m_luaEnv);
    }
}

void LuaManager::OnInit() {
    LoadScript(commonMainScriptName);
    // Read straight after the start script, as a later call into the scripts clears it. An
    // ordinary script error leaves it empty.
    m_startFailure = m_luaEnv ? m_luaEnv->Stopped() : "";
}

void LuaManager::Dispose() {
    m_luaEnv.reset();
}

void LuaManager::LoadScript(std::string_view scriptName) {
    SafeDoString(fmt::format("require('{0}')", Escaped(scriptName)));
}

// require returns what package.loaded holds without running the file again, so the entry goes
// first. The name must be spelled as it was when first required.
void LuaManager::ReloadScript(std::string_view scriptName) {
    SafeDoString(fmt::format("package.loaded['{0}'] = nil", Escaped(scriptName)));
    LoadScript(scriptName);
}

ScriptTable LuaManager::LoadViewScript(const std::string& viewName, const ScriptTable& env) {
    return SafeDoString("require 'UI/View/" + Escaped(viewName) + "'", viewName + ".lua.txt", env);
}

// An empty ScriptTable comes back both when the run fails and when there is no state.
ScriptTable LuaManager::SafeDoString(std::string_view scriptContent, const std::string& name,
                                     const ScriptTable& env) {
    return m_luaEnv ? m_luaEnv->Run(scriptContent, name, env).value_or(ScriptTable())
                    : ScriptTable();
}

std::optional<std::string> LuaManager::CustomLoader(std::string_view filepath) {
    const std::string path = Replace(filepath, ".", "/");
    const std::string file(Split(path, '/').back());
    // 'UI.View.Shop' gives file 'Shop' and folder '/UI/View'.
    const std::string folder = "/" + Replace(path, "/" + file, "");
    std::optional<std::string> text =
        ResourcesManager::Instance().LoadLuaScripts(file + ".lua", folder);
    // An empty start script starts nothing, which looks like a game that hangs.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text &&
        IsBlank(std::string_view(*text).substr(text->starts_with(kByteOrderMark) ? 3 : 0))) {
        Log::Warning("{}{}/{}.lua is empty, so it does nothing", luaScriptsFolder, folder, file);
    }
    return text;
}

void LuaManager::AssetBundStart() {
    AssetBundStartA(nullptr);
    while (!m_unreadScripts.empty()) {
        ReadNextScript();
    }
}

void LuaManager::AssetBundStartA(LoadCallBack callBack) {
    m_unreadScripts = Assets::List(luaScriptsFolder, {".lua"});
    m_onScriptsRead = std::move(callBack);
}

// The queue must not be empty. A file that cannot be read is logged and left out, and the rest
// still load.
void LuaManager::ReadNextScript() {
    const std::string path = std::move(m_unreadScripts.back());
    m_unreadScripts.pop_back();
    std::string fault;
    if (auto source = Assets::Read(path, {".lua"}, &fault)) {
        // Keys are lower case, relative to the scripts folder and without extension, as
        // GetTextAssetByPath expects.
        m_LuaDir[ToLower(path.substr(luaScriptsFolder.size() + 1))] = std::move(*source);
    } else {
        Debuger::LogError("{}.lua {}", path, fault);
    }
}

std::optional<std::string> LuaManager::GetTextAssetByPath(std::string_view path) const {
    const auto found = m_LuaDir.find(ToLower(path));
    return found != m_LuaDir.end() ? std::optional(found->second) : std::nullopt;
}

void LuaManager::Update() {
    if (!m_unreadScripts.empty()) {
        ReadNextScript();
    } else if (m_onScriptsRead) {
        // Runs in the Update after the last file was read. The member is cleared before the call,
        // so the callback can start another load with a callback of its own.
        std::exchange(m_onScriptsRead, nullptr)(Args::Empty());
    }
    if (!m_luaEnv) {
        return;
    }
    if (Time::FrameCount() % kFramesPerCollection == 0) {
        m_luaEnv->CollectGarbage();
    } else {
        m_luaEnv->StepGarbageCollector();
    }
}

}  // namespace lodestep
