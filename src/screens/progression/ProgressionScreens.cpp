#include "screens/progression/ProgressionScreens.h"

#include "ui/ViewRegistry.h"

namespace lodestep {

void RegisterProgressionScreens() {}

}  // namespace lodestep
