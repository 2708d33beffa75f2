#include "app/states/GameBattle.h"

#include "engine/rendering/Camera.h"
#include "ui/GUIManager.h"

namespace lodestep {

void GameBattle::PreLoad() {
    GUIManager::Instance().ShowView(ViewId::LoadingGoView);
}

// The loading screen stays: it hides itself at the end of its animation.
void GameBattle::OnLogicStart() {
    m_IsLoadFinished = true;
}

}  // namespace lodestep
