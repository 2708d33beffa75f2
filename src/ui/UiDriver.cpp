/*
 * Registers the components on creation, then in each update runs the scripts before turning keys
 * into calls on the view manager.
 */
#include "ui/UiDriver.h"

#include <utility>

#include "engine/input/Input.h"
#include "ui/GUIManager.h"
#include "ui/UiComponents.h"
#include "ui/script/LuaManager.h"

namespace lodestep {

void UiDriver::OnCreate() {
    RegisterUiComponents();
}

void UiDriver::Update() {
    LuaManager::Instance().Update();
    // Escape acts on release, while the keys below act on press.
    if (Input::KeyReleased(Key::Escape)) {
        GUIManager::Instance().EscapeCurView();
    }
    for (const Key key : {Key::Return, Key::F}) {
        if (Input::KeyPressed(key)) {
            GUIManager::Instance().ConfirmCurView(key);
        }
    }
    struct StepKey {
        Key key;
        int step;
        bool isAcross;
    };
    // A step of -1 goes up or left and 1 down or right. The checks are independent, so two keys
    // pressed in one frame give two steps, in table order.
    for (const auto& [key, step, isAcross] :
         {StepKey{Key::W, -1, false}, StepKey{Key::Up, -1, false}, StepKey{Key::S, 1, false},
          StepKey{Key::Down, 1, false}, StepKey{Key::A, -1, true}, StepKey{Key::Left, -1, true},
          StepKey{Key::D, 1, true}, StepKey{Key::Right, 1, true}}) {
        if (Input::KeyPressed(key)) {
            GUIManager::Instance().StepCurView(key, step, isAcross);
        }
    }
}

void UiDriver::LateUpdate() {
    GUIManager::Instance().LateUpdate();
}

void UiDriver::OnDestroy() {
    // Views go first, since script-backed ones may still need the interpreter while they close.
    GUIManager::Instance().Release();
    LuaManager::Instance().Dispose();
}

}  // namespace lodestep
