/*
 * Checks world rendering by spawning nodes from markup, stepping the app and comparing small
 * captured pictures. In a picture each letter is one pixel's colour, a dot is the empty background
 * and a slash starts the next row down. One world unit covers 100 picture pixels, and y points up.
 * The mouse test compares a written record of events instead.
 */
#include "engine/graphics/Stage.h"
#include "engine/input/Input.h"
#include "engine/objects/World.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/MousePicker.h"
#include "engine/rendering/Fracture.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SpriteRenderer.h"

namespace lodestep {
namespace {

class Rendering : public Stage {
protected:
    static SpriteRenderer& Show(std::string_view attributes) {
        return *Spawn(fmt::format("<SpriteRenderer name='a' {}/>", attributes))
                    .GetComponent<SpriteRenderer>();
    }
};

// In each row the first sprite wins by one criterion while a weaker one favours the second. In the
// first row a layer beats order 9 against -9; in the third, order 1 beats a smaller depth. The
// front sprite is also the older one, which would put it behind if age decided.
TEST_F(Rendering, OrderIsLayerThenOrderThenDepthThenAge) {
    const std::pair<std::string_view, std::string_view> frontAndBack[] = {
        {"sortingLayer='TopTexture' sortingOrder='-9'", "sortingOrder='9'"},
        {"sortingOrder='-9'", "sortingLayer='Wall' sortingOrder='9'"},
        {"sortingOrder='1' pos='0 0 10'", "pos='0 0 -5'"},
        {"pos='0 0 0'", "pos='0 0 10'"},
    };
    for (const auto& [front, back] : frontAndBack) {
        Node& a = Show(fmt::format("sprite='white' color='#f00' {}", front)).GetNode();
        Node& b = Show(fmt::format("sprite='white' color='#00f' {}", back)).GetNode();
        EXPECT_EQ(Picture({0, 0, 1, 1}), "r") << front;
        // Hiding the front sprite shows that the other was really there, drawn beneath it.
        a.SetActive(false);
        EXPECT_EQ(Picture({0, 0, 1, 1}), "b") << back;
        b.DestroyNow();
    }
    SpriteRenderer& older = Show("sprite='white'");
    Show("sprite='white' color='#0f0'");
    // Switching a renderer off and on does not make it younger, so the green sprite created later
    // stays in front.
    older.SetEnabled(false);
    older.SetEnabled(true);
    EXPECT_EQ(Picture({0, 0, 1, 1}), "g");
}

TEST_F(Rendering, SpritesAreFlippedTurnedSlicedAndTiledFromTheirPivot) {
    // The pivot is given in pixels from the top left of the art, so "0 2" is the lower left corner
    // of a picture two pixels high.
    AddArt("corner", {"rg", "bw"}, "0 2");
    // The border keeps the first and last column, r and w, at their own width. At size 0.06 the
    // bar is six pixels wide: slicing stretches the middle "gb" over four as "ggbb". At 0.07,
    // tiling fills five with "gbgbg", cutting the last repeat. At 0.02 only the two border columns
    // fit.
    AddArt("bar", {"rgbw"}, "0 1", "border: 1 0 1 0");
    const std::tuple<std::string_view, PixelRect, std::string_view> cases[] = {
        {"sprite='corner'", {-1, 0, 4, 2}, ".rg./.bw."},
        {"sprite='corner' flipX='true'", {-2, 0, 2, 2}, "gr/wb"},
        {"sprite='corner' scale='1 -1 0'", {0, -2, 2, 2}, "bw/rg"},
        {"sprite='corner' rotation='90'", {-2, 0, 2, 2}, "gw/rb"},
        {"sprite='corner' scale='0 0 0'", {0, 0, 1, 1}, "."},
        {"sprite='bar' drawMode='sliced' size='0.06 0.01'", {0, 0, 7, 1}, "rggbbw."},
        {"sprite='bar' drawMode='tiled' size='0.07 0.01'", {0, 0, 8, 1}, "rgbgbgw."},
        {"sprite='bar' drawMode='tiled' size='0.02 0.02'", {0, 0, 3, 2}, "rw./rw."},
        {"sprite='bar' drawMode='sliced' size='0 0.01'", {0, 0, 1, 1}, "."},
    };
    for (const auto& [attributes, area, expected] : cases) {
        Node& node = Show(attributes).GetNode();
        EXPECT_EQ(Picture(area), expected) << attributes;
        node.DestroyNow();
    }
}

TEST_F(Rendering, EachRendererHasItsOwnCopyOfAMaterialThatDrivesItsLook) {
    AddArt("dot", {"r"}, "0 1");
    m_Content.Add("Hit.xml", R"(<Material shader="Custom/Hit">
        <Float name="power" value="0" drives="flash"/>
        <Color name="edge" value="#00f" drives="outlineColor"/>
        <Float name="shown" value="0" drives="outlineOpacity"/></Material>)");
    Material& first = Show("sprite='dot' material='Hit'").GetMaterial();
    Material& second = Show("sprite='dot' material='Hit' pos='0.03 0'").GetMaterial();
    // The shared material changes after both copies were taken, so the outline below must remain
    // blue.
    Material::Load("Hit")->SetColor("edge", colors::kGreen);
    EXPECT_EQ(first.Name(), "Hit (Instance)");
    EXPECT_EQ(first.ShaderName(), "Custom/Hit");

    first.SetFloat("power", 1.0f);
    second.SetFloat("shown", 1.0f);
    // The first dot flashes white at column 0. The second, three pixels to the right, stays red
    // inside a blue outline one pixel wide.
    EXPECT_EQ(Picture({0, -1, 5, 3}), "..bbb/w.brb/..bbb");
    EXPECT_EQ(m_Log.Problems(), "");

    // The flash has to go first, or the grey would be taken from white instead of red.
    first.SetFloat("power", 0.0f);
    first.GetLook().grey = true;
    EXPECT_EQ(PixelAt(m_App.Capture(), 0, 0), (Color32{76, 76, 76, 255}));
}

TEST_F(Rendering, ATextureShowsLaterChangesAndGoesWithItsLastUser) {
    TexturePtr texture = Texture::Create(2, 2);
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<Texture> watch = texture;
    SpriteRenderer& renderer = Show("");
    renderer.SetSprite(Sprite::Create(texture));
    EXPECT_EQ(Picture({-1, -1, 2, 2}), "../..");
    // Row 0 of a texture is its bottom row, so the green pixel shows at the lower right.
    texture->SetPixels(1, 0, PixelBlock(1, 1, kGreen));
    EXPECT_EQ(Picture({-1, -1, 2, 2}), "../.g");

    // The test gives up its own reference first. The destroyed node then gets a step and a drawn
    // frame before the texture must be gone.
    texture.reset();
    renderer.GetNode().Destroy();
    m_App.Step();
    m_App.Capture();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Rendering, TheCameraFollowsItsRig) {
    Node& rig = Node::Create("Rig");
    m_Camera.GetNode().SetParent(rig, Keep::Local);
    rig.SetPosition({3, 4, 0});
    m_Camera.SetOrthographicSize(2.5f);
    // The orthographic size is half the visible height, so 750 pixels show 5 units, or 150 pixels
    // per unit. A point 2.5 above the camera lands on the top edge, and 817 is 150 pixels right of
    // the middle, which gives x = 3 + 1 = 4.
    EXPECT_EQ(m_Camera.WorldToScreenPoint({3, 6.5f, 7}), Vector3(667, 750, 7));
    EXPECT_LT(Distance(m_Camera.ScreenToWorldPoint({817, 0, 0}), Vector3(4, 1.5f, 0)), 1e-4f);
}

// At 4 particles per unit one is due every 0.25 units. The first placement counts as no movement,
// 5.125 is half way and 5.25 completes the distance. The jump to 50 would be worth 179 particles
// at that rate, yet it adds just one.
TEST_F(Rendering, ATrailIsEmittedOnlyWhileItsNodeMoves) {
    Node& trail = Spawn("<ParticleSystem name='a' rate='0' rateOverDistance='4' lifetime='9'/>");
    const auto countAt = [&](float x) {
        trail.SetPosition({x, 0, 0});
        m_App.Step();
        return trail.GetComponent<ParticleSystem>()->ParticleCount();
    };
    EXPECT_EQ(countAt(5), 0);
    EXPECT_EQ(countAt(5.125f), 0);
    EXPECT_EQ(countAt(5.25f), 1);
    EXPECT_EQ(countAt(5.25f), 1);
    EXPECT_EQ(countAt(50), 2);
}

TEST_F(Rendering, ParticlesKeepTheirRateAndABurstStartsWhereItsNodeWasPut) {
    Node& stream = Spawn("<ParticleSystem name='a' rate='100' lifetime='5' pos='9 9'/>");
    stream.GetComponent<ParticleSystem>()->SetEmissionRate(2.0f);
    Node& burst = Spawn(R"(<ParticleSystem name="b" sprite="white" rate="0" burst="5" loop="false"
        duration="0" speed="0" lifetime="0.5" worldSpace="true" endColor="#fff"/>)");
    // The node moves after spawning but before its first step, and the burst must start from the
    // new place. Being in world space, the particles stay around pixel 10 when the node goes back
    // to 0.
    burst.SetPosition({0.1f, 0, 0});
    m_App.Step();
    burst.SetPosition({0, 0, 0});
    EXPECT_EQ(Picture({0, 0, 12, 1}), ".........ww.");

    m_App.StepFor(2.2);
    // Two per second over 2.2 seconds gives 4 whole particles, none older than the lifetime of 5.
    // The rate of 100 from the markup must leave nothing behind.
    EXPECT_EQ(stream.GetComponent<ParticleSystem>()->ParticleCount(), 4);
    EXPECT_FALSE(burst.GetComponent<ParticleSystem>()->IsPlaying());
    stream.SetActive(false);
    EXPECT_EQ(stream.GetComponent<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(Rendering, ShardsOutliveTheirObjectWhichComesBackWhole) {
    AddArt("crate", std::vector<std::string>(8, "wwwwwwww"));
    Node& crate = Spawn("<SpriteRenderer name='a' sprite='crate'><Fracture/></SpriteRenderer>");
    crate.GetComponent<Fracture>()->Explode({-1, 0});
    EXPECT_FALSE(crate.GetComponent<SpriteRenderer>()->Enabled());
    // The shards must go on flying, here to the left, although the node they came from is
    // inactive.
    crate.SetActive(false);
    m_App.StepFor(0.3);
    EXPECT_THAT(Picture({-40, -10, 36, 45}), testing::HasSubstr("w"));
    EXPECT_THAT(Picture({10, -10, 30, 45}), testing::Not(testing::HasSubstr("w")));

    m_App.StepFor(0.5);
    EXPECT_FALSE(World::Current().Find("Shards"));
    // Exploding switched the renderer off; activating the node again brings the whole sprite back.
    crate.SetActive(true);
    EXPECT_EQ(Picture({-5, 0, 10, 1}), ".wwwwwwww.");
}

// Writes each mouse event to a shared string as "name:event ". Only the node called "near" marks
// its Update, with a bar, so there is one bar per frame and the events before it came before the
// update.
class MouseDiary : public Component, public MouseTarget {
public:
    explicit MouseDiary(std::string& diary) : m_Diary(diary) {}
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }
    void OnMouseDown() override { Note("down"); }
    void OnMouseOver() override { Note("over"); }
    void Update() override { m_Diary += GetNode().Name() == "near" ? "| " : ""; }

private:
    void Note(std::string_view event) { m_Diary += fmt::format("{}:{} ", GetNode().Name(), event); }

    std::string& m_Diary;
};

TEST_F(Rendering, OnlyTheNearestColliderHearsTheMouseAndBeforeTheUpdate) {
    // The components keep a reference to this string and may outlive the test body, so it cannot
    // be a local variable.
    static std::string diary;
    diary.clear();
    // The ignored layer and the collider shrunk to nothing both lie nearer than "near", yet must
    // not block it. The negative scale of "near" must not stop it from being hit.
    const Node& root = Spawn(R"(<Node>
        <BoxCollider name="far" pos="0 0 30" size="1"/>
        <BoxCollider name="near" pos="0 0 10" size="0.2" scale="-1 1 0"/>
        <BoxCollider name="ignored" layer="2" size="1"/>
        <BoxCollider name="shrunk" scale="0 0 0" size="1"/></Node>)");
    for (int i = 0; i < root.ChildCount(); ++i) {
        root.Child(i).AddComponent<MouseDiary>(diary);
    }
    Input::Post(PointerInput{PointerInput::Phase::Down, Screen::Size() / 2.0f});
    m_App.Step();
    // This point is off "near" but still on "far".
    Input::Post(PointerInput{PointerInput::Phase::Move, Screen::Size() / 2.0f + 150.0f});
    m_App.Step();
    // Destroy takes effect late: "far" still hears one more step, and only the fourth frame is
    // silent.
    root.Child(0).Destroy();
    m_App.Step();
    m_App.Step();
    EXPECT_EQ(diary,
              "near:enter near:down near:over | near:exit far:enter far:over | far:over | | ");
}

}  // namespace
}  // namespace lodestep
