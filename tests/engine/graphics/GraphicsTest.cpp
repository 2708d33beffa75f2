/*
 * Checks how pixels travel from image files to the screen: textures and the packed pixels behind
 * them, the atlas that places images on shared pages, sprites loaded by name, the batcher that
 * gathers quads, and the software rasteriser. Pixel blocks start at their bottom row, while
 * TopDownRows, TakeChanges and PackedPixels start at the top. Many tests follow one cycle: the
 * display takes the changes (ForgetChanges or TakenChanges), ReleasePixels drops the pixels, and
 * the next read must bring them back. Counters in the sources show how often pixels were really
 * made. Tests that change the shared Screen window put it back at the end.
 */
#include <map>

#include "engine/display/Rasteriser.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Batcher.h"
#include "engine/graphics/PackedPixels.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/images/ImageFile.h"
#include "engine/platform/Files.h"
#include "support/BytesFromHex.h"

namespace lodestep {
namespace {

using testing::HasSubstr;
using SpriteFiles = Stage;

// The red rectangle covers the top 5 of 10 rows. Counted from the bottom, rows 5 to 9 are red and
// rows 0 to 4 are clear, so a test that reads (19, 9) and (19, 0) notices a picture loaded upside
// down.
constexpr std::string_view kPanel =
    R"(<svg width="20" height="10" data-border="1 2 3 4" data-pivot="0 1">
         <rect width="20" height="5" fill="#f00"/></svg>)";
// A full-screen drawing, larger than half a page: it gets a texture of its own.
constexpr std::string_view kBackdrop = R"(<svg width="1334" height="750">
    <rect width="1334" height="750" fill="#f00"/></svg>)";

TEST(Texture, BlocksOverwriteBottomUpAndAreCutAtTheEdges) {
    const TexturePtr texture = Texture::Create(3, 3);
    EXPECT_EQ(texture->GetPixel(1, 1), Color32{});
    texture->SetPixels(0, 0, PixelBlock(3, 3, kBlue));
    PixelBlock block(2, 2);
    // From the bottom row up: red and green, then white and a clear pixel. The clear one must
    // replace the blue below it, since SetPixels copies and does not blend.
    block.pixels = {kRed, kGreen, kWhite, {}};

    texture->SetPixels(1, 0, block);
    // Of this block only its lower right pixel lands inside: column 1 falls on x = 0 and row 0 on
    // y = 2, which gives the green at (0, 2). Column 0 falls on x = -1 and row 1 on y = 3, both
    // outside.
    texture->SetPixels(-1, 2, block);
    // Adding the block's width to INT_MAX would overflow an int, so the cut has to be worked out
    // without that sum. Nothing of the block lands on the texture.
    texture->SetPixels(INT_MAX, INT_MIN, block);

    EXPECT_THAT(
        texture->GetPixels({0, 0, 3, 3}).pixels,
        testing::ElementsAre(kBlue, kRed, kGreen, kBlue, kWhite, Color32{}, kGreen, kBlue, kBlue));
}

// The display gives the pixels of a texture with a source up; whatever reads them gets them back.
TEST(Texture, PixelsGivenUpAreMadeAgainFromTheSourceUntilTheTextureIsWritten) {
    int made = 0;
    PixelBlock picture(2, 1);
    picture.pixels = {kRed, kGreen};
    const TexturePtr texture = Texture::Create(picture, Filter::Linear);
    texture->SetSource([&] {
        ++made;
        return picture;
    });

    // The new texture is itself a change still to be taken, so this call keeps the pixels. After
    // ForgetChanges the same call drops them.
    texture->ReleasePixels();
    EXPECT_EQ(made, 0) << "a change the display has not taken yet keeps the pixels";
    texture->ForgetChanges();
    texture->ReleasePixels();
    // This read runs the source and keeps the result, so the TopDownRows below finds the pixels
    // there and the count stays at 1.
    EXPECT_EQ(texture->GetPixel(1, 0), kGreen);
    EXPECT_THAT(texture->TopDownRows(), testing::ElementsAre(kRed, kGreen));
    EXPECT_EQ(made, 1);

    texture->ReleasePixels();
    // A write to part of a released texture has to restore the rest first, or the green beside the
    // blue would be lost; hence the second run of the source. From then on the source no longer
    // describes the picture, so the later ReleasePixels must keep the pixels.
    texture->SetPixels(0, 0, PixelBlock(1, 1, kBlue));
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(texture->CanBeMadeAgain());
    texture->ForgetChanges();
    texture->ReleasePixels();
    EXPECT_THAT(texture->TopDownRows(), testing::ElementsAre(kBlue, kGreen));
    EXPECT_EQ(made, 2);
}

// What the display is handed of each change: the area, its top row and the pixels to the next row.
std::vector<std::pair<PixelRect, std::vector<Color32>>> TakenChanges(const Texture& texture) {
    std::vector<std::pair<PixelRect, std::vector<Color32>>> taken;
    // Taking the changes also settles them: a ReleasePixels after this needs no ForgetChanges in
    // between.
    texture.TakeChanges([&](const PixelRect& area, const Color32* top, int rowLength) {
        std::vector<Color32> rows;
        for (int y = 0; y < area.height; ++y) {
            // The step from row to row is rowLength, which is separate from the area's width, so
            // just area.width pixels are copied from each row.
            rows.insert(rows.end(), top + y * rowLength, top + y * rowLength + area.width);
        }
        taken.emplace_back(area, rows);
    });
    return taken;
}

