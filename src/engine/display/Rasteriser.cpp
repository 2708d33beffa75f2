/*
 * Paints a frame's triangles on the CPU, row by row, into a block of pixels. Rasterise fills the
 * letterboxed picture with the background, then gives each batch a Painter and feeds it triangles
 * whose corners are mapped to pixels and snapped. The Painter finds where two edges cross each
 * row's centre line, interpolates uv and colour between them, reads the texture through a Sampler
 * and blends the result into the target. Rows count upwards here, but from the top inside a
 * texture.
 */
#include "engine/display/Rasteriser.h"

#include <algorithm>

#include "engine/display/Viewport.h"

namespace lodestep {
namespace {

// Corners lie on a grid of 1/256 pixel: 10.001 snaps to 10 and 10.003 to 10.0039.
constexpr float kSubpixels = 256.0f;

// So that corners which differ only by rounding meet exactly.
Vector2 Snapped(Vector2 position) {
    return Vector2(std::round(position.x * kSubpixels), std::round(position.y * kSubpixels)) /
           kSubpixels;
}

// The first pixel whose centre is not before `edge`. Shapes that share an edge never share a pixel.
int FirstPixelFrom(float edge) {
    // An edge at 2.5 gives pixel 2, whose centre is exactly there, and 2.6 gives 3. It serves as
    // the first pixel of one shape and the end, left out, of its neighbour.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

// A cast alone rounds towards zero: -0.5 would become 0, where sampling needs -1.
int Floor(float value) {
    const int whole = static_cast<int>(value);
    return value < static_cast<float>(whole) ? whole - 1 : whole;
}

// Keeps a bare pointer to the texture's rows, so these must stay in place while a batch is
// painted.
class Sampler {
public:
    explicit Sampler(const Texture& texture)
        : m_Rows(texture.TopDownRows().data()),
          m_Width(texture.Width()),
          m_Height(texture.Height()),
          m_IsSmooth(texture.GetFilter() == Filter::Linear) {}

    // Channels run to 255.
    Color At(Vector2 uv) const {
        const float x = Clamp01(uv.x) * m_Width;
        const float y = Clamp01(uv.y) * m_Height;
        if (!m_IsSmooth) {
            return Texel(Floor(x), Floor(y));
        }
        // Texel centres lie at halves. In a texture 4 wide, u = 0.5 gives x = 2, so left is 1 and
        // across 0.5, an even mix of texels 1 and 2.
        const int left = Floor(x - 0.5f);
        const int top = Floor(y - 0.5f);
        const float across = x - 0.5f - left;
        return Lerp(Lerp(Texel(left, top), Texel(left + 1, top), across),
                    Lerp(Texel(left, top + 1), Texel(left + 1, top + 1), across), y - 0.5f - top);
    }

private:
    Color Texel(int x, int y) const {
        // Clamping repeats the border texels, which covers u = 1 and the neighbours that smoothing
        // reads beyond the edge.
        const Color32 c = m_Rows[Clamp(y, 0, m_Height - 1) * m_Width + Clamp(x, 0, m_Width - 1)];
        return {float(c.r), float(c.g), float(c.b), float(c.a)};
    }

    const Color32* m_Rows;
    int m_Width;
    int m_Height;
    bool m_IsSmooth;
};

// The source's channels run to 255.
void Blend(Color32& target, const Color& source, BlendMode mode) {
    const float alpha = source.a / 255.0f;
    const float kept = mode == BlendMode::Additive ? 1.0f : 1.0f - alpha;
    const auto mix = [&](uint8_t below, float above) {
        // Colour 200 at alpha 51 over 100 gives 100 * 0.8 + 200 * 0.2 = 120, or 140 when adding.
        // The half rounds to nearest, and the clamp keeps bright sums from wrapping round.
        return static_cast<uint8_t>(Clamp(below * kept + above * alpha + 0.5f, 0.0f, 255.0f));
    };
    target = {mix(target.r, source.r), mix(target.g, source.g), mix(target.b, source.b), 255};
}

class Painter {
public:
    Painter(PixelBlock& target, const Batcher::Batch& batch, const PixelRect& clip)
        : m_Target(target), m_Sampler(*batch.texture), m_Blend(batch.blend), m_Clip(clip) {}

    // Positions are in pixels.
    void Fill(std::array<Vertex, 3> corners) {
        // With the corners sorted by height, the edge from low to high spans all the rows, and the
        // other side changes edges at the middle corner. For heights 0, 4 and 10, rows 0 to 3 use
        // the lower edge and rows 4 to 9 the upper.
        std::sort(corners.begin(), corners.end(),
                  [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; });
        const auto& [low, middle, high] = corners;
        const int end = std::min(FirstPixelFrom(high.position.y), m_Clip.y + m_Clip.height);
        for (int y = std::max(FirstPixelFrom(low.position.y), m_Clip.y); y < end; ++y) {
            const float centre = y + 0.5f;
            const bool isBelowMiddle = centre < middle.position.y;
            FillRow(y, Cross(low, high, centre),
                    isBelowMiddle ? Cross(low, middle, centre) : Cross(middle, high, centre));
        }
    }

private:
    // Where an edge crosses a row.
    struct Crossing {
        float m_X;
        Vector2 m_Uv;
        Color m_Color;
    };

    static Crossing Cross(const Vertex& from, const Vertex& to, float y) {
        const float rise = to.position.y - from.position.y;
        // A level edge yields its first corner instead of a division by zero.
        const float t = rise > 0.0f ? (y - from.position.y) / rise : 0.0f;
        return {Lerp(from.position.x, to.position.x, t), Lerp(from.uv, to.uv, t),
                Lerp(from.color.ToColor(), to.color.ToColor(), t)};
    }

    void FillRow(int y, Crossing left, Crossing right) {
        // The middle corner may lie on either side of the long edge.
        if (right.m_X < left.m_X) {
            std::swap(left, right);
        }
        const int end = std::min(FirstPixelFrom(right.m_X), m_Clip.x + m_Clip.width);
        for (int x = std::max(FirstPixelFrom(left.m_X), m_Clip.x); x < end; ++x) {
            // The width is not zero here: equal crossings give equal first and end pixels, so the
            // loop does not run.
            const float t = (x + 0.5f - left.m_X) / (right.m_X - left.m_X);
            const Color texel = m_Sampler.At(Lerp(left.m_Uv, right.m_Uv, t));
            if (texel.a > 0.0f) {
                Blend(m_Target.At(x, y), texel * Lerp(left.m_Color, right.m_Color, t), m_Blend);
            }
        }
    }

    PixelBlock& m_Target;
    Sampler m_Sampler;
    BlendMode m_Blend;
    // Must lie within the target, as pixels are written without another check. Viewport::ToPixels
    // clamps it to the size.
    PixelRect m_Clip;
};

}  // namespace

PixelBlock Rasterise(const Batcher& frame, const Color& background, Vector2Int size) {
    PixelBlock target(size.x, size.y, Color32::From(colors::kBlack));
    const Viewport viewport(size);
    const PixelRect picture = viewport.ToPixels(Screen::Bounds());
    for (int y = picture.y; y < picture.y + picture.height; ++y) {
        std::fill_n(&target.At(picture.x, y), picture.width,
                    Color32::From(background.WithAlpha(1.0f)));
    }
    // Later batches blend over earlier ones, so the order matters.
    for (const Batcher::Batch& batch : frame.Batches()) {
        Painter painter(target, batch, viewport.ToPixels(batch.clip));
        const auto corner = [&](int index) {
            // Indices count from the batch's first vertex: index 2 in a batch starting at vertex 8
            // means vertex 10.
            Vertex vertex = frame.Vertices()[batch.firstVertex + frame.Indices()[index]];
            vertex.position = Snapped(viewport.ToPixels(vertex.position));
            return vertex;
        };
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            painter.Fill({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return target;
}

}  // namespace lodestep
