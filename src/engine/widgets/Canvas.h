// The root of a tree of widgets. It covers the screen, so world positions below it are screen
// positions. Siblings are drawn, and hit, in their order.
#pragma once

#include <span>

#include "engine/objects/Component.h"

namespace lodestep {

class Canvas : public Component {
public:
    // A new root of the scene, named "Canvas".
    static Canvas& Create();
    // The running ones, from the bottom up.
    static std::span<Canvas* const> All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lodestep