// An atlas page is made of pieces that can each be made again: once the display has it, a new
// piece waits for the display alone, and reading an area makes only the pieces over it again.
TEST(Texture, APageOfPiecesGivesItsPixelsUpAndMakesOnlyThePiecesReadAgain) {
    std::map<char, int> made;
    // Gives each piece a source that counts its runs under the piece's name. The name and colour
    // are captured by value because the source is kept by the page after this call returns; the
    // map is shared by reference and must outlive the page's reads.
    const auto piece = [&](char name, Color32 color) {
        return [&made, name, color] {
            ++made[name];
            return PixelBlock(2, 1, color);
        };
    };
    const TexturePtr page = Texture::Create(4, 2);
    page->AddPiece(0, 0, PixelBlock(2, 1, kRed), piece('a', kRed));
    page->AddPiece(2, 1, PixelBlock(2, 1, kBlue), piece('b', kBlue));
    // The first change is the whole page, with clear pixels where no piece lies. Piece b at y = 1
    // comes out in the first row because the rows are handed over from the top.
    EXPECT_THAT(TakenChanges(*page), testing::ElementsAre(testing::Pair(
                                         PixelRect{0, 0, 4, 2},
                                         testing::ElementsAre(Color32{}, Color32{}, kBlue, kBlue,
                                                              kRed, kRed, Color32{}, Color32{}))));
    page->ReleasePixels();
    ASSERT_FALSE(page->HoldsPixels());

    // The page holds no pixels now, so the change is the new piece's 2 x 1 area rather than the
    // page, and its pixels come straight from the block passed in.
    page->AddPiece(0, 1, PixelBlock(2, 1, kGreen), piece('c', kGreen));
    EXPECT_THAT(TakenChanges(*page),
                testing::ElementsAre(
                    testing::Pair(PixelRect{0, 1, 2, 1}, testing::ElementsAre(kGreen, kGreen))));
    EXPECT_TRUE(made.empty()) << "nothing was made again for the display";
    page->ReleasePixels();

    // The area covers x = 1 and 2 of the bottom row: the right half of a, then a pixel that no
    // piece covers. Pieces b and c lie on the row above, so their sources must not run.
    EXPECT_THAT(page->GetPixels({1, 0, 2, 1}).pixels, testing::ElementsAre(kRed, Color32{}));
    EXPECT_THAT(made, testing::ElementsAre(testing::Pair('a', 1)));
    EXPECT_THAT(page->TopDownRows(), testing::ElementsAre(kGreen, kGreen, kBlue, kBlue, kRed, kRed,
                                                          Color32{}, Color32{}));
    EXPECT_TRUE(page->CanBeMadeAgain());

    // Unlike AddPiece, SetPixels brings no source. One such pixel is enough to make the page's own
    // pixels the sole record, so it has to keep them.
    page->SetPixels(0, 0, PixelBlock(1, 1, kWhite));
    page->ForgetChanges();
    page->ReleasePixels();
    EXPECT_TRUE(page->HoldsPixels()) << "a plain write is described by nothing";
}

// As a greyed copy of a picture just placed on a page is made from it.
TEST(Texture, APieceWaitingForTheDisplayIsReadBackWithoutBeingMadeAgain) {
    // Three colours in an uneven 3 x 2 shape, so that swapped axes, flipped rows or a wrong row
    // step would each change the result.
    PixelBlock piece(3, 2, kRed);
    piece.At(0, 1) = kBlue;
    piece.At(2, 0) = kGreen;
    int made = 0;
    const auto source = [&] {
        ++made;
        return piece;
    };
    const TexturePtr page = Texture::Create(4, 4);
    page->AddPiece(0, 0, PixelBlock(1, 1, kWhite), [] { return PixelBlock(1, 1, kWhite); });
    // Settling and releasing the first piece leaves a page without pixels, on which the next piece
    // is the one thing waiting for the display.
    TakenChanges(*page);
    page->ReleasePixels();
    page->AddPiece(1, 2, piece, source);

    EXPECT_EQ(page->GetPixels({1, 2, 3, 2}).pixels, piece.pixels);
    // The piece starts at (1, 2), so this area is its columns 1 and 2: red and green from its
    // lower row, red and red from its upper row.
    EXPECT_THAT(page->GetPixels({2, 2, 2, 2}).pixels,
                testing::ElementsAre(kRed, kGreen, kRed, kRed));
    EXPECT_EQ(made, 0);
    EXPECT_THAT(page->GetPixels({0, 2, 2, 1}).pixels, testing::ElementsAre(Color32{}, kRed))
        << "an area beyond the waiting piece is made from the pieces";
    EXPECT_EQ(made, 1);

    page->AddPiece(3, 3, PixelBlock(1, 1, kWhite), [] { return PixelBlock(1, 1, kWhite); });
    // The white pixel at (3, 3) replaces the upper right pixel of the first piece. Answering from
    // that older waiting piece alone would give red for both.
    EXPECT_THAT(page->GetPixels({2, 3, 2, 1}).pixels, testing::ElementsAre(kRed, kWhite))
        << "a newer piece over part of it is read too";
}

