// Makes the components of the core and view layers known to templates.
#pragma once

namespace lodestep {

// The UiDriver calls this; call it yourself only to load templates before there is one.
void RegisterUiComponents();

}  // namespace lodestep
