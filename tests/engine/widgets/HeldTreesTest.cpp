/*
 * Checks that a tree given to HeldTrees::Hold stays unseen and untouchable until its pictures and
 * glyphs are ready. Drawing or rehearsing a held tree finds what it lacks, workers make it,
 * Workers::Deliver hands the results over on the main thread, and a later drawing lets the tree
 * go. Tests therefore alternate delivering with drawing or rehearsing. Without workers everything
 * is made at once.
 */
#include "WidgetTest.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprites.h"
#include "engine/objects/Routine.h"
#include "engine/platform/Workers.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/Font.h"
#include "support/Eventually.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};

// A screen with a drawing of its own texture, a small one on an atlas page, and characters that
// no other test draws at this size.
constexpr std::string_view kScreen = R"(
    <Image name="Backdrop" anchor="stretch" sprite="backdrop">
      <Image name="Badge" anchor="bottom-left" size="40 40" sprite="badge"/>
      <Text name="Title" anchor="top-left" size="600 100" fontSize="77" text="龘靐齉爩"/>
    </Image>)";

// Supplies the drawings that the screen names and the probes that tell from a captured frame what
// is visible.
class HeldTreesTest : public WidgetTest {
protected:
    HeldTreesTest() {
        m_Content.Add("backdrop.svg", R"(<svg width="1334" height="750">
            <rect width="1334" height="750" fill="#f00"/></svg>)");
        m_Content.Add("badge.svg", R"(<svg width="40" height="40">
            <rect width="40" height="40" fill="#0f0"/></svg>)");
    }

    // Builds the screen as GUIManager builds a view that opens, and holds it.
    void Open() {
        // Sprites are deferred only while this object lives, so it has to exist before the tree is
        // built.
        const Sprites::Deferring deferring;
        Show(std::string(kScreen));
        HeldTrees::Hold(*m_Root);
    }

    // The red of the backdrop at the centre stands for the whole screen. Capturing also draws a
    // frame, which is what lets a finished tree go, so some tests call this for that effect alone.
    bool IsOnScreen() {
        const PixelBlock frame = m_App.Capture();
        return frame.At(Screen::kWidth / 2, Screen::kHeight / 2) == kRed;
    }

    // Looks along the middle row of the title for a pixel that is not backdrop red. This means
    // something only once the backdrop itself is on screen.
    bool IsTitleDrawn() {
        const PixelBlock frame = m_App.Capture();
        const Rect title = ScreenBounds(At("Backdrop/Title"));
        for (int x = title.x; x < title.x + title.width; ++x) {
            if (frame.At(x, RoundToInt(title.Center().y)) != kRed) {
                return true;
            }
        }
        return false;
    }

    TempContent m_Content;
};

// Delivers what the workers made until `done` holds.
bool DeliverUntil(const std::function<bool()>& done) {
    return Eventually([&] {
        Workers::Deliver();
        return done();
    });
}

TEST_F(HeldTreesTest, WithoutWorkersAScreenIsWholeAtOnce) {
    Open();
    // With no thread to wait for, Hold does not keep the tree at all.
    EXPECT_FALSE(HeldTrees::IsHeld(*m_Root));
    EXPECT_TRUE(Get<Image>("Backdrop").GetSprite()->IsReady());
    EXPECT_TRUE(IsOnScreen());
    EXPECT_TRUE(IsTitleDrawn());
}

