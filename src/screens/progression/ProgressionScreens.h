// Makes the progression screens, and the components that their templates use, known by name.
#pragma once

namespace lodestep {

void RegisterProgressionScreens();

}  // namespace lodestep
