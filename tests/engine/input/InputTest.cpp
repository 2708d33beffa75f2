/*
 * Feeds key, pointer and focus events to the static Input and checks what a frame reports of them.
 * Each test posts, calls Input::BeginFrame and only then asks. Input and Screen outlive a test, so
 * the fixture resets the one before it and restores the other after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/Screen.h"
#include "engine/input/SdlInput.h"
#include "support/InjectedInput.h"

namespace lodestep {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { Input::Reset(); }
    ~InputTest() override { Screen::SetWindow(Screen::Size(), Screen::Size()); }
};

TEST_F(InputTest, EdgesLastOneFrameAndIgnoreRepeats) {
    Input::Post(KeyInput{Key::W});
    // Press and release fall within one frame, and both edges are reported, so a stroke shorter
    // than a frame is not lost.
    PostKeyStroke(Key::J);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::W) && Input::KeyHeld(Key::W));
    EXPECT_TRUE(Input::KeyPressed(Key::J) && Input::KeyReleased(Key::J));

    Input::Post(KeyInput{Key::W, true, true});
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyHeld(Key::W));
    EXPECT_FALSE(Input::KeyPressed(Key::W) || Input::KeyReleased(Key::J));
}

TEST_F(InputTest, LosingTheFocusReleasesEverything) {
    Input::Post(KeyInput{Key::A});
    PostPress({5, 5}, PointerId(MouseButton::Right));
    Input::BeginFrame();
    ASSERT_TRUE(Input::MouseHeld(MouseButton::Right));

    Input::Post(FocusLost{});
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyReleased(Key::A));
    EXPECT_FALSE(Input::KeyHeld(Key::A) || Input::MouseHeld(MouseButton::Right));
}

TEST_F(InputTest, TextEntryTakesTheKeysUpToTheirRelease) {
    Input::Post(KeyInput{Key::D});
    Input::BeginFrame();
    Input::BeginTextEntry({});
    Input::Post(KeyInput{Key::Escape});
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyHeld(Key::D) || Input::KeyHeld(Key::Escape));
    EXPECT_EQ(Input::TextEdits().size(), 1u);

    Input::EndTextEntry();
    // The press of Escape became the one text edit, so its release must not surface as a key's,
    // even though the entry has ended.
    Input::Post(KeyInput{Key::Escape, false});
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyReleased(Key::Escape));
}

TEST_F(InputTest, FingersGetTheLowestFreeIdAndScreenPositions) {
    Screen::SetWindow(Screen::Size() / 2.0f, Screen::Size() / 2.0f);
    const auto touch = [](Uint32 type, SDL_FingerID finger) {
        PostSdlEvent({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = 0.5f}});
    };
    touch(SDL_FINGERDOWN, 70);
    touch(SDL_FINGERDOWN, 71);
    touch(SDL_FINGERUP, 70);
    touch(SDL_FINGERDOWN, 72);
    touch(SDL_FINGERUP, 71);
    touch(SDL_FINGERUP, 72);
    PostSdlEvent(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1}});
    Input::BeginFrame();

    // Finger 70 takes id 0 and 71 takes 1; 70 lifts, so 72 gets the freed 0. The mouse press that
    // SDL makes from a touch adds no seventh entry.
    std::vector<int> ids;
    for (const PointerInput& input : Input::PointerInputs()) {
        ids.push_back(input.id);
    }
    EXPECT_EQ(ids, (std::vector{0, 1, 0, 0, 1, 0}));
    // Half of a width of 1334 is 667; y was left at 0, SDL's top edge, which is 750 here because y
    // counts upwards.
    EXPECT_EQ(Input::MousePosition(), Vector2(667, 750));
}

}  // namespace
}  // namespace lodestep
