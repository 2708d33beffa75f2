// What the application calls to set this layer up and to take it down.
#pragma once

namespace lodestep {

// Makes the layer's views, and the components that its templates use, known by name.
void RegisterPresentation();

// Puts the layer behind the interfaces that the simulations and the services declare.
void ConnectPresentation();

// Drops what is kept for the length of a login.
void ForgetPresentation();

}  // namespace lodestep
