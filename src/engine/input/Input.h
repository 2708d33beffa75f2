// The state of keys, mouse and touches, which changes once a frame.
#pragma once

#include <optional>
#include <span>
#include <variant>

#include "engine/input/InputEvent.h"

namespace lodestep {

// A key going down, or repeating, in a text field.
struct EditKey {
    Key key = Key::Space;
    bool shift = false;
    bool control = false;
};

using TextEdit = std::variant<EditKey, TextInput>;

class Input {
public:
    // The one way in, for the window and for tests alike. The event counts from the next frame.
    static void Post(InputEvent event);
    static void BeginFrame();
    static void Reset();

    // Pressed and Released hold for one frame and ignore auto-repeat.
    static bool KeyHeld(Key key);
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    // The press has been answered: for the rest of the frame the key reads as held, not pressed.
    static void TakeKeyPress(Key key);

    // The first finger also acts as the left mouse button.
    static Vector2 MousePosition();
    static bool MouseHeld(MouseButton button = MouseButton::Left);
    static bool MousePressed(MouseButton button = MouseButton::Left);
    static bool MouseReleased(MouseButton button = MouseButton::Left);
    static float Wheel();

    // This frame's mouse and touch events, in order.
    static std::span<const PointerInput> PointerInputs();

    // While text is being entered, keys become TextEdits and read as up. `field` is the screen
    // rectangle beside which an input method shows its candidates.
    static void BeginTextEntry(const Rect& field);
    static void EndTextEntry();
    static std::optional<Rect> TextEntry();
    static std::span<const TextEdit> TextEdits();
};

}  // namespace lodestep
