#include "app/states/GameBattle.h"

#include "engine/rendering/Camera.h"
#include "presentation/builders/dungeon/BattleMain.h"
#include "ui/GUIManager.h"

namespace lodestep {

void GameBattle::PreLoad() {
    GUIManager::Instance().ShowView(ViewId::LoadingGoView);
}

// The loading screen stays: it hides itself at the end of its animation.
void GameBattle::OnLogicStart() {
    if (const Handle<Camera> camera = Camera::Main()) {
        camera->GetNode().AddComponent<BattleMain>();
    }
    m_IsLoadFinished = true;
}

}  // namespace lodestep
