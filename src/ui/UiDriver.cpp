#include "ui/UiDriver.h"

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
}

void UiDriver::LateUpdate() {
    GUIManager::Instance().LateUpdate();
}

void UiDriver::OnDestroy() {
    GUIManager::Instance().Release();
    LuaManager::Instance().Dispose();
}

}  // namespace lodestep
