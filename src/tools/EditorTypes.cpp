/*
 * Fills the component and view registries with what templates refer to by name: first the shared
 * UI, presentation and screens through their own functions, then the editor's view and scene
 * components. It has to run before a template that names one of these is loaded.
 */
#include "tools/EditorTypes.h"

#include "engine/templates/ComponentRegistry.h"
#include "presentation/Presentation.h"
#include "screens/frontend/FrontendScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/social/SocialScreens.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/scene/MapSprite.h"
#include "tools/editor/scene/Shadow.h"
#include "tools/editor/scene/TrapSprite.h"
#include "tools/editor/scripts/EditorScriptHost.h"
#include "tools/generator/CreatCSView.h"
#include "ui/UiComponents.h"
#include "ui/ViewRegistry.h"

namespace lodestep::editor {

void RegisterEditorTypes() {
    // The initializer of a local static runs on the first call only, and a concurrent caller waits
    // until it has finished.
    static const bool registered = [] {
        RegisterUiComponents();
        RegisterPresentation();
        RegisterSocialScreens();
        RegisterProgressionScreens();
        RegisterFrontendScreens();
        ViewRegistry::Register<CreatCSView>();
        ComponentRegistry::Add<MapSprite>("MapSprite");
        ComponentRegistry::Add<Camera_Controller>("Camera_Controller");
        ComponentRegistry::Add<EditorScriptHost>("EditorScriptHost");
        ComponentRegistry::Add<TrapSprite>("TrapSprite");
        ComponentRegistry::Add<Shadow>("Shadow");
        return true;
    }();
    (void)registered;
}

}  // namespace lodestep::editor
