/*
 * Registers, for one interpreter, the modules and classes through which scripts drive the user
 * interface. Most entries bind a member function directly, and a module's entry then looks up its
 * object through Instance() at each call. The free functions stand in where one script name has to
 * choose between registered and scripted views, or between forms of a dialog. The quoted names are
 * what scripts call, so changing one breaks the scripts that use it.
 */
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/script/IViewLua.h"
#include "ui/script/LuaManager.h"
#include "ui/script/ScriptBinder.h"
#include "ui/script/UiBindings.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

// Scripts name a view by its class or by its script; a registered class comes first.
Handle<IView> FindView(std::string_view name) {
    const std::optional<ViewId> id = ViewRegistry::Find(name);
    // A registered name is looked up by its id alone: if that gives no view, a script of the same
    // name is not tried.
    return id ? GUIManager::Instance().GetView(*id) : GUIManager::Instance().GetLuaView(name);
}

void ShowView(std::string_view name) {
    // Chooses by the same test as FindView, so a name that was shown is later found as the same
    // kind of view.
    if (const std::optional<ViewId> id = ViewRegistry::Find(name)) {
        GUIManager::Instance().ShowView(*id);
    } else {
        GUIManager::Instance().ShowView(name);
    }
}

bool IsViewEnabled(std::string_view name) {
    const Handle<IView> view = FindView(name);
    // An unknown name counts as not enabled and raises no error.
    return view && view->Enabled();
}

void HideView(std::string_view name) {
    // Passing this test also means that the view was found, so the second lookup is used without a
    // check. Hiding an unknown or disabled view does nothing.
    if (IsViewEnabled(name)) {
        FindView(name)->Hide();
    }
}

void ForceEvent(std::string_view name, LogicEventType type, const Args& args) {
    // Comes first so that a view which showing creates can be found below. The event then goes
    // straight to this one view and to no other listener; if there is still no view, it is
    // dropped.
    ShowView(name);
    if (const Handle<IView> view = FindView(name)) {
        view->OnReceiveLogicEvent({type, args});
    }
}

void BindViewManager(ScriptState& state) {
    ScriptModule(state, "GUIManager")
        .Function("ShowView", ShowView)
        .Function("HideView", HideView)
        .Function("IsViewEnabled", IsViewEnabled)
        .Function("GetView", FindView)
        .Function("EscapeCurView", &GUIManager::EscapeCurView)
        .Function("InitUIStack", &GUIManager::InitUIStack)
        .Function("ShowStackTopView", &GUIManager::ShowStackTopView)
        .Function("OnSingleViewShow", &GUIManager::OnSingleViewShow)
        .Function("ClearUIStack", &GUIManager::ClearUIStack)
        .Function("GetUIStackCount", &GUIManager::GetUIStackCount)
        .Function("Release", &GUIManager::Release)
        .Function("PopExitGameView", &GUIManager::PopExitGameView);
    // The type must be a number, while the argument list may be left out.
    ScriptModule(state, "LogicEventDispatcher").Function("SendLogicEventForce", ForceEvent);
}

void BindViewClasses(ScriptState& state) {
    // Enum values have no names in Lua, so these modules supply them.
    ScriptModule(state, "StackMode")
        .Constant("FullOnly", StackMode::FullOnly)
        .Constant("OverMain", StackMode::OverMain)
        .Constant("Overlay", StackMode::Overlay);
    ScriptModule(state, "EscapeState")
        .Constant("Hide", EscapeState::Hide)
        .Constant("Ignore", EscapeState::Ignore)
        .Constant("Wait", EscapeState::Wait);
    // These apply to objects of classes derived from IView too. NeedUpdate is read and written in
    // place, with no method of the view called when it changes.
    ScriptClass<IView>(state)
        .Field("NeedUpdate", &IView::NeedUpdate)
        .Method("GetChild", &IView::GetChildByPath)
        .Method("Show", &IView::Show)
        .Method("Hide", &IView::Hide)
        .Method("Enabled", &IView::Enabled)
        .Method("SetEnabled", &IView::SetEnabled)
        .Method("GetNode", &IView::GetNode)
        .Method("AddLogicEventListener", &IView::AddLogicEventListener)
        .Method("RemoveLogicEventListener", &IView::RemoveLogicEventListener);
    // Applies only where the object is an IViewLua; on another kind of view these names do not
    // resolve to these methods.
    ScriptClass<IViewLua>(state)
        .Method("SetStackMode", &IViewLua::SetStackMode)
        .Method("GetButton", &IViewLua::GetButton)
        .Method("AddButtonListener", &IViewLua::AddButtonListener)
        .Method("AddToggleListener", &IViewLua::AddToggleListener)
        .Method("AddUIClickListener", &IViewLua::AddUIClickListener);
}

// With a cancel callback the dialog has both buttons.
void ShowDialog(std::string_view content, const CommonObjectDelegate& sure,
                const CommonObjectDelegate& cancel) {
    // A missing callback arrives as an empty delegate. ShowDialog("Quit?") and ShowDialog("Quit?",
    // f) therefore take the second branch, and ShowDialog("Quit?", nil, g) the first, with an
    // empty `sure`.
    if (cancel) {
        PopUIManager::Instance().ShowDialog(content, sure, cancel);
    } else {
        PopUIManager::Instance().ShowDialog(content, sure);
    }
}

void ShowMode(std::string_view content, const CommonObjectDelegate& sure,
              const Args& langugageArgs) {
    PopUIManager::Instance().ShowMode(content, sure, langugageArgs);
}

void BindPopUps(ScriptState& state) {
    // A member function's pointer carries no default arguments, so for those bound directly a
    // script must pass every number and text; only the kinds that Argument lets be null may be
    // left out.
    ScriptModule(state, "PopUIManager")
        .Function("ShowDialog", ShowDialog)
        .Function("ShowMode", ShowMode)
        .Function("ShowFloat", &PopUIManager::ShowFloat)
        .Function("ShowMask", &PopUIManager::ShowMask)
        .Function("ShowHold", &PopUIManager::ShowHold)
        .Function("HideHold", &PopUIManager::HideHold)
        .Function("ShowDirectMask", &PopUIManager::ShowDirectMask)
        .Function("ShowInput", &PopUIManager::ShowInput)
        .Function("StartPopShow", &PopUIManager::StartPopShow)
        .Function("ShowNextEffect", &PopUIManager::ShowNextEffect)
        .Function("OnShowCurEffect", &PopUIManager::OnShowCurEffect)
        .Function("PopPrizeShowByAwardStrArray", &PopUIManager::PopPrizeShowByAwardStrArray);
}

void BindScriptHost(ScriptState& state) {
    // The two variables are bound by reference to the manager's fields, so a script's write is
    // seen by C++ at once, and a later interpreter reads the same fields. The manager must
    // therefore outlive every state bound here.
    ScriptModule(state, "LuaManager")
        .Variable("HasGameStart", LuaManager::Instance().HasGameStart)
        .Variable("AssetbundleName", LuaManager::Instance().AssetbundleName)
        .Function("Restart", &LuaManager::Restart)
        .Function("LoadScript", &LuaManager::LoadScript)
        .Function("ReloadScript", &LuaManager::ReloadScript)
        .Function("StartHotfix", &LuaManager::StartHotfix)
        .Function("StopHotfix", &LuaManager::StopHotfix);
}

}  // namespace

// No two of these add to the same module or class, so their order does not matter.
void BindViews(ScriptState& state) {
    BindViewManager(state);
    BindViewClasses(state);
    BindPopUps(state);
    BindScriptHost(state);
}

}  // namespace lodestep
