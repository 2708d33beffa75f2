// The view behind every screen written in Lua. Its script,
// Lua/UI/View/<name>.lua, defines a global table <name> with any of the
// functions below, and reaches this view as <name>.CSBase.
#pragma once

#include <string>

#include "ui/IView.h"
#include "ui/script/ScriptState.h"

namespace lodestep {

class IViewLua final : public IView {
public:
    static constexpr ViewId kId = ViewId::IViewLua;

    explicit IViewLua(std::string viewName) : m_viewName(std::move(viewName)) {}
    ~IViewLua() override;

    const std::string& ViewName() const { return m_viewName; }

    void Update() override { LuaUpdate(); }
    void OnReceiveLogicEvent(const EventPackage& package) override {
        LuaOnReceiveLogicEvent({package});
    }
    // Hide, without hiding, unless the script gives another valid answer. A view
    // without its script hides.
    EscapeState OnEscape() override;
    // Whether the view has its script, which was there and has not been stopped.
    // A view without it goes on with its template alone, and Escape and its close
    // button Btn_Close hide it.
    bool HasScript() const;

    void SetStackMode(StackMode mode) { m_StackMode = mode; }
    Handle<Button> GetButton(std::string_view namePath) const;
    Handle<Button> AddButtonListener(std::string_view namePath, CommonVoidDelegate cb);
    void AddToggleListener(Node& obj, std::function<void(bool)> cb);
    Handle<UIClickEvent> AddUIClickListener(std::string_view namePath, CommonVoidDelegate cb);

    // For developers: a view's script straight from UI/View in the data folder.
    static std::optional<std::string> CustomMyLoader(const std::string& fileName);

private:
    void Init() override;
    void OnShow() override { LuaOnShow(); }
    void OnHide() override { LuaOnHide(); }
    void OnDestroy() override;
    void BindScript();
    ScriptTable LoadViewTable();

    std::string m_viewName;
    // What the view's script makes is its; stopped, the view goes on without it.
    std::shared_ptr<ScriptOwner> m_script = std::make_shared<ScriptOwner>();
    bool m_hasTable = false;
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
