#include "screens/frontend/town/TownOverlays.h"

#include <cmath>

#include "core/Debuger.h"
#include "engine/objects/Time.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/widgets/text/Text.h"
#include "presentation/BattleData.h"
#include "presentation/builders/town/HallMain.h"
#include "presentation/objects/player/Player.h"

namespace lodestep {

void LobbyMapView::Init() {
    m_StackMode = StackMode::Overlay;
    NeedUpdate = true;
    OnClick("Btn_Hide", [this] { Hide(); });
}

void LobbyMapView::Update() {
    if (const Handle<Player> self = BattleData::Instance().m_PlayerSelf) {
        const Vector3 at = self->GetNode().Position();
        GetChild("Img_Frame/Img_Map/Img_Self")
            ->SetAnchoredPosition({at.x * kMapScale.x, at.y * kMapScale.y});
    }
}

void MainView::Init() {
    NeedUpdate = true;
    OnClick("Btn_Start", [] {});
    OnClick("Btn_TeamStart", [this] { OnBtnTeamStartClick(); });
}

// In the town the camera carries the town's controller already, and in a run the run's. A second
// controller would build the town again and keep its loading screen up for good, waiting for an
// own player who has arrived long before.
void MainView::OnShow() {
    Debuger::Log("------场景相机-----{}", World::Current().SceneName());
    const Handle<Camera> camera = Camera::Main();
    if (camera && !camera->GetNode().GetComponent<SceneBuilder>()) {
        camera->GetNode().AddComponent<HallMain>();
    }
}

void MainView::Update() {
    if (m_fTime < 0) {
        return;
    }
    m_fTime -= Time::DeltaTime();
    GetChild<Text>("Btn_TeamStart/Text")
        ->SetText(m_fTime <= 0
                      ? std::string("开始匹配")
                      : fmt::format("开始匹配{:02}s", static_cast<int>(std::nearbyint(m_fTime))));
}

}  // namespace lodestep
