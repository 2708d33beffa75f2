/*
 * Moves one clip along with the world's animate signal and shows it through a puppet. Play and
 * Stop set `m_Playing`, without which Advance does nothing.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Log.h"
#include "engine/objects/World.h"
#include "engine/templates/Fields.h"

namespace lodestep {

void ClipPlayer::Play() {
    m_Playing = m_Clip && IsRunning();
    m_Time = 0.0;
    // Shows the first pose at once instead of at the next signal.
    Advance(0.0f);
}

void ClipPlayer::Stop() {
    m_Playing = false;
    m_Puppet.Relax(GetNode());
}

void ClipPlayer::Advance(float seconds) {
    if (!m_Playing) {
        return;
    }
    m_Time += seconds;
    // The pose is still shown in the step that ends the clip: at 1.02 of a length of 1, TimeAfter
    // gives 1, the last pose.
    m_Playing = m_Clip->timing.loop || m_Time < m_Clip->timing.length;
    m_Puppet.Show(GetNode(), *m_Clip, m_Clip->TimeAfter(m_Time), {});
}

void ClipPlayer::OnCreate() {
    World::Current().m_OnAnimate.AddListener(*this, [this] { Advance(Time::DeltaTime()); });
}

void ClipPlayer::OnEnable() {
    if (m_PlayAutomatically) {
        Play();
    } else {
        Stop();
    }
}

void ClipPlayer::DescribeFields(Fields& fields) {
    fields("clip", m_Clip);
    fields("playAutomatically", m_PlayAutomatically);
    if (std::string prefix; fields("sprites", prefix)) {
        m_Puppet.SetSpritePrefix(prefix);
    }
    for (XmlElement& child : fields.TakeChildren()) {
        if (child.m_Tag == "Clip") {
            m_Clip = std::make_shared<Clip>(Clip::Read(child));
        } else {
            Log::Error("{}: expected <Clip>", child.m_Source);
        }
    }
}

}  // namespace lodestep
