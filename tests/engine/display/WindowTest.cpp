// These need an X display of their own, which CTest gives them. LODESTEP_SHOTS names a folder in
// which to keep the pictures.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/display/Rasteriser.h"
#include "engine/display/TextureUploads.h"
#include "engine/display/Window.h"
#include "engine/graphics/Sprites.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Fracture.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/Image.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

namespace fs = std::filesystem;

// Graphics cards differ in which texel they take for a pixel that lies exactly between two.
constexpr double kToleratedShare = 0.005;

double ShareOfDifferentPixels(const PixelBlock& a, const PixelBlock& b) {
    constexpr int kNoticeable = 24;
    size_t different = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i];
        const Color32 q = b.pixels.at(i);
        different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kNoticeable;
    }
    return static_cast<double>(different) / static_cast<double>(a.pixels.size());
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("LODESTEP_OWN_DISPLAY")) {
            GTEST_SKIP() << "run by CTest, under Xvfb";
        }
        const fs::path tests = Assets::DefaultFolder().parent_path() / "tests/engine";
        m_Content.Add("Gallery.xml", ReadFile(tests / "widgets/Gallery.xml").value());
        fs::copy(tests / "display/Looks", Assets::ResourceFolder() / "Looks");
        for (const char* folder : {"Material", "Styles", "UI"}) {
            fs::create_directory_symlink(Assets::DefaultFolder() / "Resources" / folder,
                                         Assets::ResourceFolder() / folder);
        }
        m_App.emplace(ApplicationOptions{.title = "WindowTest"});
    }

    void TearDown() override { Screen::SetWindow(Screen::Size(), Screen::Size()); }

    // Runs an xdotool command on the window, then frames until it has had its effect.
    bool Operate(const std::string& command, const auto& hasWorked) {
        return std::system(("xdotool search --sync --name WindowTest " + command).c_str()) == 0 &&
               Eventually([&] {
                   m_App->Step();
                   return hasWorked();
               });
    }

    void ExpectSameAsHeadless(const std::string& name) {
        const PixelBlock shown = m_App->Capture();
        const Color background = Camera::Main() ? Camera::Main()->Background() : colors::kBlack;
        const PixelBlock expected = Rasterise(m_App->LastFrame(), background, Screen::WindowSize());
        ASSERT_EQ(shown.width, expected.width);
        EXPECT_LT(ShareOfDifferentPixels(shown, expected), kToleratedShare) << name;
        EXPECT_EQ(m_Log.Problems(), "");
        if (const char* folder = std::getenv("LODESTEP_SHOTS")) {
            m_App->SavePng(fs::path(folder) / (name + ".png"));
        }
    }

    TempContent m_Content;
    LogCapture m_Log;
    std::optional<Application> m_App;
};

TEST_F(RealWindow, ShowsEverySpriteLookAsHeadlessPicturesDo) {
    const Node& scene = Templates::Load("Looks/Scene")->Instantiate();
    m_App->StepFor(0.4);
    scene.GetComponentInChildren<Fracture>()->Explode({1, 0});
    m_App->StepFor(0.2);
    ExpectSameAsHeadless("looks");
}

TEST_F(RealWindow, ShowsEveryWidgetAtAnySizeAndMapsTheMouseBack) {
    Templates::Load("Gallery")->Instantiate(Canvas::Create().GetNode());
    m_App->Step();
    ExpectSameAsHeadless("widgets");

    ASSERT_TRUE(Operate("windowmove 0 0 windowsize 2001 1325",
                        [] { return Screen::WindowSize() == Vector2(2001, 1325); }));
    m_App->Step();
    EXPECT_EQ(Screen::Density(), 1.5f);
    ExpectSameAsHeadless("widgets-large");

    ASSERT_TRUE(
        Operate("mousemove --window %1 300 250 mousedown 1", [] { return Input::MouseHeld(); }));
    EXPECT_LT(Distance(Input::MousePosition(), Vector2(200, 650)), 1.0f);
}

