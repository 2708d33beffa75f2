/*
 * Poses a tree of nodes from a clip. Each track's path leads to one node: its Visual gets a Pose
 * built from the track's curves and the style, then its transform and active flag are set
 * directly. The clip last shown is remembered, so that a change of clip first resets the visuals
 * that the former one posed. Sprites are looked up on first use and kept per choice and suffix
 * list, failures included, so a missing sprite is logged once and not at every frame.
 */
#include "engine/animation/Puppet.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/graphics/Sprites.h"
#include "engine/objects/Node.h"

namespace lodestep {
namespace {

Handle<Node> NodeOf(const Track& track, Node& root) {
    return track.path.empty() ? Handle<Node>(root) : root.Find(track.path);
}

void MoveNode(Node& node, const Track& track, const ClipTiming& timing, float time) {
    // Where PoseAt passes the pose's default, this passes the curve's own First(), so it is called
    // only after IsEmpty has ruled out an empty curve.
    const auto valueOf = [&](const auto& curve) { return curve.At(time, curve.First(), timing); };
    if (!track.position.IsEmpty()) {
        node.SetAnchoredPosition(valueOf(track.position));
    }
    if (!track.rotation.IsEmpty()) {
        node.SetLocalRotation(valueOf(track.rotation));
    }
    if (!track.localScale.IsEmpty()) {
        node.SetLocalScale({valueOf(track.localScale), node.LocalScale().z});
    }
    // Null leaves the node's active state as it is.
    if (const bool* active = track.active.HeldAt(time)) {
        node.SetActive(*active);
    }
}

template <typename T>
T HeldOr(const Curve<T>& curve, float time, T rest) {
    const T* held = curve.HeldAt(time);
    return held ? *held : rest;
}

void Orient(Pose& pose, const Puppet::Style& style) {
    // Mirroring comes before turning, so the turn itself is not mirrored: a tilt of 10 with a turn
    // of 30 ends at -10 + 30 = 20, while the other order would give -40.
    if (style.mirror) {
        pose.offset.x = -pose.offset.x;
        pose.scale.x = -pose.scale.x;
        pose.tilt = -pose.tilt;
    }
    if (style.turn != 0.0f) {
        pose.offset = Rotated(pose.offset, style.turn);
        pose.tilt += style.turn;
    }
}

}  // namespace

void Puppet::SetSpritePrefix(std::string prefix) {
    m_SpritePrefix = std::move(prefix);
    // The sprites kept so far were found under the former prefix.
    m_Sprites.clear();
}

void Puppet::Show(Node& root, const Clip& clip, float time, const Style& style) {
    if (m_Shown != &clip) {
        // Must run before m_Shown changes, as it resets the visuals along the former clip's
        // tracks.
        Relax(root);
        m_Shown = &clip;
    }
    for (const Track& track : clip.tracks) {
        const Handle<Node> node = NodeOf(track, root);
        if (!node) {
            continue;
        }
        if (Visual* visual = node->FindComponent<Visual>()) {
            visual->SetPose(PoseAt(track, clip.timing, time, style));
        }
        MoveNode(*node, track, clip.timing, time);
    }
}

// Resets visuals only: what MoveNode set on the nodes stays. Paths are resolved again, so `root`
// has to be the one given to Show.
void Puppet::Relax(Node& root) {
    if (!m_Shown) {
        return;
    }
    for (const Track& track : m_Shown->tracks) {
        const Handle<Node> node = NodeOf(track, root);
        if (Visual* visual = node ? node->FindComponent<Visual>() : nullptr) {
            visual->SetPose({});
        }
    }
    m_Shown = nullptr;
}

Pose Puppet::PoseAt(const Track& track, const ClipTiming& timing, float time, const Style& style) {
    Pose pose;
    pose.offset = track.offset.At(time, pose.offset, timing);
    pose.scale = track.scale.At(time, pose.scale, timing);
    pose.tilt = track.tilt.At(time, pose.tilt, timing);
    pose.tint = track.color.At(time, pose.tint, timing);
    // Scales the colour's own alpha: 0.8 with an alpha curve at 0.5 gives 0.4.
    pose.tint.a *= track.alpha.At(time, 1.0f, timing);
    pose.flash = track.flash.At(time, pose.flash, timing);
    pose.visible = HeldOr(track.visible, time, pose.visible);
    pose.order = HeldOr(track.order, time, pose.order);
    const SpriteChoice* choice = track.sprite.HeldAt(time);
    // The rest sprite stands in only on the root's own track, the one with an empty path.
    if (!choice && track.path.empty()) {
        choice = style.restSprite;
    }
    if (choice) {
        pose.sprite = SpriteFor(*choice, style);
    }
    Orient(pose, style);
    return pose;
}

// The reference lasts until another sprite is added for the same choice, which may move the
// vector's entries.
const SpritePtr& Puppet::SpriteFor(const SpriteChoice& choice, const Style& style) {
    std::vector<FoundSprite>& known = m_Sprites[&choice];
    for (const FoundSprite& found : known) {
        if (found.m_Suffixes == style.suffixes) {
            return found.m_Sprite;
        }
    }
    known.push_back({style.suffixes, LookUp(choice, style)});
    return known.back().m_Sprite;
}

// Facing the right way matters more than the right frame, so suffixes are given up last.
SpritePtr Puppet::LookUp(const SpriteChoice& choice, const Style& style) const {
    // Suffixes go from the end, and all names are tried in each round. Names x, y with suffixes
    // _a, _b give x_a_b, y_a_b, x_a, y_a, x, y.
    for (size_t dropped = 0; dropped <= style.suffixes.size(); ++dropped) {
        std::string suffix;
        for (size_t i = 0; i + dropped < style.suffixes.size(); ++i) {
            suffix += style.suffixes[i];
        }
        for (const std::string& name : choice.names) {
            if (SpritePtr sprite =
                    Sprites::Load(fmt::format("{}{}{}", m_SpritePrefix, name, suffix))) {
                return sprite;
            }
        }
    }
    Log::Error("{}: there is no sprite \"{}{}\"", choice.source, m_SpritePrefix,
               choice.names.back());
    return nullptr;
}

}  // namespace lodestep
