// Plays one clip on its node.
#pragma once

#include <memory>

#include "engine/animation/Puppet.h"

namespace lodestep {

class ClipPlayer : public Component {
public:
    // Whether the clip starts when the node becomes active.
    bool PlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool plays) { m_PlayAutomatically = plays; }

    // From the beginning. A clip that does not loop holds its last pose.
    void Play();
    // Also ends the pose.
    void Stop();
    bool IsPlaying() const { return m_Playing; }

    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Advance(float seconds);

    std::shared_ptr<const Clip> m_Clip;
    bool m_PlayAutomatically = true;
    bool m_Playing = false;
    double m_Time = 0.0;
    Puppet m_Puppet;
};

}  // namespace lodestep
