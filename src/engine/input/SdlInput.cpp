/*
 * Translates SDL's events into Input's own and switches SDL's text input on and off to match
 * Input. PostSdlEvent chooses a handler by event type; the handlers convert key codes, buttons and
 * positions and end in Input::Post, so nothing takes effect before Input::BeginFrame. The one
 * state kept here is the table of fingers, filled on touch and emptied on lift or loss of focus.
 * SyncSdlTextEntry works the other way, from Input to SDL.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace lodestep {
namespace {

using Phase = PointerInput::Phase;

// A finger that finds all ten places taken is ignored until it is lifted and put down again.
constexpr size_t kMostFingers = 10;

// Letters are missing because KeyOf computes them. Several scancodes may share one Key.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
};

// A finger's pointer id is its place here.
std::array<std::optional<SDL_FingerID>, kMostFingers> g_Fingers;

// Keys without a counterpart give nullopt, and PostKey drops them.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Editing shortcuts follow the letter on the key; moving about follows its place.
    if (Input::TextEntry() && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        // Relies on the letters coming first in Key, in alphabetical order: SDLK_c - SDLK_a is 2,
        // which is Key::C. On a French layout the key in the US Q position types "a", so it is
        // Key::A here but Key::Q outside text entry.
        return static_cast<Key>(key.sym - SDLK_a);
    }
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(key.scancode - SDL_SCANCODE_A);
    }
    for (const auto& [scancode, named] : kNamedKeys) {
        if (scancode == key.scancode) {
            return named;
        }
    }
    return std::nullopt;
}

void PostKey(const SDL_KeyboardEvent& event) {
    if (const std::optional<Key> key = KeyOf(event.keysym)) {
        Input::Post(KeyInput{*key, event.type == SDL_KEYDOWN, event.repeat != 0});
    }
}

void PostMouse(Phase phase, Uint32 device, Vector2 inWindow, MouseButton button) {
    // SDL repeats each touch as a mouse event.
    if (device != SDL_TOUCH_MOUSEID) {
        Input::Post(PointerInput{phase, Screen::FromWindow(inWindow), PointerId(button)});
    }
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers the buttons left, middle, right, unlike MouseButton, so they go through a table.
    // SDL's 3 picks entry 2, Right, whose pointer id is -2.
    constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    if (event.button >= SDL_BUTTON_LEFT && event.button <= SDL_BUTTON_RIGHT) {
        PostMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, event.which,
                  {event.x, event.y}, kButtons[event.button - SDL_BUTTON_LEFT]);
    }
}

void PostFinger(Phase phase, const SDL_TouchFingerEvent& event) {
    // The reverse of the check in PostMouse: SDL can also report the mouse as a touch, which would
    // count it twice.
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    auto finger = std::find(g_Fingers.begin(), g_Fingers.end(), event.fingerId);
    // Only a Down may claim a place. Moves and lifts of a finger that has none end at the return
    // below.
    if (finger == g_Fingers.end() && phase == Phase::Down) {
        // The lowest free place is taken, so a finger that touches down alone gets id 0 and acts
        // as the mouse.
        finger = std::find(g_Fingers.begin(), g_Fingers.end(), std::nullopt);
    }
    if (finger == g_Fingers.end()) {
        return;
    }
    *finger = phase == Phase::Up ? std::nullopt : std::optional(event.fingerId);
    // SDL gives touches as fractions of the window: 0.5 in a window 800 wide is 400.
    const Vector2 position = Screen::FromWindow(Vector2(event.x, event.y) * Screen::WindowSize());
    Input::Post(PointerInput{phase, position, static_cast<int>(finger - g_Fingers.begin())});
}

}  // namespace

void PostSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return PostKey(event.key);
        case SDL_TEXTINPUT:
            return Input::Post(TextInput{event.text.text});
        case SDL_TEXTEDITING:
            return Input::Post(TextInput{event.edit.text, true});
        case SDL_MOUSEMOTION:
            return PostMouse(Phase::Move, event.motion.which, {event.motion.x, event.motion.y},
                             MouseButton::Left);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return PostMouseButton(event.button);
        case SDL_MOUSEWHEEL:
            return Input::Post(WheelInput{event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return PostFinger(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return PostFinger(Phase::Move, event.tfinger);
        case SDL_FINGERUP:
            return PostFinger(Phase::Up, event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Input cancels the pressed pointers on FocusLost. Emptying the table as well
                // makes later moves of those fingers count as unknown.
                g_Fingers = {};
                Input::Post(FocusLost{});
            }
    }
}

void SyncSdlTextEntry() {
    const std::optional<Rect> field = Input::TextEntry();
    // Nothing to do while SDL and Input agree, so this can be called repeatedly.
    if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    // Engine y grows upwards and window y downwards, so the top left corner has the field's
    // largest y. The opposite corner then gives a positive width and height.
    const Vector2Int topLeft = Screen::ToWindow({field->x, field->Max().y});
    const Vector2Int size = Vector2Int(Screen::ToWindow({field->Max().x, field->y})) - topLeft;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace lodestep
