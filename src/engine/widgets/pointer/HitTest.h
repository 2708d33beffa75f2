// Finds the graphics under a point of the screen: running touch targets that no mask hides there.
#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

namespace lodestep {

Handle<Graphic> TopGraphicAt(Vector2 point);
// Topmost first.
std::vector<Handle<Graphic>> GraphicsAt(Vector2 point);
bool IsPointerOverUi();

}  // namespace lodestep
