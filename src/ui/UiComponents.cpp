/*
 * Registers the pop-up views and the components that templates refer to by name, in one call that
 * UiDriver makes when it is created.
 */
#include "ui/UiComponents.h"

#include "core/components/DontDestroyMe.h"
#include "core/debug/DebugOverlays.h"
#include "engine/templates/ComponentRegistry.h"
#include "ui/ViewRegistry.h"
#include "ui/debug/TestComponents.h"
#include "ui/popups/DialogPopView.h"
#include "ui/popups/FloatPopView.h"
#include "ui/popups/MessagePopViews.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/FloatContiner.h"
#include "ui/widgets/ScreenFitters.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

// Has to run before a template that uses one of these components is loaded.
void RegisterUiComponents() {
    // Some reach the pop-ups by their ids alone, before anything has used them by type.
    ViewRegistry::Register<DialogPopView, FloatPopView, MaskPopView, ModePopView, HoldPopView>();
    // The string is the registered name and repeats the class name letter for letter,
    // FloatContiner and Testttttt included. Renaming a class does not change its string, so decide
    // separately whether templates should follow.
    ComponentRegistry::Add<DontDestroyMe>("DontDestroyMe");
    ComponentRegistry::Add<ShowFps>("ShowFps");
    ComponentRegistry::Add<NetWorkInfo>("NetWorkInfo");
    ComponentRegistry::Add<UIClickEvent>("UIClickEvent");
    ComponentRegistry::Add<ButtonCustom>("ButtonCustom");
    ComponentRegistry::Add<FloatContiner>("FloatContiner");
    ComponentRegistry::Add<UIRenderQueue>("UIRenderQueue");
    ComponentRegistry::Add<UIScaleUtils>("UIScaleUtils");
    ComponentRegistry::Add<NotchFit>("NotchFit");
    ComponentRegistry::Add<SafeArea>("SafeArea");
    ComponentRegistry::Add<Test>("Test");
    ComponentRegistry::Add<MeshVertices>("MeshVertices");
    ComponentRegistry::Add<TestMy>("TestMy");
    ComponentRegistry::Add<Testttttt>("Testttttt");
}

}  // namespace lodestep