TEST_F(HeldTreesTest, AHeldScreenIsNeitherSeenNorTouchedUntilAllItDrawsIsReady) {
    const Workers workers(2);
    Open();
    ASSERT_TRUE(HeldTrees::IsHeld(*m_Root));
    const SpritePtr backdrop = Get<Image>("Backdrop").GetSprite();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->PixelSize(), Vector2(1334, 750)) << "its layout is known at once";
    EXPECT_FALSE(backdrop->IsReady());

    bool wasSeenEarly = false;
    ASSERT_TRUE(DeliverUntil([&] {
        // A drawing lets go of the tree at once if it lacks nothing any more.
        const bool isSeen = IsOnScreen();
        // Asked after the drawing, because that very frame may have released the tree. A visible
        // screen counts as early only if the tree is still held afterwards.
        if (HeldTrees::IsHeld(*m_Root)) {
            wasSeenEarly = wasSeenEarly || isSeen;
            // A held tree takes no pointer input either.
            EXPECT_FALSE(TopGraphicAt(CenterOf("Backdrop")));
        }
        return !HeldTrees::IsHeld(*m_Root);
    }));
    EXPECT_FALSE(wasSeenEarly);
    EXPECT_TRUE(backdrop->IsReady());
    EXPECT_TRUE(backdrop->Region().texture->IsQuickToMakeAgain())
        << "a drawing with a texture of its own is packed, as one loaded at once is";
    EXPECT_TRUE(Get<Image>("Backdrop/Badge").GetSprite()->IsReady());
    // The corner farthest from the origin shows that the whole picture was made, not just its
    // first part.
    EXPECT_EQ(backdrop->GetPixels().At(1333, 749), kRed);
    EXPECT_TRUE(IsOnScreen());
    EXPECT_TRUE(IsTitleDrawn()) << "the glyphs made on a worker are kept";
    EXPECT_EQ(TopGraphicAt(CenterOf("Backdrop")).Get(), &Get<Image>("Backdrop"));
}

// Opens the screen as a game state whose scene has loaded does: after the frame was drawn.
Routine OpenAtTheEndOfTheFrame(Node& canvas, Handle<Node>& root) {
    // Deferring begins only after the wait, as it would otherwise stay in force for other code
    // while the routine is suspended. Both parameters are references and must outlive that wait;
    // here they are members of the fixture.
    co_await EndOfFrame();
    const Sprites::Deferring deferring;
    root = Templates::Parse(fmt::format("<Node anchor='stretch'>{}</Node>", kScreen))
               ->Instantiate(canvas);
    HeldTrees::Hold(*root);
}

TEST_F(HeldTreesTest, AScreenHeldAfterTheFrameWasDrawnAsksForWhatItLacksBeforeTheNextFrame) {
    const Workers workers(2);
    // The routine is started on this object, which stays alive until the test ends.
    const Object opener;
    StartRoutine(opener, OpenAtTheEndOfTheFrame(m_Canvas, m_Root));
    m_App.Step();
    ASSERT_TRUE(m_Root);
    EXPECT_TRUE(HeldTrees::IsHeld(*m_Root));
    const SpritePtr backdrop = Get<Image>("Backdrop").GetSprite();
    // This loop delivers but draws nothing, so the backdrop can be made only if it was asked for
    // during the step above.
    EXPECT_TRUE(DeliverUntil([&] { return backdrop->IsMade(); }));

    // Being made is not enough: frames have to be drawn before the tree is let go.
    ASSERT_TRUE(DeliverUntil([&] {
        IsOnScreen();
        return !HeldTrees::IsHeld(*m_Root);
    }));
    EXPECT_TRUE(IsOnScreen());
    EXPECT_TRUE(IsTitleDrawn());
}

TEST_F(HeldTreesTest, ATreeThatLacksNothingWaitsUntilWhatItDrawsIsOnTheCard) {
    const Workers workers(1);
    Show("<Node name='Panel'/>");
    HeldTrees::Hold(*m_Root);
    for (int frame = 0; frame < 3; ++frame) {
        // The callback stands in for drawing the tree and answers whether all it drew is on the
        // card. A false answer keeps the tree held however often it is rehearsed, even though this
        // empty node lacks nothing.
        HeldTrees::Rehearse([](const Node&) { return false; });
        EXPECT_TRUE(HeldTrees::IsHeld(*m_Root));
    }
    HeldTrees::Rehearse([](const Node&) { return true; });
    EXPECT_FALSE(HeldTrees::IsHeld(*m_Root));
}

