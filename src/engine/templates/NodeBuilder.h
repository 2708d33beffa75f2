// Turns an expanded template into nodes and components.
#pragma once

#include "engine/objects/Node.h"
#include "engine/templates/XmlElement.h"

namespace lodestep {

// `parent` must not be active in the scene. Faults are logged and the rest is built.
Node& BuildNodes(XmlElement element, Node& parent);

}  // namespace lodestep
