/*
 * Starts the town once its scene has loaded: the base step marks the load as finished and hides
 * the loading screen, then the town's view opens and HallMain joins the main camera's node.
 */
#include "app/states/GameMenu.h"

#include "content/AudioManager.h"
#include "core/Debuger.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "presentation/builders/town/HallMain.h"
#include "ui/GUIManager.h"

namespace lodestep {

void GameMenu::OnLogicStart() {
    AudioManager::Instance().PlayMusic("music_01");
    GameState::OnLogicStart();
    GUIManager::Instance().ShowView(ViewId::BattleView);
    Debuger::Log("------场景相机-----{}", World::Current().SceneName());
    // Without a main camera the town gets no HallMain, yet the state still counts as loaded.
    if (const Handle<Camera> camera = Camera::Main()) {
        camera->GetNode().AddComponent<HallMain>();
    }
}

}  // namespace lodestep
