// Stands in for the pop-ups and for the screens that lower layers open by id, while it lives. Each
// stand-in only remembers the last event that it was handed.
#pragma once

#include "support/TempFolder.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

#include <fmt/core.h>

namespace lodestep {

class ViewRecorder {
public:
    // For each listed id this adds a layout of a single empty node and a factory that makes a
    // StandIn, so the GUIManager can open the screen without its real class or layout.
    ViewRecorder() {
        for (const ViewId id :
             {ViewId::DialogPopView, ViewId::FloatPopView, ViewId::MaskPopView, ViewId::ModePopView,
              ViewId::LoginView, ViewId::CreateNameView, ViewId::TeamView, ViewId::RelicView,
              ViewId::DailyTaskView, ViewId::GuideView, ViewId::GameOverView}) {
            m_content.Add(fmt::format("UI/View/{}.xml", id.Name()), "<Node/>");
            ViewRegistry::Register(
                id, []() -> std::unique_ptr<IView> { return std::make_unique<StandIn>(); });
        }
    }
    // The manager lets go of its views while m_content still exists, since members are destroyed
    // after this body.
    ~ViewRecorder() {
        GUIManager::Instance().Release();
        ViewRegistry::Clear();
    }

    bool IsShown(ViewId id) const { return GUIManager::Instance().IsViewEnabled(id); }

    // Empty unless the view is shown.
    EventPackage Last(ViewId id) const {
        return IsShown(id) ? GUIManager::Instance().GetView(id).As<StandIn>()->m_last
                           : EventPackage{};
    }
    // Reads the first argument, so the view must be shown and its event must carry one.
    std::string Text(ViewId id) const { return Last(id).EventObject[0].Text(); }
    DialogData Dialog() const {
        return DialogData::FromArgs(Last(ViewId::DialogPopView).EventObject).value();
    }

    // The pop-ups' buttons.
    void Confirm() const { Press(ViewId::DialogPopView, Dialog().sureCallBack); }
    void Cancel() const { Press(ViewId::DialogPopView, Dialog().cancelCallBack); }
    // The mode pop-up gets its callback as the second argument, hence index 1.
    void ConfirmMode() const {
        Press(ViewId::ModePopView, Last(ViewId::ModePopView).EventObject[1].Callback());
    }

private:
    struct StandIn : IView {
        StandIn() {
            m_StackMode = StackMode::Overlay;
            m_IsAudio = false;
        }
        void OnReceiveLogicEvent(const EventPackage& package) override { m_last = package; }
        EscapeState OnEscape() override { return HideOnEscape(); }

        EventPackage m_last;
    };

    // Hides before calling, because the callback may open the same pop-up again and a later hide
    // would close the new one. The callback belongs to the copy that Last or Dialog returned,
    // which lives until this call ends.
    static void Press(ViewId id, const CommonObjectDelegate& callback) {
        GUIManager::Instance().HideView(id);
        callback();
    }

    TempContent m_content;
};

}  // namespace lodestep
