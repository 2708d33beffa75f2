/*
 * Bakes small rooms with CreatSprite from one-colour pieces and checks single pixels of the
 * result. A table pairs a pixel position with a piece, and a room takes a base table, then
 * optional overlay and decoration tables. A cell is 20 pixels a side and 100 pixels make a world
 * unit, so ten cells measure 2 units.
 */
#include "presentation/builders/dungeon/TerrainBaker.h"

#include <gtest/gtest.h>

namespace lodestep {
namespace {

constexpr Color32 kClear{};
constexpr Color32 kFloor{10, 0, 0, 255};
constexpr Color32 kWall{0, 20, 0, 255};
constexpr Color32 kTrim{0, 0, 30, 255};

// Coloured from the row `firstRow` up, and clear below it.
SpritePtr Piece(Color32 color, int height = 20, int firstRow = 0, int width = 20) {
    const TexturePtr texture = Texture::Create(width, height);
    // The block is as tall as the texture, so a firstRow above 0 pushes its top past the edge:
    // height 20 from row 15 colours rows 15 to 19.
    texture->SetPixels(0, firstRow, PixelBlock(width, height, color));
    return Sprite::Create(texture);
}

PieceTable Floor(Vector2Int cells) {
    PieceTable table;
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        table.Add(Vector2Int(cell % cells.x, cell / cells.x) * 20, Piece(kFloor));
    }
    return table;
}

TEST(TerrainBaker, APieceIsWrittenAtItsCellAndALowOneIsPadded) {
    const PieceTable base{{PiecePixel({0.4f, 0.2f}), Piece(kFloor)},
                          {PiecePixel({0.6f, 0.2f}), Piece(kWall, 12)}};
    const SpritePtr sprite = CreatSprite({10, 6}, base);
    EXPECT_EQ(sprite->Size(), Vector2(2, 1.2f));
    const PixelBlock baked = sprite->GetPixels();
    EXPECT_EQ(baked.At(40, 20), kFloor);
    EXPECT_EQ(baked.At(39, 20), kClear);
    EXPECT_EQ(baked.At(60, 31), kWall);
    EXPECT_EQ(baked.At(60, 32), kClear);
}

TEST(TerrainBaker, OverlaysShowWhatIsBeneathButDecorationsDoNot) {
    const PieceTable overlay{{{0, 0}, Piece(kWall, 20, 15)},
                             {{40, 0}, Piece(kWall, 40)},
                             {{40, 20}, Piece(kTrim, 40, 20)}};
    const PieceTable decoration{{{20, 0}, Piece(kTrim, 20, 15)}};
    const PixelBlock baked = CreatSprite({3, 3}, Floor({3, 3}), overlay, decoration)->GetPixels();
    EXPECT_EQ(baked.At(5, 5), kFloor);
    EXPECT_EQ(baked.At(5, 15), kWall);
    // The decoration's clear rows replace the floor beneath, where the overlay's at (5, 5) let it
    // show.
    EXPECT_EQ(baked.At(25, 5), kClear);
    EXPECT_EQ(baked.At(25, 15), kTrim);
    EXPECT_EQ(baked.At(45, 25), kWall);
    EXPECT_EQ(baked.At(45, 45), kTrim);
}

TEST(TerrainBaker, WhereTheFloorHasGapsACellWithAClearCentreIsEmptied) {
    const PieceTable decoration{{{0, 0}, Piece(kTrim, 20, 15)}};
    // The second cell has no floor. The first has trim on rows 15 to 19 only, so its centre is
    // clear and the trim goes too.
    EXPECT_EQ(CreatSprite({2, 1}, Floor({1, 1}), {}, decoration)->GetPixels().At(5, 15), kClear);
}

TEST(TerrainBaker, PiecesOutsideTheRoomOrOfOddSizesAreCutOff) {
    const PieceTable strays{{PiecePixel({-0.1f, 0}), Piece(kWall, 40)},
                            {PiecePixel({1e30f, -1e30f}), Piece(kTrim, 40, 20)},
                            {PiecePixel({NAN, 0}), Piece(kTrim)},
                            {{15, 15}, Piece(kTrim, 30, 0, 3)}};
    const PixelBlock baked = CreatSprite({1, 1}, strays, strays, strays)->GetPixels();
    // The wall spans columns -10 to 9, so 9 is its last; the trim, 3 wide from 15, ends at 17.
    EXPECT_EQ(baked.At(9, 19), kWall);
    EXPECT_EQ(baked.At(10, 0), kClear);
    EXPECT_EQ(baked.At(17, 19), kTrim);
    EXPECT_FALSE(CanBake({0, 12}));
    EXPECT_FALSE(CanBake({24, 100000}));
}

}  // namespace
}  // namespace lodestep
