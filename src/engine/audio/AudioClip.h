// A sound, from an Ogg Vorbis or WAV file: a short one decoded whole, a long one (music) read
// from its file's bytes as it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer's own name for a stream

namespace lodestep {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // A sound longer than this is decoded as it plays: decoded whole, a minute of music is 10 MB.
    static constexpr float kLongestDecoded = 10.0f;  // seconds

    // By resource path; decoded once and then shared. Null when missing or, logged, when damaged.
    static AudioClipPtr Load(std::string_view path);
    // Null when the bytes are no sound.
    static AudioClipPtr Decode(std::string name, std::string bytes);
    // Frees the loaded clips that nobody holds.
    static void UnloadUnused();

    // Takes over the samples.
    AudioClip(std::string name, Mix_Chunk* samples);
    // Takes over the stream, which reads from `bytes`.
    AudioClip(std::string name, std::unique_ptr<std::string> bytes, _Mix_Music* stream,
              float length);

    const std::string& Name() const { return m_Name; }
    // In seconds.
    float Length() const { return m_Length; }
    // One of the two is null.
    Mix_Chunk* Samples() const { return m_Samples.get(); }
    _Mix_Music* Stream() const { return m_Stream.get(); }

private:
    std::string m_Name;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_Samples;
    // The stream reads the bytes until it is freed, so they go after it.
    std::unique_ptr<std::string> m_Bytes;
    std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> m_Stream;
    float m_Length;
};

}  // namespace lodestep
