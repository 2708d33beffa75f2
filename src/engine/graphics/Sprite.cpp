#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/Atlas.h"
#include "engine/platform/Workers.h"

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

// Placed with a way to make it again from the sprite's own pixels, which its page makes again
// from their file. The page is held weakly, as the recoloured picture may lie on that very page:
// a strong hold would keep the page alive for ever.
TextureRegion Place(PixelBlock recoloured, const TextureRegion& from,
                    Color32 (*recolour)(Color32)) {
    return Atlas::For(from.texture->GetFilter())
        .Add(recoloured, [page = std::weak_ptr(from.texture), rect = from.rect, recolour] {
            const TexturePtr source = page.lock();
            return source ? Recolour(source->GetPixels(rect), recolour) : PixelBlock();
        });
}

}  // namespace

Sprite::Sprite(std::string name, TextureRegion region, const SpriteLayout& layout)
    : m_Name(std::move(name)),
      m_Layout(layout),
      m_Region(std::move(region)),
      m_Generation(Atlas::Generation()),
      m_Grey{ToGrey},
      m_Silhouette{ToWhite} {}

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
    const TextureRegion before = m_Region;
    if (!Atlas::Renew(m_Region)) {
        return;
    }
    m_Generation = Atlas::Generation();
    const bool isMoved = m_Region.texture != before.texture || m_Region.rect != before.rect;
    for (const Recolouring* form : {&m_Grey, &m_Silhouette}) {
        if (Atlas::IsStale(form->m_Made)) {
            form->m_Made = {};
        }
        // What a worker makes of the picture before it moved is dropped when it comes.
        if (isMoved) {
            form->m_IsAsked = false;
        }
    }
}

const TextureRegion& Sprite::GreyRegion() const {
    return Made(m_Grey);
}

const TextureRegion& Sprite::SilhouetteRegion() const {
    return Made(m_Silhouette);
}

bool Sprite::IsGreyReady() const {
    return IsReady(m_Grey);
}

bool Sprite::IsSilhouetteReady() const {
    return IsReady(m_Silhouette);
}

const TextureRegion& Sprite::Made(const Recolouring& form) const {
    Region();
    if (!form.m_Made.texture) {
        form.m_Made = Place(Recolour(GetPixels(), form.m_Recolour), m_Region, form.m_Recolour);
        form.m_IsAsked = false;
    }
    return form.m_Made;
}

// A result that comes after the sprite took another picture, or was made meanwhile, is dropped;
// one that failed is made on the main thread after all, which names the fault in the log.
bool Sprite::IsReady(const Recolouring& form) const {
    Region();
    if (form.m_Made.texture) {
        return true;
    }
    if (form.m_IsAsked) {
        return false;
    }
    const std::weak_ptr<const Sprite> self = weak_from_this();
    DetachedWork work;
    if (m_DetachedSource && !m_Region.texture->HoldsPixels() && Workers::AreApart() &&
        !self.expired()) {
        work = m_DetachedSource();
    }
    if (!work) {
        Made(form);
        return true;
    }
    form.m_IsAsked = true;
    Workers::Submit<PixelBlock>(
        [work = std::move(work), recolour = form.m_Recolour] { return Recolour(work(), recolour); },
        [self, which = &form == &m_Grey ? &Sprite::m_Grey : &Sprite::m_Silhouette,
         from = m_Region](PixelBlock& pixels) {
            const std::shared_ptr<const Sprite> sprite = self.lock();
            if (!sprite) {
                return;
            }
            const Recolouring& form = (*sprite).*which;
            if (form.m_Made.texture || sprite->m_Region.texture != from.texture ||
                sprite->m_Region.rect != from.rect) {
                return;
            }
            if (pixels.width != from.rect.width || pixels.height != from.rect.height) {
                sprite->Made(form);
                return;
            }
            form.m_Made = Place(std::move(pixels), from, form.m_Recolour);
            form.m_IsAsked = false;
        });
    return false;
}

bool Sprite::IsReady() const {
    if (!m_IsReady && m_Make) {
        std::exchange(m_Make, nullptr)();
    }
    return m_IsReady;
}

void Sprite::SetRegion(TextureRegion region) {
    m_Make = nullptr;
    m_Region = std::move(region);
    m_Generation = Atlas::Generation();
    m_IsReady = true;
    for (const Recolouring* form : {&m_Grey, &m_Silhouette}) {
        form->m_Made = {};
        form->m_IsAsked = false;
    }
}

}  // namespace lodestep
