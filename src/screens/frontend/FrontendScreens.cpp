#include "screens/frontend/FrontendScreens.h"

#include "screens/frontend/boot/InitView.h"
#include "screens/frontend/boot/LoadingView.h"
#include "screens/frontend/login/CreateNameView.h"
#include "screens/frontend/login/LoginView.h"
#include "screens/frontend/login/SelectRoleView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

void RegisterFrontendScreens() {
    ViewRegistry::Register<InitView, LoadingView>();
    ViewRegistry::Register<LoginView, CreateNameView, SelectRoleView>();
}

}  // namespace lodestep
