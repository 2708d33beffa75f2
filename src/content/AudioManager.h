// Plays the music and the sound effects by name, at the volumes of the player's settings.
#pragma once

#include <string_view>

#include "engine/objects/Node.h"

namespace lodestep {

class AudioListener;
class AudioSource;

// An empty name, a missing clip or a missing node plays nothing. The `volume` parameters are
// accepted for the sake of scripts, but the settings alone decide.
class AudioManager {
public:
    static AudioManager& Instance();

    // The node whose source plays the music. Without one, a node is made for it.
    void SetMusicHost(Node& host) { m_MusicHost = host; }
    void PlayMusic(std::string_view musicName, float volume = 1.0f);
    // Only replaces other music; it does not start the first.
    void PlayMusicIfDifferent(std::string_view musicName, float volume = 1.0f);
    void MuteMusic(bool isMute);
    void StopMusic();
    // From 0 to 1, at once.
    void SetMusicVolume(float volume);

    // On the 2D sound holder, or on the main camera while there is none.
    void Play2DSound(std::string_view soundName);
    void PlayLoop2DSound(std::string_view soundName);
    void Play2DSound(std::string_view soundName, Handle<Node> trans, float volume, bool isLoop);
    void Stop2DSound();
    void StopLoop2DSound(std::string_view soundName);

    void Play3DSound(std::string_view soundName, Handle<Node> trans, float volume = 1.0f,
                     bool isLoop = false);
    void PlayLoop3DSound(std::string_view soundName, Handle<Node> trans);
    void Stop3DSound(std::string_view soundName, Handle<Node> trans);
    // Only while the node is playing nothing else.
    void PlayBlockSound(std::string_view soundName, Handle<Node> trans);

    // In seconds.
    float GetSoundLength(std::string_view soundName) const;
    // The master volume, from 0 to 1.
    void SetVolume(float percent);
    float GetVolume() const;

    // Makes `obj` the only listener, and the parent of the 2D sound holder.
    void AddListener(Handle<Node> obj);
    // The same on a new node.
    Handle<AudioListener> CreateListener();
    void DeAttachListener();
    void DestroyAudioListener();

    // The node's one source, added on first use.
    static Handle<AudioSource> GetAudioSource(Handle<Node> speaker);

private:
    AudioSource& MusicSource();
    Handle<Node> Speaker2D() const;

    Handle<Node> m_MusicHost;
    Handle<Node> m_2DAudioHandler;
};

}  // namespace lodestep
