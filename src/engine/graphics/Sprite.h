// A named picture: a region of a texture with a pivot, a size and a border for slicing.
#pragma once

#include <functional>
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

// Makes a picture's pixels again from what describes it, on a worker: it touches nothing that the
// main thread uses and writes no log, and gives no pixels if that failed.
using DetachedWork = std::function<PixelBlock()>;
// Run on the main thread, which reads what describes the picture; none if nothing does.
using DetachedSource = std::function<DetachedWork()>;

class Sprite : public std::enable_shared_from_this<Sprite> {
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
    // As it lies now, without placing it again.
    const TextureRegion& PlacedRegion() const { return m_Region; }
    PixelBlock GetPixels() const { return m_Region.texture->GetPixels(m_Region.rect); }
    // The same picture without its colours, and its shape in white; each is made when first used.
    const TextureRegion& GreyRegion() const;
    const TextureRegion& SilhouetteRegion() const;
    // Whether the greyed or white form is made. If not, it is made at once, unless the page gave
    // its pixels up and workers run apart from the frame: then the file is read again on a
    // worker, and this stays false until the form is placed.
    bool IsGreyReady() const;
    bool IsSilhouetteReady() const;

    // How the pixels are made again on a worker, for the greyed and white forms.
    void SetDetachedSource(DetachedSource source) { m_DetachedSource = std::move(source); }

    // The same picture at another resolution, or the picture of a pending sprite.
    void SetRegion(TextureRegion region);
    // A pending sprite is made when first asked whether it is ready, as it is first drawn: what
    // is never shown is never made. `make` ends in SetRegion, now or later.
    void MakeWhenAsked(std::function<void()> make) { m_Make = std::move(make); }
    bool IsReady() const;
    // The same, without making it.
    bool IsMade() const { return m_IsReady; }

private:
    // A recoloured form, made when first used.
    struct Recolouring {
        Color32 (*m_Recolour)(Color32);
        mutable TextureRegion m_Made;
        // While a worker makes it.
        mutable bool m_IsAsked = false;
    };

    const TextureRegion& Made(const Recolouring& form) const;
    bool IsReady(const Recolouring& form) const;
    void Renew() const;

    std::string m_Name;
    SpriteLayout m_Layout;
    mutable TextureRegion m_Region;
    mutable unsigned m_Generation;
    Recolouring m_Grey;
    Recolouring m_Silhouette;
    DetachedSource m_DetachedSource;
    mutable std::function<void()> m_Make;
    bool m_IsReady = true;
};

}  // namespace lodestep
