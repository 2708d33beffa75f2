// Lets a template mark its root to survive scene changes.
#pragma once

#include "engine/objects/Node.h"

namespace lodestep {

class DontDestroyMe final : public Component {
public:
    void OnCreate() override {
        GetNode().KeepAcrossScenes();
        Destroy();
    }
};

}  // namespace lodestep
