// Plays the player's part through the real input path. Each takes effect in the next frame.
#pragma once

#include "engine/input/Input.h"

namespace lodestep {

inline void PostPress(Vector2 point, int id = kPrimaryMouse) {
    Input::Post(PointerInput{PointerInput::Phase::Down, point, id});
}

inline void PostMove(Vector2 point, int id = kPrimaryMouse) {
    Input::Post(PointerInput{PointerInput::Phase::Move, point, id});
}

inline void PostRelease(Vector2 point, int id = kPrimaryMouse) {
    Input::Post(PointerInput{PointerInput::Phase::Up, point, id});
}

inline void PostTap(Vector2 point, int id = kPrimaryMouse) {
    PostPress(point, id);
    PostRelease(point, id);
}

inline void PostKeyStroke(Key key) {
    Input::Post(KeyInput{key, true});
    Input::Post(KeyInput{key, false});
}

inline void PostKeyStroke(Key modifier, Key key) {
    Input::Post(KeyInput{modifier, true});
    PostKeyStroke(key);
    Input::Post(KeyInput{modifier, false});
}

}  // namespace lodestep
