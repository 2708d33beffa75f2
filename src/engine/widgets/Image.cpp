#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/GraphicsFields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteMesh.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/HeldTrees.h"

namespace lodestep {
namespace {

// A radial fill is a fan whose blades end at the rectangle's corners and the middles of its sides.
constexpr int kBlades = 8;

// `part` is measured from (0, 0) at the lower left of `area` to (1, 1).
Rect PartOf(const Rect& area, const Rect& part) {
    return Rect::FromCorners(area.Min() + area.Size() * part.Min(),
                             area.Min() + area.Size() * part.Max());
}

Rect StraightFill(FillMethod method, float amount) {
    const bool isUpright = method == FillMethod::FromBottom || method == FillMethod::FromTop;
    const float start =
        method == FillMethod::FromRight || method == FillMethod::FromTop ? 1 - amount : 0;
    return isUpright ? Rect{0, start, 1, amount} : Rect{start, 0, amount, 1};
}

// Starts at the top; `turns` is positive for clockwise.
void AddFan(Batcher& batcher, const Brush& brush, const Affine& toScreen, const Rect& area,
            float turns) {
    const auto vertex = [&](Vector2 point) {
        return Vertex{toScreen.Point(area.Min() + area.Size() * point), Color32::From(brush.color),
                      brush.region.Uv(point)};
    };
    const auto onRim = [&](float blades) {
        const Vector2 ray = Rotated({0, 1}, std::copysign(blades * 360 / kBlades, -turns));
        return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const float blades = std::abs(turns) * kBlades;
    for (int blade = 0; blade < blades; ++blade) {
        batcher.AddTriangle(
            *brush.region.texture,
            {vertex({0.5f, 0.5f}), onRim(blade), onRim(std::min(blade + 1.0f, blades))},
            brush.blend);
    }
}

}  // namespace

void Image::DescribeFields(Fields& fields) {
    Graphic::DescribeFields(fields);
    fields("sprite", m_Sprite);
    fields("material", m_Material);
    fields("tiled", m_Tiled);
    fields("keepAspect", m_KeepAspect);
    fields("pixelSize", m_PixelSize);
    fields("fill", m_FillMethod,
           {{"from-left", FillMethod::FromLeft},
            {"from-right", FillMethod::FromRight},
            {"from-bottom", FillMethod::FromBottom},
            {"from-top", FillMethod::FromTop},
            {"clockwise", FillMethod::Clockwise},
            {"counter-clockwise", FillMethod::CounterClockwise}});
    if (float amount = 1; fields("amount", amount)) {
        SetFillAmount(amount);
    }
}

std::string_view Image::SpriteName() const {
    return m_Sprite ? m_Sprite->Name() : std::string_view();
}

void Image::SetNativeSize() {
    if (m_Sprite) {
        GetNode().SetSize(m_Sprite->PixelSize() * m_PixelSize);
    }
}

void Image::Draw(Batcher& batcher, const Feedback& feedback) const {
    static const Look kPlain;
    const Look& look = m_Material ? m_Material->GetLook() : kPlain;
    const Color color = GetColor() * look.tint * Tint(feedback);
    if (color.a <= 0 || m_FillAmount <= 0) {
        return;
    }
    const Affine toScreen = ToScreen(feedback);
    const Sprite* sprite = GetPose().sprite ? GetPose().sprite.get() : m_Sprite.get();
    const bool isGrey = look.grey || feedback.grey;
    const float flash = std::max({look.flash, GetPose().flash, feedback.highlight});
    // Nothing of a picture still being made shows, not even its greyed or white forms. A held
    // tree has those made on a worker too, where they would read a file again; both are asked for
    // at once.
    const bool isRehearsing = HeldTrees::IsRehearsing();
    const bool isLacking = sprite && !sprite->IsReady();
    const bool isGreyLacking =
        sprite && !isLacking && isRehearsing && isGrey && !sprite->IsGreyReady();
    const bool isWhiteLacking =
        sprite && !isLacking && isRehearsing && flash > 0 && !sprite->IsSilhouetteReady();
    if (isLacking || isGreyLacking || isWhiteLacking) {
        if (isRehearsing) {
            HeldTrees::NoteLacking();
        }
        return;
    }
    if (!sprite) {
        Cover(batcher, nullptr, {Atlas::Smooth().White(), color, look.blend}, toScreen);
        return;
    }
    const TextureRegion& region = isGrey ? sprite->GreyRegion() : sprite->Region();
    Cover(batcher, sprite, {region, color, look.blend}, toScreen);
    if (flash > 0) {
        Cover(batcher, sprite,
              {sprite->SilhouetteRegion(), colors::kWhite.WithAlpha(color.a * flash)}, toScreen);
    }
}

Rect Image::Area(const Sprite* sprite) const {
    const Rect& rect = GetNode().LocalRect();
    if (!sprite || !m_KeepAspect) {
        return rect;
    }
    const Vector2 room = rect.Size() / sprite->PixelSize();
    const Vector2 size = sprite->PixelSize() * std::min(room.x, room.y);
    // Shrunk towards the pivot, so that a figure with its pivot at its feet stays on the ground.
    const Vector2 corner = -size * GetNode().GetRectTransform().m_Pivot;
    return Rect::FromCorners(corner, corner + size);
}

void Image::Cover(Batcher& batcher, const Sprite* sprite, const Brush& brush,
                  const Affine& toScreen) const {
    const Rect area = Area(sprite);
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    if (m_FillMethod == FillMethod::Clockwise || m_FillMethod == FillMethod::CounterClockwise) {
        AddFan(batcher, brush, toScreen, area,
               m_FillMethod == FillMethod::Clockwise ? m_FillAmount : -m_FillAmount);
        return;
    }
    const Rect part = StraightFill(m_FillMethod, m_FillAmount);
    if (sprite && (m_Tiled || sprite->GetBorder() != Border{})) {
        // A bar with borders gets shorter and keeps both ends, where a plain picture is cut off.
        const DrawMode mode = m_Tiled ? DrawMode::Tiled : DrawMode::Sliced;
        SpriteMesh{*sprite, mode, PartOf(area, part), m_PixelSize}.AddTo(batcher, brush, toScreen);
    } else {
        batcher.AddRect(brush, toScreen, PartOf(area, part), part);
    }
}

}  // namespace lodestep
