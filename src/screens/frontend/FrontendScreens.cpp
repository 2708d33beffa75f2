/*
 * Passes the front-end view types to ViewRegistry as template arguments, so no view is created by
 * hand here. A new screen needs its header included above and its type named in one of the calls.
 */
#include "screens/frontend/FrontendScreens.h"

#include "screens/frontend/boot/InitView.h"
#include "screens/frontend/boot/LoadingView.h"
#include "screens/frontend/guide/GuideView.h"
#include "screens/frontend/login/CreateNameView.h"
#include "screens/frontend/login/LoginView.h"
#include "screens/frontend/login/SelectRoleView.h"
#include "screens/frontend/profile/CustomButtonView.h"
#include "screens/frontend/profile/PersonalInfoView.h"
#include "screens/frontend/run/BattleLoadingView.h"
#include "screens/frontend/run/GameOverView.h"
#include "screens/frontend/run/LoadingGoView.h"
#include "screens/frontend/run/PrayView.h"
#include "screens/frontend/town/TownOverlays.h"
#include "screens/frontend/world/SelectWorldView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

// The split into several calls only groups the names. Each type stands in one call, and the full
// type must be visible here, hence the includes.
void RegisterFrontendScreens() {
    ViewRegistry::Register<InitView, LoadingView>();
    ViewRegistry::Register<LoginView, CreateNameView, SelectRoleView>();
    ViewRegistry::Register<SelectWorldView, GameOverView, PrayView>();
    ViewRegistry::Register<LoadingGoView, BattleLoadingView>();
    ViewRegistry::Register<PersonalInfoView, CustomButtonView>();
    ViewRegistry::Register<LobbyMapView, MainView>();
    ViewRegistry::Register<GuideView>();
}

}  // namespace lodestep
