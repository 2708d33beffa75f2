// The first screen: how far the boot has come, and why it has stopped if it has.
#pragma once

#include "screens/frontend/boot/LoadingClouds.h"
#include "ui/IView.h"

namespace lodestep {

class Image;
class ResourcesUpdater;
class Text;
enum class ResState;

class InitView final : public IView {
public:
    static constexpr ViewId kId = ViewId::InitView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return EscapeState::Wait; }

private:
    void Init() override;
    void OnShow() override;
    void OnHide() override;

    void ShowProgress(float share, std::string_view text);
    // A step whose progress cannot be told.
    void ShowStep(std::string_view tip);
    void OfferRetry(CommonObjectDelegate retry);
    void Retry();

    void Follow(ResourcesUpdater* updater);
    void OnResCheckStateResult(ResState state);
    void OnResProgressUpdate();

    Handle<Text> m_txtTip;
    Handle<Image> m_Progress;
    Handle<Text> m_txtProgress;
    Handle<Button> m_btnRetry;
    Handle<ResourcesUpdater> m_ResUpdater;
    LoadingClouds m_clouds;
    CommonObjectDelegate m_retry;
};

}  // namespace lodestep
