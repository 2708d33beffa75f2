// Gathers a frame's triangles, in drawing order, into as few draw calls as it can.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"

namespace lodestep {

enum class BlendMode { Alpha, Additive };

struct Vertex {
    // On the screen.
    Vector2 position;
    Color32 color;
    // From TextureRegion::Uv.
    Vector2 uv;
};

// What a shape is filled with.
struct Brush {
    const TextureRegion& region;
    Color color;
    BlendMode blend = BlendMode::Alpha;
};

class Batcher {
public:
    // One draw call.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        BlendMode blend;
        Rect clip;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    Batcher() { Clear(); }

    // Begins a new frame and keeps the memory of the last.
    void Clear();

    // `area` is in the space that `toScreen` maps; `part` of the region (0..1) is stretched over
    // it.
    void AddRect(const Brush& brush, const Affine& toScreen, const Rect& area,
                 const Rect& part = {0, 0, 1, 1});
    // A rectangle of one colour.
    void AddSolid(const Color& color, const Affine& toScreen, const Rect& area);
    // The corners go round the quad, in either direction.
    void AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners,
                 BlendMode blend = BlendMode::Alpha);
    void AddTriangle(const Texture& texture, const std::array<Vertex, 3>& corners,
                     BlendMode blend = BlendMode::Alpha);

    // Until the matching PopClip nothing shows outside this and the enclosing screen rectangles.
    void PushClip(const Rect& area);
    void PopClip();
    const Rect& Clip() const { return m_Clips.back(); }

    int DrawCallCount() const { return static_cast<int>(m_Batches.size()); }
    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    // Each counts from its batch's first vertex.
    std::span<const int> Indices() const { return m_Indices; }

private:
    bool IsVisible(std::span<const Vertex> corners) const;
    Batch& BatchFor(const Texture& texture, BlendMode blend);
    void AddFan(const Texture& texture, std::span<const Vertex> corners, BlendMode blend);

    std::vector<Batch> m_Batches;
    std::vector<Vertex> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<Rect> m_Clips;
};

}  // namespace lodestep
