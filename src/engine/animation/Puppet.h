// Puts a node and the nodes below it into the pose that a clip gives them at some moment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/rendering/Visual.h"

namespace lodestep {

class Puppet {
public:
    // How every clip is adapted.
    struct Style {
        // Each is appended to a sprite's name if that still names a sprite.
        std::vector<std::string_view> suffixes;
        bool mirror = false;
        float turn = 0.0f;
        const SpriteChoice* restSprite = nullptr;
    };

    // What sprite names are appended to.
    void SetSpritePrefix(std::string prefix);
    void Show(Node& root, const Clip& clip, float time, const Style& style);
    // Ends the poses of the clip last shown.
    void Relax(Node& root);

private:
    struct FoundSprite {
        std::vector<std::string_view> m_Suffixes;
        SpritePtr m_Sprite;
    };

    Pose PoseAt(const Track& track, const ClipTiming& timing, float time, const Style& style);
    const SpritePtr& SpriteFor(const SpriteChoice& choice, const Style& style);
    SpritePtr LookUp(const SpriteChoice& choice, const Style& style) const;

    std::string m_SpritePrefix;
    // These point into clips, which the puppet's owner keeps alive.
    const Clip* m_Shown = nullptr;
    std::map<const SpriteChoice*, std::vector<FoundSprite>> m_Sprites;
};

}  // namespace lodestep
