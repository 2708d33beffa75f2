// Plays a clip of its own, and any number of overlapping one-shots, from its node.
#pragma once

#include <list>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/objects/Component.h"

namespace lodestep {

// What is playing follows the frame clock, so it is the same with and without a sound device.
// A source that is not running plays nothing.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return m_Clip; }
    // Stops the earlier clip.
    void SetClip(AudioClipPtr clip);
    // From the next Play on.
    void SetLoop(bool isLoop) { m_IsLoop = isLoop; }
    // Of the source's own clip, from 0 to 1.
    void SetVolume(float volume);
    void SetMute(bool isMute);
    // Makes the source positional: full volume up to `min` from the listener, none beyond `max`.
    void SetDistances(float min, float max);

    // Starts the source's own clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float volume);
    // Ends the one-shots too.
    void Stop();

    bool IsPlaying() const { return PlayingCount() > 0; }
    int PlayingCount() const;
    // The gain at which its loudest sound is heard.
    float Loudness() const;

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        Voice(const AudioClipPtr& clip, bool isLoop, float volume, float audibility);

        bool IsOver() const;

        const AudioClip* m_Clip;
        float m_Volume;
        float m_EndTime;
        AudioChannel m_Channel;
        bool m_IsOneShot = false;
    };
    struct Range {
        float m_Min;
        float m_Max;
    };

    float Audibility() const;
    void ApplyGains();

    AudioClipPtr m_Clip;
    float m_Volume = 1.0f;
    bool m_IsLoop = false;
    bool m_IsMute = false;
    std::optional<Range> m_Range;
    std::list<Voice> m_Voices;
};

}  // namespace lodestep
