/*
 * Carries out showing, hiding and closing for a view, and turns keys into presses on its widgets.
 * Show and Hide keep the GUIManager's two stacks in step with the view's state, and the escape and
 * key helpers report whether the key was used.
 */
#include "ui/IView.h"

#include <algorithm>

#include "content/AudioManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/GUIManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

void IView::InitContainer(Node& root) {
    m_UIGameObj = root;
    root.SetLocalScale(Vector3(1.0f));
    // Runs last because Init looks up children through m_UIGameObj.
    Init();
}

void IView::ActiveShow(bool isActive) {
    // EscapeCurView compares this count to notice a view that was shown again while it handled the
    // key.
    ++m_timesShown;
    GUIManager::Instance().PushOrderStack(*this);
    if (isActive) {
        GUIManager::Instance().PushUI(*this);
        if (m_IsAudio && m_Layer < UILayer::Pop) {
            AudioManager::Instance().Play2DSound("open");
        }
    }
    Activate();
}

void IView::ActiveHide(bool isActive) {
    GUIManager::Instance().PopOrderStack(*this);
    Deactivate();
    // OnHide may have destroyed the view. Popping comes after Deactivate, so this view is down
    // before the next one is uncovered.
    if (isActive && ObjectId().IsAlive()) {
        GUIManager::Instance().PopUI(*this);
    }
}

void IView::Destroy() {
    // The nodes go last, so OnDestroy and the groups can still use them.
    IControlContiner::Destroy();
    if (m_UIGameObj) {
        m_UIGameObj->Destroy();
    }
}

EscapeState IView::HideOnEscape() {
    Hide();
    return EscapeState::Hide;
}

EscapeState IView::CloseOnEscape(const std::function<void()>& close) {
    close();
    // Still enabled means the close was refused. If it destroyed the view, the flag is already
    // false and the memory lasts out the frame.
    return Enabled() ? EscapeState::Wait : EscapeState::Hide;
}

namespace {

bool IsReachable(const Control& control) {
    return control.GetNode().ActiveInScene() && control.Enabled() && control.Interactable();
}

}  // namespace

bool IView::PressByKey(const Handle<Button>& button) {
    if (!button || !IsReachable(*button)) {
        return false;
    }
    button->m_OnClick.Invoke();
    return true;
}

bool IView::PressByKey(const Handle<UIClickEvent>& area) {
    if (!area || !area->GetNode().ActiveInScene() || !area->Enabled() || !area->onClickDown) {
        return false;
    }
    area->onClickDown();
    return true;
}

bool IView::StepByKey(std::span<const Handle<Toggle>> row, int step) {
    const auto shown = [](const Handle<Toggle>& toggle) {
        return toggle && toggle->GetNode().ActiveInScene();
    };
    if (std::none_of(row.begin(), row.end(), shown)) {
        return false;
    }
    const auto on = std::find_if(row.begin(), row.end(), [&](const Handle<Toggle>& toggle) {
        return shown(toggle) && toggle->IsOn();
    });
    const int count = static_cast<int>(row.size());
    // A step of any size moves one place; zero counts as back.
    step = step > 0 ? 1 : -1;
    // With no toggle on, the search starts just outside the row: in a row of 4, from -1 going on
    // or from 4 going back. With 1 on and 2 unreachable, a step on selects 3.
    int i = on == row.end() ? (step > 0 ? -1 : count) : static_cast<int>(on - row.begin());
    for (i += step; i >= 0 && i < count; i += step) {
        const Handle<Toggle>& toggle = row[static_cast<size_t>(i)];
        if (toggle && IsReachable(*toggle)) {
            toggle->SetIsOn(true);
            break;
        }
    }
    return true;
}

}  // namespace lodestep
