// Gives the view manager and the script host their turn in each frame. The entry object carries
// one; the views and the interpreter end with it.
#pragma once

#include "engine/objects/Component.h"

namespace lodestep {

class UiDriver final : public Component {
public:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace lodestep
