/*
 * Loads sounds by resource path and decodes them with SDL_mixer, either into whole samples or as a
 * stream. Load asks a shared cache, which calls ReadClip on a miss; that reads the bytes, warns if
 * a wave file is cut short and passes them to Decode. Decode opens every sound as a stream first
 * to learn its length, and falls back to samples when it is short or cannot be streamed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/assets/AssetCache.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/platform/ReadFailure.h"

namespace lodestep {
namespace {

// Immortal, as freeing a clip calls into the mixer, which may be gone at exit.
AssetCache<const AudioClip>& LoadedClips() {
    static Immortal<AssetCache<const AudioClip>> cache;
    return cache.m_Value;
}

// Goes from the last byte to the first: 24 08 00 00 (hex) gives 0x824, or 2084. The cast keeps a
// byte above 0x7F from being sign-extended. The caller ensures that four bytes are there.
uint32_t LittleEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t index = 4; index-- > 0;) {
        value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    }
    return value;
}

// A wave file is a list of chunks, each behind its name and size. One that claims more than the
// file holds was cut short or damaged: the decoder plays what there is, or nothing, in silence.
void WarnOfAnOverstatedWave(const std::filesystem::path& file, std::string_view bytes) {
    constexpr size_t kChunkHead = 8;
    constexpr size_t kFirstChunk = 12;  // after "RIFF", its size and "WAVE"
    if (bytes.size() < kFirstChunk || !bytes.starts_with("RIFF")) {
        return;
    }
    // A whole chunk head must fit, which keeps the reads below in bounds and `held` from wrapping
    // below zero.
    for (size_t at = 0; at + kChunkHead <= bytes.size();) {
        const uint32_t claimed = LittleEndian32(bytes, at + 4);
        const size_t held = bytes.size() - at - kChunkHead;
        if (claimed > held) {
            Log::Warning(
                "{}: its chunk \"{}\" claims {}, and the file holds {} of it: it was cut short or "
                "is damaged",
                file.string(), bytes.substr(at, 4), DescribeByteCount(claimed),
                DescribeByteCount(held));
            return;
        }
        // The RIFF chunk encloses the others, so it is entered, not skipped. Later chunks are
        // padded to an even size: one at 12 that claims 15 bytes leads to 12 + 8 + 15 + 1 = 36.
        at = at == 0 ? kFirstChunk : at + kChunkHead + claimed + claimed % 2;
    }
}

AudioClipPtr ReadClip(std::string_view path) {
    const Extensions kSoundExtensions = {".ogg", ".wav"};
    std::string fault;
    std::optional<std::string> bytes = Assets::Read(path, kSoundExtensions, &fault);
    const std::optional<std::filesystem::path> file = Assets::FindAny(path, kSoundExtensions);
    if (!bytes || !file) {
        // A sound that is simply missing gives null without a log entry; only one that is there
        // but cannot be read is reported.
        if (file) {
            Log::Error("{} {}", file->string(), fault);
        }
        return nullptr;
    }
    WarnOfAnOverstatedWave(*file, *bytes);
    AudioClipPtr clip = AudioClip::Decode(file->stem(), std::move(*bytes));
    if (!clip) {
        Log::Error("{}: cannot decode the sound: {}", file->string(), Mix_GetError());
    }
    return clip;
}

// Points into `bytes` without copying, so they must outlive whatever reads from the result.
SDL_RWops* Reading(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

// The length follows from the decoded size: 352800 bytes at 176400 per second last 2 seconds.
AudioClip::AudioClip(std::string name, Mix_Chunk* samples)
    : m_Name(std::move(name)),
      m_Samples(samples, Mix_FreeChunk),
      m_Stream(nullptr, Mix_FreeMusic),
      m_Length(static_cast<float>(samples->alen) / AudioDevice::kBytesPerSecond) {}

AudioClip::AudioClip(std::string name, std::unique_ptr<std::string> bytes, Mix_Music* stream,
                     float length)
    : m_Name(std::move(name)),
      m_Samples(nullptr, Mix_FreeChunk),
      m_Bytes(std::move(bytes)),
      m_Stream(stream, Mix_FreeMusic),
      m_Length(length) {}

AudioClipPtr AudioClip::Load(std::string_view path) {
    return LoadedClips().Get(path, ReadClip);
}

// Only a stream knows its length before it is decoded.
AudioClipPtr AudioClip::Decode(std::string name, std::string bytes) {
    AudioDevice::PrepareDecoding();
    // On the heap, since the stream keeps pointing at the characters: moving a short std::string
    // would change their address, moving this pointer does not.
    auto kept = std::make_unique<std::string>(std::move(bytes));
    if (Mix_Music* stream = Mix_LoadMUS_RW(Reading(*kept), /*freesrc=*/1)) {
        const double length = Mix_MusicDuration(stream);
        // The mixer reports an unknown length as -1, so such a sound is decoded whole, as is one
        // of exactly 10 seconds.
        if (length > kLongestDecoded) {
            return std::make_shared<AudioClip>(std::move(name), std::move(kept), stream,
                                               static_cast<float>(length));
        }
        Mix_FreeMusic(stream);
    }
    Mix_Chunk* samples = Mix_LoadWAV_RW(Reading(*kept), /*freesrc=*/1);
    return samples ? std::make_shared<AudioClip>(std::move(name), samples) : nullptr;
}

void AudioClip::UnloadUnused() {
    LoadedClips().DropUnused();
}

}  // namespace lodestep