TEST_F(HeldTreesTest, ADrawingThatIsNotShownIsNotMadeUntilItIs) {
    const Workers workers(2);
    m_Content.Add("unseen.svg", R"(<svg width="30" height="30">
        <rect width="30" height="30" fill="#00f"/></svg>)");
    {
        // The inner scope ends the deferring once the tree is built, before any frame is drawn.
        const Sprites::Deferring deferring;
        Show(R"(<Node name="Panel"><Image name="Shown" size="40 40" sprite="badge"/>
            <Image name="Unseen" size="30 30" sprite="unseen" active="false"/></Node>)");
    }
    const SpritePtr unseen = Get<Image>("Panel/Unseen").GetSprite();
    ASSERT_TRUE(unseen);
    // The size is known although no pixels have been made yet.
    EXPECT_EQ(unseen->PixelSize(), Vector2(30, 30));
    // Waiting for the visible picture gives the workers time in which a request for the hidden one
    // would have shown itself.
    ASSERT_TRUE(DeliverUntil([&] {
        m_App.Capture();
        return Get<Image>("Panel/Shown").GetSprite()->IsMade();
    }));
    EXPECT_FALSE(unseen->IsMade());

    At("Panel/Unseen").SetActive(true);
    ASSERT_TRUE(DeliverUntil([&] {
        m_App.Capture();
        return unseen->IsMade();
    }));
    EXPECT_EQ(unseen->GetPixels().At(29, 29), (Color32{0, 0, 255, 255}));
}

TEST_F(HeldTreesTest, AGlyphLackedWhileRehearsingIsMadeOnAWorkerAndKept) {
    const Workers workers(1);
    Show("<Node name='Label'/>");
    HeldTrees::Hold(*m_Root);
    const GlyphKey key{U'爩', 91, true, 0};
    const Glyph* drawn = nullptr;
    const auto rehearse = [&] {
        HeldTrees::Rehearse([&](const Node&) {
            drawn = &Font::Default().GetGlyph(key);
            // The callback claims that all is ready, yet the tree stays held after the first
            // round, because the glyph asked for inside it is still lacking.
            return true;
        });
    };
    rehearse();
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->region.texture) << "blank until the worker has made it";
    EXPECT_TRUE(HeldTrees::IsHeld(*m_Root));

    ASSERT_TRUE(DeliverUntil([&] {
        rehearse();
        return !HeldTrees::IsHeld(*m_Root);
    }));
    // The pointer dates from a rehearsal, and asking again below returns the same address: the
    // blank glyph was filled in place, not replaced.
    ASSERT_TRUE(drawn->region.texture);
    EXPECT_GT(drawn->area.width, 40);
    EXPECT_EQ(&Font::Default().GetGlyph(key), drawn);
}

// Glyphs not drawn since a place loaded are forgotten on asking, and their page goes with them.
TEST_F(HeldTreesTest, AGlyphNotDrawnSinceStartingAfreshIsForgottenAndMadeAgainWhenAsked) {
    const GlyphKey before{U'龘', 83, false, 0};
    const GlyphKey after{U'靐', 83, false, 0};
    // There are no workers in this test, so the glyph is complete as soon as it is asked for.
    const std::weak_ptr<Texture> oldPage = Font::Default().GetGlyph(before).region.texture;
    ASSERT_FALSE(oldPage.expired());

    Atlas::StartAfresh();
    // Asked for after the fresh start, this glyph must survive the forgetting at the same address.
    const Glyph* kept = &Font::Default().GetGlyph(after);
    Font::Default().ForgetStale();
    EXPECT_TRUE(oldPage.expired());
    EXPECT_EQ(&Font::Default().GetGlyph(after), kept);
    // The old glyph is drawn anew into a region that counts as fresh.
    const Glyph& again = Font::Default().GetGlyph(before);
    ASSERT_TRUE(again.region.texture);
    EXPECT_FALSE(Atlas::IsStale(again.region));
    EXPECT_GT(again.area.width, 30);
}

