// Makes the front-end screens, and the components that their templates use, known by name.
#pragma once

namespace lodestep {

void RegisterFrontendScreens();

}  // namespace lodestep
