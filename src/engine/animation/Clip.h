// A short animation of a node and the nodes below it. docs/graphics.md describes its XML.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"

namespace lodestep {

struct XmlElement;

// Sprite names in order of preference.
struct SpriteChoice {
    std::vector<std::string> names;
    // Where it was written, for the message when none of them exists.
    std::string source;

    // From "a|b".
    static SpriteChoice Parse(std::string_view text, std::string source);
};

// What a clip does to one node.
struct Track {
    std::string path;

    // The pose of the node's visual.
    Curve<SpriteChoice> sprite;
    Curve<Vector2> offset;
    Curve<Vector2> scale;
    Curve<float> tilt;
    Curve<Color> color;
    Curve<float> alpha;
    Curve<float> flash;
    Curve<bool> visible;
    Curve<int> order;

    // The node itself.
    Curve<bool> active;
    Curve<Vector2> position;
    Curve<float> rotation;
    Curve<Vector2> localScale;
};

struct Clip {
    ClipTiming timing;
    // The first is for the animated node itself.
    std::vector<Track> tracks;

    // Uses up `element`, and logs whatever in it is not part of a clip.
    static Clip Read(XmlElement& element);
    // Null when there is no such clip file.
    static std::shared_ptr<const Clip> Load(std::string_view path);

    // The place in the clip after playing for so long.
    float TimeAfter(double seconds) const;
};

bool ParseField(std::string_view word, KeyEase& ease);
bool ParseField(std::string_view path, std::shared_ptr<const Clip>& clip);

}  // namespace lodestep
