// A bare bar that follows the building of the rooms. The game's own flow does not open it.
#pragma once

#include "engine/widgets/Image.h"
#include "ui/IView.h"

namespace lodestep {

class BattleLoadingView final : public IView {
public:
    static constexpr ViewId kId = ViewId::BattleLoadingView;

    void OnReceiveLogicEvent(const EventPackage& package) override {
        if (package.EventType == LogicEventType::UpdateBattleProgress) {
            GetChild<Image>("Progress/Image")->SetFillAmount(package.EventObject[0].Float());
        }
    }
    EscapeState OnEscape() override { return EscapeState::Wait; }

private:
    void Init() override { m_StackMode = StackMode::Overlay; }
    void OnShow() override { AddLogicEventListener(LogicEventType::UpdateBattleProgress); }
    void OnHide() override { RemoveLogicEventListener(LogicEventType::UpdateBattleProgress); }
};

}  // namespace lodestep
