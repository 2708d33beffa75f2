// Which picture of a screen hides a point of the world behind it: the rule that the journeys'
// watch over the fight and the check of the shipped rooms under the HUD share.
#pragma once

#include <optional>
#include <string>

#include "engine/objects/Node.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/WidgetTree.h"

namespace lodestep {

// Under this alpha a picture lets a figure behind it show through.
inline constexpr float kSeeThrough = 0.7f;

// Whether the image hides the point: a sliced plate over its whole rectangle, any other picture
// (a round button, an icon) over the ellipse within it. Under `seeThrough` it hides nothing.
inline bool Hides(const Image& image, Vector2 screenPoint, float seeThrough = kSeeThrough) {
    const Node& node = image.GetNode();
    if (!image.IsRunning() || !image.GetPose().visible || image.FillAmount() <= 0 ||
        image.GetColor().a * image.GetPose().tint.a < seeThrough ||
        !ContainsScreenPoint(node, screenPoint)) {
        return false;
    }
    const SpritePtr& sprite = image.GetSprite();
    if (!sprite || sprite->GetBorder() != Border{}) {
        return true;
    }
    const Rect rect = node.LocalRect();
    const Vector2 offset =
        (ScreenToLocal(node, screenPoint) - rect.Center()) / (rect.Size() / 2.0f);
    return offset.x * offset.x + offset.y * offset.y <= 1.0f;
}

// The last drawn, so topmost, picture at or below the node that hides the point.
inline void FindCover(const Node& node, Vector2 point, float seeThrough, Handle<Node>& cover) {
    if (!node.Active() || node.IsDoomed() || HeldTrees::IsHeld(node)) {
        return;
    }
    if (ContainsScreenPoint(node, point)) {
        node.ForEachComponent<Image>([&](const Image& image) {
            if (Hides(image, point, seeThrough)) {
                cover = image.GetNode();
            }
        });
    } else if (FindEnabled<Mask>(node)) {
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        FindCover(node.Child(i), point, seeThrough, cover);
    }
}

// The path of the picture at or below the node that hides that point of the screen, if any.
inline std::optional<std::string> CoverAt(const Node& node, Vector2 point,
                                          float seeThrough = kSeeThrough) {
    Handle<Node> cover;
    FindCover(node, point, seeThrough, cover);
    return cover ? std::optional(cover->Path()) : std::nullopt;
}

}  // namespace lodestep