// A greyed picture whose page gave its pixels up is made again from its file on a worker, rather
// than in the frame that shows the screen.
TEST_F(HeldTreesTest, AGreyedPictureIsMadeOnAWorkerWhenItsPageGaveItsPixelsUp) {
    m_Content.Add("plate.svg", R"(<svg width="30" height="20">
        <rect width="30" height="20" fill="#f00"/></svg>)");
    // Loaded before any workers exist, so the picture is ready at once and its page can be emptied
    // below.
    const SpritePtr plate = Sprites::Load("plate");
    ASSERT_TRUE(plate && plate->IsReady());
    const TexturePtr page = plate->Region().texture;
    ASSERT_TRUE(page->IsMadeOfPieces());
    page->ForgetChanges();
    // With the page's pixels gone, the greyed form cannot be derived from them and the file has to
    // be read again.
    page->ReleasePixels();
    ASSERT_FALSE(page->HoldsPixels());

    const Workers workers(1);
    Show(R"(<Image name="Plate" anchor="stretch" sprite="plate"/>)");
    auto grey = std::make_shared<Material>();
    grey->GetLook().grey = true;
    Get<Image>("Plate").SetMaterial(grey);
    HeldTrees::Hold(*m_Root);
    const Color32 greyRed{76, 76, 76, 255};
    const auto centre = [&] { return m_App.Capture().At(Screen::kWidth / 2, Screen::kHeight / 2); };
    // This first frame cannot show the grey yet; drawing it is what asks for it.
    EXPECT_NE(centre(), greyRed);
    EXPECT_TRUE(HeldTrees::IsHeld(*m_Root)) << "held while a worker makes the greyed form";

    ASSERT_TRUE(DeliverUntil([&] {
        // The colour is not needed here: the frame is drawn so that the tree can be let go.
        centre();
        return !HeldTrees::IsHeld(*m_Root);
    }));
    EXPECT_TRUE(plate->IsGreyReady());
    EXPECT_EQ(centre(), greyRed);
    const TextureRegion& made = plate->GreyRegion();
    // The last pixel of the 30 by 20 picture is checked in the greyed region itself, not on the
    // screen.
    EXPECT_EQ(made.texture->GetPixels(made.rect).At(29, 19), greyRed);
}

// The main thread measures with a font of its own and need not wait for the worker's drawing.
TEST_F(HeldTreesTest, TextIsMeasuredWhileAWorkerDrawsGlyphs) {
    const Workers workers(1);
    Show("<Node name='Label'/>");
    HeldTrees::Hold(*m_Root);
    // Characters and a size that no other test uses, so that none is made or measured yet.
    std::vector<GlyphKey> keys;
    // These are 120 glyphs, enough to keep the single worker busy while the main thread measures
    // 300 other characters below.
    for (char32_t code = U'\u5000'; code < U'\u5078'; ++code) {
        keys.push_back({code, 37, false, 0});
    }
    const auto rehearse = [&] {
        HeldTrees::Rehearse([&](const Node&) {
            // Each round asks for all the glyphs, so the tree stays held until the last of them is
            // made.
            for (const GlyphKey& key : keys) {
                Font::Default().GetGlyph(key);
            }
            return true;
        });
    };
    rehearse();
    // Every ideograph of the typeface is one em wide.
    for (char32_t code = U'\u6000'; code < U'\u612C'; ++code) {
        // The width is in units of the font size, so it is exactly 1 whatever size the worker is
        // drawing.
        ASSERT_EQ(Font::Default().Advance(code), 1.0f) << static_cast<int>(code);
    }
    ASSERT_TRUE(DeliverUntil([&] {
        rehearse();
        return !HeldTrees::IsHeld(*m_Root);
    }));
    // Measuring in the meantime must not have left any of the glyphs blank or cut short.
    for (const GlyphKey& key : keys) {
        const Glyph& glyph = Font::Default().GetGlyph(key);
        ASSERT_TRUE(glyph.region.texture) << static_cast<int>(key.code);
        EXPECT_GT(glyph.area.width, 20);
    }
}

}  // namespace
}  // namespace lodestep
