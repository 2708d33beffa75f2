// A decoded sound, from an Ogg Vorbis or WAV file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace lodestep {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // By resource path; decoded once and then shared. Null when missing or, logged, when damaged.
    static AudioClipPtr Load(std::string_view path);
    // Null when the bytes are no sound.
    static AudioClipPtr Decode(std::string name, std::string_view bytes);
    // Frees the loaded clips that nobody holds.
    static void UnloadUnused();

    // Takes over the samples.
    AudioClip(std::string name, Mix_Chunk* samples);

    const std::string& Name() const { return m_Name; }
    // In seconds.
    float Length() const { return m_Length; }
    Mix_Chunk* Samples() const { return m_Samples.get(); }

private:
    std::string m_Name;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_Samples;
    float m_Length;
};

}  // namespace lodestep
