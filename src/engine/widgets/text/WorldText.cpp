#include "engine/widgets/text/WorldText.h"

#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

// Glyphs are made at powers of two of their size, so that zooming does not fill the cache.
float MagnificationFor(const Affine& toScreen) {
    constexpr float kLeast = 0.25f;
    constexpr float kMost = 8.0f;
    return std::exp2(std::ceil(std::log2(Clamp(Length(toScreen.yAxis), kLeast, kMost))));
}

}  // namespace

void WorldText::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    m_Block.DescribeFields(fields);
    fields("color", m_Color);
    fields("pixelsPerUnit", m_PixelsPerUnit);
}

void WorldText::Draw(Batcher& batcher, const Affine& worldToScreen) {
    const Affine pixels = Affine::From(Vector3(0.0f), 0.0f, Vector3(1 / m_PixelsPerUnit));
    const Affine toScreen = GetPose().ApplyTo(worldToScreen * GetNode().LocalToWorld() * pixels);
    m_Block.Draw(batcher, {}, {toScreen, m_Color, GetPose().tint, MagnificationFor(toScreen)});
}

}  // namespace lodestep