// A page not drawn for long is held packed, as the display read it back, instead of by the display:
// showing it again unpacks it rather than making each piece again, and then the packed copy goes.
TEST(Texture, APageHeldPackedShowsAgainWithoutMakingItsPieces) {
    int made = 0;
    const auto piece = [&made](Color32 color) {
        return [&made, color] {
            ++made;
            return PixelBlock(2, 1, color);
        };
    };
    const TexturePtr page = Texture::Create(2, 2);
    page->AddPiece(0, 1, PixelBlock(2, 1, kRed), piece(kRed));
    page->ForgetChanges();
    page->ReleasePixels();
    const std::vector<Color32> shown = {kRed, kRed, {}, {}};

    // Packed pixels are handed over from the top row down, the order in which TopDownRows returns
    // them.
    page->HoldPacked(PackedPixels(shown));
    ASSERT_TRUE(page->IsQuickToMakeAgain());
    EXPECT_THAT(page->TopDownRows(), testing::ElementsAreArray(shown));
    // The page was unpacked by the read above, so releasing it now drops both the pixels and the
    // packed copy. The page can still be made from its pieces, just not quickly.
    page->ReleasePixels();
    EXPECT_FALSE(page->IsQuickToMakeAgain()) << "the display has its copy again";

    page->HoldPacked(PackedPixels(shown));
    // The packed copy does not have this piece, so it cannot stand for the page any longer. What
    // it held is still used: the red row comes from it, and no source runs.
    page->AddPiece(0, 0, PixelBlock(2, 1, kBlue), piece(kBlue));
    EXPECT_FALSE(page->IsQuickToMakeAgain());
    EXPECT_THAT(page->TopDownRows(), testing::ElementsAre(kRed, kRed, kBlue, kBlue));
    EXPECT_TRUE(page->CanBeMadeAgain());
    EXPECT_EQ(made, 0);

    page->ReleasePixels();
    // The blue piece has not been taken, so the page refuses this copy. Accepting it would bring
    // back a page without the blue row.
    page->HoldPacked(PackedPixels(shown));
    EXPECT_FALSE(page->IsQuickToMakeAgain()) << "a change the display has not taken";
}

// A large picture or a baked room is kept packed, also before the display first takes it.
TEST(Texture, APackedTextureUnpacksForTheDisplayAndForReadersUntilItIsWritten) {
    PixelBlock picture(3, 2, kBlue);
    picture.At(0, 1) = kRed;
    const TexturePtr texture = Texture::Create(picture, Filter::Nearest);
    // Unlike ReleasePixels, this drops the pixels while the first change is still waiting, because
    // the packed copy can supply them when the display takes it.
    texture->KeepPacked();
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_TRUE(texture->IsQuickToMakeAgain());

    EXPECT_THAT(
        TakenChanges(*texture),
        testing::ElementsAre(testing::Pair(
            PixelRect{0, 0, 3, 2}, testing::ElementsAre(kRed, kBlue, kBlue, kBlue, kBlue, kBlue))));
    texture->ReleasePixels();
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(texture->GetPixel(0, 1), kRed);

    // The write unpacks the picture first, which keeps the red pixel at (0, 1), and then makes the
    // packed copy out of date. The texture now has to hold its pixels, even after the display has
    // taken them.
    texture->SetPixels(2, 0, PixelBlock(1, 1, kGreen));
    texture->ForgetChanges();
    texture->ReleasePixels();
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_FALSE(texture->IsQuickToMakeAgain());
    EXPECT_EQ(texture->GetPixel(0, 1), kRed);
}

TEST(PackedPixels, UnpackAsTheyWerePackedAndFlatColourPacksSmall) {
    PixelBlock mixed(7, 3);
    const Color32 colours[] = {kRed, kRed, kGreen, kBlue, kBlue, kBlue, kWhite};
    for (size_t i = 0; i < mixed.pixels.size(); ++i) {
        // The squares modulo 7 run 0, 1, 4, 2, 2, 4, 1 and repeat, which gives red, red, blue,
        // green, green, blue, red: short runs of one to three equal pixels.
        mixed.pixels[i] = colours[i * i % std::size(colours)];
    }
    // 1200 pixels in one colour, but for a row in which the colour changes at each pixel. The size
    // check at the end asks for less than one byte a pixel even so.
    PixelBlock stripes(40, 30, kBlue);
    for (int x = 0; x < 40; x += 2) {
        stripes.At(x, 7) = kRed;
    }
    for (const PixelBlock& block : {PixelBlock(), PixelBlock(1, 1, kRed), PixelBlock(2, 1, kRed),
                                    PixelBlock(3, 2, kGreen), mixed, stripes}) {
        // Starts with one pixel already there, as AppendTo must add behind what the vector holds
        // and not replace it.
        std::vector<Color32> back = {kWhite};
        PackedPixels(block.pixels).AppendTo(back);
        ASSERT_EQ(back.size(), block.pixels.size() + 1);
        EXPECT_EQ(std::vector(back.begin() + 1, back.end()), block.pixels)
            << block.width << " x " << block.height;

        // As a page read back a few rows at a time.
        PackedPixels inTurn;
        const std::span<const Color32> all = block.pixels;
        // The cut often falls inside a run: the 3 x 2 green block is split into 3 and 3 equal
        // pixels. For a single pixel the first half is empty, and for the empty block both are.
        inTurn.Append(all.first(all.size() / 2));
        inTurn.Append(all.subspan(all.size() / 2));
        std::vector<Color32> whole;
        inTurn.AppendTo(whole);
        EXPECT_EQ(whole, block.pixels) << block.width << " x " << block.height << ", in turn";
    }
    EXPECT_LT(PackedPixels(stripes.pixels).SizeInBytes(), stripes.pixels.size());
}

