// Makes the renderers, the camera, the animators and the colliders known to templates.
#pragma once

namespace lodestep {

// An Application does this; a test with only a World does it itself.
void RegisterGraphicsComponents();

}  // namespace lodestep
