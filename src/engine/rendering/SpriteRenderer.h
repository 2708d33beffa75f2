// Draws a sprite in the world.
#pragma once

#include <optional>

#include "engine/graphics/SpriteMesh.h"
#include "engine/rendering/Renderer.h"

namespace lodestep {

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    // The animation's sprite while it shows one, else the renderer's own.
    const SpritePtr& ShownSprite() const { return GetPose().sprite ? GetPose().sprite : m_Sprite; }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    DrawMode GetDrawMode() const { return m_DrawMode; }
    void SetDrawMode(DrawMode mode) { m_DrawMode = mode; }
    // What a sliced or tiled sprite covers, in the node's units; the sprite's own size until set.
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_Size = size; }

    // Where the shown sprite lies, and the way from there to the world, flips and pose included.
    Rect Area() const;
    Affine AreaToWorld() const;

    void Draw(Batcher& batcher, const Affine& worldToScreen) override;
    void DescribeFields(Fields& fields) override;

private:
    SpritePtr m_Sprite;
    Color m_Color;
    bool m_FlipX = false;
    bool m_FlipY = false;
    DrawMode m_DrawMode = DrawMode::Simple;
    std::optional<Vector2> m_Size;
};

}  // namespace lodestep