TEST(Atlas, ImagesSurviveEachOtherAcrossPages) {
    // Square pages, and pages as wide as the interface's: twice as wide as they are tall.
    for (const auto& [width, height] : {std::pair{64, 64}, std::pair{64, 32}}) {
        Atlas atlas(width, height, Filter::Nearest);
        std::vector<std::pair<PixelBlock, TextureRegion>> added;
        for (uint8_t i = 0; i < 90; ++i) {
            // Widths run from 1 to 40 and heights from 1 to 35, so some images are taller than the
            // 32-row page: i = 3 gives 22 x 34. Each image has its own red value, so one written
            // over another shows up.
            const PixelBlock image(1 + i * 7 % 40, 1 + i * 11 % 35, {i, 1, 2, 255});
            added.emplace_back(image, atlas.Add(image, [image] { return PixelBlock(image); }));
        }
        // The regions share ownership of their textures, so the pixels must stay readable after
        // the atlas has let go of its pages.
        atlas.Clear();
        for (const auto& [image, region] : added) {
            EXPECT_EQ(region.texture->GetPixels(region.rect).pixels, image.pixels)
                << width << " x " << height;
            EXPECT_LE(region.rect.y + region.rect.height, region.texture->Height());
            // From here the pixels have to come from the sources kept with the pieces. Each source
            // holds its own copy of the image, as the loop variable it was made from is long gone.
            region.texture->ForgetChanges();
            region.texture->ReleasePixels();
            EXPECT_EQ(region.texture->GetPixels(region.rect).pixels, image.pixels)
                << "made again, " << width << " x " << height;
        }
    }
}

TEST(Atlas, ASmallImageTakesTheRoomOnATallerShelfBeforeANewPage) {
    Atlas atlas(128, 80, Filter::Nearest);
    const auto add = [&](int width, int height) {
        const PixelBlock image(width, height, {1, 2, 3, 255});
        return atlas.Add(image, [image] { return PixelBlock(image); });
    };
    const TextureRegion tall = add(4, 40);
    const TextureRegion wide = add(60, 10);
    add(60, 10);
    EXPECT_EQ(wide.texture, tall.texture);
    EXPECT_GE(wide.rect.y, tall.rect.y + tall.rect.height) << "a shelf of its own, while it fits";
    // A shelf for it would not fit on the page any more.
    const TextureRegion small = add(4, 10);
    EXPECT_EQ(small.texture, tall.texture);
    EXPECT_EQ(small.rect.y, tall.rect.y);
    // The far corner of the 4 x 10 image, to see that it was written to its full size in the room
    // beside the tall one.
    EXPECT_EQ(small.texture->GetPixels(small.rect).At(3, 9), (Color32{1, 2, 3, 255}));
}

TEST(Batcher, BreaksADrawCallOnlyForTextureBlendOrClipAndDropsWhatCannotShow) {
    const auto a = TextureRegion::Whole(Texture::Create(1, 1));
    const auto b = TextureRegion::Whole(Texture::Create(1, 1));
    const Rect square{10, 10, 10, 10};
    Batcher batcher;
    batcher.AddRect({a, colors::kRed}, {}, square);
    // This and the next two rectangles use the other texture between two that use the first, so
    // keeping any of them would break the draw call. They are fully clear, wholly left of the
    // screen, and at no position at all. NAN compares false with everything, so a test for being
    // outside would let it through.
    batcher.AddRect({b, colors::kClear}, {}, square);
    batcher.AddRect({b, colors::kRed}, {}, {-20, 0, 10, 10});
    batcher.AddRect({b, colors::kRed}, {}, {NAN, 0, 10, 10});
    batcher.AddRect({a, colors::kBlue}, {}, square);
    EXPECT_EQ(batcher.DrawCallCount(), 1);
    // Two rectangles of four vertices each are left.
    EXPECT_EQ(batcher.Vertices().size(), 8u);

    batcher.AddRect({b, colors::kRed}, {}, square);
    batcher.AddRect({b, colors::kRed, BlendMode::Additive}, {}, square);
    batcher.PushClip({0, 0, 15, 15});
    batcher.AddRect({b, colors::kRed, BlendMode::Additive}, {}, square);
    // Clips nest: this one shares no area with the one around it, so nothing can show. If it
    // replaced the outer clip, the square from 10 to 20 would show from 16 on and add a fifth draw
    // call.
    batcher.PushClip({16, 16, 50, 50});
    batcher.AddRect({a, colors::kRed}, {}, square);
    EXPECT_EQ(batcher.DrawCallCount(), 4);
}

