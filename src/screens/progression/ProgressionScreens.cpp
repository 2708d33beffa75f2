/*
 * Passes the progression view classes to the registry as template arguments, which is why their
 * headers are included here; a new progression screen needs both its header and a place in a
 * Register call.
 */
#include "screens/progression/ProgressionScreens.h"

#include "screens/progression/bag/PackView.h"
#include "screens/progression/equipment/UpgradeView.h"
#include "screens/progression/relic/DecomposeView.h"
#include "screens/progression/relic/RelicView.h"
#include "screens/progression/relic/UpgradeWareRelicView.h"
#include "screens/progression/town/ComputerView.h"
#include "screens/progression/town/ShopUpgradeView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

void RegisterProgressionScreens() {
    ViewRegistry::Register<RelicView, UpgradeWareRelicView, DecomposeView>();
    ViewRegistry::Register<PackView, UpgradeView, ComputerView, ShopUpgradeView>();
}

}  // namespace lodestep
