// Tips that rise and fade, a few at a time and evenly spaced; the rest wait their turn.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ui/IView.h"

namespace lodestep {

class FloatPopView final : public IView {
public:
    static constexpr ViewId kId = ViewId::FloatPopView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    void Update() override;
    // The tips go on floating.
    EscapeState OnEscape() override { return EscapeState::Hide; }
    bool StandsOverScene() const override { return false; }

private:
    class Label;

    void Init() override;
    void OnLabelFinished(Label& label);

    std::deque<Label*> m_freeLabels;
    std::deque<std::string> m_waitingTexts;
    std::optional<float> m_lastStartTime;
};

}  // namespace lodestep
