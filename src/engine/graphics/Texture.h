// An image that can be drawn. Its pixels stay readable and writable; changes show in the next
// frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/PixelBlock.h"

namespace lodestep {

enum class Filter { Nearest, Linear };

class PackedPixels;

// Makes a picture's pixels again, from what describes it: a file, or a copy kept packed.
using PixelSource = std::function<PixelBlock()>;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // The longest side that graphics cards can be relied on to take.
    static constexpr int kLargestSide = 8192;

    // Starts transparent. Each side is clamped to 1..kLargestSide.
    static std::shared_ptr<Texture> Create(int width, int height, Filter filter = Filter::Nearest);
    static std::shared_ptr<Texture> Create(const PixelBlock& pixels, Filter filter);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Filter GetFilter() const { return m_Filter; }

    // A place outside the texture reads as the nearest edge pixel.
    Color32 GetPixel(int x, int y) const;
    PixelBlock GetPixels(const PixelRect& area) const;
    // Overwrites, without blending. What falls outside the texture is left out. The texture can
    // no longer be made again, as nothing describes what was written.
    void SetPixels(int x, int y, const PixelBlock& block);

    // How to make the pixels again, for a large picture that a file describes: once the display
    // has its copy, the texture may give its own up, and makes them again when they are read.
    void SetSource(PixelSource source);
    // Writes a picture that `source` makes again, as an atlas places its images. A texture that
    // was blank or had a source and since took only such pieces can be made again too; while its
    // pixels are given up, a piece waits alone for the display, and reading one area makes only
    // the pieces over it again.
    void AddPiece(int x, int y, const PixelBlock& block, PixelSource source);
    // What makes the piece placed over exactly `area` again; empty if none was.
    PixelSource PieceSource(const PixelRect& area) const;
    // For a large picture, written whole: keeps the pixels packed from now on and unpacks them
    // when they are read, which takes a few milliseconds, so that the display may also let its
    // own copy go while the texture is not drawn. Writing to it unpacks it for good.
    void KeepPacked();
    bool CanBeMadeAgain() const { return m_CanBeMadeAgain; }
    bool IsQuickToMakeAgain() const { return m_Packed != nullptr; }
    bool HoldsPixels() const { return !m_Pixels.empty(); }
    bool HasChanges() const { return !m_Changes.IsEmpty(); }
    // A texture of pieces (an atlas page) rather than one picture.
    bool IsMadeOfPieces() const { return !m_Pieces.empty(); }

    // For the display, which keeps a copy of each texture and wants its top row first.
    std::span<const Color32> TopDownRows() const;
    // Hands the display what was written since the last call: send(area, top row, row length),
    // the rows running down from `top row` with `row length` pixels from one to the next.
    template <typename Send>
    void TakeChanges(Send&& send) const;
    // Forgets what was written, for a display that is about to take the whole texture.
    void ForgetChanges() const;
    // For the display, once its copy is whole: gives the pixels up if they can be made again.
    void ReleasePixels() const;
    // For the display, letting its copy of a page go while the page is not drawn: keeps what the
    // copy held, packed, so that showing the page again need not make each piece again. The
    // packed pixels go once the display has its copy again, or a piece is added.
    void HoldPacked(PackedPixels pixels) const;

private:
    struct Key {};

public:
    Texture(Key, int width, int height, Filter filter);
    ~Texture();

private:
    struct Piece {
        PixelRect m_Area;
        PixelSource m_Source;
    };
    // A piece written while the pixels were given up, with its rows top-down.
    struct Waiting {
        PixelRect m_Area;
        std::vector<Color32> m_Rows;
    };

    size_t IndexOf(int x, int y) const;
    PixelRect Clipped(int x, int y, const PixelBlock& block) const;
    void NoteChange(const PixelRect& area);
    void Write(int x, int y, const PixelBlock& block, std::vector<Color32>& pixels) const;
    // Makes the pixels again from the source and the pieces if they were given up.
    const std::vector<Color32>& Pixels() const;
    // The pieces over `area`, made again, without making the whole texture.
    PixelBlock PiecesOver(const PixelRect& area) const;
    // `area` as a piece that waits for the display holds it, if one does: a picture just placed
    // is read back without being made again, as a greyed copy of it is made.
    std::optional<PixelBlock> WaitingOver(const PixelRect& area) const;

    int m_Width;
    int m_Height;
    Filter m_Filter;
    // Empty while given up.
    mutable std::vector<Color32> m_Pixels;
    mutable PixelRect m_Changes;
    mutable std::vector<Waiting> m_Waiting;
    // Whether every change since the display last took them waits in m_Waiting.
    mutable bool m_AreChangesWaiting = false;
    PixelSource m_Source;
    std::vector<Piece> m_Pieces;
    // Top row first, like the pixels. A page's is held only while the display has no copy.
    mutable std::unique_ptr<const PackedPixels> m_Packed;
    bool m_CanBeMadeAgain = true;
};

template <typename Send>
void Texture::TakeChanges(Send&& send) const {
    if (m_Changes.IsEmpty()) {
        return;
    }
    if (m_Pixels.empty() && m_AreChangesWaiting) {
        for (const Waiting& piece : m_Waiting) {
            send(piece.m_Area, piece.m_Rows.data(), piece.m_Area.width);
        }
    } else {
        const PixelRect& area = m_Changes;
        send(area, &Pixels()[IndexOf(area.x, area.y + area.height - 1)], m_Width);
    }
    ForgetChanges();
}

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture, which it keeps alive.
struct TextureRegion {
    TexturePtr texture;
    PixelRect rect;

    static TextureRegion Whole(TexturePtr texture);

    // The texture coordinate of a point of the region; (0, 0) is its lower left, (1, 1) upper
    // right.
    Vector2 Uv(Vector2 point) const {
        return {(rect.x + point.x * rect.width) / texture->Width(),
                1.0f - (rect.y + point.y * rect.height) / texture->Height()};
    }
};

}  // namespace lodestep
