// The base of every component that is drawn, in the world or in the interface.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/objects/Component.h"

namespace lodestep {

// What an animation does to a visual at drawing time. Game code neither sets nor sees it.
struct Pose {
    // Shown in place of the visual's own sprite.
    SpritePtr sprite;
    // In pixels.
    Vector2 offset{0.0f};
    Vector2 scale{1.0f};
    // Degrees counter-clockwise.
    float tilt = 0.0f;
    Color tint;
    float flash = 0.0f;
    bool visible = true;
    // Added to the sorting order.
    int order = 0;

    // Adds the pose to a node's transform; `pixelSize` is one pixel in the node's units.
    Affine ApplyTo(const Affine& transform, float pixelSize = 1.0f) const {
        if (offset == Vector2(0.0f) && scale == Vector2(1.0f) && tilt == 0.0f) {
            return transform;
        }
        return transform * Affine::From({offset * pixelSize, 0.0f}, tilt, {scale, 1.0f});
    }
};

class Visual : public Component {
public:
    const Pose& GetPose() const { return m_Pose; }
    void SetPose(Pose pose) { m_Pose = std::move(pose); }

private:
    Pose m_Pose;
};

}  // namespace lodestep
