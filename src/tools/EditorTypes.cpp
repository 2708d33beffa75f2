#include "tools/EditorTypes.h"

#include "presentation/Presentation.h"
#include "screens/frontend/FrontendScreens.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/social/SocialScreens.h"
#include "ui/UiComponents.h"

namespace lodestep::editor {

void RegisterEditorTypes() {
    static const bool registered = [] {
        RegisterUiComponents();
        RegisterPresentation();
        RegisterSocialScreens();
        RegisterProgressionScreens();
        RegisterFrontendScreens();
        return true;
    }();
    (void)registered;
}

}  // namespace lodestep::editor
