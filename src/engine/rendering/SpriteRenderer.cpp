/*
 * Draws the shown sprite in up to three layers: outline, picture and white flash. Area gives the
 * rectangle round the pivot and AreaToWorld the transform with flips and pose; Draw and Fracture
 * both build on these two, so a change to either moves the pieces along with the sprite. The
 * sprite comes from ShownSprite throughout, so an animation's frame also decides size, pivot and
 * pixel scale.
 */
#include "engine/rendering/SpriteRenderer.h"

#include <algorithm>

#include "engine/graphics/GraphicsFields.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

// The silhouette, drawn once toward each of the eight neighbouring pixels.
void AddOutline(Batcher& batcher, SpriteMesh mesh, const Color& color, float width,
                const Affine& toScreen) {
    const Brush brush{mesh.sprite.SilhouetteRegion(), color};
    // The mesh is a copy, so moving its area leaves the caller's alone. Offsets start from the
    // saved corner because the loop overwrites the area, and the centre is skipped.
    const Vector2 corner = mesh.area.Min();
    const float step = width * mesh.pixelSize;
    for (const float y : {-step, 0.0f, step}) {
        for (const float x : {-step, 0.0f, step}) {
            mesh.area.x = corner.x + x;
            mesh.area.y = corner.y + y;
            if (x != 0.0f || y != 0.0f) {
                mesh.AddTo(batcher, brush, toScreen);
            }
        }
    }
}

}  // namespace

Vector2 SpriteRenderer::Size() const {
    const SpritePtr& sprite = ShownSprite();
    return m_Size.value_or(sprite ? sprite->Size() : Vector2(0.0f));
}

Rect SpriteRenderer::Area() const {
    const SpritePtr& sprite = ShownSprite();
    if (!sprite) {
        return {};
    }
    const Vector2 size = m_DrawMode == DrawMode::Simple ? sprite->Size() : Size();
    // Puts the pivot on the node's origin: a size of 2 by 1 with pivot (0.5, 0) starts at (-1, 0).
    const Vector2 corner = -size * sprite->Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

Affine SpriteRenderer::AreaToWorld() const {
    Affine toWorld = GetNode().LocalToWorld();
    // Negating an axis mirrors about the pivot. It happens before the pose is applied, so the
    // pose's offset and tilt are mirrored too.
    toWorld.xAxis *= m_FlipX ? -1.0f : 1.0f;
    toWorld.yAxis *= m_FlipY ? -1.0f : 1.0f;
    const SpritePtr& sprite = ShownSprite();
    return sprite ? GetPose().ApplyTo(toWorld, 1.0f / sprite->PixelsPerUnit()) : toWorld;
}

void SpriteRenderer::Draw(Batcher& batcher, const Affine& worldToScreen) {
    const SpritePtr& sprite = ShownSprite();
    if (!sprite) {
        return;
    }
    const Look& look = GetMaterial().GetLook();
    const Color color = m_Color * look.tint * GetPose().tint;
    const Affine toScreen = worldToScreen * AreaToWorld();
    const SpriteMesh mesh{*sprite, m_DrawMode, Area(), 1.0f / sprite->PixelsPerUnit()};

    // Includes the sprite's own alpha, so the outline fades along with it.
    if (const float alpha = look.outlineColor.a * look.outlineOpacity * color.a; alpha > 0.0f) {
        AddOutline(batcher, mesh, look.outlineColor.WithAlpha(alpha), look.outlineWidth, toScreen);
    }
    const TextureRegion& region = look.grey ? sprite->GreyRegion() : sprite->Region();
    mesh.AddTo(batcher, {region, color, look.blend}, toScreen);
    // The stronger flash wins; they don't add up. A flash of 0.5 on a sprite of alpha 0.4 lays
    // white over it at 0.2.
    if (const float flash = std::max(look.flash, GetPose().flash); flash > 0.0f) {
        const Color white = colors::kWhite.WithAlpha(flash * color.a);
        mesh.AddTo(batcher, {sprite->SilhouetteRegion(), white, look.blend}, toScreen);
    }
}

void SpriteRenderer::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    fields("sprite", m_Sprite);
    fields("color", m_Color);
    fields("flipX", m_FlipX);
    fields("flipY", m_FlipY);
    fields("drawMode", m_DrawMode);
    // Stored only when the template gives a size; otherwise it stays unset and Size follows the
    // shown sprite.
    if (Vector2 size{}; fields("size", size)) {
        m_Size = size;
    }
}

}  // namespace lodestep
