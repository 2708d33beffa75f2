// What views and their groups share: a tree of nodes, a shown flag, and the bindings, listeners,
// timers and groups that end with them. docs/views.md shows how to write one.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/LogicEventDispatcher.h"
#include "core/TimerManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

class Button;
class IGroup;
class Toggle;
class UIClickEvent;

class IControlContiner : public Object {
public:
    IControlContiner() = default;
    IControlContiner(const IControlContiner&) = delete;
    IControlContiner& operator=(const IControlContiner&) = delete;

    // Takes over the tree and runs Init.
    virtual void InitContainer(Node& root) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Ends its timers, listeners and groups, and empties every handle to it.
    virtual void Destroy();
    virtual void OnReceiveLogicEvent(const EventPackage& /*package*/) {}

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    Node& GetNode() const { return *m_UIGameObj; }

    // Children, by slash path; "" is the root. A miss is a warning and an empty handle.
    Handle<Node> GetChild(std::string_view childPath) const;
    Handle<Node> GetChildByPath(std::string_view childPath) const { return GetChild(childPath); }
    template <class T>
    Handle<T> GetChild(std::string_view childPath) const {
        return UIHelper::GetChild<T>(m_UIGameObj, childPath);
    }

    // Each binds the widget at `path` and returns it.
    Handle<Button> OnClick(std::string_view path, CommonVoidDelegate action);
    // Plays the sound "click" first.
    Handle<Button> OnClickWithSound(std::string_view path, CommonVoidDelegate action);
    // Pointer down on any image or button; adds the UIClickEvent if the template has none.
    Handle<UIClickEvent> OnPress(std::string_view path, CommonVoidDelegate action);
    Handle<Toggle> OnToggle(std::string_view path, std::function<void(bool isOn)> action);

    // Routes events of the type to OnReceiveLogicEvent, shown or not.
    void AddLogicEventListener(LogicEventType eventType);
    void RemoveLogicEventListener(LogicEventType eventType);

    // Fixed-step timers that this container owns. Names are global: see TimerManager.
    void AddTimer(std::string_view key, float duration, TimerCallback handler);
    void AddTimerRepeat(std::string_view key, float duration, TimerCallback handler);

    static Handle<Node> CloneTemplate(Handle<Node> original) {
        return UIHelper::CloneTemplate(original);
    }

    // A group of class T over `root`, which lives as long as this container.
    template <class T>
    Handle<T> CreateGroup(Handle<Node> root) {
        if (!root) {
            ReportMissingGroupRoot();
            return nullptr;
        }
        auto owned = std::make_unique<T>();
        T& group = *owned;
        AdoptGroup(std::move(owned), *root);
        return group;
    }
    template <class T>
    Handle<T> CreateGroup(std::string_view path) {
        return CreateGroup<T>(GetChild(path));
    }
    // The same over a copy of `original`.
    template <class T>
    Handle<T> CloneGroup(Handle<Node> original) {
        return original ? CreateGroup<T>(CloneTemplate(original)) : nullptr;
    }

protected:
    virtual void Init() {}
    // After the tree was activated, and before it is deactivated.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}

    void Activate();
    void Deactivate();

    Handle<Node> m_UIGameObj;

private:
    static void ReportMissingGroupRoot();
    void AdoptGroup(std::unique_ptr<IGroup> group, Node& root);

    bool m_Enabled = false;
    std::vector<std::unique_ptr<IControlContiner>> m_groups;
};

}  // namespace lodestep
