/*
 * Lets a script drive a view: Init loads the script's table, gives it this object as CSBase and
 * takes out the functions that the view calls later. HasScript tells whether that link stands; it
 * is false when no table was found or the script was stopped. The close button and OnEscape then
 * hide the view themselves, so that it can still be left.
 */
#include "ui/script/IViewLua.h"

#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/script/LuaManager.h"

namespace lodestep {

// The name of the close button that the Window style gives a window.
constexpr std::string_view kCloseButton = "Btn_Close";

IViewLua::~IViewLua() {
    // The callback set in Init captures this view, and must not be called once the view is gone.
    m_script->m_OnStopped = nullptr;
}

void IViewLua::Init() {
    m_script->m_OnStopped = [this](const std::string&) {
        Log::Error("The view {} goes on without its script, which was stopped", m_viewName);
        scriptEnv = {};
    };
    LuaManager& host = LuaManager::Instance();
    Debuger::Log("---1---LuaManager");
    Debuger::Log("---2---{}", host.MyLuaEnv() != nullptr ? "LuaEnv" : "null");
    // Without a Lua state nothing is bound, m_hasTable keeps its value and the close button below
    // is still hooked up.
    if (ScriptState* state = host.MyLuaEnv()) {
        state->RunAs(m_script, [this] { BindScript(); });
    }
    // Nothing of a script that is not there, or was stopped, closes the view, so
    // it closes itself.
    m_UIGameObj->Walk([this](Node& node) {
        if (const Handle<Button> button = node.GetComponent<Button>();
            button && node.Name() == kCloseButton) {
            button->m_OnClick.AddListener(*this, [this] {
                // Asked at the click and not in Init, because a script can be stopped while its
                // view is open.
                if (!HasScript()) {
                    Hide();
                }
            });
        }
    });
}

void IViewLua::BindScript() {
    const ScriptTable table = LoadViewTable();
    if (!table) {
        return;
    }
    m_hasTable = true;
    // Set before LuaInit runs, so that the script's Init can already use CSBase. The functions are
    // all taken out before that call too.
    table.Set("CSBase", this);
    LuaInit = table.Function("Init");
    LuaOnShow = table.Function("OnShow");
    LuaUpdate = table.Function("Update");
    LuaOnHide = table.Function("OnHide");
    LuaOnDestroy = table.Function("OnDestroy");
    LuaOnReceiveLogicEvent = table.Function("OnReceiveLogicEvent");
    LuaOnEscape = table.Function("OnEscape");
    LuaInit();
}

bool IViewLua::HasScript() const {
    // Both parts are needed: a table may have loaded well and its script been stopped afterwards.
    return m_hasTable && m_script->Stopped().empty();
}

ScriptTable IViewLua::LoadViewTable() {
    LuaManager& host = LuaManager::Instance();
    // Needs a Lua state; Init checks for one before it gets here.
    scriptEnv = host.MyLuaEnv()->NewEnvironment();
    const ScriptTable returned = host.LoadViewScript(m_viewName, scriptEnv);
    // A script may return its table or leave it in its environment under the view's name: for a
    // view named ShopView that returns nothing, the table ShopView is taken.
    return returned ? returned : scriptEnv.Table(m_viewName);
}

void IViewLua::OnDestroy() {
    scriptEnv = {};
    LuaOnDestroy();
}

// A view without its script hides, as no script is there to do it; one whose
// script answers nothing is left to its script.
EscapeState IViewLua::OnEscape() {
    // Called before the check below, since this very call may be the one that gets the script
    // stopped.
    const std::optional<Value> answer = LuaOnEscape();
    if (!HasScript()) {
        Hide();
        return EscapeState::Hide;
    }
    if (!answer) {
        return EscapeState::Hide;
    }
    for (const EscapeState state : {EscapeState::Hide, EscapeState::Ignore, EscapeState::Wait}) {
        // The answer must be an integer equal to one of the three states. A text or another number
        // is logged and counts as Hide.
        if (const auto* number = answer->Get<int64_t>();
            number && *number == static_cast<int>(state)) {
            return state;
        }
    }
    Debuger::LogError("{}.OnEscape must return an EscapeState, not '{}'", m_viewName,
                      answer->Text());
    return EscapeState::Hide;
}

Handle<Button> IViewLua::GetButton(std::string_view namePath) const {
    return GetChild<Button>(namePath);
}

Handle<Button> IViewLua::AddButtonListener(std::string_view namePath, CommonVoidDelegate cb) {
    return OnClick(namePath, std::move(cb));
}

void IViewLua::AddToggleListener(Node& obj, std::function<void(bool)> cb) {
    // The node must carry a Toggle, as the result is used without a check.
    obj.GetComponent<Toggle>()->m_OnValueChanged.AddListener(*this, std::move(cb));
}

Handle<UIClickEvent> IViewLua::AddUIClickListener(std::string_view namePath,
                                                  CommonVoidDelegate cb) {
    return OnPress(namePath, std::move(cb));
}

std::optional<std::string> IViewLua::CustomMyLoader(const std::string& fileName) {
    // Tested before the path is built; a name that fails gives no content. "Shop/Main" would be
    // read from UI/View/Shop/Main.lua under the assets folder.
    if (!StaysInsideFolder(fileName)) {
        return std::nullopt;
    }
    return CommonHelper::SafeReadAllBytes(Assets::Folder() / "UI/View" / (fileName + ".lua"));
}

}  // namespace lodestep
