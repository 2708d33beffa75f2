/*
 * Combines the tutorial's two flags with the GUI's open views into one answer.
 */
#include "presentation/input/FightKeys.h"

#include "core/CommonDefine.h"
#include "ui/GUIManager.h"

namespace lodestep {

bool AreFightKeysFree() {
    // Guide mode alone does not block the keys.
    if (CommonDefine::IsGuideMode && CommonDefine::IsSuspendMonster) {
        return false;
    }
    return !GUIManager::Instance().IsAnyViewOverScene();
}

}  // namespace lodestep
