#include "ui/UiComponents.h"

#include "core/components/DontDestroyMe.h"
#include "core/debug/DebugOverlays.h"
#include "engine/templates/ComponentRegistry.h"
#include "ui/debug/TestComponents.h"
#include "ui/widgets/ButtonCustom.h"
#include "ui/widgets/FloatContiner.h"
#include "ui/widgets/ScreenFitters.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

void RegisterUiComponents() {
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
