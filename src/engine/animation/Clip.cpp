/*
 * Reads clips from XML and works out times and easing for playing them. ClipReader takes the
 * timing first, because frames are spaced over the length and keys inherit the ease; keys may then
 * stretch a length that was not written. Clips in files of their own are loaded through a cache,
 * while Clip::Read also serves elements nested in other files.
 */
#include "engine/animation/Clip.h"

#include "engine/assets/AssetCache.h"
#include "engine/base/Log.h"
#include "engine/templates/Choices.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

class ClipReader {
public:
    Clip Read(XmlElement& element) {
        Fields fields(element);
        m_HasLength = fields("length", m_Clip.timing.length);
        fields("loop", m_Clip.timing.loop);
        fields("ease", m_Clip.timing.ease);
        m_Clip.tracks.emplace_back();
        // The slot is made beforehand because nested tracks are appended while this one is read,
        // and the animated node's track must stay first. The right side is evaluated before
        // `front()`, so the vector may grow meanwhile.
        m_Clip.tracks.front() = ReadTrack(element, true);
        return std::move(m_Clip);
    }

private:
    Track ReadTrack(XmlElement& element, bool isOutermost) {
        Track track;
        Fields fields(element);
        if (!isOutermost) {
            fields("node", track.path);
        }
        // Frames go in before keys: Curve::Add puts a key behind others of the same time, so a
        // sprite key at the time of a frame wins.
        ReadFrames(element, track);
        for (XmlElement& child : fields.TakeChildren()) {
            if (child.m_Tag == "Key") {
                ReadKey(child, track);
            } else if (child.m_Tag == "Track" && isOutermost) {
                // Tracks nest one level deep; a track inside a track is reported below.
                m_Clip.tracks.push_back(ReadTrack(child, false));
            } else {
                Log::Error("{}: <{}> does not belong in a clip", child.m_Source, child.m_Tag);
            }
        }
        fields.ReportLeftovers();
        return track;
    }

    void ReadFrames(XmlElement& element, Track& track) const {
        const auto frames = element.Take("frames");
        if (!frames) {
            return;
        }
        // An unwritten length may still grow with later keys, so frames could not be spread over
        // it.
        if (!m_HasLength) {
            Log::Error("{}: frames need a length", frames->m_Source);
        }
        const auto words = SplitWords(frames->m_Value);
        for (size_t i = 0; i < words.size(); ++i) {
            // Each frame gets an equal share: four frames over 0.4 start at 0, 0.1, 0.2 and 0.3.
            track.sprite.Add(m_Clip.timing.length * i / words.size(),
                             SpriteChoice::Parse(words[i], frames->m_Source), KeyEase::Step);
        }
    }

    void ReadKey(XmlElement& element, Track& track) {
        Fields fields(element);
        float time = 0.0f;
        KeyEase ease = m_Clip.timing.ease;
        fields("at", time);
        fields("ease", ease);
        // Without a written length the clip lasts until its latest key: keys at 0.1 and 0.4 give
        // 0.4.
        if (!m_HasLength) {
            m_Clip.timing.length = std::max(m_Clip.timing.length, time);
        }
        const auto read = [&]<typename T>(std::string_view name, Curve<T>& curve) {
            // Only values that are written add a key, so a curve nobody mentions stays empty.
            if (T value{}; fields(name, value)) {
                curve.Add(time, value, ease);
            }
        };
        read("offset", track.offset);
        read("scale", track.scale);
        read("tilt", track.tilt);
        read("color", track.color);
        read("alpha", track.alpha);
        read("flash", track.flash);
        read("visible", track.visible);
        read("order", track.order);
        read("active", track.active);
        read("position", track.position);
        read("rotation", track.rotation);
        read("localScale", track.localScale);
        if (const auto sprite = element.Take("sprite")) {
            track.sprite.Add(time, SpriteChoice::Parse(sprite->m_Value, sprite->m_Source), ease);
        }
        fields.ReportLeftovers();
    }

    Clip m_Clip;
    bool m_HasLength = false;
};

std::shared_ptr<const Clip> ReadClipFile(std::string_view path) {
    auto root = XmlElement::Load(path);
    return root && root->m_Tag == "Clip" ? std::make_shared<Clip>(Clip::Read(*root)) : nullptr;
}

}  // namespace

// Halfway, Smooth gives 0.5, In 0.25 and Out 0.75. Step stays at 0, which holds the old value
// until the next key is reached; from there Curve::At starts at that key.
float Eased(KeyEase ease, float progress) {
    switch (ease) {
        case KeyEase::Smooth:
            return progress * progress * (3.0f - 2.0f * progress);
        case KeyEase::In:
            return progress * progress;
        case KeyEase::Out:
            return progress * (2.0f - progress);
        case KeyEase::Step:
            return 0.0f;
        case KeyEase::Linear:
            break;
    }
    return progress;
}

SpriteChoice SpriteChoice::Parse(std::string_view text, std::string source) {
    SpriteChoice choice{{}, std::move(source)};
    for (const std::string_view name : Split(text, '|')) {
        choice.names.emplace_back(Trim(name));
    }
    return choice;
}

Clip Clip::Read(XmlElement& element) {
    return ClipReader().Read(element);
}

std::shared_ptr<const Clip> Clip::Load(std::string_view path) {
    static AssetCache<const Clip> cache;
    return cache.Get(path, ReadClipFile);
}

float Clip::TimeAfter(double seconds) const {
    // Also keeps a length of 0 away from `fmod`, which would give NaN.
    if (timing.length <= 0.0f || seconds <= 0.0) {
        return 0.0f;
    }
    const double length = timing.length;
    // After 2.5 seconds a clip of length 1 is at 0.5 if it loops, else at 1. The reduction is done
    // in double, so long playing costs no precision.
    return static_cast<float>(timing.loop ? std::fmod(seconds, length) : std::min(seconds, length));
}

bool ParseField(std::string_view word, KeyEase& ease) {
    return ParseChoice(word, ease,
                       {{"linear", KeyEase::Linear},
                        {"smooth", KeyEase::Smooth},
                        {"in", KeyEase::In},
                        {"out", KeyEase::Out},
                        {"step", KeyEase::Step}});
}

bool ParseField(std::string_view path, std::shared_ptr<const Clip>& clip) {
    clip = Clip::Load(path);
    return clip != nullptr;
}

}  // namespace lodestep
