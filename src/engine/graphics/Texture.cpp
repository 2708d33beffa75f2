/*
 * Holds an image's pixels top row first, while its coordinates count rows up from the bottom, and
 * can drop and rebuild them. Reads of the full image go through Pixels(), which refills an empty
 * m_Pixels from a packed copy, or else from the source and then the pieces. Writes widen one
 * changed rectangle, which the display takes through TakeChanges or ForgetChanges; only after that
 * does ReleasePixels free the buffer. Const methods alter this shared mutable state, so even a
 * read can allocate the whole image.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/PackedPixels.h"

namespace lodestep {

// The buffer is sized from the clamped members, so m_Width and m_Height must stay declared before
// m_Pixels.
Texture::Texture(Key, int width, int height, Filter filter)
    : m_Width(Clamp(width, 1, kLargestSide)),
      m_Height(Clamp(height, 1, kLargestSide)),
      m_Filter(filter),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height) {}

// Defined here because the header only forward-declares PackedPixels, and unique_ptr needs the
// complete type to delete it.
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height, Filter filter) {
    return std::make_shared<Texture>(Key{}, width, height, filter);
}

// Going through SetPixels leaves the texture unable to be made again, so it keeps its pixels until
// SetSource or KeepPacked is called.
TexturePtr Texture::Create(const PixelBlock& pixels, Filter filter) {
    TexturePtr texture = Create(pixels.width, pixels.height, filter);
    texture->SetPixels(0, 0, pixels);
    return texture;
}

// Row 0 is the last in memory: in a 4 x 3 texture, (1, 0) is at (3 - 1 - 0) * 4 + 1 = 9.
size_t Texture::IndexOf(int x, int y) const {
    return static_cast<size_t>(m_Height - 1 - y) * m_Width + x;
}

const std::vector<Color32>& Texture::Pixels() const {
    if (m_Pixels.empty() && m_Packed) {
        m_Pixels.reserve(static_cast<size_t>(m_Width) * m_Height);
        m_Packed->AppendTo(m_Pixels);
    } else if (m_Pixels.empty()) {
        m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height);
        if (m_Source) {
            Write(0, 0, m_Source(), m_Pixels);
        }
        // Replayed in the order they were added, so that where pieces overlap the later one wins,
        // as when they were first written.
        for (const Piece& piece : m_Pieces) {
            const PixelBlock block = piece.m_Source();
            // A file that changed since would spill onto its neighbours.
            if (block.width == piece.m_Area.width && block.height == piece.m_Area.height) {
                Write(piece.m_Area.x, piece.m_Area.y, block, m_Pixels);
            }
        }
        // With the buffer full, TakeChanges sends from it and no longer needs the waiting rows.
        m_Waiting.clear();
    }
    return m_Pixels;
}

// Leaves m_Pixels empty. For an area from (10, 10) and a 16 x 16 piece at (0, 0), columns 10 to 15
// of the piece go to columns 0 to 5 of the result.
PixelBlock Texture::PiecesOver(const PixelRect& area) const {
    PixelBlock result(area.width, area.height);
    for (const Piece& piece : m_Pieces) {
        const PixelRect& from = piece.m_Area;
        const int left = std::max(area.x, from.x);
        const int bottom = std::max(area.y, from.y);
        const int right = std::min(area.x + area.width, from.x + from.width);
        const int top = std::min(area.y + area.height, from.y + from.height);
        if (left >= right || bottom >= top) {
            continue;
        }
        const PixelBlock block = piece.m_Source();
        if (block.width != from.width || block.height != from.height) {
            continue;
        }
        for (int y = bottom; y < top; ++y) {
            std::copy_n(&block.At(left - from.x, y - from.y), right - left,
                        &result.At(left - area.x, y - area.y));
        }
    }
    return result;
}

// The newest piece that reaches into `area` must hold all of it.
std::optional<PixelBlock> Texture::WaitingOver(const PixelRect& area) const {
    // Newest first, because a later piece covers an earlier one. If it holds only part of `area`,
    // the rest may lie in other pieces, so the caller turns to PiecesOver.
    for (auto newest = m_Waiting.rbegin(); newest != m_Waiting.rend(); ++newest) {
        const Waiting& waiting = *newest;
        const PixelRect& from = waiting.m_Area;
        const bool meets = area.x < from.x + from.width && from.x < area.x + area.width &&
                           area.y < from.y + from.height && from.y < area.y + area.height;
        if (!meets) {
            continue;
        }
        if (area.x < from.x || area.y < from.y || area.x + area.width > from.x + from.width ||
            area.y + area.height > from.y + from.height) {
            return std::nullopt;
        }
        PixelBlock result(area.width, area.height);
        for (int y = 0; y < area.height; ++y) {
            // Turns a row counted from the bottom into one counted from the top: for a piece 8
            // high at y 4, row 6 is 4 + 8 - 1 - 6 = 5.
            const int rowFromTop = from.y + from.height - 1 - (area.y + y);
            const Color32* row = &waiting.m_Rows[static_cast<size_t>(rowFromTop) * from.width];
            std::copy_n(row + (area.x - from.x), area.width, &result.At(0, y));
        }
        return result;
    }
    return std::nullopt;
}

std::span<const Color32> Texture::TopDownRows() const {
    return Pixels();
}

// Dropping the waiting rows loses nothing, as their pieces stay in m_Pieces with their sources.
void Texture::ForgetChanges() const {
    m_Changes = {};
    m_Waiting.clear();
    m_AreChangesWaiting = false;
}

void Texture::ReleasePixels() const {
    if (m_CanBeMadeAgain && m_Changes.IsEmpty()) {
        // Swapping with an empty vector frees the memory, which clear() would keep reserved.
        std::vector<Color32>().swap(m_Pixels);
        // A page can be made from its pieces again, but after KeepPacked the packed copy is all
        // that describes the picture and must stay.
        if (IsMadeOfPieces()) {
            m_Packed.reset();
        }
    }
}

void Texture::HoldPacked(PackedPixels pixels) const {
    // With changes still untaken, the display's copy would lack them, and Pixels() would prefer
    // that stale copy to the pieces. The argument is then simply dropped.
    if (IsMadeOfPieces() && !HoldsPixels() && !HasChanges()) {
        m_Packed = std::make_unique<const PackedPixels>(std::move(pixels));
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    return Pixels()[IndexOf(Clamp(x, 0, m_Width - 1), Clamp(y, 0, m_Height - 1))];
}

PixelBlock Texture::GetPixels(const PixelRect& area) const {
    const bool isInside = area.x >= 0 && area.y >= 0 && area.x + area.width <= m_Width &&
                          area.y + area.height <= m_Height;
    // Reads a small area without making the whole page. A source would lie beneath the pieces, and
    // places outside need GetPixel's clamping, so both take the slower way, which fills m_Pixels.
    if (m_Pixels.empty() && !m_Source && IsMadeOfPieces() && isInside) {
        std::optional<PixelBlock> waiting = WaitingOver(area);
        return waiting ? std::move(*waiting) : PiecesOver(area);
    }
    PixelBlock block(area.width, area.height);
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            block.At(x, y) = GetPixel(area.x + x, area.y + y);
        }
    }
    return block;
}

void Texture::SetPixels(int x, int y, const PixelBlock& block) {
    // Must come before the source, pieces and packed copy are dropped, or what they describe would
    // be lost.
    Pixels();
    m_Source = nullptr;
    m_Pieces.clear();
    m_Packed.reset();
    m_CanBeMadeAgain = false;
    const PixelRect area = Clipped(x, y, block);
    if (!area.IsEmpty()) {
        Write(x, y, block, m_Pixels);
        NoteChange(area);
        m_AreChangesWaiting = false;
    }
}

// Pixels held now are left as they are and no change is noted; the source is asked only once they
// have been given up. An empty source makes the texture one that cannot be made again.
void Texture::SetSource(PixelSource source) {
    m_Source = std::move(source);
    m_Pieces.clear();
    m_Packed.reset();
    m_CanBeMadeAgain = static_cast<bool>(m_Source);
}

void Texture::KeepPacked() {
    // Reads through the old source or pieces, so it has to precede clearing them.
    m_Packed = std::make_unique<const PackedPixels>(Pixels());
    m_Source = nullptr;
    m_Pieces.clear();
    m_CanBeMadeAgain = true;
    // The display may have taken none of it yet.
    NoteChange({0, 0, m_Width, m_Height});
    m_AreChangesWaiting = false;
    std::vector<Color32>().swap(m_Pixels);
}

PixelSource Texture::PieceSource(const PixelRect& area) const {
    const auto found = std::find_if(m_Pieces.begin(), m_Pieces.end(),
                                    [&](const Piece& piece) { return piece.m_Area == area; });
    return found == m_Pieces.end() ? PixelSource() : found->m_Source;
}

void Texture::AddPiece(int x, int y, const PixelBlock& block, PixelSource source) {
    // Without a source, or over content that no source or piece describes, the block can only be
    // written for good. A picture kept packed counts as such content.
    if (!m_CanBeMadeAgain || !source || (m_Packed && !IsMadeOfPieces())) {
        SetPixels(x, y, block);
        return;
    }
    // The packed copy lacks the new piece, so it is unpacked into m_Pixels and the piece is
    // written there below.
    if (m_Packed) {
        Pixels();
        m_Packed.reset();
    }
    const PixelRect area = Clipped(x, y, block);
    if (area.IsEmpty()) {
        return;
    }
    // Records the unclipped size, since Pixels() and PiecesOver skip a piece whose remade block
    // differs from it.
    m_Pieces.push_back({{x, y, block.width, block.height}, std::move(source)});
    if (!m_Pixels.empty()) {
        Write(x, y, block, m_Pixels);
        m_AreChangesWaiting = false;
    } else {
        // Stays false if an earlier change is not among the waiting rows; TakeChanges then makes
        // the pixels and sends the whole changed rectangle.
        m_AreChangesWaiting = m_AreChangesWaiting || m_Changes.IsEmpty();
        Waiting& waiting = m_Waiting.emplace_back(Waiting{area, {}});
        waiting.m_Rows.reserve(static_cast<size_t>(area.width) * area.height);
        for (int row = area.y + area.height - 1; row >= area.y; --row) {
            // Skips what was clipped off: a block placed at x = -3 is read from its column 3.
            const Color32* from = &block.At(area.x - x, row - y);
            waiting.m_Rows.insert(waiting.m_Rows.end(), from, from + area.width);
        }
    }
    NoteChange(area);
}

PixelRect Texture::Clipped(int x, int y, const PixelBlock& block) const {
    // Without this, a block wholly outside would give a negative width or height. One 8 wide at x
    // = -3 keeps 5 columns, from 0.
    if (x >= m_Width || y >= m_Height || x <= -block.width || y <= -block.height) {
        return {};
    }
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    return {left, bottom, std::min(x + block.width, m_Width) - left,
            std::min(y + block.height, m_Height) - bottom};
}

// What falls outside the texture is left out.
void Texture::Write(int x, int y, const PixelBlock& block, std::vector<Color32>& pixels) const {
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + block.width, m_Width);
    const int top = std::min(y + block.height, m_Height);
    for (int row = bottom; row < top; ++row) {
        std::copy_n(&block.At(left - x, row - y), right - left, &pixels[IndexOf(left, row)]);
    }
}

// Keeps a single bounding rectangle: {0, 0, 4, 4} and {10, 10, 2, 2} become {0, 0, 12, 12}, so
// pixels between them are sent too. An empty old rectangle is ignored, or it would pull the result
// towards the origin.
void Texture::NoteChange(const PixelRect& area) {
    const PixelRect old = m_Changes.IsEmpty() ? area : m_Changes;
    const int left = std::min(old.x, area.x);
    const int bottom = std::min(old.y, area.y);
    m_Changes = {left, bottom, std::max(old.x + old.width, area.x + area.width) - left,
                 std::max(old.y + old.height, area.y + area.height) - bottom};
}

TextureRegion TextureRegion::Whole(TexturePtr texture) {
    // Taken before the pointer is moved from. `texture` must not be null.
    const PixelRect rect{0, 0, texture->Width(), texture->Height()};
    return {std::move(texture), rect};
}

}  // namespace lodestep
