// Where the player has put the joystick and the action buttons, as the preferences keep it:
// "jx,jy|sx,sy|a0,a1,a2,a3", the actions of the four button places.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace lodestep {

struct ButtonLayout {
    Vector2 m_stick{0.0f};
    Vector2 m_cluster{0.0f};
    // The action on each place: 0 jump, 1 boomerang, 2 bomb, 3 attack.
    std::array<int, 4> m_slots{0, 1, 2, 3};

    // The stored layout, unless there is none or it is not one: every number must read, and the
    // actions must be 0 to 3, each once.
    static std::optional<ButtonLayout> Stored();
    void Store() const;
    std::string Format() const;
};

}  // namespace lodestep
