// What the keyboard, the mouse and the touch screen report, free of any platform type.
#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace lodestep {

// Keys are named for their place on a US keyboard. Left and right modifiers count as one key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Escape, Return, Tab, Backspace, Delete,
    Left, Right, Up, Down, Home, End,
    Shift, Control, Alt,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

// Touches are numbered from 0 and mouse buttons from -1 downwards.
constexpr int PointerId(MouseButton button) {
    return -1 - static_cast<int>(button);
}
constexpr int kPrimaryMouse = PointerId(MouseButton::Left);

struct KeyInput {
    Key key = Key::Space;
    bool down = true;
    bool repeat = false;
};

struct TextInput {
    std::string text;
    // Unfinished text of an input method, which the next TextInput replaces.
    bool composing = false;
};

struct PointerInput {
    // Cancel ends a press without a click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    // Screen pixels from the lower left corner.
    Vector2 position{0, 0};
    // The mouse moves as kPrimaryMouse, whichever buttons are held.
    int id = kPrimaryMouse;
};

struct WheelInput {
    // Positive away from the user.
    float notches = 0;
};

struct FocusLost {};

using InputEvent = std::variant<KeyInput, TextInput, PointerInput, WheelInput, FocusLost>;

}  // namespace lodestep
