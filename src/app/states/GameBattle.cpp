#include "app/states/GameBattle.h"

#include <utility>

#include "engine/graphics/Sprites.h"
#include "engine/rendering/Camera.h"
#include "engine/widgets/text/Font.h"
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

// Once the loading screen has hidden itself, it goes, as the run does not show it again; in the
// next frame, when it has been freed, the large drawings that only it showed go too, with the
// glyphs that nothing drew since the run loaded.
void GameBattle::Update() {
    if (std::exchange(m_IsLoadingScreenLeaving, false)) {
        Sprites::LetGoOfUnusedDrawings();
        Font::Default().ForgetStale();
    }
    GUIManager& views = GUIManager::Instance();
    if (m_IsLoadFinished && views.GetView(ViewId::LoadingGoView) &&
        !views.IsViewEnabled(ViewId::LoadingGoView)) {
        views.DestroyView(ViewId::LoadingGoView);
        m_IsLoadingScreenLeaving = true;
    }
}

}  // namespace lodestep
