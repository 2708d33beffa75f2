// A sprite, or without one a plain colour, that covers its node's rectangle.
#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace lodestep {

class Material;
struct Brush;

// Which part shows when the fill amount is below 1.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    void DescribeFields(Fields& fields) override;

    // A sprite with a border is sliced.
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    // Empty without a sprite.
    std::string_view SpriteName() const;
    // Gives the node the sprite's own size.
    void SetNativeSize();

    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? Clamp01(amount) : 0; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }

    // Null is the plain look.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    void Draw(Batcher& batcher, const Feedback& feedback) const override;

private:
    Rect Area(const Sprite* sprite) const;
    void Cover(Batcher& batcher, const Sprite* sprite, const Brush& brush,
               const Affine& toScreen) const;

    SpritePtr m_Sprite;
    std::shared_ptr<Material> m_Material;
    FillMethod m_FillMethod = FillMethod::FromLeft;
    float m_FillAmount = 1.0f;
    bool m_Tiled = false;
    bool m_KeepAspect = false;
    // The size of a sliced or tiled sprite's pixel.
    float m_PixelSize = 1.0f;
};

}  // namespace lodestep
