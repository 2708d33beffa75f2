/*
 * Plays sounds as a list of voices, each with its own device channel and an end time on the
 * real-time clock. Play replaces the source's own voice, while PlayOneShot adds voices beside it.
 * A voice's gain is its volume times Audibility, which combines mute, master volume and distance
 * to the listener. Update renews the gains, so a moved node or a new master volume is heard from
 * then on.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/objects/Node.h"
#include "engine/objects/Time.h"

namespace lodestep {
namespace {

// More copies of one sound at once only distort, and crowd out the others.
constexpr int kMostCopies = 4;
// The device runs a little behind the frame clock, so an ended voice keeps its channel this long.
constexpr float kRingOutSeconds = 0.1f;

}  // namespace

// A loop ends at infinity, so it never counts as over and lasts until it is removed. The raw
// m_Clip stays valid because m_Channel shares ownership of the clip.
AudioSource::Voice::Voice(const AudioClipPtr& clip, bool isLoop, float volume, float audibility)
    : m_Clip(clip.get()),
      m_Volume(volume),
      m_EndTime(isLoop ? std::numeric_limits<float>::infinity()
                       : Time::RealTime() + clip->Length()),
      m_Channel(clip, isLoop, volume * audibility) {}

bool AudioSource::Voice::IsOver() const {
    return Time::RealTime() >= m_EndTime;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Destroying a voice halts its channel; the one-shots play on.
    m_Voices.remove_if([](const Voice& voice) { return !voice.m_IsOneShot; });
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    for (Voice& voice : m_Voices) {
        if (!voice.m_IsOneShot) {
            voice.m_Volume = m_Volume;
        }
    }
    ApplyGains();
}

void AudioSource::SetMute(bool isMute) {
    m_IsMute = isMute;
    ApplyGains();
}

void AudioSource::SetDistances(float min, float max) {
    m_Range = Range{min, max};
}

void AudioSource::Play() {
    // Setting the same clip again ends the voice that plays it, so Play restarts the sound instead
    // of doubling it.
    SetClip(m_Clip);
    if (m_Clip && IsRunning()) {
        // Built in place in a std::list, whose elements never move: the device knows an
        // AudioChannel by its address, and it cannot be copied.
        m_Voices.emplace_back(m_Clip, m_IsLoop, m_Volume, Audibility());
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
    // Counts the source's own voice too if it plays the same clip, but not voices that are merely
    // ringing out. With four still playing, a fifth is dropped.
    const auto copies = std::count_if(m_Voices.begin(), m_Voices.end(), [&](const Voice& voice) {
        return voice.m_Clip == clip.get() && !voice.IsOver();
    });
    if (clip && IsRunning() && copies < kMostCopies) {
        m_Voices.emplace_back(clip, false, Clamp01(volume), Audibility()).m_IsOneShot = true;
    }
}

void AudioSource::Stop() {
    m_Voices.clear();
}

int AudioSource::PlayingCount() const {
    return static_cast<int>(std::count_if(m_Voices.begin(), m_Voices.end(),
                                          [](const Voice& voice) { return !voice.IsOver(); }));
}

float AudioSource::Loudness() const {
    float loudest = 0.0f;
    for (const Voice& voice : m_Voices) {
        loudest = std::max(loudest, voice.IsOver() ? 0.0f : voice.m_Volume);
    }
    return loudest * Audibility();
}

void AudioSource::Update() {
    // A clip that ends at 2.0 counts as over from then on, but its voice is removed only after
    // 2.1, since removal cuts the channel off.
    m_Voices.remove_if(
        [](const Voice& voice) { return Time::RealTime() > voice.m_EndTime + kRingOutSeconds; });
    ApplyGains();
}

float AudioSource::Audibility() const {
    const float gain = m_IsMute ? 0.0f : Clamp01(AudioListener::Volume());
    const Handle<AudioListener> listener = AudioListener::Current();
    // Without distances or a listener, only mute and the master volume count.
    if (!m_Range || !listener) {
        return gain;
    }
    // Depth only orders the drawing, so it does not count as distance.
    const Vector2 offset(GetNode().Position() - listener->GetNode().Position());
    const float distance = glm::length(offset);
    if (distance >= m_Range->m_Max) {
        return 0.0f;
    }
    // Falls off linearly: with distances 2 and 10, a listener 4 away gets (10 - 4) / 8 = 0.75 of
    // the gain. Nearer than 2 the quotient exceeds 1 and is clamped.
    return gain * Clamp01((m_Range->m_Max - distance) / (m_Range->m_Max - m_Range->m_Min));
}

void AudioSource::ApplyGains() {
    const float audibility = Audibility();
    for (Voice& voice : m_Voices) {
        voice.m_Channel.SetGain(voice.m_Volume * audibility);
    }
}

}  // namespace lodestep