// Shows the picture `name`, hides it for `frames` frames, in which the card lets one copy go, and
// shows it again as before.
void ExpectLetGoAndShownAgain(Application& app, TempContent& content, const std::string& name,
                              const std::string& svg, int frames,
                              const auto& expectSameAsHeadless) {
    content.Add("Looks/" + name + ".svg", svg);
    content.Add(name + ".xml", R"(<Node anchor="stretch"><Image name=")" + name +
                                   R"(" anchor="stretch" sprite="Looks/)" + name + R"("/></Node>)");
    Node& canvas = Canvas::Create().GetNode();
    Templates::Load(name)->Instantiate(canvas);
    app.Step();
    const size_t shown = app.GetWindow()->TextureCopyCount();
    expectSameAsHeadless(name);

    canvas.Find(name)->SetActive(false);
    for (int frame = 0; frame < frames; ++frame) {
        app.Step();
    }
    EXPECT_TRUE(Eventually([&] {
        app.Step();
        return app.GetWindow()->TextureCopyCount() == shown - 1;
    })) << name;

    canvas.Find(name)->SetActive(true);
    app.Step();
    EXPECT_EQ(app.GetWindow()->TextureCopyCount(), shown) << name;
    expectSameAsHeadless(name + "-again");
    canvas.DestroyNow();
}

// Frames run while the window is opened on a thread of its own; once it has come, it shows what
// they built, drawn from the main thread.
TEST_F(RealWindow, AWindowOpenedAsideShowsWhatTheFramesBeforeItBuilt) {
    m_App.reset();
    m_App.emplace(ApplicationOptions{.title = "WindowTest", .opensWindowAside = true});
    Templates::Load("Gallery")->Instantiate(Canvas::Create().GetNode());
    ASSERT_TRUE(Eventually([&] {
        m_App->Step();
        return m_App->GetWindow() != nullptr;
    }));
    m_App->Step();
    ExpectSameAsHeadless("opened-aside");
}

// The card lets a drawing with a texture of its own go while it is not shown, as on a hidden
// screen; and a page of the atlas not drawn for a while is read back from the card, which lets its
// copy go. Either shows as before when it is drawn again.
TEST_F(RealWindow, WhatIsNotDrawnLetsTheCardsCopyGoAndShowsAgain) {
    const auto expect = [this](const std::string& name) { ExpectSameAsHeadless(name); };
    ExpectLetGoAndShownAgain(*m_App, m_Content, "Backdrop", R"(<svg width="1334" height="750">
        <rect width="1334" height="750" fill="#246"/><circle cx="600" cy="300" r="200" fill="#fa0"/>
        </svg>)",
                             TextureUploads::kIdleFrames, expect);
    ExpectLetGoAndShownAgain(*m_App, m_Content, "Badge", R"(<svg width="120" height="80">
        <rect width="120" height="80" rx="12" fill="#c44"/><circle cx="60" cy="40" r="25" fill="#fe8"/>
        </svg>)",
                             TextureUploads::kPageIdleFrames, expect);
}

// A screen held until its art is on the card, with more full-screen drawings than go to the card
// in one frame, as the boot screen has: those already there stay there while the rest follow, so
// the screen shows within a few frames rather than after the longest hold.
TEST_F(RealWindow, AHeldScreenOfLargeDrawingsShowsOnceTheyAreAllOnTheCard) {
    constexpr int kDrawings = 6;
    std::string screen = R"(<Node name="Boot" anchor="stretch">)";
    for (int i = 0; i < kDrawings; ++i) {
        const std::string name = fmt::format("Layer{}", i);
        m_Content.Add("Looks/" + name + ".svg",
                      fmt::format(R"(<svg width="2000" height="1125"><rect width="2000"
                          height="1125" fill="#{}4{}"/><circle cx="900" cy="500" r="{}"
                          fill="#fa0"/></svg>)",
                                  i, 9 - i, 100 + 50 * i));
        screen += fmt::format(R"(<Image name="{0}" anchor="stretch" sprite="Looks/{0}"/>)", name);
    }
    m_Content.Add("Boot.xml", screen + "</Node>");
    Node& canvas = Canvas::Create().GetNode();
    Node* root = nullptr;
    {
        const Sprites::Deferring deferring;
        root = &Templates::Load("Boot")->Instantiate(canvas);
    }
    HeldTrees::Hold(*root);
    ASSERT_TRUE(HeldTrees::IsHeld(*root));
    const SpritePtr last = root->Find("Layer5")->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(Eventually([&] {
        m_App->Step();
        return last->IsMade() || !HeldTrees::IsHeld(*root);
    }));

    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (HeldTrees::IsHeld(*root) && frames < 4 * kDrawings) {
        m_App->Step();
        ++frames;
    }
    const double held =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(HeldTrees::IsHeld(*root));
    EXPECT_LT(held, HeldTrees::kLongestHold / 2) << frames << " frames";
    m_App->Step();
    ExpectSameAsHeadless("held-boot");
    canvas.DestroyNow();
}

}  // namespace
}  // namespace lodestep
