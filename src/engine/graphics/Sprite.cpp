#include "engine/graphics/Sprite.h"

#include <algorithm>

#include "engine/graphics/Atlas.h"

namespace lodestep {
namespace {

Color32 ToGrey(Color32 pixel) {
    const auto luma = static_cast<uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
    return {luma, luma, luma, pixel.a};
}

Color32 ToWhite(Color32 pixel) {
    return {255, 255, 255, pixel.a};
}

PixelBlock Recolour(PixelBlock block, Color32 (*recolour)(Color32)) {
    std::transform(block.pixels.begin(), block.pixels.end(), block.pixels.begin(), recolour);
    return block;
}

// Made again from the sprite's own pixels, which its page makes again from their file. The page
// is held weakly, as the recoloured picture may lie on that very page: a strong hold would keep
// the page alive for ever.
const TextureRegion& Recoloured(TextureRegion& kept, const Sprite& sprite,
                                Color32 (*recolour)(Color32)) {
    if (!kept.texture) {
        const TextureRegion& from = sprite.Region();
        kept = Atlas::For(from.texture->GetFilter())
                   .Add(Recolour(sprite.GetPixels(), recolour), [page = std::weak_ptr(from.texture),
                                                                 rect = from.rect, recolour] {
                       const TexturePtr source = page.lock();
                       return source ? Recolour(source->GetPixels(rect), recolour) : PixelBlock();
                   });
    }
    return kept;
}

}  // namespace

Sprite::Sprite(std::string name, TextureRegion region, const SpriteLayout& layout)
    : m_Name(std::move(name)),
      m_Layout(layout),
      m_Region(std::move(region)),
      m_Generation(Atlas::Generation()) {}

SpritePtr Sprite::Create(TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    const SpriteLayout layout{{texture->Width(), texture->Height()}, pivot, {}, pixelsPerUnit};
    return std::make_shared<Sprite>("", TextureRegion::Whole(std::move(texture)), layout);
}

std::shared_ptr<Sprite> Sprite::Pending(std::string name, const SpriteLayout& layout) {
    static const TextureRegion kTransparent = TextureRegion::Whole(Texture::Create(1, 1));
    auto sprite = std::make_shared<Sprite>(std::move(name), kTransparent, layout);
    sprite->m_IsReady = false;
    return sprite;
}

const TextureRegion& Sprite::Region() const {
    if (m_Generation != Atlas::Generation()) {
        Renew();
    }
    return m_Region;
}

// A greyed or silhouette copy on an older page is made again from the renewed picture when next
// used: its page reads the picture from the page it was made from.
void Sprite::Renew() const {
    if (!Atlas::Renew(m_Region)) {
        return;
    }
    m_Generation = Atlas::Generation();
    for (TextureRegion* copy : {&m_Grey, &m_Silhouette}) {
        if (Atlas::IsStale(*copy)) {
            *copy = {};
        }
    }
}

const TextureRegion& Sprite::GreyRegion() const {
    Region();
    return Recoloured(m_Grey, *this, ToGrey);
}

const TextureRegion& Sprite::SilhouetteRegion() const {
    Region();
    return Recoloured(m_Silhouette, *this, ToWhite);
}

void Sprite::SetRegion(TextureRegion region) {
    m_Region = std::move(region);
    m_Generation = Atlas::Generation();
    m_IsReady = true;
    m_Grey = {};
    m_Silhouette = {};
}

}  // namespace lodestep
