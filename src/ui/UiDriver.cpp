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
    if (Input::KeyReleased(Key::Escape)) {
        GUIManager::Instance().EscapeCurView();
    }
    for (const Key key : {Key::Return, Key::F}) {
        if (Input::KeyPressed(key)) {
            GUIManager::Instance().ConfirmCurView(key);
        }
    }
    for (const auto& [key, step] : {std::pair{Key::W, -1}, std::pair{Key::Up, -1},
                                    std::pair{Key::S, 1}, std::pair{Key::Down, 1}}) {
        if (Input::KeyPressed(key)) {
            GUIManager::Instance().StepCurView(key, step);
        }
    }
}

void UiDriver::LateUpdate() {
    GUIManager::Instance().LateUpdate();
}

void UiDriver::OnDestroy() {
    GUIManager::Instance().Release();
    LuaManager::Instance().Dispose();
}

}  // namespace lodestep
