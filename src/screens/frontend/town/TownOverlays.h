// Two town screens that nothing in the game opens: the town map with the own player's marker, and
// an early entry screen with a start button and a team match countdown, which gives the camera the
// town's controller when it has no scene controller yet.
#pragma once

#include "ui/IView.h"

namespace lodestep {

class LobbyMapView final : public IView {
public:
    static constexpr ViewId kId = ViewId::LobbyMapView;

    EscapeState OnEscape() override { return HideOnEscape(); }
    void Update() override;

    // Map units per world unit, across and up.
    static constexpr Vector2 kMapScale{50, 40};

private:
    void Init() override;
};

class MainView final : public IView {
public:
    static constexpr ViewId kId = ViewId::MainView;

    EscapeState OnEscape() override { return EscapeState::Ignore; }
    bool StandsOverScene() const override { return false; }
    void Update() override;

    static constexpr float kMatchSeconds = 30;

private:
    void Init() override;
    void OnShow() override;
    void OnBtnTeamStartClick() { m_fTime = kMatchSeconds; }

    float m_fTime = 0;
};

}  // namespace lodestep
