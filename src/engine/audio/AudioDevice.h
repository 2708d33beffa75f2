// The sound output. Until it is opened, and on a machine without one, everything plays silently.
#pragma once

#include "engine/audio/AudioClip.h"

namespace lodestep {

class AudioDevice {
public:
    // Clips are decoded to one fixed format, 16-bit stereo, whatever the hardware wants.
    static constexpr int kSampleRate = 44100;
    static constexpr int kBytesPerSecond = kSampleRate * 2 * 2;

    // False when there is no device; the mixer is then opened on none, for decoding.
    static bool Open();
    // Back to silence. Call it before SDL shuts down.
    static void Close();
    // The mixer decodes only while it is open, so without a device this opens it on none.
    static void PrepareDecoding();
};

// One clip on its way to the device, for as long as this object lives.
class AudioChannel {
public:
    // Stays silent when the device is closed or all of its channels are busy. The device streams
    // one long clip at a time: a newer one takes its place.
    AudioChannel(AudioClipPtr clip, bool isLoop, float gain);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // From 0 to 1.
    void SetGain(float gain);

private:
    bool OwnsChannel() const;
    bool OwnsStream() const;

    AudioClipPtr m_Clip;
    int m_Channel = -1;
};

}  // namespace lodestep
