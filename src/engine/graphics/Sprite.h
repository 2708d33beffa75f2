// A named picture: a region of a texture with a pivot, a size and a border for slicing.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace lodestep {

// The width of the edges that keep their size when a sprite is stretched.
struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const Border&) const = default;
};

struct SpriteLayout {
    // As drawn by the artist. Vector art may be held at a higher resolution than this.
    Vector2 pixelSize{0.0f};
    // From (0, 0) at the lower left to (1, 1).
    Vector2 pivot{0.5f};
    // In pixels.
    Border border;
    float pixelsPerUnit = 100.0f;
};

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    Sprite(std::string name, TextureRegion region, const SpriteLayout& layout);
    // A sprite of a whole texture. The texture goes when the last user of the sprite does.
    static SpritePtr Create(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100.0f);
    // One whose picture is still being made: it is drawn transparent until SetRegion.
    static std::shared_ptr<Sprite> Pending(std::string name, const SpriteLayout& layout);

    // The file's name, without folder or extension.
    const std::string& Name() const { return m_Name; }
    Vector2 PixelSize() const { return m_Layout.pixelSize; }
    // In world units.
    Vector2 Size() const { return m_Layout.pixelSize / m_Layout.pixelsPerUnit; }
    Vector2 Pivot() const { return m_Layout.pivot; }
    const Border& GetBorder() const { return m_Layout.border; }
    float PixelsPerUnit() const { return m_Layout.pixelsPerUnit; }

    // Placed again on a page of now when first asked for after Atlas::StartAfresh.
    const TextureRegion& Region() const;
    PixelBlock GetPixels() const { return m_Region.texture->GetPixels(m_Region.rect); }
    // The same picture without its colours, and its shape in white; each is made when first used.
    const TextureRegion& GreyRegion() const;
    const TextureRegion& SilhouetteRegion() const;

    // The same picture at another resolution, or the picture of a pending sprite.
    void SetRegion(TextureRegion region);
    bool IsReady() const { return m_IsReady; }

private:
    void Renew() const;

    std::string m_Name;
    SpriteLayout m_Layout;
    mutable TextureRegion m_Region;
    mutable unsigned m_Generation;
    mutable TextureRegion m_Grey;
    mutable TextureRegion m_Silhouette;
    bool m_IsReady = true;
};

}  // namespace lodestep
