// The overlays with which a player's figure shows its buffs.
#pragma once

#include "presentation/objects/ViewParts.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

class PlayerBuffs {
public:
    void Bind(Node& innerBody);
    // False for a buff that has no overlay.
    bool Show(eBufferResID buffer, bool isShown);
    void Sort(int bodyOrder);

private:
    Handle<Node> m_innerBody;
    std::vector<ViewOverlay> m_overlays;
};

}  // namespace lodestep
