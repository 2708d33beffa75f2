// The view behind every screen written in Lua. Its script, Lua/UI/View/<name>.lua, defines a global
// table <name> with any of the functions below, and reaches this view as <name>.CSBase.
#pragma once

#include <string>

#include "ui/IView.h"
#include "ui/script/ScriptState.h"

namespace lodestep {

class IViewLua final : public IView {
public:
    static constexpr ViewId kId = ViewId::IViewLua;

    explicit IViewLua(std::string viewName) : m_viewName(std::move(viewName)) {}

    const std::string& ViewName() const { return m_viewName; }

    void Update() override { CallScript(LuaUpdate); }
    void OnReceiveLogicEvent(const EventPackage& package) override {
        CallScript(LuaOnReceiveLogicEvent, {package});
    }
    // Hide, without hiding, unless the script gives another valid answer.
    EscapeState OnEscape() override;

    void SetStackMode(StackMode mode) { m_StackMode = mode; }
    Handle<Button> GetButton(std::string_view namePath) const;
    Handle<Button> AddButtonListener(std::string_view namePath, CommonVoidDelegate cb);
    void AddToggleListener(Node& obj, std::function<void(bool)> cb);
    Handle<UIClickEvent> AddUIClickListener(std::string_view namePath, CommonVoidDelegate cb);

    // For developers: a view's script straight from UI/View in the data folder.
    static std::optional<std::string> CustomMyLoader(const std::string& fileName);

private:
    void Init() override;
    void OnShow() override { CallScript(LuaOnShow); }
    void OnHide() override { CallScript(LuaOnHide); }
    void OnDestroy() override;
    ScriptTable LoadViewTable();
    std::optional<Value> CallScript(const ScriptFunction& function, const Args& args = {});
    // Logged, if the latest call into the scripts was stopped.
    bool WasStopped() const;

    std::string m_viewName;
    ScriptTable scriptEnv;
    ScriptFunction LuaInit;
    ScriptFunction LuaOnShow;
    ScriptFunction LuaUpdate;
    ScriptFunction LuaOnHide;
    ScriptFunction LuaOnDestroy;
    ScriptFunction LuaOnReceiveLogicEvent;
    ScriptFunction LuaOnEscape;
};

}  // namespace lodestep
