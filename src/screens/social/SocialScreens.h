// Makes the social screens, and the components that their templates use, known by name.
#pragma once

namespace lodestep {

void RegisterSocialScreens();

}  // namespace lodestep