TEST_F(SpriteFiles, PixelArtHasItsHotspotBorderAndRowsBottomUp) {
    AddArt("Art/flag", {"rg..", "b..w"}, "1 2", "border: 1 0 2 0");
    const SpritePtr flag = Sprites::Load("Art/flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Name(), "flag");
    // The hotspot 1 2 is counted from the top left of a 4 x 2 picture. That is 1 / 4 across and, 2
    // rows down, the bottom edge, so the pivot is (0.25, 0).
    EXPECT_EQ(flag->Pivot(), Vector2(0.25f, 0.0f));
    EXPECT_EQ(flag->GetBorder(), (Border{1, 0, 2, 0}));
    EXPECT_EQ(flag->GetPixels().At(0, 0), kBlue);
    EXPECT_EQ(flag->GetPixels().At(1, 1), kGreen);
    // Both are small pictures of the same kind, so they share a page and can be drawn in one call.
    EXPECT_EQ(flag->Region().texture, Sprites::Load("white")->Region().texture);
    EXPECT_THAT(Sprites::LoadFolder("Art"), testing::ElementsAre(flag));
    // A name without a file gives null and logs no problem, as the empty log below shows.
    EXPECT_FALSE(Sprites::Load("Art/none"));
    EXPECT_EQ(m_Log.Problems(), "");
}

// A picture with a texture of its own and a page of small ones give their pixels up once the
// display has them, and read them from the files again; so do the greyed pictures made of them.
TEST_F(SpriteFiles, PicturesAreReadFromTheirFilesAgainOnceTheDisplayHasThem) {
    m_Content.Add("panel.svg", kPanel);
    m_Content.Add("backdrop.svg", kBackdrop);
    const SpritePtr backdrop = Sprites::Load("backdrop");
    const SpritePtr panel = Sprites::Load("panel");
    ASSERT_TRUE(backdrop && panel);
    const TextureRegion grey = panel->GreyRegion();
    for (const TexturePtr& texture :
         {backdrop->Region().texture, panel->Region().texture, grey.texture}) {
        ASSERT_TRUE(texture->CanBeMadeAgain());
        texture->ForgetChanges();
        texture->ReleasePixels();
        EXPECT_FALSE(texture->HoldsPixels());
    }

    EXPECT_EQ(backdrop->GetPixels().At(1333, 749), kRed);
    EXPECT_EQ(panel->GetPixels().At(19, 9), kRed);
    EXPECT_EQ(panel->GetPixels().At(19, 0).a, 0);
    const Color32 greyRed = grey.texture->GetPixels(grey.rect).At(19, 9);
    // The channels are weighted for brightness: a plain average of 255, 0 and 0 would be 85.
    EXPECT_EQ(greyRed, (Color32{76, 76, 76, 255}));
    EXPECT_EQ(m_Log.Problems(), "");
}

// What a new place draws moves to pages of its own, made again from the same files, so that nothing
// drawn holds the pages before.
TEST_F(SpriteFiles, AfterStartingAfreshASpriteDrawnIsPlacedAgainOnANewPage) {
    m_Content.Add("panel.svg", kPanel);
    m_Content.Add("backdrop.svg", kBackdrop);
    AddArt("Art/flag", {"rg..", "b..w"}, "1 2", "");
    const SpritePtr panel = Sprites::Load("panel");
    const SpritePtr flag = Sprites::Load("Art/flag");
    const SpritePtr backdrop = Sprites::Load("backdrop");
    ASSERT_TRUE(panel && flag && backdrop);
    const TexturePtr backdropTexture = backdrop->Region().texture;
    // Weak pointers let the test see when a page goes without keeping it. oldPanel below is a full
    // region on purpose: it stands for a holder elsewhere that never moves on.
    const std::weak_ptr<Texture> oldGrey = panel->GreyRegion().texture;
    std::weak_ptr<Texture> oldPage = panel->Region().texture;
    const std::weak_ptr<Texture> oldFlagPage = flag->Region().texture;
    TextureRegion oldPanel = panel->Region();
    const PixelBlock panelPixels = panel->GetPixels();
    for (const TexturePtr& page : {panel->Region().texture, flag->Region().texture}) {
        // With the old pages emptied first, moving a sprite cannot copy from pixels in memory and
        // has to go back to its source.
        page->ForgetChanges();
        page->ReleasePixels();
    }

    Atlas::StartAfresh();
    // PlacedRegion tells where the sprite lies and leaves it there; Region moves it to a new page
    // if its page is stale. The flag is still on its old page here because nothing has asked for
    // its Region since the start.
    EXPECT_TRUE(Atlas::IsStale(flag->PlacedRegion()));
    EXPECT_FALSE(Atlas::IsLeftBehind(flag->PlacedRegion()));
    // oldPanel keeps the old page alive, so lock gives a real page to compare with and not null.
    EXPECT_NE(panel->Region().texture, oldPage.lock());
    EXPECT_FALSE(Atlas::IsStale(panel->Region()));
    EXPECT_EQ(panel->GetPixels().pixels, panelPixels.pixels);
    EXPECT_EQ(panel->GreyRegion().texture, panel->Region().texture) << "greyed again, beside it";
    EXPECT_EQ(panel->GreyRegion().texture->GetPixels(panel->GreyRegion().rect).At(19, 9),
              (Color32{76, 76, 76, 255}));
    EXPECT_EQ(backdrop->Region().texture, backdropTexture) << "a texture of its own stays";
    EXPECT_EQ(oldPanel.texture->GetPixels(oldPanel.rect).pixels, panelPixels.pixels)
        << "a region held elsewhere stays good";
    EXPECT_FALSE(Atlas::IsStale(flag->Region())) << "pixel art moves too";
    // Asking for the flag's Region just above moved it off its page. The page goes although
    // oldPanel is still held, so it was not the panel's.
    EXPECT_TRUE(oldFlagPage.expired());
    EXPECT_EQ(flag->GetPixels().At(0, 0), kBlue);

    // Renewed once: the region stays on the new page until the next start.
    const TextureRegion renewed = panel->Region();
    TextureRegion again = renewed;
    // Renewing a region that is already current succeeds and leaves it on the same page.
    EXPECT_TRUE(Atlas::Renew(again));
    EXPECT_EQ(again.texture, renewed.texture);
    EXPECT_EQ(panel->Region().texture, renewed.texture);
    // This was the last hold on the panel's old page, so the expiry can be checked only after it.
    oldPanel = {};
    EXPECT_TRUE(oldGrey.expired()) << "nothing drawn holds the old page";
    EXPECT_EQ(m_Log.Problems(), "");
}

// Once a place has loaded, what nothing else holds from the place before is read again when next
// asked for, and what is held but was not drawn in the place before moves on at once: no old page
// is kept for either.
TEST_F(SpriteFiles, AfterStartingAfreshWhatNoPlaceDrewLetsItsPageGo) {
    m_Content.Add("panel.svg", kPanel);
    m_Content.Add("backdrop.svg", kBackdrop);
    AddArt("Art/flag", {"rg..", "b..w"}, "1 2", "");
    AddArt("Art/post", {"rg", "bw"}, "1 2", "");
    std::weak_ptr<const Sprite> panel = Sprites::Load("panel");
    std::weak_ptr<const Sprite> backdrop = Sprites::Load("backdrop");
    std::weak_ptr<const Sprite> post = Sprites::Load("Art/post");
    const SpritePtr flag = Sprites::Load("Art/flag");
    ASSERT_TRUE(flag && !panel.expired() && !backdrop.expired() && !post.expired());
    const std::weak_ptr<Texture> oldFlagPage = flag->PlacedRegion().texture;
    // The cache is the one owner here: the test has just a weak pointer, yet the same sprite comes
    // back.
    EXPECT_EQ(Sprites::Load("panel"), panel.lock()) << "the cache holds what nothing else does";

    Atlas::StartAfresh();
    EXPECT_TRUE(panel.expired());
    EXPECT_TRUE(backdrop.expired()) << "a large drawing is not kept packed for nothing";
    EXPECT_TRUE(post.expired());
    // Read through PlacedRegion, since Region would itself move the flag and hide what StartAfresh
    // did.
    EXPECT_EQ(flag->PlacedRegion().texture, oldFlagPage.lock()) << "held: drawn here, maybe";
    const SpritePtr panelAgain = Sprites::Load("panel");
    ASSERT_TRUE(panelAgain);
    EXPECT_FALSE(Atlas::IsStale(panelAgain->Region()));
    EXPECT_EQ(panelAgain->GetPixels().At(19, 9), kRed);

    // Nothing asked for the flag's Region between the two starts, so this start moves it at once
    // and its old page loses its last holder.
    Atlas::StartAfresh();
    EXPECT_FALSE(Atlas::IsStale(flag->PlacedRegion())) << "not drawn in the place before";
    EXPECT_TRUE(oldFlagPage.expired());
    EXPECT_EQ(flag->GetPixels().At(0, 0), kBlue);
    EXPECT_EQ(m_Log.Problems(), "");
}

// Within a place, only the large drawings that nothing else holds go: a picture on a page stays,
// as its page stays for the others on it, and so does a drawing still held.
TEST_F(SpriteFiles, LettingGoOfUnusedDrawingsKeepsPicturesOnPagesAndWhatIsHeld) {
    m_Content.Add("panel.svg", kPanel);
    m_Content.Add("backdrop.svg", kBackdrop);
    // The same drawing as the backdrop, so the strong pointer kept to it below is all that sets
    // the two apart.
    m_Content.Add("curtain.svg", kBackdrop);
    std::weak_ptr<const Sprite> panel = Sprites::Load("panel");
    std::weak_ptr<const Sprite> backdrop = Sprites::Load("backdrop");
    const SpritePtr curtain = Sprites::Load("curtain");
    ASSERT_TRUE(curtain && !panel.expired() && !backdrop.expired());

    Sprites::LetGoOfUnusedDrawings();
    EXPECT_FALSE(panel.expired());
    EXPECT_TRUE(backdrop.expired());
    EXPECT_EQ(Sprites::Load("curtain"), curtain);
    const SpritePtr backdropAgain = Sprites::Load("backdrop");
    ASSERT_TRUE(backdropAgain);
    EXPECT_EQ(backdropAgain->GetPixels().At(1333, 749), kRed);
    EXPECT_EQ(m_Log.Problems(), "");
}

TEST_F(SpriteFiles, VectorArtIsRasterisedAgainForADenserDisplay) {
    m_Content.Add("panel.svg", kPanel);
    const SpritePtr panel = Sprites::Load("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetBorder(), (Border{1, 2, 3, 4}));
    EXPECT_EQ(panel->Pivot(), Vector2(0, 1));
    EXPECT_EQ(panel->GreyRegion().rect.width, 20);

    // Twice as many display pixels as window units, so drawings are now needed at double density.
    Screen::SetWindow(Screen::Size(), Screen::Size() * 2.0f);

    // The size in the drawing's own units stays 20 x 10, so layout does not change with the
    // display. The raster is 40 x 20, and the red half starts at row 10 instead of row 5. The grey
    // copy, made once at the old density above, has to be made again too.
    EXPECT_EQ(panel->PixelSize(), Vector2(20, 10));
    EXPECT_EQ(panel->GreyRegion().rect.width, 40);
    EXPECT_EQ(panel->GetPixels().At(39, 10), kRed);
    EXPECT_EQ(panel->GetPixels().At(39, 9).a, 0);
    // The window belongs to Screen and not to this test's application, so it would carry over to
    // the tests that follow.
    Screen::SetWindow(Screen::Size(), Screen::Size());
}

TEST_F(SpriteFiles, AMalformedImageNamesItsFileAndLine) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"empty.xpm", "", 1},
        {"huge.xpm", "\n\"99999999 1 1 1\"", 2},
        {"short-row.xpm", "\"2 1 1 1\",\n\"a c #fff\",\n\"a\"", 3},
        {"no-colour.xpm", "/*\n*/\"1 1 1 1\",\n\"a c #fff\",\n\"b\"", 4},
        {"bad-colour.xpm", "\"1 1 1 1\",\n\"a c\",\n\"a\"", 2},
        {"missing-row.xpm", "\"1 2 1 1\",\n\"a c #fff\",\n\"a\"", 1},
        {"open.xpm", "\"1 1 1 1\",\n\"a c #fff", 2},
        {"unclosed.svg", "<svg width='2' height='2'>\n<g>\n</svg>", 3},
        {"sizeless.svg", "\n<svg/>", 2},
        {"border.svg", "<svg width='2' height='2' data-border='2 0 2 0'/>", 1},
        {"junk.png", "\x89PNG\r\n\x1a\n....", 1},
    };
    for (const auto& [file, text, line] : cases) {
        m_Content.Add(file, text);
        // Sprites are loaded without the extension, so the stems in the table must all differ.
        EXPECT_FALSE(Sprites::Load(file.substr(0, file.find('.')))) << file;
        EXPECT_THAT(m_Log.Problems(), HasSubstr(fmt::format("{}:{}:", file, line)));
    }
}

