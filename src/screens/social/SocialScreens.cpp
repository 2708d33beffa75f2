#include "screens/social/SocialScreens.h"

#include "ui/ViewRegistry.h"

namespace lodestep {

void RegisterSocialScreens() {}

}  // namespace lodestep
