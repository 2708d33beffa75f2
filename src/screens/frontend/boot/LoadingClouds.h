// The six clouds of a loading screen, which drift on from where the last such screen left them.
#pragma once

#include <array>

#include "engine/objects/Node.h"

namespace lodestep {

class IControlContiner;

class LoadingClouds {
public:
    // Finds the view's children "Img_Cloud_1" to "Img_Cloud_6".
    void Init(const IControlContiner& view);
    // They then drift for as long as the view lives, shown or not. A second call does nothing.
    void StartDrifting(IControlContiner& view, std::string_view timerName);

    // Through CommonDefine::LoadingCloudVec. Storing brings back those that have left the screen.
    void Restore();
    void Store();

private:
    void Drift();

    std::array<Handle<Node>, 6> m_clouds;
    bool m_isDrifting = false;
};

}  // namespace lodestep