// A file of a few bytes whose header claims a huge picture must not have the decoder allocate it,
// nor may a drawing or a picture of many pixels, each of them within the longest side.
TEST_F(SpriteFiles, APictureTooLargeIsRefusedFromItsHeader) {
    // Two limits are tried. 20000 is over the longest side, while 8000 x 8000 passes that limit
    // but has 64,000,000 pixels against 4096 x 4096 = 16,777,216. The second case holds JPEG data
    // under a .png name and is still measured, so the content decides the decoder.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"huge.png",
         BytesFromHex("89504e470d0a1a0a0000000d4948445200004e2000004e200806000000e37046390000000b"
                      "49444154789c63604005000010000139bd8f650000000049454e44ae426082"),
         "huge.png:1: the image is 20000 x 20000 pixels, more than 8192 a side"},
        {"huge-jpeg.png",
         BytesFromHex("ffd8ffe000104a46494600010100000100010000ffc000110800104e2003012200021101"
                      "031101ffd9"),
         "huge-jpeg.png:1: the image is 20000 x 16 pixels"},
        {"square.png",
         BytesFromHex("89504e470d0a1a0a0000000d4948445200001f4000001f40080600000006f1adf40000000b"
                      "49444154789c6360000200000500017a5eab3f0000000049454e44ae426082"),
         "square.png:1: the image is 8000 x 8000 pixels, more than 4096 x 4096 in all"},
        {"square.svg", "<svg width='8000' height='8000'/>",
         "square.svg:1: the image is 8000 x 8000 pixels, more than 4096 x 4096 in all"},
        {"square.xpm", "/* XPM */\n\"5000 5000 1 1\",\n\"a c #fff\"",
         "square.xpm:2: the image is 5000 x 5000 pixels, more than 4096 x 4096 in all"},
    };
    for (const auto& [file, bytes, problem] : cases) {
        m_Content.Add(file, bytes);
        EXPECT_FALSE(Sprites::Load(file.substr(0, file.find('.')))) << file;
        EXPECT_THAT(m_Log.Problems(), HasSubstr(problem));
        if (file.ends_with(".png")) {
            // Decoding bytes directly goes round the file lookup and must apply the same limits.
            EXPECT_FALSE(Sprites::DecodeTexture(bytes)) << file;
        }
    }
}

