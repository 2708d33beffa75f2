#include "screens/progression/ProgressionScreens.h"

#include "screens/progression/relic/RelicView.h"
#include "ui/ViewRegistry.h"

namespace lodestep {

void RegisterProgressionScreens() {
    ViewRegistry::Register<RelicView>();
}

}  // namespace lodestep
