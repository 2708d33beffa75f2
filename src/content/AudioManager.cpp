/*
 * Turns sound names into clips through ResourcesManager and plays them on audio sources at volumes
 * taken from the player's settings. Music has one source on a host node of its own; effects use
 * the source of the node they are given, or the one Speaker2D picks. Loops become the source's own
 * clip, which is how the stop methods recognise them by name. Until AddListener has made the 2D
 * sound holder, 2D sounds depend on a main camera.
 */
#include "content/AudioManager.h"

#include "content/ResourcesManager.h"
#include "core/Debuger.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"

namespace lodestep {
namespace {

// Settings run on a scale of 100, so a setting of 80 gives 0.8. As a float it also keeps a
// whole-number setting from being divided as an integer.
constexpr float kFullSetting = 100.0f;
constexpr float kMinDistance = 6.0f;
constexpr float kMaxDistance = 15.0f;

AudioClipPtr LoadClip(std::string_view name) {
    return ResourcesManager::Instance().LoadAudio(name);
}

// Read anew for each sound, so a changed setting is heard from the next sound on, not in one that
// already plays.
float SoundVolume() {
    return PlayerPrefsManager::Instance().GetSound() / kFullSetting;
}

// Clip, loop and volume are set before Play, so the sound starts with all three. PlayMusic may
// pass a null clip, which then replaces the old one; the other callers check first.
void PlayAsOwnClip(AudioSource& source, AudioClipPtr clip, float volume, bool isLoop) {
    source.SetClip(std::move(clip));
    source.SetLoop(isLoop);
    source.SetVolume(volume);
    source.Play();
}

bool HoldsClip(const AudioSource& source, std::string_view name) {
    return source.Clip() && source.Clip()->Name() == name;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    static AudioManager instance;
    return instance;
}

void AudioManager::PlayMusic(std::string_view musicName, float /*volume*/) {
    if (!musicName.empty()) {
        const float volume = PlayerPrefsManager::Instance().GetMusic() / kFullSetting;
        PlayAsOwnClip(MusicSource(), LoadClip(musicName), volume, /*isLoop=*/true);
    }
}

// Looks at the clip the source holds, not at whether it is playing, so music of the same name is
// not started again.
void AudioManager::PlayMusicIfDifferent(std::string_view musicName, float volume) {
    if (MusicSource().Clip() && !HoldsClip(MusicSource(), musicName)) {
        PlayMusic(musicName, volume);
    }
}

void AudioManager::MuteMusic(bool isMute) {
    MusicSource().SetMute(isMute);
}

void AudioManager::StopMusic() {
    MusicSource().Stop();
}

// Does not change the stored setting, which the next PlayMusic reads and applies again.
void AudioManager::SetMusicVolume(float volume) {
    MusicSource().SetVolume(volume);
}

void AudioManager::Play2DSound(std::string_view soundName) {
    Play2DSound(soundName, Speaker2D(), 1.0f, /*isLoop=*/false);
}

void AudioManager::PlayLoop2DSound(std::string_view soundName) {
    Play2DSound(soundName, Speaker2D(), 1.0f, /*isLoop=*/true);
}

void AudioManager::Play2DSound(std::string_view soundName, Handle<Node> trans, float /*volume*/,
                               bool isLoop) {
    const Handle<AudioSource> source = GetAudioSource(trans);
    const AudioClipPtr clip = source ? LoadClip(soundName) : nullptr;
    if (!clip) {
        return;
    }
    // A loop has to be the source's own clip, because Stop3DSound compares names with that clip.
    if (isLoop) {
        PlayAsOwnClip(*source, clip, SoundVolume(), isLoop);
    } else {
        source->PlayOneShot(clip, SoundVolume());
    }
}

void AudioManager::Stop2DSound() {
    if (const Handle<AudioSource> source = GetAudioSource(Speaker2D())) {
        source->Stop();
    }
}

void AudioManager::StopLoop2DSound(std::string_view soundName) {
    Stop3DSound(soundName, Speaker2D());
}

void AudioManager::Play3DSound(std::string_view soundName, Handle<Node> trans, float volume,
                               bool isLoop) {
    if (const Handle<AudioSource> source = GetAudioSource(trans)) {
        // Set before the sound starts, and on every call, so other distances given to this source
        // are overwritten.
        source->SetDistances(kMinDistance, kMaxDistance);
        Play2DSound(soundName, trans, volume, isLoop);
    }
}

void AudioManager::PlayLoop3DSound(std::string_view soundName, Handle<Node> trans) {
    Play3DSound(soundName, trans, 1.0f, /*isLoop=*/true);
}

void AudioManager::Stop3DSound(std::string_view soundName, Handle<Node> trans) {
    const Handle<AudioSource> source = GetAudioSource(trans);
    if (source && HoldsClip(*source, soundName)) {
        source->Stop();
    }
}

// A busy source is left alone before anything is loaded. Otherwise the loop flag is cleared, as an
// earlier loop may have left it set.
void AudioManager::PlayBlockSound(std::string_view soundName, Handle<Node> trans) {
    const Handle<AudioSource> source = GetAudioSource(trans);
    if (!source || source->IsPlaying()) {
        return;
    }
    if (const AudioClipPtr clip = LoadClip(soundName)) {
        PlayAsOwnClip(*source, clip, SoundVolume(), /*isLoop=*/false);
    }
}

float AudioManager::GetSoundLength(std::string_view soundName) const {
    const AudioClipPtr clip = LoadClip(soundName);
    return clip ? clip->Length() : 0.0f;
}

void AudioManager::SetVolume(float percent) {
    AudioListener::SetVolume(percent);
}

float AudioManager::GetVolume() const {
    return AudioListener::Volume();
}

void AudioManager::AddListener(Handle<Node> obj) {
    if (!obj) {
        Debuger::LogError("Error: add listener failed...");
        return;
    }
    // Old listeners go before the new one is added, so that one remains. The null check comes
    // first, so a bad call leaves the present listener in place.
    DestroyAudioListener();
    if (!m_2DAudioHandler) {
        m_2DAudioHandler = Node::Create("2DAudioHandler");
    }
    m_2DAudioHandler->SetParent(obj, Keep::Local);
    m_2DAudioHandler->SetLocalPosition(Vector3(0.0f));
    obj->AddComponent<AudioListener>();
}

Handle<AudioListener> AudioManager::CreateListener() {
    Node& node = Node::Create("AudioListener");
    AddListener(node);
    return node.GetComponent<AudioListener>();
}

// Only takes the 2D sound holder from its parent, keeping its place in the world. The
// AudioListener stays, and the next AddListener attaches the holder again.
void AudioManager::DeAttachListener() {
    if (m_2DAudioHandler) {
        m_2DAudioHandler->SetParent(nullptr, Keep::World);
    }
}

void AudioManager::DestroyAudioListener() {
    for (const auto& listener : World::Current().Root().GetComponentsInChildren<AudioListener>()) {
        listener->DestroyNow();
    }
}

Handle<AudioSource> AudioManager::GetAudioSource(Handle<Node> speaker) {
    return speaker ? &speaker->GetOrAddComponent<AudioSource>() : nullptr;
}

AudioSource& AudioManager::MusicSource() {
    if (!m_MusicHost) {
        m_MusicHost = Node::Create("Music");
        // Applies only to the node made here; a host given to SetMusicHost is used as it is.
        m_MusicHost->KeepAcrossScenes();
    }
    return *GetAudioSource(m_MusicHost);
}

Handle<Node> AudioManager::Speaker2D() const {
    if (m_2DAudioHandler) {
        return m_2DAudioHandler;
    }
    const Handle<Camera> camera = Camera::Main();
    return camera ? &camera->GetNode() : nullptr;
}

}  // namespace lodestep
