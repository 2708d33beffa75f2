// Finds the graphics under a point of the screen: running touch targets that no mask hides there.
#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

namespace lodestep {

Handle<Graphic> TopGraphicAt(Vector2 point);
// Topmost first.
std::vector<Handle<Graphic>> GraphicsAt(Vector2 point);
// The pointer is over a control, or this frame's press went down over one: the click that it made
// may have hidden the control since.
bool IsPointerOverUi();

}  // namespace lodestep
