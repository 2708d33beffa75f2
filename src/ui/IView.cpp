#include "ui/IView.h"

#include "content/AudioManager.h"
#include "ui/GUIManager.h"

namespace lodestep {

void IView::InitContainer(Node& root) {
    m_UIGameObj = root;
    root.SetLocalScale(Vector3(1.0f));
    Init();
}

void IView::ActiveShow(bool isActive) {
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
    if (isActive && ObjectId().IsAlive()) {
        GUIManager::Instance().PopUI(*this);
    }
}

void IView::Destroy() {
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
    return Enabled() ? EscapeState::Wait : EscapeState::Hide;
}

}  // namespace lodestep
