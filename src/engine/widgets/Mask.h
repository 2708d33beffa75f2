// Hides whatever of its node's descendants lies outside its rectangle, from pointers too.
#pragma once

#include "engine/objects/Component.h"

namespace lodestep {

class Batcher;

class Mask : public Component {
public:
    // Called after the descendants have been drawn.
    virtual void DrawOverContent(Batcher&) const {}
};

}  // namespace lodestep
