// The altar's scales: pray, or repent to shed a curse. The player's view acts on the choice.
#pragma once

#include "ui/IView.h"

namespace lodestep {

class PrayView final : public IView {
public:
    static constexpr ViewId kId = ViewId::PrayView;

    void Update() override;
    EscapeState OnEscape() override { return HideOnEscape(); }

private:
    // As the rod's animator and the StartPray event number them.
    enum class Choice { Pray, Repent };

    void Init() override;
    void OnShow() override;
    void OnBtnClick(Choice choice);
    void Hang(std::string_view button, std::string_view hook);

    bool m_isChosen = false;
};

}  // namespace lodestep
