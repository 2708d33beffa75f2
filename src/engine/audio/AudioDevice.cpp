#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Log.h"

namespace lodestep {
namespace {

constexpr int kChannelCount = 32;
constexpr int kBufferFrames = 1024;

enum class Output { Closed, Silent, Audible };

Output g_Output = Output::Closed;
// The mixer reuses a channel once its clip has ended; only the latest user may touch it.
std::array<const AudioChannel*, kChannelCount> g_ChannelOwners{};
const AudioChannel* g_StreamOwner = nullptr;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(AudioDevice::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                            /*allowed_changes=*/0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    return true;
}

// Rounds up, so that the quietest setting is still more than nothing.
int ToMixerVolume(float gain) {
    return gain > 0 ? static_cast<int>(std::ceil(std::min(gain, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

bool AudioDevice::Open() {
    Close();
    if (!OpenMixer()) {
        Log::Info("No sound device, so the game stays silent: {}", SDL_GetError());
        // Now rather than at the first clip, while no other part of SDL may be starting.
        PrepareDecoding();
        return false;
    }
    g_Output = Output::Audible;
    return true;
}

void AudioDevice::Close() {
    if (g_Output != Output::Closed) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_Output = Output::Closed;
    g_ChannelOwners.fill(nullptr);
    g_StreamOwner = nullptr;
}

void AudioDevice::PrepareDecoding() {
    if (g_Output != Output::Closed) {
        return;
    }
    // Sound alone must not turn an interrupt into a quit event that nobody reads.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    g_Output = OpenMixer() ? Output::Silent : Output::Closed;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

AudioChannel::AudioChannel(AudioClipPtr clip, bool isLoop, float gain) : m_Clip(std::move(clip)) {
    if (g_Output != Output::Audible) {
        return;
    }
    if (m_Clip->Stream()) {
        g_StreamOwner = this;
        SetGain(gain);
        Mix_PlayMusic(m_Clip->Stream(), isLoop ? -1 : 0);
        return;
    }
    m_Channel = Mix_GroupAvailable(-1);
    if (m_Channel >= 0) {
        g_ChannelOwners[m_Channel] = this;
        SetGain(gain);
        Mix_PlayChannel(m_Channel, m_Clip->Samples(), isLoop ? -1 : 0);
    }
}

AudioChannel::~AudioChannel() {
    if (OwnsChannel()) {
        Mix_HaltChannel(m_Channel);
        g_ChannelOwners[m_Channel] = nullptr;
    }
    if (OwnsStream()) {
        Mix_HaltMusic();
        g_StreamOwner = nullptr;
    }
}

void AudioChannel::SetGain(float gain) {
    if (OwnsChannel()) {
        Mix_Volume(m_Channel, ToMixerVolume(gain));
    }
    if (OwnsStream()) {
        Mix_VolumeMusic(ToMixerVolume(gain));
    }
}

bool AudioChannel::OwnsChannel() const {
    return m_Channel >= 0 && g_ChannelOwners[m_Channel] == this;
}

bool AudioChannel::OwnsStream() const {
    return g_StreamOwner == this;
}

}  // namespace lodestep
