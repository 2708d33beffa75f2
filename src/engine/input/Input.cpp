/*
 * Collects posted events in a queue and applies them to one shared state that the queries read.
 * BeginFrame first clears what lasted a single frame, then hands each queued event, in order, to
 * the Apply overload for its type. Events therefore show up only after the next BeginFrame, while
 * TakeKeyPress, Reset and the calls that begin or end text entry act at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace lodestep {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
constexpr size_t kMouseButtonCount = 3;

// `held` lasts between frames, while the other two record changes within one. A press and release
// in the same frame sets both of them and leaves `held` false.
template <size_t Count>
struct Switches {
    std::bitset<Count> held;
    std::bitset<Count> pressed;
    std::bitset<Count> released;

    void BeginFrame() {
        pressed.reset();
        released.reset();
    }

    void Set(size_t index, bool down) {
        // A repeated report of the same state must not count as a new press or release.
        if (index >= Count || held[index] == down) {
            return;
        }
        held[index] = down;
        (down ? pressed : released).set(index);
    }
};

struct InputState {
    std::vector<InputEvent> queue;

    Switches<kKeyCount> keys;
    bool shift = false;
    bool control = false;
    std::optional<Rect> textEntry;
    std::vector<TextEdit> textEdits;

    Switches<kMouseButtonCount> buttons;
    Vector2 mouse{0, 0};
    float wheel = 0;
    std::vector<int> pointersDown;
    std::vector<PointerInput> pointerInputs;

    void Apply(const KeyInput& input) {
        // Modifiers are updated before the edit is made, so each EditKey carries them as they
        // stood at that event.
        shift = input.key == Key::Shift ? input.down : shift;
        control = input.key == Key::Control ? input.down : control;
        if (textEntry && input.down) {
            textEdits.emplace_back(EditKey{input.key, shift, control});
        } else if (!input.repeat) {
            keys.Set(static_cast<size_t>(input.key), input.down);
        }
    }

    void Apply(const TextInput& input) {
        if (textEntry) {
            textEdits.emplace_back(input);
        }
    }

    void Apply(const PointerInput& input) {
        pointerInputs.push_back(input);
        // Ids up to 0 are the mouse and the first finger. Other fingers leave the mouse position
        // alone.
        if (input.id <= 0) {
            mouse = input.position;
        }
        if (input.phase == PointerInput::Phase::Move) {
            return;
        }
        const bool down = input.phase == PointerInput::Phase::Down;
        // Erasing first keeps an id in the list at most once, even after two Downs in a row.
        std::erase(pointersDown, input.id);
        if (down) {
            pointersDown.push_back(input.id);
        }
        if (input.id <= 0) {
            // Id 0 gives max(0, -1) = 0, the left button; -1 gives 0, -2 gives 1 (right) and -3
            // gives 2 (middle).
            buttons.Set(static_cast<size_t>(std::max(0, kPrimaryMouse - input.id)), down);
        }
    }

    void Apply(const WheelInput& input) { wheel += input.notches; }

    void Apply(const FocusLost&) {
        ReleaseKeys();
        shift = false;
        control = false;
        // Going through Apply also releases the buttons and lists each Cancel in pointerInputs.
        // Every pass removes its id, so the loop ends.
        while (!pointersDown.empty()) {
            Apply(PointerInput{PointerInput::Phase::Cancel, mouse, pointersDown.back()});
        }
    }

    void ReleaseKeys() {
        for (size_t key = 0; key < kKeyCount; ++key) {
            keys.Set(key, false);
        }
    }
};

InputState g_State;

}  // namespace

void Input::Post(InputEvent event) {
    g_State.queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    g_State.keys.BeginFrame();
    g_State.buttons.BeginFrame();
    g_State.wheel = 0;
    g_State.pointerInputs.clear();
    g_State.textEdits.clear();
    // Keys held when text entry began are let go here, after the old changes are cleared, so that
    // their release is visible for this frame.
    if (g_State.textEntry) {
        g_State.ReleaseKeys();
    }
    for (const InputEvent& event : g_State.queue) {
        std::visit([](const auto& input) { g_State.Apply(input); }, event);
    }
    g_State.queue.clear();
}

// Queued events and an open text entry are dropped too.
void Input::Reset() {
    g_State = {};
}

bool Input::KeyHeld(Key key) {
    return g_State.keys.held[static_cast<size_t>(key)];
}
bool Input::KeyPressed(Key key) {
    return g_State.keys.pressed[static_cast<size_t>(key)];
}
bool Input::KeyReleased(Key key) {
    return g_State.keys.released[static_cast<size_t>(key)];
}
void Input::TakeKeyPress(Key key) {
    g_State.keys.pressed.reset(static_cast<size_t>(key));
}

Vector2 Input::MousePosition() {
    return g_State.mouse;
}

bool Input::MouseHeld(MouseButton button) {
    return g_State.buttons.held[static_cast<size_t>(button)];
}

bool Input::MousePressed(MouseButton button) {
    return g_State.buttons.pressed[static_cast<size_t>(button)];
}

bool Input::MouseReleased(MouseButton button) {
    return g_State.buttons.released[static_cast<size_t>(button)];
}

float Input::Wheel() {
    return g_State.wheel;
}
std::span<const PointerInput> Input::PointerInputs() {
    return g_State.pointerInputs;
}

void Input::BeginTextEntry(const Rect& field) {
    g_State.textEntry = field;
}
void Input::EndTextEntry() {
    g_State.textEntry.reset();
}
std::optional<Rect> Input::TextEntry() {
    return g_State.textEntry;
}
std::span<const TextEdit> Input::TextEdits() {
    return g_State.textEdits;
}

}  // namespace lodestep
