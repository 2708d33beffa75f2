#include "presentation/input/FightKeys.h"

#include "core/CommonDefine.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/pointer/HitTest.h"
#include "ui/GUIManager.h"

namespace lodestep {

// Every such screen catches presses across the middle of the screen, and the HUD has nothing there
// that does.
bool AreFightKeysFree() {
    if (CommonDefine::IsGuideMode && CommonDefine::IsSuspendMonster) {
        return false;
    }
    const Handle<Graphic> top = TopGraphicAt(Screen::Size() / 2.0f);
    if (!top) {
        return true;
    }
    const Handle<IView> hud = GUIManager::Instance().GetView(ViewId::BattleView);
    return hud && top->GetNode().IsWithin(hud->GetNode());
}

}  // namespace lodestep
