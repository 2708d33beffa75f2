/*
 * Moves six cloud nodes sideways on a repeating timer and keeps their positions in
 * CommonDefine::LoadingCloudVec, which outlasts any one view. Init must come first, since the
 * other methods use the nodes it finds.
 */
#include "screens/frontend/boot/LoadingClouds.h"

#include <fmt/format.h>

#include "core/CommonDefine.h"
#include "ui/IControlContiner.h"

namespace lodestep {

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr std::array kStepPerTick{3.0f, 5.0f, 8.0f, 8.0f, 3.0f, 3.0f};
constexpr float kOffScreenX = 1000.0f;

}  // namespace

void LoadingClouds::Init(const IControlContiner& view) {
    for (size_t i = 0; i < m_clouds.size(); ++i) {
        m_clouds[i] = view.GetChild(fmt::format("Img_Cloud_{}", i + 1));
    }
}

void LoadingClouds::StartDrifting(IControlContiner& view, std::string_view timerName) {
    if (!std::exchange(m_isDrifting, true)) {
        view.AddTimerRepeat(timerName, kTickSeconds, [this] { Drift(); });
    }
}

void LoadingClouds::Drift() {
    for (size_t i = 0; i < m_clouds.size(); ++i) {
        Node& cloud = *m_clouds[i];
        cloud.SetAnchoredPosition(cloud.AnchoredPosition() + Vector2(kStepPerTick[i], 0.0f));
    }
}

void LoadingClouds::Restore() {
    for (size_t i = 0; i < m_clouds.size(); ++i) {
        m_clouds[i]->SetAnchoredPosition(CommonDefine::LoadingCloudVec[i]);
    }
}

void LoadingClouds::Store() {
    for (size_t i = 0; i < m_clouds.size(); ++i) {
        Vector2 position = m_clouds[i]->AnchoredPosition();
        // Wrapping happens here, not while drifting: x 1040 becomes -1000, and exactly 1000 stays.
        if (position.x > kOffScreenX) {
            position.x = -kOffScreenX;
        }
        m_clouds[i]->SetAnchoredPosition(position);
        CommonDefine::LoadingCloudVec[i] = position;
    }
}

}  // namespace lodestep
