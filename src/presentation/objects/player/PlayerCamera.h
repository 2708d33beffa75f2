// Keeps the camera on the own player, and the side masks at the current room.
#pragma once

#include <functional>

#include "presentation/objects/SideMasks.h"

namespace lodestep {

class PlayerCamera {
public:
    void Bind();
    // Once a frame.
    void Follow(Vector2 player);
    // Around the current room, if there is one.
    void SetMaskPos();
    // To where it will follow a player at `target` in the current room.
    void Glide(Vector2 player, Vector2 target, std::function<void()> onArrival);

private:
    SideMasks m_sideMasks;
};

}  // namespace lodestep
