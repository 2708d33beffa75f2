/*
 * Turns shapes into vertices and indices, grouped in batches that share a texture, blend mode and
 * clip. Rectangles, quads and triangles all end in AddFan, which drops what cannot show, gets a
 * batch from BatchFor and appends to the shared arrays. Only the last batch is extended, so
 * drawing order holds, and shapes that alternate between two textures cost a batch each.
 */
#include "engine/graphics/Batcher.h"

#include <algorithm>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Screen.h"

namespace lodestep {
namespace {

// No sound shape reaches this far from the screen, and rasterisers overflow on those that do.
constexpr float kFarthestCoordinate = 1e6f;

}  // namespace

void Batcher::Clear() {
    m_Batches.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_Clips.assign(1, Screen::Bounds());
}

void Batcher::AddRect(const Brush& brush, const Affine& toScreen, const Rect& area,
                      const Rect& part) {
    const Color32 color = Color32::From(brush.color);
    if (color.a == 0) {
        return;
    }
    const Vector2 low = brush.region.Uv(part.Min());
    const Vector2 high = brush.region.Uv(part.Max());
    // One mapped corner and two mapped edges give all four corners, since an affine map turns a
    // rectangle into a parallelogram.
    const Vector2 corner = toScreen.Point(area.Min());
    const Vector2 across = toScreen.xAxis * area.width;
    const Vector2 up = toScreen.yAxis * area.height;
    // From the top left: only then does SDL's software renderer see a rectangle, and copy it fast.
    AddQuad(*brush.region.texture,
            {{{corner + up, color, {low.x, high.y}},
              {corner, color, low},
              {corner + across, color, {high.x, low.y}},
              {corner + across + up, color, high}}},
            brush.blend);
}

// White lies on the smooth atlas's newest page, so a solid rectangle can join the batch of art
// drawn from that page.
void Batcher::AddSolid(const Color& color, const Affine& toScreen, const Rect& area) {
    AddRect({Atlas::Smooth().White(), color}, toScreen, area);
}

void Batcher::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners,
                      BlendMode blend) {
    AddFan(texture, corners, blend);
}

void Batcher::AddTriangle(const Texture& texture, const std::array<Vertex, 3>& corners,
                          BlendMode blend) {
    AddFan(texture, corners, blend);
}

void Batcher::AddFan(const Texture& texture, std::span<const Vertex> corners, BlendMode blend) {
    if (!IsVisible(corners)) {
        return;
    }
    // Must come before the insertion below: a new batch takes the arrays' present sizes as its
    // start.
    Batch& batch = BatchFor(texture, blend);
    const int first = batch.vertexCount;
    const int count = static_cast<int>(corners.size());
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    // A second quad in a batch has first = 4 and adds 4, 5, 6 and 4, 6, 7.
    for (int i = 2; i < count; ++i) {
        m_Indices.push_back(first);
        m_Indices.push_back(first + i - 1);
        m_Indices.push_back(first + i);
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

bool Batcher::IsVisible(std::span<const Vertex> corners) const {
    Vector2 low = corners.front().position;
    Vector2 high = low;
    for (const Vertex& corner : corners) {
        const Vector2 at = corner.position;
        // Negated so that NaN, which fails every comparison, is turned away too.
        if (!(std::abs(at.x) + std::abs(at.y) < kFarthestCoordinate)) {
            return false;
        }
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const Rect& clip = Clip();
    // Compares bounding boxes strictly: a shape without width or height, or one that merely
    // touches the clip's edge, is dropped.
    return std::max(low.x, clip.x) < std::min(high.x, clip.x + clip.width) &&
           std::max(low.y, clip.y) < std::min(high.y, clip.y + clip.height);
}

Batcher::Batch& Batcher::BatchFor(const Texture& texture, BlendMode blend) {
    const auto continues = [&](const Batch& last) {
        return last.texture.get() == &texture && last.blend == blend && last.clip == Clip();
    };
    if (m_Batches.empty() || !continues(m_Batches.back())) {
        // The batch shares ownership, so the texture lives until Clear; it must already be owned
        // by a shared_ptr.
        m_Batches.push_back({texture.shared_from_this(), blend, Clip(),
                             static_cast<int>(m_Vertices.size()),
                             static_cast<int>(m_Indices.size())});
    }
    return m_Batches.back();
}

void Batcher::PushClip(const Rect& area) {
    const Rect outer = Clip();
    const Vector2 low(std::max(outer.x, area.x), std::max(outer.y, area.y));
    const Vector2 high(std::min(outer.Max().x, area.Max().x),
                       std::min(outer.Max().y, area.Max().y));
    m_Clips.push_back(Rect::FromCorners(low, high));
}

void Batcher::PopClip() {
    // The screen's own clip stays at the bottom, so Clip has something to return even after an
    // unmatched pop.
    if (m_Clips.size() > 1) {
        m_Clips.pop_back();
    }
}

}  // namespace lodestep
