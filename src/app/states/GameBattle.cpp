#include "app/states/GameBattle.h"

#include "engine/graphics/Sprites.h"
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

// Once the loading screen has hidden itself, it goes, and the large drawings that only it showed
// with it: the run does not show it again.
void GameBattle::Update() {
    GUIManager& views = GUIManager::Instance();
    if (m_IsLoadFinished && views.GetView(ViewId::LoadingGoView) &&
        !views.IsViewEnabled(ViewId::LoadingGoView)) {
        views.DestroyView(ViewId::LoadingGoView);
        Sprites::LetGoOfUnused();
    }
}

}  // namespace lodestep
