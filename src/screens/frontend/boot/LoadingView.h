// Covers the screen while the town is loaded and built.
#pragma once

#include "screens/frontend/boot/LoadingClouds.h"
#include "ui/IView.h"

namespace lodestep {

class Image;

class LoadingView final : public IView {
public:
    static constexpr ViewId kId = ViewId::LoadingView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return EscapeState::Wait; }

private:
    void Init() override;
    void OnShow() override;
    void OnHide() override;

    Handle<Image> m_Progress;
    LoadingClouds m_clouds;
};

}  // namespace lodestep
