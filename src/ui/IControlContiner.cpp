/*
 * Ties a container's shown flag to its node, and binds widget, event and timer callbacks to the
 * container's lifetime. Activate and Deactivate do the work behind Show and Hide, while the On and
 * Add methods register callbacks under this container. Destroy takes the registrations back, then
 * ends the groups and lastly the container's own handles.
 */
#include "ui/IControlContiner.h"

#include "content/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/IGroup.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

void IControlContiner::Destroy() {
    // A second call after Expire does nothing.
    if (!ObjectId().IsAlive()) {
        return;
    }
    // The flag is dropped directly, so OnHide does not run on destruction.
    m_Enabled = false;
    TimerManager::Instance().DestroyByTarget(this);
    LogicEventDispatcher::Instance().RemoveListener(this);
    // Timers and listeners are gone by now, but the groups are still whole, so OnDestroy can use
    // them.
    Guarded(typeid(*this), [this] { OnDestroy(); });
    for (size_t i = m_groups.size(); i-- > 0;) {
        m_groups[i]->Destroy();
    }
    // Comes last, so that groups can still reach their owner through its handle while they are
    // destroyed.
    Expire();
}

void IControlContiner::SetEnabled(bool enabled) {
    if (enabled) {
        Show();
    } else {
        Hide();
    }
}

void IControlContiner::Activate() {
    // Set before the node is activated, so code run by the activation or by OnShow already sees
    // Enabled() as true.
    m_Enabled = true;
    m_UIGameObj->SetActive(true);
    OnShow();
}

void IControlContiner::Deactivate() {
    // Lowered before OnHide, so that a Show from inside it can raise the flag again and the final
    // SetActive then keeps the node active.
    m_Enabled = false;
    OnHide();
    // OnHide may have shown it again.
    m_UIGameObj->SetActive(m_Enabled);
}

Handle<Node> IControlContiner::GetChild(std::string_view childPath) const {
    return UIHelper::GetChild(m_UIGameObj, childPath);
}

Handle<Button> IControlContiner::OnClick(std::string_view path, CommonVoidDelegate action) {
    const Handle<Button> button = GetChild<Button>(path);
    if (button) {
        button->m_OnClick.AddListener(*this, std::move(action));
    }
    return button;
}

Handle<Button> IControlContiner::OnClickWithSound(std::string_view path,
                                                  CommonVoidDelegate action) {
    return OnClick(path, [action = std::move(action)] {
        AudioManager::Instance().Play2DSound("click");
        action();
    });
}

Handle<UIClickEvent> IControlContiner::OnPress(std::string_view path, CommonVoidDelegate action) {
    const Handle<Node> node = GetChild(path);
    if (!node) {
        return nullptr;
    }
    auto& area = node->GetOrAddComponent<UIClickEvent>();
    // The callback is a plain field, so a second OnPress on the same node replaces the first. No
    // listener list ties it to this container, hence the captured id: without the test, a press
    // after Destroy would run the action for a dead owner.
    area.onClickDown = [owner = ObjectId(), action = std::move(action)] {
        if (owner.IsAlive()) {
            action();
        }
    };
    return area;
}

Handle<Toggle> IControlContiner::OnToggle(std::string_view path, std::function<void(bool)> action) {
    const Handle<Toggle> toggle = GetChild<Toggle>(path);
    if (toggle) {
        toggle->m_OnValueChanged.AddListener(*this, std::move(action));
    }
    return toggle;
}

// Passing the base method still reaches a subclass's override, as the call is virtual. Removal has
// to name the same method and target.
void IControlContiner::AddLogicEventListener(LogicEventType eventType) {
    LogicEventDispatcher::Instance().AddListener(eventType, this,
                                                 &IControlContiner::OnReceiveLogicEvent);
}

void IControlContiner::RemoveLogicEventListener(LogicEventType eventType) {
    LogicEventDispatcher::Instance().RemoveListener(eventType, this,
                                                    &IControlContiner::OnReceiveLogicEvent);
}

void IControlContiner::AddTimer(std::string_view key, float duration, TimerCallback handler) {
    // The target passed here is what Destroy uses to find the container's timers.
    TimerManager::Instance().AddTimer(key, duration, this, std::move(handler));
}

void IControlContiner::AddTimerRepeat(std::string_view key, float duration, TimerCallback handler) {
    TimerManager::Instance().AddTimerRepeat(key, duration, this, std::move(handler));
}

void IControlContiner::ReportMissingGroupRoot() {
    Log::Warning("Create group error.obj is null");
}

void IControlContiner::AdoptGroup(std::unique_ptr<IGroup> group, Node& root) {
    // The reference is taken before the move empties the pointer. It stays valid if InitGroup adds
    // more groups, because the vector moves pointers and not the groups.
    IGroup& adopted = *group;
    m_groups.push_back(std::move(group));
    adopted.InitGroup(*this, root);
}

}  // namespace lodestep