// Rather than refuse a drawing that fits at its own size, a dense display rasterises it smaller.
TEST(SvgPixels, ADenseDisplayMakesNoMoreThanTheLargestArea) {
    // The largest drawing that the game ships, at the highest density.
    EXPECT_EQ(SvgPixelSize({{1334, 940}}, 3.0f), Vector2Int(4002, 2820));
    // At density 3 this would be 12000 x 12000, or 144,000,000 pixels, so it is scaled down to the
    // allowed area. Both sides shrink alike, and rounding may cost one pixel a side.
    const Vector2Int square = SvgPixelSize({{4000, 4000}}, 3.0f);
    EXPECT_LE(int64_t{square.x} * square.y, kLargestImageArea);
    EXPECT_EQ(square.x, square.y);
    EXPECT_GE(square.x, kLargestImageSquare - 1);
}

TEST_F(SpriteFiles, ASavedPictureDecodesToTheSamePixels) {
    PixelBlock picture(2, 2);
    // The last pixel has colour under a very low alpha. Storing colours multiplied by alpha would
    // round 1, 2 and 3 at alpha 4 down to nothing, so this pixel proves they are kept as they are.
    picture.pixels = {kRed, kGreen, kBlue, {1, 2, 3, 4}};
    ASSERT_TRUE(WritePng(picture, m_Content.Path() / "a.png"));
    const std::string bytes = ReadFile(m_Content.Path() / "a.png").value();

    EXPECT_EQ(Sprites::DecodeTexture(bytes)->GetPixels({0, 0, 2, 2}).pixels, picture.pixels);
    // A PNG's signature and header take 33 bytes, so at 40 the size can still be read but the
    // picture data is missing.
    EXPECT_FALSE(Sprites::DecodeTexture(bytes.substr(0, 40)));
    EXPECT_FALSE(Sprites::DecodeTexture(""));
    EXPECT_FALSE(m_App.SavePng(m_Content.Path() / "no/such/folder.png"));
}

TEST(Rasteriser, TrianglesThatShareAnEdgeLeaveNoGapAndNoOverlap) {
    const Color half = colors::kWhite.WithAlpha(0.5f);
    Batcher batcher;
    for (int i = 0; i < 4; ++i) {
        // Four squares meet at (20.5, 20.5), the centre of a pixel, and are turned by 45 degrees,
        // so their shared edges run exactly through pixel centres. There each pixel must belong to
        // one triangle and not to both or neither.
        const Affine turned = Affine::From({20.5f, 20.5f, 0}, 45.0f, Vector3(1.0f));
        const int column = i % 2;
        const int row = i / 2;
        batcher.AddSolid(half, turned, {column * -64.0f, row * -64.0f, 64, 64});
    }
    const PixelBlock frame = Rasterise(batcher, colors::kBlack, Screen::Size());
    // White at half alpha over black gives 128 once. A gap would leave 0 and an overlap would be
    // brighter. The far corner of this area is about 29 pixels from the centre, well inside the
    // 64-pixel squares.
    EXPECT_THAT(Texture::Create(frame, Filter::Nearest)->GetPixels({0, 0, 40, 40}).pixels,
                testing::Each(Color32{128, 128, 128, 255}));
}

TEST(Screen, ThePictureIsLetterboxedInAnyWindow) {
    // The 1334 x 750 picture fits the height of 375 at half size and is 667 wide. That leaves
    // (1000 - 667) / 2 = 166.5 on either side, so the picture runs from x = 166.5 to 833.5.
    Application app({.headless = true, .windowSize = {1000, 375}});
    Node::Create("Camera").AddComponent<Camera>().SetBackground(colors::kBlue);
    const PixelBlock frame = app.Capture();

    EXPECT_EQ(frame.At(160, 100), kBlack);
    EXPECT_EQ(frame.At(170, 100), kBlue);
    EXPECT_EQ(frame.At(840, 100), kBlack);
    // Window positions count down from the top and screen positions up from the bottom, so y = 0
    // in the window is 750 on the screen, and y = 0 on the screen is 375 in the window.
    EXPECT_EQ(Screen::FromWindow({166.5f, 0}), Vector2(0, 750));
    EXPECT_EQ(Screen::ToWindow({1334, 0}), Vector2(833.5f, 375));
    Screen::SetWindow(Screen::Size(), Screen::Size());
}

}  // namespace
}  // namespace lodestep
